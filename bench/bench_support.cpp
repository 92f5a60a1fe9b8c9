#include "bench/bench_support.h"

#include <fstream>

double Bench_Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void Bench_WriteStyles(const std::filesystem::path& path, int offset) {
    std::ofstream out(path);
    out << "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<style>\n";
    for (int i = 0; i < kStylesPerFile; ++i) {
        out << "    <button type=\"id\" id=\"b" << (offset + i) << "\" name=\"s" << (offset + i)
            << "\" bkColor=\"#FFFFFF\" />\n";
    }
    out << "</style>\n";
}
