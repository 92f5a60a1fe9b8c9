/*
 * Reads sibling rows from the relation tree, either to step from one object to the next unlocked
 * one or to list the children that can be selected together.
 */
#include "canvas/sibling_walk.h"

#include "canvas/relation_view.h"
#include "model/design_objects.h"

#include <algorithm>
#include <vector>

CQObject* Walk_Sibling(const CRelationView& tree, const CQObject& from, int step) {
    const int parent = QTree_GetParentItem(tree.Tree(), from.treeItem);
    if (parent < 0 || step == 0) {
        return nullptr;
    }
    std::vector<CQObject*> rows;
    for (int item = parent > 0 ? tree.FirstChild(parent) : QTree_GetFirstItem(tree.Tree());
         item > 0; item = tree.NextSibling(item)) {
        if (CQObject* object = tree.ObjectOf(item)) {
            rows.push_back(object);
        }
    }
    const auto at = std::find(rows.begin(), rows.end(), &from);
    if (at == rows.end()) {
        return nullptr;
    }
    const int count = static_cast<int>(rows.size());
    int index = static_cast<int>(at - rows.begin());
    // With a step of 1 or -1 the count - 1 tries end before coming back to `from`.
    for (int tried = 1; tried < count; ++tried) {
        // The second % lifts a negative remainder: from 0 by -1 among 4 rows gives -1, then 3.
        index = ((index + step) % count + count) % count;
        if (!tree.IsLocked(rows[index])) {
            return rows[index];
        }
    }
    return nullptr;
}

std::vector<CQObject*> Walk_ChildElements(const CRelationView& tree, int parentItem, HELE parent) {
    std::vector<CQObject*> children;
    for (int item = tree.FirstChild(parentItem); item > 0; item = tree.NextSibling(item)) {
        CQObject* object = tree.ObjectOf(item);
        // A row's parent row need not hold its element: a pane group's panes live in the group's
        // parent element.
        if (object && QEle_IsEle(object->element) && QEle_GetParentEle(object->element) == parent &&
            !tree.IsLocked(object) && tree.IsShown(*object)) {
            children.push_back(object);
        }
    }
    return children;
}
