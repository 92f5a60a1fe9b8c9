#pragma once
// Renaming a layout, style or resource file of the active project: on disk,
// in the project file, in its record and tree item, and in the files that
// link to it.

#include "project/data_registry.h"
#include "uilib/quillo.h"

#include <string>

struct RenameResult {
    bool ok = false;
    std::wstring message;  // for the user when not empty (also after success)
};

// `newName` gets the kind's extension when it has none. A file already
// there is never replaced; a rename the disk refuses leaves the project file
// and the record as they were.
RenameResult File_Rename(HELE tree, const ProjectData& project, Data* record,
                         const std::wstring& newName);

// Renames the project in its project file, its configuration entry, its
// record and its tree item; false with the reason in `message` otherwise.
RenameResult Project_Rename(HELE tree, ProjectData* project, const std::wstring& newName);
