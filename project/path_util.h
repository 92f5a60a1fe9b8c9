#pragma once
// Paths as projects hold them. Paths read from files take "\" and "/" as
// separators; relative paths written into files use "\" so that projects
// stay usable on Windows. A Windows absolute path ("E:\res\c.res", "\\srv\x")
// is kept as it is.

#include <string>

bool Path_IsAbsolute(const std::wstring& path);

// `path` against the directory `dir`: an absolute path is returned as it is
// (a Linux one with "." and ".." folded), a relative one is appended to `dir`
// and folded. The result uses the separator of `dir`'s kind: "\" under a
// Windows root, "/" otherwise.
std::wstring Path_Resolve(const std::wstring& dir, const std::wstring& path);

// The path of `file` relative to the directory `dir`: ".\a.xml",
// ".\ui\main.xml", "..\shared\a.res". Components compare without regard to
// case. Empty when the two have different roots.
std::wstring Path_Relate(const std::wstring& dir, const std::wstring& file);

// The text after the last separator.
std::wstring Path_FileName(const std::wstring& path);

// True when `name` names a file in a folder rather than a path out of it:
// no separator nor any other character a Windows file name cannot hold, and
// neither "." nor "..".
bool Path_IsPlainName(const std::wstring& name);

// Told to the user when a typed name is not a plain name.
inline constexpr const wchar_t* kPathNotPlainName =
    L"名称中不能有 \\ / : * ? \" < > | 等字符,也不能是 . 或 ..";

// The file name's extension: the text from its last "." on (".xml", ".v2");
// empty when the name has no ".".
std::wstring Path_Extension(const std::wstring& path);

// `name` ending in `extension` exactly (case-sensitive): "main.XML" gives
// "main.XML.xml".
std::wstring Path_WithExtension(const std::wstring& name, const std::wstring& extension);

// `name` with `extension` added only when it has no extension at all:
// "dialog.v2" stays as it is.
std::wstring Path_AddExtension(const std::wstring& name, const std::wstring& extension);

// The text before the last separator ("/" for a file in the root); empty
// when there is none.
std::wstring Path_Directory(const std::wstring& path);

// `path` as it exists on disk: when it does not exist exactly, each
// component is matched without regard to case (projects made on Windows).
// Unchanged when no match is found.
std::wstring Path_Locate(const std::wstring& path);

// Path_Locate(Path_Resolve(dir, path)): the full path of a file a project names.
std::wstring Path_ResolveFile(const std::wstring& dir, const std::wstring& path);

// True when something exists at `path` (as it is spelled).
bool Path_Exists(const std::wstring& path);

bool Path_EqualNoCase(const std::wstring& a, const std::wstring& b);
