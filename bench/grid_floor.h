#pragma once
// The floor of rebuilding a property page: the grid's groups and items as a
// page left them, added again from nothing through the library.

#include "uilib/data/pgrid_widget.h"
#include "uilib/quillo.h"

#include <vector>

struct GridCopy {
    HELE grid;
    std::vector<quillo::data::PGridRow> rows;
};

GridCopy GridFloor_Copy(HELE grid);
void GridFloor_Rebuild(const GridCopy& copy);
