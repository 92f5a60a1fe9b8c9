/*
 * Renames files and projects in step across the XML on disk, the records in memory and the tree.
 * For a file the project file is written first and the disk rename follows; record, tree item and
 * linking files change after both have succeeded, and a refused disk rename is answered by writing
 * the old path back. For a project the project file is saved before the configuration entry, and
 * memory comes last.
 */
#include "project/file_rename.h"

#include "project/designer_config.h"
#include "project/path_util.h"
#include "project/project_file.h"
#include "project/reference_writes.h"
#include "xmldoc/file_error.h"
#include "xmldoc/text.h"
#include "xmldoc/xml_document.h"

#include <cstring>

namespace {

const wchar_t* ExtensionOf(DataKind kind) {
    switch (kind) {
        case DATA_LAYOUT:
            return L".xml";
        case DATA_STYLE:
            return L".css";
        default:
            return L".res";
    }
}

// Points the record's `param` at `to`; `from` gets the path it held.
bool SetParamPath(const ProjectData& project, Data* record, const std::wstring& file,
                  const std::wstring& to, std::wstring* from, FileError* error) {
    return Project_EditList(
        project.file, Project_ListTag(record->kind),
        [&](tinyxml2::XMLElement& list) {
            tinyxml2::XMLElement* param = Project_FindParam(list, project.directory, file);
            if (!param) {
                return false;
            }
            // Taken before the attribute is overwritten, so that File_Rename can put back the same
            // text, relative or absolute.
            if (from) {
                *from = Text_FromUtf8(param->Attribute("path"));
            }
            param->SetAttribute("path", Text_ToUtf8(to).c_str());
            return true;
        },
        error);
}

}  // namespace

RenameResult File_Rename(HELE tree, const ProjectData& project, Data* record,
                         const std::wstring& newName) {
    const std::wstring* current = Data_FilePath(record);
    // The default result is a failure without a message, so there is nothing to show the user.
    if (!current || newName.empty()) {
        return {};
    }
    if (!Path_IsPlainName(newName)) {
        return {false, kPathNotPlainName};
    }
    // A copy, because the old path is still needed for the references after the record has been
    // given the new one.
    const std::wstring oldFile = *current;
    const std::wstring name = Path_AddExtension(newName, ExtensionOf(record->kind));
    const std::wstring newFile = Path_Resolve(Path_Directory(oldFile), name);
    // This test must come before the one for an existing file: an unchanged name would otherwise
    // collide with the file itself. Renaming layout "a.xml" to "a" becomes "a.xml" again and ends
    // here as a success.
    if (newFile == oldFile) {
        return {true, L""};
    }
    if (Path_Exists(newFile)) {
        return {false, L"文件已存在,请换一个文件名"};
    }
    const std::wstring relative = Path_Relate(project.directory, newFile);
    std::wstring stored;
    FileError error;
    // An empty `relative` means there is no path from the project folder, and the full path is
    // stored instead.
    if (!SetParamPath(project, record, oldFile, relative.empty() ? newFile : relative, &stored,
                      &error)) {
        return {false, FileError_Message(L"重命名文件失败", error)};
    }
    if (!QL_RenameFile(oldFile, newFile)) {
        // The project file names the file again as it is on disk.
        SetParamPath(project, record, newFile, stored, nullptr, nullptr);
        return {false, L"重命名文件失败"};
    }
    Project_SetFile(record, newFile, name);
    QTree_SetItemText(tree, Project_TreeItemOf(record), name);
    if (record->kind == DATA_LAYOUT) {
        return {true, L""};
    }
    std::wstring message;
    // Files that could not be updated are listed, but the result stays a success, as the rename
    // itself is done.
    for (const std::wstring& file : Refs_FollowRename(tree, project, *record, oldFile)) {
        message += (message.empty() ? L"下列文件的引用未能更新:\n" : L"\n") + file;
    }
    return {true, message};
}

RenameResult Project_Rename(HELE tree, ProjectData* project, const std::wstring& newName) {
    if (newName.empty()) {
        return {};
    }
    XmlDocument doc;
    const std::wstring path = Path_Locate(project->file);
    tinyxml2::XMLElement* root = doc.LoadFile(path) ? doc.Doc().FirstChildElement() : nullptr;
    if (!root || std::strcmp(root->Name(), "project") != 0) {
        return {false, L"项目重命名失败"};
    }
    root->SetAttribute("name", Text_ToUtf8(newName).c_str());
    FileError error;
    // The `||` keeps the configuration untouched when the project file cannot be saved.
    if (!doc.SaveFile(path, &error) || !Config_RenameProject(project->file, newName, &error)) {
        return {false, FileError_Message(L"项目重命名失败", error)};
    }
    Data_SetProjectName(project, newName);
    QTree_SetItemText(tree, project->treeId, newName);
    return {true, L""};
}
