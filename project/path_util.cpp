/*
 * Takes paths apart into a root and a list of components, works on the components as text, and
 * writes them out again with one kind of separator. Split does the taking apart, Fold removes the
 * "." and ".." steps, and Join puts the result together; resolving and relating are built from
 * these. Only the locating and existence functions look at the disk, and they pass the names on as
 * UTF-8. No state is kept between calls.
 */
#include "project/path_util.h"

#include "xmldoc/text.h"

#include <cwctype>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

bool IsSeparator(wchar_t c) {
    return c == L'/' || c == L'\\';
}

bool IsDriveLetter(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

// An empty root marks a relative path. `windows` decides which separator Join writes. "/a//b/"
// becomes root "/" with the parts "a" and "b", since empty components are dropped.
struct SplitPath {
    std::wstring root;  // "", "/", "E:" or "\\server\share"
    bool windows = false;
    std::vector<std::wstring> parts;
};

std::vector<std::wstring> Components(const std::wstring& text, std::size_t from) {
    std::vector<std::wstring> parts;
    std::wstring part;
    // The loop runs one step past the last character so that the final component is stored by the
    // same branch as the others; the end test comes first, so text[i] is not read there.
    for (std::size_t i = from; i <= text.size(); ++i) {
        if (i == text.size() || IsSeparator(text[i])) {
            if (!part.empty()) {
                parts.push_back(part);
            }
            part.clear();
        } else {
            part += text[i];
        }
    }
    return parts;
}

// The test for two leading separators must come before the test for one, or a share would be taken
// for a path from "/".
SplitPath Split(const std::wstring& path) {
    SplitPath split;
    std::size_t rest = 0;
    if (path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == L':') {
        split.root = path.substr(0, 2);
        split.windows = true;
        rest = 2;
    } else if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
        // A share: "\\server\share" is the root.
        std::vector<std::wstring> parts = Components(path, 2);
        split.root = L"\\\\";
        for (std::size_t i = 0; i < parts.size() && i < 2; ++i) {
            split.root += (i ? L"\\" : L"") + parts[i];
        }
        split.windows = true;
        // "\\srv\share\a\b" has four components: two went into the root, and "a" and "b" remain.
        // The minimum keeps the start in range when the share name is missing.
        split.parts.assign(parts.begin() + std::min<std::size_t>(2, parts.size()), parts.end());
        return split;
    } else if (!path.empty() && IsSeparator(path[0])) {
        split.root = L"/";
    }
    split.parts = Components(path, rest);
    return split;
}

// Folds "." and ".."; ".." at the root is dropped, in a relative path kept.
void Fold(SplitPath& split) {
    std::vector<std::wstring> folded;
    for (const std::wstring& part : split.parts) {
        if (part == L".") {
            continue;
        }
        if (part == L"..") {
            // A ".." that was kept cannot be cancelled by the next one. Relative "a/../../b" folds
            // to "..", "b", while under the root "/" the same parts leave only "b".
            if (!folded.empty() && folded.back() != L"..") {
                folded.pop_back();
            } else if (split.root.empty()) {
                folded.push_back(part);
            }
            continue;
        }
        folded.push_back(part);
    }
    split.parts = std::move(folded);
}

std::wstring Join(const SplitPath& split) {
    const wchar_t* sep = split.windows ? L"\\" : L"/";
    std::wstring text = split.root;
    if (split.windows && !split.root.empty()) {
        text += sep;  // "E:" and shares are followed by a separator
    }
    for (std::size_t i = 0; i < split.parts.size(); ++i) {
        if (i > 0) {
            text += sep;
        }
        text += split.parts[i];
    }
    return text;
}

// With the error_code overload a failed query, such as a folder that may not be searched, gives
// false instead of throwing.
bool Exists(const std::wstring& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::path(Text_ToUtf8(path)), error);
}

}  // namespace

bool Path_EqualNoCase(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // towlower follows the current C locale, so which letters beyond ASCII count as equal can
        // depend on it.
        if (std::towlower(a[i]) != std::towlower(b[i])) {
            return false;
        }
    }
    return true;
}

bool Path_IsAbsolute(const std::wstring& path) {
    return !Split(path).root.empty();
}

