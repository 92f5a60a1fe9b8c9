#pragma once
// Accessibility of tree elements: the tree, each visible row and each element
// bound to a row and each check box of the tree's own are exposed with role, name, state and
// geometry, though rows and bound elements have no widget.

namespace quillo::data {

class TreeView;

void InstallTreeAccessibility();  // once; later calls do nothing

// What screen readers hear of a tree: the row that became the current one
// (focus too while the tree has it), a row opened or closed, a row shown
// selected beside it or no longer, a box bound to a row checked or unchecked.
void NotifyCurrentRow(TreeView* view, int id);
void NotifyRowExpanded(TreeView* view, int id);
void NotifyRowMarked(TreeView* view, int id, bool marked);
void NotifyBoundChecked(TreeView* view, int item, int index);  // the row's binding `index`

}  // namespace quillo::data
