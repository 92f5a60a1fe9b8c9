/*
 * Prints benchmark figures as rows of a Markdown table on standard output. The two public row
 * functions work out the ratio to the floor and the verdict, then pass finished text to PrintRow,
 * whose column order has to match the header.
 */
#include "bench/bench_table.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Ms(BenchTime t) {
    return Format("%.2f ms", t.wall * 1e3) + Format(" (cpu %.2f)", t.cpu * 1e3);
}

const char* Platform() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return platform ? platform : "default";
}

std::string Describe(BenchTarget target, double limit, const std::string& unit) {
    std::vector<std::string> parts;
    if (target.ratio > 0) {
        parts.push_back(Format("<= %.1fx floor", target.ratio));
    }
    if (target.wallMs > 0) {
        parts.push_back(Format("<= %g ms", target.wallMs));
    }
    if (target.cpuMs > 0) {
        parts.push_back(Format("<= %g ms cpu", target.cpuMs));
    }
    if (limit > 0) {
        parts.push_back(Format("<= %g ", limit) + unit);
    }
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : ", ") + part;
    }
    return text.empty() ? "-" : text;
}

// A negative `met` means there was no bound to judge, and a ratio of 0 means there was no floor;
// both print as "-".
void PrintRow(const std::string& name, int size, const std::string& subject,
              const std::string& floor, double ratio, const std::string& target, int met) {
    std::printf("| %s | %d | %s | %s | %s | %s | %s | %s |\n", name.c_str(), size, Platform(),
                subject.c_str(), floor.c_str(), ratio > 0 ? Format("%.2f", ratio).c_str() : "-",
                target.c_str(),
                met < 0 ? "-"
                : met   ? "yes"
                        : "NO");
    // Flushed row by row, so that finished rows are out even if a later step ends the program.
    std::fflush(stdout);
}

}  // namespace

void Bench_PrintHeader() {
    std::printf(
        "| name | size | platform | subject | floor | ratio | target | met |\n"
        "|---|---|---|---|---|---|---|---|\n");
}

void Bench_PrintTimes(const std::string& name, int size, BenchTime subject, BenchTime floor,
                      BenchTarget target) {
    const double ratio = floor.wall > 0 ? subject.wall / floor.wall : 0;
    const bool bounded = target.ratio > 0 || target.wallMs > 0 || target.cpuMs > 0;
    // A bound that is not set passes. A ratio bound without a floor fails, because the ratio is
    // then 0. Times are in seconds and bounds in milliseconds, hence the 1e3.
    const bool met = (target.ratio <= 0 || (ratio > 0 && ratio <= target.ratio)) &&
                     (target.wallMs <= 0 || subject.wall * 1e3 <= target.wallMs) &&
                     (target.cpuMs <= 0 || subject.cpu * 1e3 <= target.cpuMs);
    PrintRow(name, size, Ms(subject), floor.wall > 0 ? Ms(floor) : "-", ratio,
             Describe(target, 0, ""), bounded ? met : -1);
}

void Bench_PrintValue(const std::string& name, int size, double subject, double floor,
                      const std::string& unit, BenchTarget target, double limit) {
    const double ratio = floor > 0 ? subject / floor : 0;
    const bool bounded = target.ratio > 0 || limit > 0;
    // Compares the unrounded figure: 1.204 against a limit of 1.2 prints as 1.20 but is not met.
    const bool met = (target.ratio <= 0 || (ratio > 0 && ratio <= target.ratio)) &&
                     (limit <= 0 || subject <= limit);
    PrintRow(name, size, Format("%.2f ", subject) + unit,
             floor > 0 ? Format("%.2f ", floor) + unit : "-", ratio, Describe(target, limit, unit),
             bounded ? met : -1);
}
