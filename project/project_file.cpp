/*
 * Turns the file lists of a project file into folder and file items of a tree, each with a record,
 * and edits the same lists on disk. The table kLists ties each list to its kinds, image and
 * setters, so one set of functions serves all three. Project_AddToTree has to come first, because
 * reading needs the project's item, file and directory; each folder must then exist before files
 * are inserted under it. The tree functions do not write the project file, and the editing
 * functions do not change the tree, so a caller that wants both to agree must call both.
 */
#include "project/project_file.h"

#include "project/file_images.h"
#include "project/path_util.h"
#include "xmldoc/text.h"
#include "xmldoc/xml_document.h"

#include <cstring>

namespace {

// One row per file kind. The setters take a plain Data, so the code here can fill a record without
// knowing its concrete type.
struct FileList {
    const char* tag;
    DataKind folderKind;
    DataKind fileKind;
    const wchar_t* folderText;
    FileImage image;
    void (*setFolderId)(Data*, int);
    void (*setFile)(Data*, const std::wstring&);
    void (*setFileName)(Data*, const std::wstring&);
    void (*setTreeId)(Data*, int);
};

// The order of the rows is also the order in which ReadLists demands the lists in the file, so
// moving a row changes which project files can be read.
const FileList kLists[] = {
    {"layoutFiles", DATA_FOLDER_LAYOUT, DATA_LAYOUT, L"布局文件", FILE_IMAGE_LAYOUT,
     Data_SetFolderLayoutID, Data_SetLayoutFile, Data_SetLayoutFileName, Data_SetLayoutTreeID},
    {"styleFiles", DATA_FOLDER_STYLE, DATA_STYLE, L"样式文件", FILE_IMAGE_STYLE,
     Data_SetFolderStyleID, Data_SetStyleFile, Data_SetStyleFileName, Data_SetStyleTreeID},
    {"resourceFiles", DATA_FOLDER_RES, DATA_RES, L"资源文件", FILE_IMAGE_RES, Data_SetFolderResID,
     Data_SetResFile, Data_SetResFileName, Data_SetResTreeID},
};

// A null element gives false, which lets callers pass a child or sibling that may not be there.
// The comparison is case-sensitive.
bool IsNamed(const tinyxml2::XMLElement* element, const char* name) {
    return element && std::strcmp(element->Name(), name) == 0;
}

// The `project` element, which must be the document's first element.
tinyxml2::XMLElement* ProjectElement(XmlDocument& doc) {
    tinyxml2::XMLElement* root = doc.Doc().FirstChildElement();
    return IsNamed(root, "project") ? root : nullptr;
}

bool ReadList(HELE tree, ProjectData* project, const FileList& kind,
              const tinyxml2::XMLElement& list) {
    int folder =
        QTree_InsertItem(tree, kind.folderText, project->treeId, FILE_IMAGE_FOLDER, -1, -1, true);
    QTree_SetItemData(tree, folder, Data_Create(kind.folderKind));
    // The folder id must be stored before the loop, since Project_InsertFile takes the parent item
    // from the project record.
    kind.setFolderId(project, folder);
    for (const tinyxml2::XMLElement* param = list.FirstChildElement(); param;
         param = param->NextSiblingElement()) {
        const char* path = param->Attribute("path");
        // Stops at the first bad child and leaves what was built so far in the tree;
        // Project_ReadFiles clears it away.
        if (!IsNamed(param, "param") || !path) {
            return false;
        }
        // The record gets the path as found on disk, so the name shown can differ in case from the
        // one written in the project file.
        std::wstring file = Path_ResolveFile(project->directory, Text_FromUtf8(path));
        Project_InsertFile(tree, project, kind.fileKind, file, Path_FileName(file));
    }
    return true;
}

bool ReadLists(HELE tree, ProjectData* project) {
    XmlDocument doc;
    if (!doc.LoadFile(Path_Locate(project->file))) {
        return false;
    }
    tinyxml2::XMLElement* root = ProjectElement(doc);
    const tinyxml2::XMLElement* list = root ? root->FirstChildElement() : nullptr;
    // The file's elements are walked in step with the table. A list that is absent or out of place
    // fails the read, an empty one does not, and elements after the third are not looked at.
    for (const FileList& kind : kLists) {
        if (!IsNamed(list, kind.tag) || !ReadList(tree, project, kind, *list)) {
            return false;
        }
        list = list->NextSiblingElement();
    }
    return true;
}

const FileList* ListOf(DataKind fileKind) {
    for (const FileList& kind : kLists) {
        if (kind.fileKind == fileKind) {
            return &kind;
        }
    }
    return nullptr;
}

}  // namespace

