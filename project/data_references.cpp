#include "project/data_references.h"

#include "project/path_util.h"
#include "xmldoc/text.h"
#include "xmldoc/xml_document.h"

#include <algorithm>

namespace {

// The record among the children of `folder` whose file is `file`.
Data* FindFileRecord(HELE tree, int folder, DataKind kind, const std::wstring& file) {
    if (folder <= 0) {
        return nullptr;
    }
    for (int item = QTree_GetChildItem(tree, folder); item > 0;
         item = QTree_GetNextSiblingItem(tree, item)) {
        auto* record = static_cast<Data*>(QTree_GetItemData(tree, item));
        if (!record || record->kind != kind) {
            continue;
        }
        if (*Data_FilePath(record) == file) {
            return record;
        }
    }
    return nullptr;
}

// Walks the records of a folder until an item without one.
template <class Visit>
void ForEachRecord(HELE tree, int folder, Visit visit) {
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

std::vector<std::wstring> Data_IncludePaths(const std::wstring& header) {
    static const std::wstring kMarker = L"#include \"";
    std::vector<std::wstring> paths;
    std::size_t at = header.find(kMarker);
    while (at != std::wstring::npos) {
        std::size_t start = at + kMarker.size();
        std::size_t end = header.find(L'"', start);
        paths.push_back(header.substr(start, end == std::wstring::npos ? end : end - start));
        at = end == std::wstring::npos ? end : header.find(kMarker, end + 1);
    }
    return paths;
}

std::optional<std::vector<std::wstring>> Data_MergeIncludes(
    const std::wstring& previous, const std::wstring& projectDir,
    const std::vector<std::wstring>& linked) {
    std::vector<std::wstring> relative;
    for (const std::wstring& file : linked) {
        relative.push_back(Path_Relate(projectDir, file));
        if (relative.back().empty()) {
            return std::nullopt;
        }
    }
    std::vector<std::wstring> merged;
    std::size_t next = 0;
    for (const std::wstring& path : Data_IncludePaths(previous)) {
        const std::wstring file = Path_ResolveFile(projectDir, path);
        if (std::find(linked.begin(), linked.end(), file) == linked.end()) {
            merged.push_back(path);
        } else if (next < relative.size()) {
            merged.push_back(relative[next++]);
        }
    }
    merged.insert(merged.end(), relative.begin() + static_cast<std::ptrdiff_t>(next),
                  relative.end());
    return merged;
}

void Data_ReadLayoutRefs(HELE tree, ProjectData* project, LayoutData* layout) {
    XmlDocument doc;
    if (!doc.LoadFile(layout->file)) {
        return;
    }
    for (const std::wstring& path : Data_IncludePaths(Text_FromUtf8(doc.Header()))) {
        // The letters decide where to look; only an exact file match links.
        std::wstring file = Path_ResolveFile(project->directory, path);
        if (path.find(L"res") != std::wstring::npos) {
            if (Data* res = FindFileRecord(tree, project->resFolderId, DATA_RES, file)) {
                Data_SetLayoutRefRes(layout, res);
            }
        }
        if (path.find(L"css") != std::wstring::npos) {
            if (Data* style = FindFileRecord(tree, project->styleFolderId, DATA_STYLE, file)) {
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
    tinyxml2::XMLElement* resources =
        reference ? reference->FirstChildElement("resources") : nullptr;
    const char* path = resources ? resources->Attribute("path") : nullptr;
    if (!path) {
        return;
    }
    std::wstring file = Path_ResolveFile(project->directory, Text_FromUtf8(path));
    if (Data* res = FindFileRecord(tree, project->resFolderId, DATA_RES, file)) {
        Data_SetStyleRefRes(style, res);
    }
}

void Data_ReadProjectRefs(HELE tree, ProjectData* project) {
    ForEachRecord(tree, project->layoutFolderId, [&](Data* record) {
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
