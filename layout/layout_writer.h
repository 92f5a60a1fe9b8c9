#pragma once
// Writes the open layout back to its file: declaration, comment, the window
// or page with its elements in relation-tree order, and the include prefix
// naming the referenced style and resource files relative to the project.

#include "layout/layout_tree.h"
#include "model/design_objects.h"
#include "xmldoc/file_error.h"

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
};

struct WriteResult {
    bool ok = false;
    std::wstring message;  // for the user when not empty ("转换路径错误")
    FileError error;       // why the file could not be written
};

WriteResult Layout_Write(const LayoutSource& source);
