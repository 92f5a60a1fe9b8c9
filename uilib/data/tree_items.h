#pragma once
// The item store of a tree element: ids, hierarchy, per-item data and the
// flattened list of visible rows. Siblings are linked so that inserting,
// deleting and walking stay O(1) per item with thousands of rows.

#include <QRect>
#include <QString>

#include <functional>
#include <unordered_map>
#include <vector>

struct QEleRec;

namespace quillo::data {

// An element, or a check box the tree keeps itself (no element: a state of
// the row, cheap at thousands of rows), drawn and hit-tested inside a row at
// `rect` relative to the start of the row's content.
struct TreeBinding {
    QEleRec* ele = nullptr;
    QRect rect;
    int caption = 0;  // a box of the tree's own: its caption among the view's
    bool checked = false;
};

struct TreeItem {
    int id = 0;
    int parent = 0;  // 0: top level
    int first = -1;
    int last = -1;
    int next = -1;
    int prev = -1;
    QString text;
    // The view's measure of `text` in its font; -1 until measured, and again
    // whenever the text or the font changes.
    mutable int textWidth = -1;
    void* data = nullptr;
    int image = -1;
    int selectImage = -1;
    bool expanded = true;
    bool marked = false;  // shown selected beside the current row
    // The item's place among the rows, valid while `rowsStamp` is the
    // store's: no index beside thousands of rows.
    mutable int row = -1;
    mutable unsigned rowsStamp = 0;
    std::vector<TreeBinding> bindings;
    // Binding `index`; nullptr when there is none.
    TreeBinding* binding(int index) {
        return index >= 0 && index < static_cast<int>(bindings.size()) ? &bindings[index] : nullptr;
    }
    const TreeBinding* binding(int index) const {
        return const_cast<TreeItem*>(this)->binding(index);
    }
};

struct TreeRow {
    int id = 0;
    int depth = 0;
};

class TreeItems {
  public:
    // Appends under `parent` (0: top level), or after the sibling `after` when
    // it is a child of `parent`. -1 when the parent is unknown.
    int insert(const QString& text, int parent, int after);
    TreeItem* find(int id);
    const TreeItem* find(int id) const;
    // Removes the item and its subtree; `onRemove` sees each item, children first.
    bool remove(int id, const std::function<void(TreeItem&)>& onRemove);
    void clear(const std::function<void(TreeItem&)>& onRemove);
    void setExpanded(int id, bool expanded);

    int firstTop() const { return topFirst_; }
    int count() const { return static_cast<int>(items_.size()); }
    // Items whose ancestors are all expanded, in display order.
    const std::vector<TreeRow>& rows() const;
    int rowOf(int id) const;  // -1 when hidden or unknown
    void invalidateRows() { rowsDirty_ = true; }
    void forgetTextWidths();

  private:
    void unlink(int id, TreeItem& item);
    void removeSubtree(int id, const std::function<void(TreeItem&)>& onRemove);

    std::unordered_map<int, TreeItem> items_;
    int nextId_ = 1;
    int topFirst_ = -1;
    int topLast_ = -1;
    mutable std::vector<TreeRow> rows_;
    mutable unsigned rowsStamp_ = 0;
    mutable bool rowsDirty_ = false;
};

}  // namespace quillo::data
