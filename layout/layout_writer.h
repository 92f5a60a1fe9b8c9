#pragma once
// Writes the open layout back to its file: declaration, comment, the window
// or page with its elements in relation-tree order, and the include prefix
// naming the referenced style and resource files relative to the project.
// What the designer does not understand is written back as it was read: a
// header's include lines naming files the project does not list, unknown
// attributes, the content of "reference".

#include "layout/layout_tree.h"
#include "model/design_objects.h"
#include "xmldoc/file_error.h"

#include <tinyxml2.h>

#include <string>
#include <vector>

struct LayoutSource {
    int layoutKind = -1;  // 0..2 window kinds, 3 page
    CQWindow* window = nullptr;
    CQPage* page = nullptr;
    int ncRootItem = -1;
    int clientRootItem = -1;  // the page root's row in page mode
    const LayoutTree* tree = nullptr;
    std::wstring projectDir;
    std::vector<std::wstring> includes;  // style files, then resource files (full paths)
    const tinyxml2::XMLElement* reference = nullptr;  // as read; none writes an empty one
    std::wstring targetFile;  // where to write; empty: the window's or page's file
};

struct WriteResult {
    bool ok = false;
    std::wstring message;  // for the user when not empty ("转换路径错误")
    FileError error;       // why the file could not be written
};

WriteResult Layout_Write(const LayoutSource& source);

// The element of the object at `item` with everything under it, as a save
// would print it (in UTF-8): what an undone delete reads back.
std::string Layout_WriteSubtree(const LayoutTree& tree, int item);
