// The configuration and project file operations on whatever the two files
// hold. The input is the configuration, then "\n==\n" and the project file;
// "@P" in the configuration stands for the project file's path. A file that
// does not load is never rewritten, and the operations lose no entry.

#include "project/data_references.h"
#include "project/designer_config.h"
#include "project/designer_hub.h"
#include "project/project_file.h"
#include "tests/fuzz/fuzz_support.h"
#include "uilib/quillo_test.h"
#include "xmldoc/text.h"
#include "xmldoc/xml_document.h"

#include <cstring>

namespace {

class FuzzHub : public InertHub {
  public:
    std::wstring InstallationDir() override { return Text_FromUtf8(Fuzz_Folder()); }
    std::wstring ConfigurationDir() override { return InstallationDir(); }
};

HWINDOW g_frame = nullptr;

// The top-level "project" elements of a loaded file, or -1 when it does not load.
int ProjectEntries(const std::wstring& path) {
    XmlDocument doc;
    if (!doc.LoadFile(path, nullptr, XmlRoot::kOptional)) {
        return -1;
    }
    int count = 0;
    for (const tinyxml2::XMLElement* e = doc.Doc().FirstChildElement(); e;
         e = e->NextSiblingElement()) {
        count += std::strcmp(e->Name(), "project") == 0 ? 1 : 0;
    }
    return count;
}

// The elements of the file with their attributes, in document order: what
// the project's lists hold. (Text around them may be trimmed by a rewrite.)
void AppendElements(const tinyxml2::XMLNode& node, std::string* out) {
    for (const tinyxml2::XMLElement* e = node.FirstChildElement(); e; e = e->NextSiblingElement()) {
        out->append("<").append(e->Name());
        for (const tinyxml2::XMLAttribute* a = e->FirstAttribute(); a; a = a->Next()) {
            out->append(" ").append(a->Name()).append("=").append(a->Value());
        }
        out->append(">");
        AppendElements(*e, out);
        out->append("</>");
    }
}

std::string Elements(const std::wstring& path) {
    XmlDocument doc;
    std::string out;
    if (doc.LoadFile(path)) {
        AppendElements(doc.Doc(), &out);
    }
    return out;
}

// Adds a style file to the project and removes it again: the lists are as before.
void AddAndRemove(ProjectData* project) {
    const std::string before = Elements(project->file);
    if (before.empty() || !Project_AddFile(*project, DATA_STYLE, L".\\fuzz.css")) {
        return;
    }
    Data* style = Data_Create(DATA_STYLE);
    Data_SetStyleFile(style, project->directory + L"/fuzz.css");
    if (Project_RemoveFile(*project, style)) {
        Fuzz_Check(Elements(project->file) == before,
                   "adding and removing a file changed the project");
    }
    Data_Destroy(style);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz_InitWindows();
    QTest_RecordMessageBoxes(true);
    static FuzzHub hub;
    SetHub(&hub);
    g_frame = QFrameWnd_CreateWindow(0, 0, 400, 300, L"fuzz", nullptr, 1791);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = Fuzz_Bytes(data, size);
    const size_t split = input.find("\n==\n");
    const std::string projectPath = Fuzz_Folder() + "/p.qlproj";
    std::string config(input.substr(0, split));
    for (size_t at = config.find("@P"); at != std::string::npos; at = config.find("@P", at)) {
        config.replace(at, 2, projectPath);
    }
    const std::string configPath = Text_ToUtf8(Config_Path());
    Fuzz_Write(configPath, config);
    Fuzz_Write(projectPath, split == std::string_view::npos ? input : input.substr(split + 4));
    const int entries = ProjectEntries(Config_Path());

    HELE tree = QTree_Create(0, 0, 100, 100, g_frame);
    Config_LoadProjects(tree, [tree](ProjectData* project, int) {
        if (!Project_ReadFiles(tree, project)) {
            return false;
        }
        Data_SetActiveProject(project);
        Data_ReadProjectRefs(tree, project);
        return true;
    });
    for (int item = QTree_GetFirstItem(tree); item > 0;
         item = QTree_GetNextSiblingItem(tree, item)) {
        auto* record = static_cast<Data*>(QTree_GetItemData(tree, item));
        if (!record || record->kind != DATA_PROJECT) {
            continue;
        }
        auto* project = static_cast<ProjectData*>(record);
        Config_SetProjectOpen(project, false);
        Config_SetProjectOpen(project, true);
        Config_RenameProject(project->file, L"甲");
        if (project == Data_GetActiveProject()) {
            AddAndRemove(project);
        }
    }
    if (entries < 0) {
        Fuzz_Check(Fuzz_Read(configPath) == config,
                   "a configuration that did not load was rewritten");
    } else {
        Fuzz_Check(ProjectEntries(Config_Path()) == entries, "the configuration lost an entry");
    }

    for (int item = QTree_GetFirstItem(tree); item > 0;
         item = QTree_GetNextSiblingItem(tree, item)) {
        if (auto* project = static_cast<ProjectData*>(QTree_GetItemData(tree, item))) {
            Project_RemoveFolders(tree, project);
            Data_Destroy(project);
        }
    }
    Data_SetActiveProject(nullptr);
    QEle_Destroy(tree);
    QL_ProcessEvents();
    QTest_ClearMessageBoxes();
    return 0;
}
