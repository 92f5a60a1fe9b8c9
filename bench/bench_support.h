#pragma once
// What the benchmark programs share: timing and the generated style files.

#include <chrono>
#include <filesystem>

inline constexpr int kStylesPerFile = 1000;

double Bench_Seconds(std::chrono::steady_clock::time_point since);

// A style file of kStylesPerFile "id" styles for buttons "b<offset>" onwards.
void Bench_WriteStyles(const std::filesystem::path& path, int offset);
