#pragma once
// Wall and process CPU time of a step, up to the moment the display server
// has drawn what the step sent.

#include <chrono>
#include <functional>

struct BenchTime {
    double wall = 0;  // seconds to painted, the display server's work and round trips included
    double cpu = 0;   // seconds of this process's CPU in the same span
};

// A moment on both clocks, and the time from it to painted: for a span that
// does not fit in one call (it ends inside a modal loop).
struct BenchStamp {
    std::chrono::steady_clock::time_point wall;
    double cpu;
};
BenchStamp Bench_Stamp();
BenchTime Bench_Since(const BenchStamp& start);

// Times `step` and the painting it caused.
BenchTime Bench_Time(const std::function<void()>& step);
// Each clock's faster figure of the two.
BenchTime Bench_Faster(BenchTime a, BenchTime b);
// Slower than anything measured: where a fastest-of search starts.
inline constexpr BenchTime kBenchNone{1e9, 1e9};

// The fastest of `times` runs of `step(run)`, for each clock on its own: the
// machine's other load only ever adds time.
BenchTime Bench_Best(int times, const std::function<void(int run)>& step);
// The mean of `times` runs, timed together.
BenchTime Bench_Mean(int times, const std::function<void(int run)>& step);
