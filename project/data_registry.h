#pragma once
// The project data registry: one record per item of the file view's tree.
// Records live as the tree's item data; the Data_ operations check a
// record's kind before touching it and report a mismatch in a message box
// whose text is the operation's name followed by "() 错误".

#include <string>
#include <vector>

enum DataKind : int {
    DATA_PROJECT = 0,
    DATA_FOLDER_LAYOUT = 1,
    DATA_FOLDER_STYLE = 2,
    DATA_FOLDER_RES = 3,
    DATA_LAYOUT = 4,
    DATA_STYLE = 5,
    DATA_RES = 6,
};

struct Data {
    explicit Data(DataKind k) : kind(k) {}
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;
    virtual ~Data() = default;
    const DataKind kind;
};

struct ProjectData : Data {
    ProjectData() : Data(DATA_PROJECT) {}
    std::wstring name;
    std::wstring file;       // full path of the ".qlproj" file
    std::wstring directory;  // the project file's folder
    int treeId = -1;
    int layoutFolderId = -1;  // 0 once the project has been closed
    int styleFolderId = -1;
    int resFolderId = -1;
};

struct FolderData : Data {
    explicit FolderData(DataKind k) : Data(k) {}
};

struct StyleData;
struct ResData;

struct LayoutData : Data {
    LayoutData() : Data(DATA_LAYOUT) {}
    int treeId = -1;
    std::wstring fileName;
    std::wstring file;
    int layoutType = -1;                // 0 window, 1 modal window, 2 frame window, 3 page
    std::vector<StyleData*> refStyles;  // duplicates allowed, in include order
    std::vector<ResData*> refRes;
};

struct StyleData : Data {
    StyleData() : Data(DATA_STYLE) {}
    int treeId = -1;
    std::wstring fileName;
    std::wstring file;
    ResData* refRes = nullptr;
};

struct ResData : Data {
    ResData() : Data(DATA_RES) {}
    int treeId = -1;
    std::wstring fileName;
    std::wstring file;
};

// The full path of a layout, style or resource record; nullptr for other kinds.
const std::wstring* Data_FilePath(const Data* record);

// A new record of kind 0..6; nullptr for any other kind.
Data* Data_Create(int kind);
// Frees the record. Every link to it goes with it: references of layouts and
// styles and the designer-wide links below. A record that is not alive is left
// alone and "Data_Destroy() 错误" is shown.
void Data_Destroy(Data* record);

void Data_SetProjectName(Data* project, const std::wstring& name);
void Data_SetProjectFile(Data* project, const std::wstring& file);
void Data_SetProjectDirectory(Data* project, const std::wstring& dir);
void Data_SetFolderProjectID(Data* project, int item);
void Data_SetFolderLayoutID(Data* project, int item);
void Data_SetFolderStyleID(Data* project, int item);
void Data_SetFolderResID(Data* project, int item);
std::wstring Data_GetProjectFile(Data* project);
std::wstring Data_GetProjectDirectory(Data* project);

void Data_SetLayoutFileName(Data* layout, const std::wstring& name);
void Data_SetLayoutFile(Data* layout, const std::wstring& file);
void Data_SetLayoutType(Data* layout, int type);
void Data_SetLayoutTreeID(Data* layout, int item);
void Data_SetLayoutRefStyle(Data* layout, Data* style);  // appends
void Data_SetLayoutRefRes(Data* layout, Data* res);      // appends
std::wstring Data_GetLayoutFileName(Data* layout);
std::wstring Data_GetLayoutFile(Data* layout);

void Data_SetStyleFileName(Data* style, const std::wstring& name);
void Data_SetStyleFile(Data* style, const std::wstring& file);
void Data_SetStyleTreeID(Data* style, int item);
void Data_SetStyleRefRes(Data* style, Data* res);
std::wstring Data_GetStyleFileName(Data* style);
std::wstring Data_GetStyleFile(Data* style);

void Data_SetResTreeID(Data* res, int item);
void Data_SetResFileName(Data* res, const std::wstring& name);
void Data_SetResFile(Data* res, const std::wstring& file);
std::wstring Data_GetResFileName(Data* res);
std::wstring Data_GetResFile(Data* res);

// Designer-wide links, empty at start: the active project and the layout,
// style and resource file shown by the canvas, the style view and the
// resource view.
ProjectData* Data_GetActiveProject();
void Data_SetActiveProject(ProjectData* project);
LayoutData* Data_GetOpenLayout();
void Data_SetOpenLayout(LayoutData* layout);
StyleData* Data_GetOpenStyle();
void Data_SetOpenStyle(StyleData* style);
ResData* Data_GetOpenRes();
void Data_SetOpenRes(ResData* res);
