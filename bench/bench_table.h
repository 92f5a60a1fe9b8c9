#pragma once
// The rows of the one table bench/run.sh prints: every benchmark prints its
// figures through these, beside its floor, with the platform it ran on.

#include "bench/bench_clock.h"

#include <string>

// What a figure must meet; 0 leaves a bound out.
struct BenchTarget {
    double ratio = 0;   // at most this many times the floor, wall clock to painted
    double wallMs = 0;  // at most this many milliseconds to painted
    double cpuMs = 0;   // at most this many milliseconds of CPU
};

void Bench_PrintHeader();
// A timed step beside its floor; a floor of zero wall time is none.
void Bench_PrintTimes(const std::string& name, int size, BenchTime subject, BenchTime floor,
                      BenchTarget target);
// Any other figure, in `unit`, beside its floor (none when zero); `limit`
// bounds the figure itself.
void Bench_PrintValue(const std::string& name, int size, double subject, double floor,
                      const std::string& unit, BenchTarget target, double limit = 0);
