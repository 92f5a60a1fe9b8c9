#pragma once
// Reading and writing resource files (".res").

#include "resources/format/resource_entry.h"
#include "xmldoc/file_error.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

inline constexpr const char* kResRootName = "resources";
inline constexpr const char* kResComment = "Quillo界面库-资源文件";

// Every entry of the file in document order; each belongs in the folder that
// Res_FolderOfCode gives. An image element that cannot be taken is kept whole
// (kResCodeKept); so is any other element the designer cannot show (an
// unknown tag, no name: kResCodeKeptHidden), so that a save loses nothing. False when the file
// cannot be loaded or its first element is not "resources"; `error` then says why.
bool Res_ReadFile(const std::wstring& path, std::vector<ResourceEntry>& entries,
                  std::wstring* error = nullptr);
// The same, each entry made where it will live: for a view that owns them one by one.
bool Res_ReadFile(const std::wstring& path, std::vector<std::unique_ptr<ResourceEntry>>& entries,
                  std::wstring* error = nullptr);

// The entries of the ID, image, string and colour folders, each in tree order,
// then the hidden kept elements (slot kResHiddenSlot) in file order.
inline constexpr int kResHiddenSlot = kResWrittenFolders;
using ResFolderEntries = std::array<std::vector<const ResourceEntry*>, kResWrittenFolders + 1>;

// The entries as the file would be written: each written folder's in their
// order, hidden kept elements in the last slot, fonts left out.
ResFolderEntries Res_GroupByFolder(const std::vector<ResourceEntry>& entries);

// The file in its printed form (UTF-8, LF line ends): declaration, comment,
// and the root holding the folders' elements group by group, the hidden kept
// elements last. The folder decides the tag; a kept element is written as it
// was read.
std::string Res_Print(const ResFolderEntries& folders);
// Writes Res_Print atomically; an empty `folders` makes a new, empty file.
// A failure sets `error`.
bool Res_WriteFile(const std::wstring& path, const ResFolderEntries& folders,
                   FileError* error = nullptr);
