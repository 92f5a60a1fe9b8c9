#pragma once
// Writing the links between a project's files back into the files: a
// layout's include header, a style file's resource reference, and what names
// a file that was renamed. The reading side is data_references.h.

#include "project/data_registry.h"
#include "uilib/quillo.h"
#include "xmldoc/file_error.h"

#include <string>
#include <vector>

enum class RefWrite { kWritten, kNotLoaded, kNotSaved };

// What the properties dialogs tell the user of a failed write; empty when
// it was written.
std::wstring RefWrite_Message(RefWrite result, const FileError& error);

// Replaces the lines of the layout's header that name files of the project by
// the layout's references (styles, then resources), relative to the project
// directory, each line ending with a line feed. Lines naming files the
// project does not list stay in their places.
RefWrite Refs_WriteLayoutHeader(HELE tree, const ProjectData& project, const LayoutData& layout,
                                FileError* error);

// Rewrites the style file with its resource reference (none when the record
// has none).
RefWrite Refs_WriteStyleRef(const ProjectData& project, const StyleData& style, FileError* error);

// After the style or resource file `renamed` moved from `oldFile`: the include
// lines and `reference` paths of the project's layouts that named the old
// file, and for a resource file the references of the style files using it,
// name the new one. The file names of those that could not be rewritten are
// returned; the others are done.
std::vector<std::wstring> Refs_FollowRename(HELE tree, const ProjectData& project,
                                            const Data& renamed, const std::wstring& oldFile);