const char* Project_ListTag(DataKind fileKind) {
    const FileList* list = ListOf(fileKind);
    return list ? list->tag : nullptr;
}

// The tree item holds the record as its data, and the returned pointer is that same record;
// Project_RemoveFolders does not destroy it. The directory set here is the base against which the
// relative paths of the project are resolved.
ProjectData* Project_AddToTree(HELE tree, const std::wstring& name, const std::wstring& file) {
    int item = QTree_InsertItem(tree, name, 0, FILE_IMAGE_PROJECT, -1, -1, true);
    Data* project = Data_Create(DATA_PROJECT);
    Data_SetProjectName(project, name);
    Data_SetFolderProjectID(project, item);
    Data_SetProjectFile(project, file);
    Data_SetProjectDirectory(project, Path_Directory(file));
    QTree_SetItemData(tree, item, project);
    return static_cast<ProjectData*>(project);
}

// A null record, or one of a kind without a row in kLists, is left alone.
void Project_SetFile(Data* record, const std::wstring& file, const std::wstring& fileName) {
    if (const FileList* kind = record ? ListOf(record->kind) : nullptr) {
        kind->setFile(record, file);
        kind->setFileName(record, fileName);
    }
}

int Project_TreeItemOf(const Data* record) {
    // A null record is treated like a project record, so it ends in the default branch.
    switch (record ? record->kind : DATA_PROJECT) {
        case DATA_LAYOUT:
            return static_cast<const LayoutData*>(record)->treeId;
        case DATA_STYLE:
            return static_cast<const StyleData*>(record)->treeId;
        case DATA_RES:
            return static_cast<const ResData*>(record)->treeId;
        default:
            return -1;
    }
}

// Kinds other than layout and style get the resource folder, so the kind has to be checked
// beforehand, as Project_InsertFile does through ListOf.
int Project_FolderOf(const ProjectData& project, DataKind fileKind) {
    switch (fileKind) {
        case DATA_LAYOUT:
            return project.layoutFolderId;
        case DATA_STYLE:
            return project.styleFolderId;
        default:
            return project.resFolderId;
    }
}

Data* Project_InsertFile(HELE tree, ProjectData* project, DataKind fileKind,
                         const std::wstring& file, const std::wstring& fileName) {
    const FileList* kind = ListOf(fileKind);
    if (!kind) {
        return nullptr;
    }
    const int folder = Project_FolderOf(*project, fileKind);
    Data* record = Data_Create(fileKind);
    Project_SetFile(record, file, fileName);
    int item = QTree_InsertItem(tree, fileName, folder, kind->image, -1, -1, true);
    // Item and record are linked both ways: the item leads to the record for clicks and clean-up,
    // and the record knows its item.
    QTree_SetItemData(tree, item, record);
    kind->setTreeId(record, item);
    return record;
}

bool Project_ReadFiles(HELE tree, ProjectData* project) {
    // A project that fails to read shows no files: none of an inactive
    // project may be opened.
    if (ReadLists(tree, project)) {
        return true;
    }
    Project_RemoveFolders(tree, project);
    return false;
}

