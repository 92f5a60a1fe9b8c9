/*
 * Stores the items of a tree by id and derives from them the list of visible rows. Parents,
 * children and siblings refer to each other by id, with values of 0 or below meaning none, so
 * links survive any rehash of the map. Changes to the hierarchy or to expansion only mark the list
 * dirty; rows() rebuilds it when next asked and stamps the items it reaches, and rowOf reads that
 * stamp to tell visible items from hidden ones.
 */
#include "uilib/data/tree_items.h"

#include "uilib/quillo.h"

namespace quillo::data {

void TreeItems::forgetTextWidths() {
    for (auto& [id, item] : items_) {
        item.textWidth = -1;
    }
}

int TreeItems::insert(const QString& text, int parent, int after) {
    TreeItem* parentItem = nullptr;
    if (parent != 0) {
        parentItem = find(parent);
        if (!parentItem) {
            return -1;
        }
    }
    int& first = parentItem ? parentItem->first : topFirst_;
    int& last = parentItem ? parentItem->last : topLast_;
    const TreeItem* afterItem = after > 0 ? find(after) : nullptr;
    // A sibling under another parent is ignored, and the item is appended as if none had been
    // given.
    if (afterItem && afterItem->parent != parent) {
        afterItem = nullptr;
    }
    const bool atFront = after == QTREE_FIRST;
    // Ids are not reused, even after clear(), so an old id finds nothing rather than a newer item.
    const int id = nextId_++;
    TreeItem item;
    item.id = id;
    item.parent = parent;
    item.text = text;
    item.prev = afterItem ? after : atFront ? -1 : last;
    item.next = afterItem ? afterItem->next : atFront ? first : -1;
    // With siblings 1 and 2, inserting 3 after 1 sets prev 1 and next 2, then redirects 1's next
    // and 2's prev to 3. At an end of the chain the parent's first or last changes instead.
    if (item.prev > 0) {
        find(item.prev)->next = id;
    } else {
        first = id;
    }
    if (item.next > 0) {
        find(item.next)->prev = id;
    } else {
        last = id;
    }
    items_.emplace(id, std::move(item));
    rowsDirty_ = true;
    return id;
}

TreeItem* TreeItems::find(int id) {
    auto it = items_.find(id);
    return it == items_.end() ? nullptr : &it->second;
}

const TreeItem* TreeItems::find(int id) const {
    auto it = items_.find(id);
    return it == items_.end() ? nullptr : &it->second;
}

void TreeItems::unlink(int id, TreeItem& item) {
    TreeItem* parentItem = item.parent ? find(item.parent) : nullptr;
    int& first = parentItem ? parentItem->first : topFirst_;
    int& last = parentItem ? parentItem->last : topLast_;
    if (item.prev > 0) {
        find(item.prev)->next = item.next;
    } else if (first == id) {
        first = item.next;
    }
    if (item.next > 0) {
        find(item.next)->prev = item.prev;
    } else if (last == id) {
        last = item.prev;
    }
}

void TreeItems::removeSubtree(int id, const std::function<void(TreeItem&)>& onRemove) {
    TreeItem& item = items_.at(id);
    for (int child = item.first; child > 0;) {
        // Read before the recursion, which erases the child.
        const int next = items_.at(child).next;
        removeSubtree(child, onRemove);
        child = next;
    }
    if (onRemove) {
        onRemove(item);
    }
    items_.erase(id);
}

bool TreeItems::remove(int id, const std::function<void(TreeItem&)>& onRemove) {
    TreeItem* item = find(id);
    if (!item) {
        return false;
    }
    unlink(id, *item);
    removeSubtree(id, onRemove);
    rowsDirty_ = true;
    return true;
}

void TreeItems::clear(const std::function<void(TreeItem&)>& onRemove) {
    if (onRemove) {
        // Runs in the map's order, not children first as remove() does. The callback must not
        // insert or erase items during this loop.
        for (auto& [id, item] : items_) {
            onRemove(item);
        }
    }
    items_.clear();
    topFirst_ = topLast_ = -1;
    rowsDirty_ = true;
}

void TreeItems::setExpanded(int id, bool expanded) {
    if (TreeItem* item = find(id); item && item->expanded != expanded) {
        item->expanded = expanded;
        rowsDirty_ = true;
    }
}

const std::vector<TreeRow>& TreeItems::rows() const {
    if (!rowsDirty_) {
        return rows_;
    }
    rows_.clear();
    // Items not reached by this walk keep an older stamp, which makes rowOf return -1 for them
    // without resetting any.
    ++rowsStamp_;
    // Iterative walk: deep trees must not exhaust the stack.
    std::vector<int> next{topFirst_};
    // The vector holds one entry per open level: the next sibling to visit there. Its size less
    // one is therefore the depth. For 1 with children 2 and 3, followed by 4, it goes [1], [4,2],
    // [4,3], [4,-1], [4], giving depths 0, 1, 1, 0.
    while (!next.empty()) {
        const int id = next.back();
        if (id <= 0) {
            next.pop_back();
            continue;
        }
        const TreeItem& item = items_.at(id);
        // Has to precede the push of the first child, which makes another entry the last one.
        next.back() = item.next;
        item.row = static_cast<int>(rows_.size());
        item.rowsStamp = rowsStamp_;
        rows_.push_back({id, static_cast<int>(next.size()) - 1});
        if (item.expanded && item.first > 0) {
            next.push_back(item.first);
        }
    }
    rowsDirty_ = false;
    return rows_;
}

int TreeItems::rowOf(int id) const {
    rows();
    const TreeItem* item = find(id);
    return item && item->rowsStamp == rowsStamp_ ? item->row : -1;
}

}  // namespace quillo::data
