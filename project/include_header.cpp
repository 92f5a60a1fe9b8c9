/*
 * Turns a layout's include header into a list of paths and back, and merges the old list with the
 * files the layout references now. The functions work on strings alone and touch no file.
 * Include_Merge parses the old header through Include_Paths, and its result has the form
 * Include_Text takes.
 */
#include "project/include_header.h"

#include "project/path_util.h"

#include <algorithm>

std::vector<std::wstring> Include_Paths(const std::wstring& header) {
    static const std::wstring kMarker = L"#include \"";
    std::vector<std::wstring> paths;
    std::size_t at = header.find(kMarker);
    while (at != std::wstring::npos) {
        std::size_t start = at + kMarker.size();
        std::size_t end = header.find(L'"', start);
        // Without a closing quote the path runs to the end of the text, and the search stops
        // there.
        paths.push_back(header.substr(start, end == std::wstring::npos ? end : end - start));
        at = end == std::wstring::npos ? end : header.find(kMarker, end + 1);
    }
    return paths;
}

std::optional<std::vector<std::wstring>> Include_Merge(const std::wstring& previous,
                                                       const std::wstring& projectDir,
                                                       const std::vector<std::wstring>& linked) {
    std::vector<std::wstring> relative;
    for (const std::wstring& file : linked) {
        relative.push_back(Path_Relate(projectDir, file));
        if (relative.back().empty()) {
            return std::nullopt;
        }
    }
    std::vector<std::wstring> merged;
    std::size_t next = 0;
    // Old lines a.css, x.css, b.res with b.res, a.css, c.res linked give b.res, x.css, a.css,
    // c.res: x.css is not linked and keeps its place, the two linked places are filled in the new
    // order, and c.res follows. A linked line for which no file is left is dropped, so repeated
    // lines shrink away.
    for (const std::wstring& path : Include_Paths(previous)) {
        const std::wstring file = Path_ResolveFile(projectDir, path);
        if (std::find(linked.begin(), linked.end(), file) == linked.end()) {
            merged.push_back(path);
        } else if (next < relative.size()) {
            merged.push_back(relative[next++]);
        }
    }
    merged.insert(merged.end(), relative.begin() + static_cast<std::ptrdiff_t>(next),
                  relative.end());
    return merged;
}

std::wstring Include_Text(const std::vector<std::wstring>& paths, const std::wstring& lineEnd) {
    std::wstring header;
    for (const std::wstring& path : paths) {
        header += L"#include \"" + path + L"\"" + lineEnd;
    }
    return header;
}
