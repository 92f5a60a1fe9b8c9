/*
 * Collects problems without repeats and prints them grouped by file and sorted by line.
 */
#include "runner/problems.h"

#include "xmldoc/text.h"

#include <algorithm>
#include <map>

void ProblemList::Add(const std::wstring& file, int line, const std::wstring& text) {
    if (seen_.insert(file + L'\n' + std::to_wstring(line) + L'\n' + text).second) {
        problems_.push_back({file, line, text});
    }
}

std::wstring Problem_Line(const Problem& problem) {
    std::wstring line = problem.file;
    if (problem.line > 0) {
        line += L":" + std::to_wstring(problem.line);
    }
    return line + L": " + problem.text;
}

void ProblemList::Print(std::ostream& out) const {
    // Files in the order they were first named, lines in order within each.
    std::map<std::wstring, size_t> fileOrder;
    for (const Problem& problem : problems_) {
        // A file already in the map keeps its number, so files are numbered 0, 1, 2 as they first
        // appear.
        fileOrder.emplace(problem.file, fileOrder.size());
    }
    std::vector<Problem> sorted = problems_;
    // Stable, so problems on one line stay in the order they were found.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const Problem& a, const Problem& b) {
        const size_t fa = fileOrder[a.file];
        const size_t fb = fileOrder[b.file];
        return fa != fb ? fa < fb : a.line < b.line;
    });
    for (const Problem& problem : sorted) {
        out << Text_ToUtf8(Problem_Line(problem)) << '\n';
    }
}
