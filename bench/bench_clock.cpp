/*
 * Reads a wall clock that never runs backwards and the process CPU clock together, and turns two
 * readings into a span. The fastest-of and mean functions are built on that pair.
 */
#include "bench/bench_clock.h"

#include "uilib/quillo.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace {

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

}  // namespace

BenchStamp Bench_Stamp() {
    return {std::chrono::steady_clock::now(), CpuSeconds()};
}

BenchTime Bench_Since(const BenchStamp& start) {
    // Synced before either clock is read, so that drawing still under way when the step returned
    // counts in both figures.
    QL_SyncDisplay();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start.wall).count(),
            CpuSeconds() - start.cpu};
}

BenchTime Bench_Time(const std::function<void()>& step) {
    const BenchStamp start = Bench_Stamp();
    step();
    return Bench_Since(start);
}

BenchTime Bench_Faster(BenchTime a, BenchTime b) {
    // The two minimums may come from different runs: 5 s/1 s and 3 s/2 s give 3 s/1 s.
    return {std::min(a.wall, b.wall), std::min(a.cpu, b.cpu)};
}

BenchTime Bench_Best(int times, const std::function<void(int run)>& step) {
    BenchTime best = kBenchNone;
    for (int run = 0; run < times; ++run) {
        best = Bench_Faster(best, Bench_Time([&] { step(run); }));
    }
    return best;
}

BenchTime Bench_Mean(int times, const std::function<void(int run)>& step) {
    const BenchTime all = Bench_Time([&] {
        for (int run = 0; run < times; ++run) {
            step(run);
            // Each run is painted before the next starts.
            QL_SyncDisplay();
        }
    });
    return {all.wall / times, all.cpu / times};
}
