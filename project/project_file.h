#pragma once
// The project file (".qlproj"): a `project` element holding the lists
// `layoutFiles`, `styleFiles` and `resourceFiles`, in this order, each made
// of `param` elements whose `path` names one file of the project.

#include "project/data_registry.h"
#include "uilib/quillo.h"
#include "xmldoc/file_error.h"

#include <tinyxml2.h>

#include <functional>
#include <optional>
#include <string>

// The list tag of a file kind (DATA_LAYOUT, DATA_STYLE, DATA_RES).
const char* Project_ListTag(DataKind fileKind);

// A top-level item with image 0 and a project record for the project file
// `file` (its directory the file's folder).
ProjectData* Project_AddToTree(HELE tree, const std::wstring& name, const std::wstring& file);

// The project's folder item of `fileKind` (DATA_LAYOUT, DATA_STYLE, DATA_RES).
int Project_FolderOf(const ProjectData& project, DataKind fileKind);

// A record of `fileKind` for `file`, shown as `fileName` under the project's
// folder of that kind with the kind's image.
Data* Project_InsertFile(HELE tree, ProjectData* project, DataKind fileKind,
                         const std::wstring& file, const std::wstring& fileName);

// Sets the full path and the file name of a layout, style or resource record.
void Project_SetFile(Data* record, const std::wstring& file, const std::wstring& fileName);

// The tree item of a layout, style or resource record; -1 for other kinds.
int Project_TreeItemOf(const Data* record);

// Builds the three folder items under the project's item and one file item
// and record per `param`. A file that cannot be read, lists out of order or
// a stray element fail, and the folders and files built by then go again.
bool Project_ReadFiles(HELE tree, ProjectData* project);

// The `name` of the file's `project` element; none when the file cannot be
// read or does not start with `project`.
std::optional<std::wstring> Project_ReadName(const std::wstring& projectFile);

// Loads the project file, finds the list `listTag` under `project`, lets
// `edit` change it and saves when `edit` returns true. False when the file
// cannot be read, the list is missing, `edit` declines or the save fails;
// a failed save sets `error`.
bool Project_EditList(const std::wstring& projectFile, const char* listTag,
                      const std::function<bool(tinyxml2::XMLElement& list)>& edit,
                      FileError* error = nullptr);

// The `param` of `list` whose `path` resolves, against `projectDir`, to
// `file`; walking stops at the first child that is not a `param` with a `path`.
tinyxml2::XMLElement* Project_FindParam(tinyxml2::XMLElement& list, const std::wstring& projectDir,
                                        const std::wstring& file);

// Appends a `param` with `path` to the list of `fileKind`.
bool Project_AddFile(const ProjectData& project, DataKind fileKind, const std::wstring& path,
                     FileError* error = nullptr);

// Removes the `param` of a layout, style or resource record from the project file.
bool Project_RemoveFile(const ProjectData& project, Data* record, FileError* error = nullptr);

// Destroys the folder and file records under the project's item, deletes the
// three folder items and sets the project's folder ids to 0.
void Project_RemoveFolders(HELE tree, ProjectData* project);
