#pragma once
// The floor of showing a selected element in the property pages: bare Qt
// grids of the same rows as the pages, built once over them; showing a
// selection sets every value.

#include "uilib/quillo.h"

#include <memory>
#include <vector>

class GridFloor {
  public:
    // One bare grid over each property grid, with its rows as they stand now.
    explicit GridFloor(const std::vector<HELE>& grids);
    ~GridFloor();
    // Sets every value; runs of the other parity set other texts, so that
    // each run changes what is shown.
    void SetValues(int run);
    size_t RowCount() const;

  private:
    struct Grid;
    std::vector<std::unique_ptr<Grid>> grids_;
};