std::wstring Path_Resolve(const std::wstring& dir, const std::wstring& path) {
    SplitPath split = Split(path);
    // Returns before Fold, so a Windows path keeps its own spelling, separators and dots.
    if (split.windows) {
        return path;
    }
    if (split.root.empty()) {
        SplitPath base = Split(dir);
        // Appending to the split directory keeps that directory's root and separator: "E:\proj"
        // with "../res/c.res" gives "E:\res\c.res".
        base.parts.insert(base.parts.end(), split.parts.begin(), split.parts.end());
        split = std::move(base);
    }
    Fold(split);
    return Join(split);
}

std::wstring Path_Relate(const std::wstring& dir, const std::wstring& file) {
    SplitPath from = Split(dir);
    SplitPath to = Split(file);
    Fold(from);
    Fold(to);
    if (!Path_EqualNoCase(from.root, to.root) || to.parts.empty()) {
        return {};
    }
    std::size_t common = 0;
    // The last component of `to` is held out of the common part, so the result ends with the file
    // name. From "/p/ui" to "/p/shared/a.res" one component is common, giving "..\shared\a.res".
    while (common < from.parts.size() && common + 1 < to.parts.size() &&
           Path_EqualNoCase(from.parts[common], to.parts[common])) {
        ++common;
    }
    std::wstring relative;
    if (common == from.parts.size()) {
        relative = L".\\";
    } else {
        for (std::size_t i = common; i < from.parts.size(); ++i) {
            relative += L"..\\";
        }
    }
    for (std::size_t i = common; i < to.parts.size(); ++i) {
        relative += to.parts[i];
        if (i + 1 < to.parts.size()) {
            relative += L"\\";
        }
    }
    return relative;
}

std::wstring Path_FileName(const std::wstring& path) {
    std::size_t cut = path.find_last_of(L"/\\");
    return cut == std::wstring::npos ? path : path.substr(cut + 1);
}

bool Path_IsPlainName(const std::wstring& name) {
    // Besides separators, what Windows refuses in a file name: such a name
    // cannot be read back from the quoted include lines of a layout.
    if (name.find_first_of(L"/\\:*?\"<>|") != std::wstring::npos) {
        return false;
    }
    for (wchar_t c : name) {
        if (c < 0x20) {
            return false;
        }
    }
    return name != L"." && name != L"..";
}

std::wstring Path_Directory(const std::wstring& path) {
    std::size_t cut = path.find_last_of(L"/\\");
    if (cut == std::wstring::npos) {
        return {};
    }
    // A separator at index 0 is the root itself and is kept, because an empty result means that
    // there is no directory part.
    return cut == 0 ? path.substr(0, 1) : path.substr(0, cut);
}

std::wstring Path_Locate(const std::wstring& path) {
    SplitPath split = Split(path);
    // Only paths from "/" are searched; relative and Windows paths come back unchanged, as does a
    // path that already exists as spelled.
    if (split.root != L"/" || Exists(path)) {
        return path;
    }
    std::filesystem::path found = "/";
    for (const std::wstring& part : split.parts) {
        // The exact spelling is tried first, so with both "UI" and "ui" on disk the one asked for
        // wins. Otherwise the first match in directory order is taken, and that order is
        // unspecified.
        std::filesystem::path exact = found / Text_ToUtf8(part);
        std::error_code error;
        if (std::filesystem::exists(exact, error)) {
            found = exact;
            continue;
        }
        bool matched = false;
        // If `found` cannot be listed, for instance because it is a file, `error` is set, the loop
        // ends without a match and the original path is returned.
        for (std::filesystem::directory_iterator it(found, error), end; !error && it != end;
             it.increment(error)) {
            std::filesystem::path name = it->path().filename();
            if (Path_EqualNoCase(Text_FromUtf8(name.string()), part)) {
                found /= name;
                matched = true;
                break;
            }
        }
        if (!matched) {
            return path;
        }
    }
    return Text_FromUtf8(found.string());
}

std::wstring Path_ResolveFile(const std::wstring& dir, const std::wstring& path) {
    return Path_Locate(Path_Resolve(dir, path));
}

bool Path_Exists(const std::wstring& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::path(Text_ToUtf8(path)), error);
}

std::wstring Path_Extension(const std::wstring& path) {
    const std::wstring name = Path_FileName(path);
    // Searching the file name alone keeps a dot in a folder name out: "v1.2/main" has no
    // extension.
    const std::size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? std::wstring() : name.substr(dot);
}

std::wstring Path_WithExtension(const std::wstring& name, const std::wstring& extension) {
    return Path_Extension(name) == extension ? name : name + extension;
}

std::wstring Path_AddExtension(const std::wstring& name, const std::wstring& extension) {
    return Path_Extension(name).empty() ? name + extension : name;
}
