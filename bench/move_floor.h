#pragma once
// The floor of moving many elements: their widgets put at the rectangles
// with no repaint of each, then one repaint of what changed.

#include "bench/bench_clock.h"
#include "uilib/quillo.h"

#include <vector>

// Times putting each element's widget at its rectangle, to painted.
BenchTime MoveFloor_Time(const std::vector<HELE>& elements, const std::vector<RECT>& rects);
