#pragma once
// The links between a project's files, read from the files themselves: a
// layout's include header names its style and resource files, a style
// file's `reference` element names its resource file. Only files of
// `project` (the records under its folder items in `tree`) are linked;
// paths that match none are ignored.

#include "project/data_registry.h"
#include "uilib/quillo.h"

#include <optional>
#include <string>
#include <vector>

// The paths of the include lines (#include "path") in a header, in order.
std::vector<std::wstring> Data_IncludePaths(const std::wstring& header);

// The include paths a layout's header gets when it is saved. `linked` are the
// files the layout references (full paths, styles first); they take, in
// order, the places of the lines of `previous` that name one of them, and
// those left over follow. A line of `previous` naming any other file (one the
// project does not list) stays as it was written, in its place. Linked files
// are written relative to `projectDir`; none when one has no relative path.
std::optional<std::vector<std::wstring>> Data_MergeIncludes(
    const std::wstring& previous, const std::wstring& projectDir,
    const std::vector<std::wstring>& linked);

void Data_ReadLayoutRefs(HELE tree, ProjectData* project, LayoutData* layout);
void Data_ReadStyleRef(HELE tree, ProjectData* project, StyleData* style);

// Every layout of the project, then every style, in tree order.
void Data_ReadProjectRefs(HELE tree, ProjectData* project);
