#pragma once
// The designer configuration file "Tevaro.config" in the configuration folder
// (see config_location.h): one top-level `project` element per known
// project (`name`, `fullPath`, `open`). Other top-level nodes are kept.
// Every operation loads the file, acts and saves only when it changed
// something.

#include "project/data_registry.h"
#include "uilib/quillo.h"
#include "xmldoc/file_error.h"

#include <functional>
#include <string>

std::wstring Config_Path();

// Fills the tree with one item and project record per entry, reading up to
// the first entry without `name` or `fullPath`, and activates the first entry
// marked "true" through `activate`.
void Config_LoadProjects(HELE tree,
                         const std::function<bool(ProjectData* project, int item)>& activate);

// Writes `open` "true" or "false" for the project's entry when it differs.
// False only when that write fails; `error` says why.
bool Config_SetProjectOpen(ProjectData* project, bool open, FileError* error = nullptr);

enum class ConfigAddResult {
    kAdded,
    kNotRead,   // the configuration exists but cannot be read
    kNotSaved,  // the caller reports its own message
};
// Appends an entry, creating the configuration when there is none. `open`
// marks a new project, which becomes the open one; without it the call is an
// import.
// On kNotSaved `error` says why.
ConfigAddResult Config_AddProject(const std::wstring& name, const std::wstring& projectFile,
                                  bool open, FileError* error = nullptr);

// Removes the project's entry (a failed save shows "操作失败" with its
// reason) and then destroys the record.
void Config_RemoveProject(ProjectData* project);

// Renames the entry of `projectFile`. True also when no entry matches; false
// when the file cannot be read or saved, or an entry without `fullPath` comes
// before the match. A failed save sets `error`.
bool Config_RenameProject(const std::wstring& projectFile, const std::wstring& newName,
                          FileError* error = nullptr);
