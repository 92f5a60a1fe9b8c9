#pragma once
// The project tree of the "文件视图" pane: every known project, and under the
// active one its three folders and their files. The tree's items own the
// registry records hung on them.

#include "project/data_registry.h"
#include "uilib/quillo.h"

// Context-menu command ids of the tree.
enum FileViewCommand : int {
    FILE_CMD_ACTIVATE = 300,
    FILE_CMD_CLOSE_PROJECT = 206,  // shared with the main menu
    FILE_CMD_REMOVE_PROJECT = 302,
    FILE_CMD_RENAME_PROJECT = 303,
    FILE_CMD_PROJECT_PROPERTIES = 304,
    FILE_CMD_REMOVE_LAYOUT = 310,
    FILE_CMD_RENAME_LAYOUT = 311,
    FILE_CMD_LAYOUT_PROPERTIES = 312,
    FILE_CMD_REMOVE_STYLE = 320,
    FILE_CMD_RENAME_STYLE = 321,
    FILE_CMD_STYLE_PROPERTIES = 322,
    FILE_CMD_REMOVE_RES = 330,
    FILE_CMD_RENAME_RES = 331,
};

class CFileView : public CQEventMsg {
  public:
    // Creates the tree in `pane`, reads the designer configuration (which may
    // activate a project) and registers the handlers.
    void Setup(HELE pane);

    HELE Tree() const { return m_hTree; }

    // Reads the project file under `item`; fails while a project is active.
    bool Activate(ProjectData* project, int item);
    // Closes the open files, then removes the project's folders and records.
    // False when the user keeps the project open to save changes first.
    bool CloseActiveProject();

  private:
    int OnTreeDoubleClick(HELE ele, unsigned flags, const POINT& pt);
    int OnTreeRButtonUp(HELE ele, unsigned flags, const POINT& pt);
    int OnTreeMenuSelect(HELE ele, HELE eventEle, int id);
    int OnTreeDestroy(HELE ele, HELE eventEle, int arg);

    void OpenFile(Data* record);
    void RunCommand(int id, Data* record, int item);
    void RemoveProject(Data* record, int item);
    // Removes the file from the project; a failure shows `failed` with its reason.
    void RemoveFile(Data* record, int item, DataKind kind, const wchar_t* failed);
    void SetProjectOpen(ProjectData* project, bool open);
    // Rename and properties dialogs of projects and files connect here.
    void RunRenameOrPropertiesDialog(int id, Data* record);
    void Message(const std::wstring& text);

    HELE m_hTree = nullptr;
    HIMAGELIST m_hImageList = nullptr;
};
