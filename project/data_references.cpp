/*
 * Rebuilds the links between layouts, styles and resources by parsing the files and matching the
 * paths they name to records in the tree. Each path is resolved against the project folder and
 * looked up by Data_FindFileRecord, and a match is stored through the registry's setters. Since a
 * link can only point to a record already in the tree, the project's files must be inserted before
 * the references are read.
 */
#include "project/data_references.h"

#include "project/include_header.h"
#include "project/path_util.h"
#include "xmldoc/text.h"
#include "xmldoc/xml_document.h"

namespace {

// Walks the records of a folder until an item without one.
template <class Visit>
void ForEachRecord(HELE tree, int folder, Visit visit) {
    // Folder ids are -1 until set and 0 once the project is closed; neither has children to walk.
    if (folder <= 0) {
        return;
    }
    for (int item = QTree_GetChildItem(tree, folder); item > 0;
         item = QTree_GetNextSiblingItem(tree, item)) {
        auto* record = static_cast<Data*>(QTree_GetItemData(tree, item));
        if (!record) {
            return;
        }
        visit(record);
    }
}

}  // namespace

Data* Data_FindFileRecord(HELE tree, int folder, DataKind kind, const std::wstring& file) {
    if (folder <= 0) {
        return nullptr;
    }
    for (int item = QTree_GetChildItem(tree, folder); item > 0;
         item = QTree_GetNextSiblingItem(tree, item)) {
        auto* record = static_cast<Data*>(QTree_GetItemData(tree, item));
        // An item without a record is skipped here, whereas ForEachRecord stops at one.
        if (!record || record->kind != kind) {
            continue;
        }
        // Data_FilePath is non-null here only if the caller asks for a layout, style or resource
        // kind; project and folder records have no path.
        if (*Data_FilePath(record) == file) {
            return record;
        }
    }
    return nullptr;
}

// Links are appended to what the layout already has, so reading the same layout twice lists its
// references twice. A file that fails to load leaves them as they were.
void Data_ReadLayoutRefs(HELE tree, ProjectData* project, LayoutData* layout) {
    XmlDocument doc;
    if (!doc.LoadFile(layout->file)) {
        return;
    }
    for (const std::wstring& path : Include_Paths(Text_FromUtf8(doc.Header()))) {
        // The letters decide where to look; only an exact file match links.
        std::wstring file = Path_ResolveFile(project->directory, path);
        // Both tests can apply to one path: "res/main.css" contains "res" and "css", so both
        // folders are searched, and the one holding a record with that file gives the link.
        if (path.find(L"res") != std::wstring::npos) {
            if (Data* res = Data_FindFileRecord(tree, project->resFolderId, DATA_RES, file)) {
                Data_SetLayoutRefRes(layout, res);
            }
        }
        if (path.find(L"css") != std::wstring::npos) {
            if (Data* style = Data_FindFileRecord(tree, project->styleFolderId, DATA_STYLE, file)) {
                Data_SetLayoutRefStyle(layout, style);
            }
        }
    }
}

void Data_ReadStyleRef(HELE tree, ProjectData* project, StyleData* style) {
    XmlDocument doc;
    if (!doc.LoadFile(style->file)) {
        return;
    }
    tinyxml2::XMLElement* root = doc.Doc().FirstChildElement();
    if (!root || std::string(root->Name()) != "style") {
        return;
    }
    tinyxml2::XMLElement* reference = root->FirstChildElement("reference");
    // The path sits at style/reference/resources; if a step or the attribute is absent, the style
    // keeps its current link.
    tinyxml2::XMLElement* resources =
        reference ? reference->FirstChildElement("resources") : nullptr;
    const char* path = resources ? resources->Attribute("path") : nullptr;
    if (!path) {
        return;
    }
    std::wstring file = Path_ResolveFile(project->directory, Text_FromUtf8(path));
    if (Data* res = Data_FindFileRecord(tree, project->resFolderId, DATA_RES, file)) {
        Data_SetStyleRefRes(style, res);
    }
}

void Data_ReadProjectRefs(HELE tree, ProjectData* project) {
    ForEachRecord(tree, project->layoutFolderId, [&](Data* record) {
        // The kind check is what makes the downcast valid.
        if (record->kind == DATA_LAYOUT) {
            Data_ReadLayoutRefs(tree, project, static_cast<LayoutData*>(record));
        }
    });
    ForEachRecord(tree, project->styleFolderId, [&](Data* record) {
        if (record->kind == DATA_STYLE) {
            Data_ReadStyleRef(tree, project, static_cast<StyleData*>(record));
        }
    });
}
