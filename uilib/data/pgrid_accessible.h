#pragma once
// Accessibility of property grids: group rows and read-only items, which have
// no widget, are exposed beside the editors, whose names are their items' names.

namespace quillo::data {

void InstallPGridAccessibility();  // once; later calls do nothing

}  // namespace quillo::data
