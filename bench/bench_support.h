#pragma once
// What the benchmark programs share: timing and the generated style files.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_clock.h"
#include "uilib/quillo.h"

inline constexpr int kStylesPerFile = 1000;

// Starts the library on the X display when there is one, offscreen
// otherwise, unless QT_QPA_PLATFORM names the platform.
void Bench_StartLibrary();
// Starts the library (message boxes recorded) and lays out an installation folder
// with the designer's images and an empty TevaroData in a fresh temporary
// folder named after `name`; returns that folder.
std::filesystem::path Bench_StartInstallation(const char* name);

double Bench_Seconds(std::chrono::steady_clock::time_point since);
// Bytes of the heap in use now.
size_t Bench_HeapInUse();

// The sizes named on the command line, or `defaults` when there are none.
std::vector<int> Bench_Sizes(int argc, char** argv, std::vector<int> defaults);

// Seconds to print and write the document of `file` over `copy`, a copy of
// it made first (copied, not saved: a save beforehand would warm the caches).
BenchTime Bench_SaveFloor(const std::filesystem::path& file, const std::filesystem::path& copy);

// A style file of kStylesPerFile "id" styles for buttons "b<offset>" onwards.
void Bench_WriteStyles(const std::filesystem::path& path, int offset);
// In `dir`: the two style files a.css and b.css (IDs from 0 and from
// kStylesPerFile) and demo.qlproj listing them and the layouts `layouts`.
void Bench_WriteProject(const std::filesystem::path& dir, const std::vector<std::string>& layouts);

// A 900 x 700 window layout of `elements` elements: buttons "b<n>" (n below
// two style files' IDs) in group boxes of ten, so the tree has depth; the
// include header `header` stands before it.
void Bench_WriteLayout(const std::filesystem::path& path, int elements,
                       const std::string& header = "");
// Where the generated layout puts each element: group boxes in the client
// area, up to ten buttons in each.
struct BenchPlace {
    int left, top, width, height;
};
void Bench_ForEachElement(
    int elements, const std::function<void(int, const BenchPlace&)>& onGroup,
    const std::function<void(int, const BenchPlace&)>& onButton,
    const std::function<void()>& onGroupEnd = [] {});
// Bare elements in the same tree and places as the layout's elements, inside
// a frame and client of the layout window's size; returns the frame.
HELE Bench_CreateBareElements(QParent canvas, int elements);
