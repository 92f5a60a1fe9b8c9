#pragma once
// What the layout reader builds into, for the runner: no relation tree and no
// designer handlers; it keeps every object read, in file order, with its line.

#include "layout/layout_canvas.h"

#include <unordered_map>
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
    int InsertRootItem(const std::wstring&) override { return ++lastItem_; }
    void DeleteTreeItem(int) override {}
    int InsertTreeItem(int parentItem, CQObject* object) override {
        auto parent = itemObjects_.find(parentItem);
        parents_[object] = parent == itemObjects_.end() ? nullptr : parent->second;
        itemObjects_[++lastItem_] = object;
        return lastItem_;
    }
    void RegisterElementHandlers(HELE, CQObject*) override {}
    void MarkModified() override {}
    void ObjectRead(CQObject* object, int line) override {
        objects_.push_back({object, parents_[object], line});
    }
    void ForgetObject(CQObject* object) override {
        if (!closing_) {
            std::erase_if(objects_,
                          [object](const ReadObject& read) { return read.object == object; });
        }
    }

  private:
    HELE view_;
    int lastItem_ = 0;
    bool closing_ = false;
    std::vector<ReadObject> objects_;
    std::unordered_map<int, CQObject*> itemObjects_;
    std::unordered_map<const CQObject*, CQObject*> parents_;
};
