#pragma once
// The include header of a layout file: the text before its declaration, a run
// of lines #include "path" naming the style and resource files it uses, each
// path relative to the project directory (or a bare file name).

#include <optional>
#include <string>
#include <vector>

// The paths of the include lines in a header, in order.
std::vector<std::wstring> Include_Paths(const std::wstring& header);

// The include paths a layout's header gets when it is saved. `linked` are the
// files the layout references (full paths, styles first); they take, in
// order, the places of the lines of `previous` that name one of them, and
// those left over follow. A line of `previous` naming any other file (one the
// project does not list) stays as it was written, in its place. Linked files
// are written relative to `projectDir`; none when one has no relative path.
std::optional<std::vector<std::wstring>> Include_Merge(const std::wstring& previous,
                                                       const std::wstring& projectDir,
                                                       const std::vector<std::wstring>& linked);

// The header of these include paths, each line followed by `lineEnd`.
std::wstring Include_Text(const std::vector<std::wstring>& paths,
                          const std::wstring& lineEnd = L"");
