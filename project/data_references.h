#pragma once
// The links between a project's files, read from the files themselves: a
// layout's include header names its style and resource files, a style
// file's `reference` element names its resource file. Only files of
// `project` (the records under its folder items in `tree`) are linked;
// paths that match none are ignored.

#include "project/data_registry.h"
#include "uilib/quillo.h"

#include <string>
#include <vector>

// The record of `kind` among the children of `folder` whose file is `file`.
Data* Data_FindFileRecord(HELE tree, int folder, DataKind kind, const std::wstring& file);

void Data_ReadLayoutRefs(HELE tree, ProjectData* project, LayoutData* layout);
void Data_ReadStyleRef(HELE tree, ProjectData* project, StyleData* style);

// Every layout of the project, then every style, in tree order.
void Data_ReadProjectRefs(HELE tree, ProjectData* project);
