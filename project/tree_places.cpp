/*
 * Lists a tree item's children and turns a position among them into the item to insert after.
 */
#include "project/tree_places.h"

std::vector<int> TreePlace_Children(HELE tree, int parent) {
    std::vector<int> items;
    for (int item = parent > 0 ? QTree_GetChildItem(tree, parent) : -1; item > 0;
         item = QTree_GetNextSiblingItem(tree, item)) {
        items.push_back(item);
    }
    return items;
}

int TreePlace_After(HELE tree, int parent, int index) {
    if (index == 0) {
        return QTREE_FIRST;
    }
    // With children 11, 12 and 13, index 2 gives 12 and index 3 gives 13, while index 4 or -1
    // gives -1.
    const std::vector<int> items =
        index > 0 ? TreePlace_Children(tree, parent) : std::vector<int>();
    return index > 0 && index <= static_cast<int>(items.size()) ? items[index - 1] : -1;
}
