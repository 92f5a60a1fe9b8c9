#pragma once
// The floor of opening a generated layout: parsing the same files with
// tinyxml2, then creating and showing bare Qt widgets of the kinds its
// elements are made of (a push button per button, a group box per group), in
// the same tree and places, inside the canvas.

#include "bench/bench_clock.h"
#include "uilib/quillo.h"

#include <filesystem>
#include <vector>

// Times the floor to painted, and the floor of closing: deleting the same
// widgets, to painted.
struct OpenFloorTimes {
    BenchTime open, close;
};
OpenFloorTimes OpenFloor_Time(HELE canvas, const std::vector<std::filesystem::path>& files,
                              int elements);

// The same widgets, left standing (for the memory floor).
void OpenFloor_Build(HELE canvas, const std::vector<std::filesystem::path>& files, int elements);

// Times the same widgets drawn into memory and written as a PNG with the
// window's round corners cut out, then destroyed: the floor of rendering the
// layout to a picture.
BenchTime OpenFloor_RenderTime(const std::vector<std::filesystem::path>& files, int elements,
                               const std::filesystem::path& png);
