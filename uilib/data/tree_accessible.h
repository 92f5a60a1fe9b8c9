#pragma once
// Accessibility of tree elements: the tree, each visible row and each element
// bound to a row (check boxes included) are exposed with role, name, state and
// geometry, though rows and bound elements have no widget.

namespace quillo::data {

void InstallTreeAccessibility();  // once; later calls do nothing

}  // namespace quillo::data