// Records are reached through the tree items, so they are destroyed before the folder item is
// deleted. An id of 0 means no folder, which makes a second call harmless.
void Project_RemoveFolders(HELE tree, ProjectData* project) {
    for (int* folderId :
         {&project->layoutFolderId, &project->styleFolderId, &project->resFolderId}) {
        if (*folderId > 0) {
            for (int item = QTree_GetChildItem(tree, *folderId); item > 0;
                 item = QTree_GetNextSiblingItem(tree, item)) {
                if (auto* record = static_cast<Data*>(QTree_GetItemData(tree, item))) {
                    Data_Destroy(record);
                }
            }
            if (auto* record = static_cast<Data*>(QTree_GetItemData(tree, *folderId))) {
                Data_Destroy(record);
            }
            QTree_DeleteItem(tree, *folderId);
        }
        *folderId = 0;
    }
}

std::optional<std::wstring> Project_ReadName(const std::wstring& projectFile) {
    XmlDocument doc;
    if (!doc.LoadFile(Path_Locate(projectFile))) {
        return std::nullopt;
    }
    tinyxml2::XMLElement* root = ProjectElement(doc);
    const char* name = root ? root->Attribute("name") : nullptr;
    if (!name) {
        return std::nullopt;
    }
    return Text_FromUtf8(name);
}

bool Project_EditList(const std::wstring& projectFile, const char* listTag,
                      const std::function<bool(tinyxml2::XMLElement& list)>& edit,
                      FileError* error) {
    // Located once, so that loading and saving use the same file even when the given spelling
    // differs in case from the one on disk.
    std::wstring path = Path_Locate(projectFile);
    XmlDocument doc;
    if (!listTag || !doc.LoadFile(path)) {
        return false;
    }
    tinyxml2::XMLElement* root = ProjectElement(doc);
    tinyxml2::XMLElement* list = root ? root->FirstChildElement(listTag) : nullptr;
    // Saving is reached only after `edit` returns true; otherwise the changed document is dropped
    // and the file stays as it was. Only the save receives `error`, so the earlier failures leave
    // it untouched.
    return list && edit(*list) && doc.SaveFile(path, error);
}

tinyxml2::XMLElement* Project_FindParam(tinyxml2::XMLElement& list, const std::wstring& projectDir,
                                        const std::wstring& file) {
    for (tinyxml2::XMLElement* param = list.FirstChildElement(); param;
         param = param->NextSiblingElement()) {
        const char* path = param->Attribute("path");
        if (!IsNamed(param, "param") || !path) {
            return nullptr;
        }
        if (Path_ResolveFile(projectDir, Text_FromUtf8(path)) == file) {
            return param;
        }
    }
    return nullptr;
}

bool Project_AddFile(const ProjectData& project, DataKind fileKind, const std::wstring& path,
                     FileError* error) {
    return Project_EditList(
        project.file, Project_ListTag(fileKind),
        [&](tinyxml2::XMLElement& list) {
            // The path is written just as given and is not checked against entries already in the
            // list. The element must be created by the list's own document before it can be
            // inserted there.
            tinyxml2::XMLElement* param = list.GetDocument()->NewElement("param");
            param->SetAttribute("path", Text_ToUtf8(path).c_str());
            list.InsertEndChild(param);
            return true;
        },
        error);
}

bool Project_RemoveFile(const ProjectData& project, Data* record, FileError* error) {
    const std::wstring* file = Data_FilePath(record);
    if (!file) {
        return false;
    }
    return Project_EditList(
        project.file, Project_ListTag(record->kind),
        [&](tinyxml2::XMLElement& list) {
            tinyxml2::XMLElement* param = Project_FindParam(list, project.directory, *file);
            if (param) {
                list.DeleteChild(param);
            }
            // Returning false when nothing matched keeps Project_EditList from saving an unchanged
            // file. The record and its tree item remain for the caller to remove.
            return param != nullptr;
        },
        error);
}
