#include "bench/grid_floor.h"

#include "uilib/internal/ele_rec.h"

#include <string>
#include <utility>

GridCopy GridFloor_Copy(HELE grid) {
    auto* widget = qobject_cast<quillo::data::PGridWidget*>(grid->widget.data());
    return {grid, widget ? widget->rows() : std::vector<quillo::data::PGridRow>{}};
}

void GridFloor_Rebuild(const GridCopy& copy) {
    QPGrid_DeleteAll(copy.grid);
    std::vector<std::pair<int, int>> groups;  // old id, new id
    for (const auto& row : copy.rows) {
        const std::wstring name = row.name.toStdWString();
        if (row.group) {
            groups.emplace_back(row.id, QPGrid_AddGroup(copy.grid, name, row.expanded));
            continue;
        }
        int group = -1;
        for (const auto& [old, now] : groups) {
            group = old == row.groupId ? now : group;
        }
        if (row.type == 0) {
            QPGrid_AddItemString(copy.grid, name, row.value.toStdWString(), group);
        } else {
            const int item = QPGrid_AddItem(copy.grid, name, row.type, group);
            QPGrid_SetItemString(copy.grid, item, QPGrid_GetItemValue(copy.grid, item));
        }
    }
    QPGrid_Adjust(copy.grid);
    QL_ProcessEvents();
}
