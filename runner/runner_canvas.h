#pragma once
// What the layout reader builds into, for the runner: no relation tree and no
// designer handlers; it keeps every object read, in file order, with its line.

#include "layout/layout_canvas.h"

#include <vector>

struct ReadObject {
    CQObject* object;
    CQObject* parent;  // the object it was read inside (a pane's group); none at the top
    int line;
};

class RunnerCanvas : public LayoutCanvas {
  public:
    explicit RunnerCanvas(HELE view) : view_(view) {}

    const std::vector<ReadObject>& Objects() const { return objects_; }
    // The elements are about to go with the window: no list to keep up.
    void Close() { closing_ = true; }

    HELE CanvasView() override { return view_; }
    int InsertRootItem(const std::wstring&) override { return NewItem(nullptr, nullptr); }
    void DeleteTreeItem(int) override {}
    int InsertTreeItem(int parentItem, CQObject* object) override {
        return NewItem(object, ItemAt(parentItem).object);
    }
    void RegisterElementHandlers(HELE, CQObject*) override {}
    void MarkModified() override {}
    void ObjectRead(CQObject* object, int line) override {
        objects_.push_back({object, ItemAt(object->treeItem).parent, line});
    }
    void ForgetObject(CQObject* object) override {
        if (!closing_) {
            std::erase_if(objects_,
                          [object](const ReadObject& read) { return read.object == object; });
        }
    }

  private:
    // Items are numbered from 1 in the order they are made.
    struct Item {
        CQObject* object;
        CQObject* parent;
    };
    int NewItem(CQObject* object, CQObject* parent) {
        items_.push_back({object, parent});
        return static_cast<int>(items_.size());
    }
    Item ItemAt(int item) const {
        return item > 0 && item <= static_cast<int>(items_.size()) ? items_[item - 1]
                                                                   : Item{nullptr, nullptr};
    }

    HELE view_;
    bool closing_ = false;
    std::vector<ReadObject> objects_;
    std::vector<Item> items_;
};
