#include "project/designer_config.h"

#include "project/designer_hub.h"
#include "project/file_images.h"
#include "project/path_util.h"
#include "project/project_file.h"
#include "xmldoc/text.h"
#include "xmldoc/xml_document.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

bool IsProject(const tinyxml2::XMLElement* element) {
    return std::strcmp(element->Name(), "project") == 0;
}

// The entry whose `fullPath` is `file`. Entries are the top-level `project`
// elements; as when the list is read, one without `fullPath` ends them
// (`broken` tells).
tinyxml2::XMLElement* FindEntry(XmlDocument& doc, const std::wstring& file,
                                bool* broken = nullptr) {
    std::string wanted = Text_ToUtf8(file);
    for (tinyxml2::XMLElement* entry = doc.Doc().FirstChildElement(); entry;
         entry = entry->NextSiblingElement()) {
        if (!IsProject(entry)) {
            continue;
        }
        const char* fullPath = entry->Attribute("fullPath");
        if (!fullPath) {
            if (broken) {
                *broken = true;
            }
            return nullptr;
        }
        if (wanted == fullPath) {
            return entry;
        }
    }
    return nullptr;
}

// A configuration of zero bytes (removing the last project once left one)
// is an empty list, not an unreadable file.
bool LoadConfig(XmlDocument& doc) {
    if (doc.LoadFile(Config_Path(), nullptr, XmlRoot::kOptional)) {
        return true;
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(Text_ToUtf8(Config_Path()), error);
    return !error && size == 0;
}

// A list with no entry left is written as a declaration alone: zero bytes
// are no XML document.
bool SaveConfig(XmlDocument& doc, FileError* error) {
    if (!doc.Doc().FirstChild()) {
        doc.NewDeclaration();
    }
    return doc.SaveFile(Config_Path(), error);
}

}  // namespace

std::wstring Config_Path() {
    return Hub().ConfigurationDir() + L"/Tevaro.config";
}

void Config_LoadProjects(HELE tree,
                         const std::function<bool(ProjectData* project, int item)>& activate) {
    XmlDocument doc;
    if (!LoadConfig(doc)) {
        return;
    }
    for (const tinyxml2::XMLElement* entry = doc.Doc().FirstChildElement(); entry;
         entry = entry->NextSiblingElement()) {
        if (!IsProject(entry)) {
            continue;
        }
        const char* name = entry->Attribute("name");
        if (!name) {
            return;
        }
        const char* fullPath = entry->Attribute("fullPath");
        if (!fullPath) {
            // The item is listed without a record, and the list ends.
            QTree_InsertItem(tree, Text_FromUtf8(name), 0, FILE_IMAGE_PROJECT, -1, -1, true);
            return;
        }
        ProjectData* project =
            Project_AddToTree(tree, Text_FromUtf8(name), Text_FromUtf8(fullPath));
        if (!Data_GetActiveProject() && entry->Attribute("open", "true")) {
            activate(project, project->treeId);
        }
    }
}

bool Config_SetProjectOpen(ProjectData* project, bool open, FileError* error) {
    XmlDocument doc;
    if (!LoadConfig(doc)) {
        return true;
    }
    tinyxml2::XMLElement* entry = FindEntry(doc, project->file);
    const char* wanted = open ? "true" : "false";
    if (!entry || entry->Attribute("open", wanted)) {
        return true;
    }
    entry->SetAttribute("open", wanted);
    return SaveConfig(doc, error);
}

ConfigAddResult Config_AddProject(const std::wstring& name, const std::wstring& projectFile,
                                  bool open, FileError* error) {
    XmlDocument doc;
    // A missing file is created (a fresh designer can import its first
    // project); an unreadable file is never replaced.
    if (!LoadConfig(doc) && Path_Exists(Config_Path())) {
        return ConfigAddResult::kNotRead;
    }
    tinyxml2::XMLElement* entry = doc.Doc().NewElement("project");
    entry->SetAttribute("name", Text_ToUtf8(name).c_str());
    entry->SetAttribute("fullPath", Text_ToUtf8(projectFile).c_str());
    if (open) {
        entry->SetAttribute("open", "true");
    }
    doc.Doc().InsertEndChild(entry);
    return SaveConfig(doc, error) ? ConfigAddResult::kAdded : ConfigAddResult::kNotSaved;
}

void Config_RemoveProject(ProjectData* project) {
    XmlDocument doc;
    if (LoadConfig(doc)) {
        if (tinyxml2::XMLElement* entry = FindEntry(doc, project->file)) {
            doc.Doc().DeleteChild(entry);
            FileError error;
            if (!SaveConfig(doc, &error)) {
                QMessageBox(nullptr, FileError_Message(L"操作失败", error), L"提示");
            }
        }
    }
    Data_Destroy(project);
}

bool Config_RenameProject(const std::wstring& projectFile, const std::wstring& newName,
                          FileError* error) {
    XmlDocument doc;
    if (!LoadConfig(doc)) {
        return false;
    }
    bool broken = false;
    tinyxml2::XMLElement* entry = FindEntry(doc, projectFile, &broken);
    if (!entry) {
        return !broken;
    }
    entry->SetAttribute("name", Text_ToUtf8(newName).c_str());
    return SaveConfig(doc, error);
}
