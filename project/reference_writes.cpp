/*
 * Writes links between layouts, styles and resources by loading the file concerned, changing its
 * links and saving it again. The records supply the paths and references and are not changed here.
 * A written path counts as naming a file when it resolves, against the project directory, to
 * exactly that full path. Refs_FollowRename therefore needs the old path from its caller, and the
 * renamed record must already hold the new one.
 */
#include "project/reference_writes.h"

#include "project/data_references.h"
#include "project/include_header.h"
#include "project/path_util.h"
#include "project/project_file.h"
#include "styles/format/style_file.h"
#include "xmldoc/text.h"
#include "xmldoc/xml_document.h"

namespace {

// Looks only among styles and resources, the two kinds a layout record refers to.
bool NamesProjectFile(HELE tree, const ProjectData& project, const std::wstring& file) {
    return Data_FindFileRecord(tree, project.styleFolderId, DATA_STYLE, file) ||
           Data_FindFileRecord(tree, project.resFolderId, DATA_RES, file);
}

// The path that names `newFile` where `written` named the old one: a bare
// file name stays a bare name.
std::wstring RenamedPath(const ProjectData& project, const std::wstring& written,
                         const std::wstring& newFile) {
    if (written.find_first_of(L"/\\") == std::wstring::npos) {
        return Path_FileName(newFile);
    }
    // With the project in "/p", ".\res\c.res" becomes ".\res\d.res" for the new file
    // "/p/res/d.res". Without a common root there is no relative path, and the full one is
    // written.
    const std::wstring relative = Path_Relate(project.directory, newFile);
    return relative.empty() ? newFile : relative;
}

// Rewrites one layout's header lines and `reference` paths naming `oldFile`.
bool FollowInLayout(const ProjectData& project, const LayoutData& layout,
                    const std::wstring& oldFile, const std::wstring& newFile) {
    XmlDocument doc;
    if (!doc.LoadFile(layout.file)) {
        return false;
    }
    bool changed = false;
    std::wstring header = Text_FromUtf8(doc.Header());
    for (const std::wstring& path : Include_Paths(header)) {
        if (Path_ResolveFile(project.directory, path) != oldFile) {
            continue;
        }
        const std::wstring from = Include_Text({path});
        const std::wstring to = Include_Text({RenamedPath(project, path, newFile)});
        header.replace(header.find(from), from.size(), to);
        changed = true;
    }
    doc.SetHeader(Text_ToUtf8(header));
    tinyxml2::XMLElement* root = doc.Doc().FirstChildElement();
    tinyxml2::XMLElement* reference = root ? root->FirstChildElement("reference") : nullptr;
    // Children are taken whatever their element name; those without a `path` are passed over.
    for (tinyxml2::XMLElement* link = reference ? reference->FirstChildElement() : nullptr; link;
         link = link->NextSiblingElement()) {
        const char* path = link->Attribute("path");
        if (path && Path_ResolveFile(project.directory, Text_FromUtf8(path)) == oldFile) {
            link->SetAttribute(
                "path", Text_ToUtf8(RenamedPath(project, Text_FromUtf8(path), newFile)).c_str());
            changed = true;
        }
    }
    // A layout that does not name the old file counts as done and is not written, so a rename
    // leaves unrelated files alone.
    return !changed || doc.SaveFile(layout.file);
}

// A folder id of 0 visits nothing, and items without a record are skipped.
template <class Visit>
void ForEachFile(HELE tree, int folder, Visit visit) {
    for (int item = folder > 0 ? QTree_GetChildItem(tree, folder) : -1; item > 0;
         item = QTree_GetNextSiblingItem(tree, item)) {
        if (auto* record = static_cast<Data*>(QTree_GetItemData(tree, item))) {
            visit(*record);
        }
    }
}

}  // namespace

RefWrite Refs_WriteLayoutHeader(HELE tree, const ProjectData& project, const LayoutData& layout,
                                FileError* error) {
    XmlDocument doc;
    if (!doc.LoadFile(layout.file)) {
        return RefWrite::kNotLoaded;
    }
    // Lines for project files are left out here and come back only through the record's
    // references, which is how a removed reference disappears from the header.
    std::vector<std::wstring> kept;
    for (const std::wstring& path : Include_Paths(Text_FromUtf8(doc.Header()))) {
        if (!NamesProjectFile(tree, project, Path_ResolveFile(project.directory, path))) {
            kept.push_back(path);
        }
    }
    std::vector<std::wstring> linked;
    for (const StyleData* style : layout.refStyles) {
        linked.push_back(style->file);
    }
    for (const ResData* res : layout.refRes) {
        linked.push_back(res->file);
    }
    const auto paths = Include_Merge(Include_Text(kept), project.directory, linked);
    // Without a merged list the layout file is not touched, and `error` is not set either.
    if (!paths) {
        return RefWrite::kNotSaved;
    }
    doc.SetHeader(Text_ToUtf8(Include_Text(*paths, L"\n")));
    return doc.SaveFile(layout.file, error) ? RefWrite::kWritten : RefWrite::kNotSaved;
}

RefWrite Refs_WriteStyleRef(const ProjectData& project, const StyleData& style, FileError* error) {
    StyleFile file;
    if (!StyleFile_Read(style.file, &file)) {
        return RefWrite::kNotLoaded;
    }
    // These pointers are borrowed from `file`, which must live until the write is over. The
    // entries and the skipped content are handed back so that the rewrite carries them along with
    // the new reference.
    std::vector<const StyleEntry*> entries;
    for (const auto& entry : file.entries) {
        entries.push_back(entry.get());
    }
    const std::wstring resource =
        style.refRes ? Path_Relate(project.directory, style.refRes->file) : std::wstring();
    return StyleFile_Write(style.file, entries, file.skipped.get(), resource, error)
               ? RefWrite::kWritten
               : RefWrite::kNotSaved;
}

std::vector<std::wstring> Refs_FollowRename(HELE tree, const ProjectData& project,
                                            const Data& renamed, const std::wstring& oldFile) {
    std::vector<std::wstring> failed;
    const std::wstring newFile = *Data_FilePath(&renamed);
    ForEachFile(tree, project.layoutFolderId, [&](const Data& record) {
        // The cast comes before the kind test, so the fields of `layout` may be read only once
        // that test has passed.
        const auto& layout = static_cast<const LayoutData&>(record);
        if (record.kind == DATA_LAYOUT && !FollowInLayout(project, layout, oldFile, newFile)) {
            failed.push_back(layout.fileName);
        }
    });
    // Style files refer to resources alone, so renaming a style is finished once the layouts are
    // done.
    if (renamed.kind != DATA_RES) {
        return failed;
    }
    ForEachFile(tree, project.styleFolderId, [&](const Data& record) {
        const auto& style = static_cast<const StyleData&>(record);
        // Compares the record itself, not its path, which has already changed. Refs_WriteStyleRef
        // then takes the new path from that same record. A failure adds the name to the list and
        // the walk goes on.
        if (record.kind == DATA_STYLE && style.refRes == &renamed &&
            Refs_WriteStyleRef(project, style, nullptr) != RefWrite::kWritten) {
            failed.push_back(style.fileName);
        }
    });
    return failed;
}

// `error` is used for a failed save only; a file that did not load gets a fixed text.
std::wstring RefWrite_Message(RefWrite result, const FileError& error) {
    switch (result) {
        case RefWrite::kNotLoaded:
            return L"保存文件失败";
        case RefWrite::kNotSaved:
            return FileError_Message(L"保存信息失败", error);
        case RefWrite::kWritten:
            break;
    }
    return {};
}
