/*
 * Runs the project tree: it fills it from the configuration, turns double-clicks and menu choices
 * into actions, and keeps tree, records and open views in step. An item's data pointer is its Data
 * record, whose `kind` decides what a click or command may do. At most one project is active at a
 * time; Activate loads its files into the tree, and CloseActiveProject takes them out again but
 * leaves the project's item. Views are closed before the records they show are destroyed, and
 * records still in the tree at the end are destroyed with it.
 */
#include "project/file_view.h"

#include "project/data_references.h"
#include "project/designer_config.h"
#include "project/designer_hub.h"
#include "project/file_images.h"
#include "project/layout_file_wnd.h"
#include "project/project_file.h"
#include "project/rename_file_wnd.h"
#include "project/rename_project_wnd.h"
#include "project/style_file_wnd.h"
#include "xmldoc/xml_document.h"

namespace {

// A failed open says why on a second line, as a failed save does; a file of
// the wrong kind says nothing more.
std::wstring OpenFailure(const std::wstring& failure, const std::wstring& path) {
    return FileError_Message(failure, XmlDocument_LoadFailure(path));
}

struct MenuRow {
    DataKind kind;
    int id;
    const wchar_t* text;
};

// OnTreeRButtonUp adds the rows of the matching kind from top to bottom, so their order here is
// the order in the menu. A kind without rows, such as a folder, gets no menu. A new row also needs
// a case in RunCommand.
const MenuRow kMenuRows[] = {
    {DATA_PROJECT, FILE_CMD_ACTIVATE, L"激活项目"},
    {DATA_PROJECT, FILE_CMD_CLOSE_PROJECT, L"关闭项目"},
    {DATA_PROJECT, FILE_CMD_REMOVE_PROJECT, L"移除项目"},
    {DATA_PROJECT, FILE_CMD_RENAME_PROJECT, L"重命名"},
    {DATA_PROJECT, FILE_CMD_PROJECT_PROPERTIES, L"项目属性"},
    {DATA_LAYOUT, FILE_CMD_REMOVE_LAYOUT, L"移除文件"},
    {DATA_LAYOUT, FILE_CMD_RENAME_LAYOUT, L"重命名"},
    {DATA_LAYOUT, FILE_CMD_LAYOUT_PROPERTIES, L"属性"},
    {DATA_STYLE, FILE_CMD_REMOVE_STYLE, L"移除文件"},
    {DATA_STYLE, FILE_CMD_RENAME_STYLE, L"重命名"},
    {DATA_STYLE, FILE_CMD_STYLE_PROPERTIES, L"属性"},
    {DATA_RES, FILE_CMD_REMOVE_RES, L"移除文件"},
    {DATA_RES, FILE_CMD_RENAME_RES, L"重命名"},
};

}  // namespace

void CFileView::Setup(HELE pane) {
    m_hTree = QTree_Create(10, 10, 100, 100, pane);
    QPane_SetView(pane, m_hTree);
    QEle_EnableBorder(m_hTree, false);

    m_hImageList = QImageList_Create(16, 16);
    QImageList_EnableFixedSize(m_hImageList, true);
    // Items refer to images by index, so the images must be added in the order of the FileImage
    // values: the second path becomes FILE_IMAGE_PROJECT_OPEN, which is 1.
    for (const wchar_t* path : kFileImagePaths) {
        QImageList_AddImage(m_hImageList, QImage_LoadFile(path));
    }
    QTree_SetImageList(m_hTree, m_hImageList);

    // The project open last time that no longer opens says so, not only by
    // showing closed.
    Config_LoadProjects(m_hTree, [this](ProjectData* project, int item) {
        if (Activate(project, item)) {
            return true;
        }
        Message(OpenFailure(L"激活项目失败!", project->file));
        return false;
    });

    QEle_RegisterMessageEx(m_hTree, QELE_MSG_LBUTTON_DBCLICK, this, &CFileView::OnTreeDoubleClick);
    QEle_RegisterMessageEx(m_hTree, QELE_MSG_RBUTTON_UP, this, &CFileView::OnTreeRButtonUp);
    QEle_RegisterEventEx(m_hTree, QEVENT_MENU_SELECT, this, &CFileView::OnTreeMenuSelect);
    QEle_RegisterEventEx(m_hTree, QEVENT_DESTROY, this, &CFileView::OnTreeDestroy);
}

bool CFileView::Activate(ProjectData* project, int item) {
    // False means that another project is active, in which case nothing is read, or that the files
    // could not be read. In both cases the active project, the item's image and the open mark stay
    // as they were.
    if (Data_GetActiveProject() || !Project_ReadFiles(m_hTree, project)) {
        return false;
    }
    QTree_SetItemImage(m_hTree, item, FILE_IMAGE_PROJECT_OPEN);
    Data_SetActiveProject(project);
    QTree_Expand(m_hTree, item, true);
    Data_ReadProjectRefs(m_hTree, project);
    // A failed write of the mark shows its own message and does not undo the activation, so the
    // result is still true.
    SetProjectOpen(project, true);
    return true;
}

bool CFileView::CloseActiveProject() {
    ProjectData* project = Data_GetActiveProject();
    // With nothing to close the call counts as a success, so callers need not check first.
    if (!project) {
        return true;
    }
    // The one point where closing can be refused, placed before the first change so that a cancel
    // leaves the project fully open.
    if (!Hub().AskToSaveChanges(OPEN_ALL)) {
        return false;
    }
    // The views showing the project's files go first, so no view is left
    // holding a record about to be destroyed.
    if (Data_GetOpenLayout()) {
        Hub().CloseLayoutFile();
    }
    if (Data_GetOpenStyle()) {
        Hub().CloseStyleFile();
    }
    if (Data_GetOpenRes()) {
        Hub().CloseResourceFile();
    }
    QTree_SetItemImage(m_hTree, project->treeId, FILE_IMAGE_PROJECT);
    SetProjectOpen(project, false);
    // Takes the folders and files out of the tree; the project's own item and record stay, so it
    // can be activated again.
    Project_RemoveFolders(m_hTree, project);
    Data_SetActiveProject(nullptr);
    return true;
}

int CFileView::OnTreeDoubleClick(HELE, unsigned, const POINT& pt) {
    // The item under the pointer counts here, whereas the menu handlers use the selected one. Item
    // numbers start above 0, and an item may have no record: an entry without `fullPath` is listed
    // that way.
    int item = QTree_HitTest(m_hTree, &pt);
    auto* record = item > 0 ? static_cast<Data*>(QTree_GetItemData(m_hTree, item)) : nullptr;
    if (!record) {
        return 0;
    }
    if (record->kind != DATA_PROJECT) {
        OpenFile(record);
        return 0;
    }
    // This also answers a double-click on the active project itself.
    if (Data_GetActiveProject()) {
        Message(L"请先关闭当前打开的项目!");
    } else if (Activate(static_cast<ProjectData*>(record), item)) {
        return 1;  // the tree's own double-click would collapse the item just expanded
    } else {
        Message(OpenFailure(L"激活项目失败!", static_cast<ProjectData*>(record)->file));
    }
    return 0;
}

void CFileView::OpenFile(Data* record) {
    switch (record->kind) {
        case DATA_LAYOUT:
            // One file of each kind can be open. If there is one already, it stays open whichever
            // file was clicked, and its pane just comes forward. The pane is shown after a failed
            // open too.
            if (!Data_GetOpenLayout() && !Hub().OpenLayoutFile(static_cast<LayoutData*>(record))) {
                Message(OpenFailure(L"打开布局文件失败!", Data_GetLayoutFile(record)));
            }
            Hub().ShowLayoutPane();
            break;
        case DATA_STYLE:
            if (!Data_GetOpenStyle() && !Hub().OpenStyleFile(static_cast<StyleData*>(record))) {
                Message(OpenFailure(L"打开样式文件失败!", Data_GetStyleFile(record)));
            }
            Hub().ShowStylePane();
            break;
        case DATA_RES:
            if (!Data_GetOpenRes() && !Hub().OpenResourceFile(static_cast<ResData*>(record))) {
                Message(OpenFailure(L"打开资源文件失败!", Data_GetResFile(record)));
            }
            Hub().ShowResourcePane();
            break;
        default:
            break;  // folders open nothing
    }
}

int CFileView::OnTreeRButtonUp(HELE, unsigned, const POINT& pt) {
    int item = QTree_GetSelectItem(m_hTree);
    auto* record = item > 0 ? static_cast<Data*>(QTree_GetItemData(m_hTree, item)) : nullptr;
    if (!record) {
        return 0;
    }
    HMENUX menu = nullptr;
    for (const MenuRow& row : kMenuRows) {
        if (row.kind == record->kind) {
            // Created with the first matching row, so no empty menu is left over for a kind that
            // has none.
            if (!menu) {
                menu = QMenu_Create();
            }
            QMenu_AddItem(menu, row.id, row.text, QMENU_ROOT, 0);
        }
    }
    if (!menu) {
        return 0;
    }
    // The popup wants screen coordinates: the point goes from the tree to its window, then from
    // the window to the screen.
    POINT screen = pt;
    QEle_PointToNCWnd(m_hTree, &screen);
    HWINDOW window = QEle_GetHWnd(m_hTree);
    QWnd_ClientToScreen(window, &screen);
    QMenu_Popup(menu, window, screen.x, screen.y, m_hTree);
    return 0;
}

int CFileView::OnTreeMenuSelect(HELE, HELE, int id) {
    int item = QTree_GetSelectItem(m_hTree);
    // The record is looked up again from the selection, not remembered from when the menu was
    // built, so RunCommand and its helpers check its kind against the command.
    auto* record = item > 0 ? static_cast<Data*>(QTree_GetItemData(m_hTree, item)) : nullptr;
    if (record) {
        RunCommand(id, record, item);
    }
    return 0;
}

void CFileView::RunCommand(int id, Data* record, int item) {
    switch (id) {
        case FILE_CMD_CLOSE_PROJECT:
            if (record == Data_GetActiveProject()) {
                CloseActiveProject();
            }
            break;
        case FILE_CMD_ACTIVATE:
            // Activating the active project does nothing. For another project, Activate refuses
            // while one is active, and the failure message appears.
            if (record->kind == DATA_PROJECT && record != Data_GetActiveProject() &&
                !Activate(static_cast<ProjectData*>(record), item)) {
                Message(OpenFailure(L"激活项目失败!", static_cast<ProjectData*>(record)->file));
            }
            break;
        case FILE_CMD_REMOVE_PROJECT:
            RemoveProject(record, item);
            break;
        case FILE_CMD_REMOVE_LAYOUT:
            RemoveFile(record, item, DATA_LAYOUT, L"移除布局文件失败");
            break;
        case FILE_CMD_REMOVE_STYLE:
            RemoveFile(record, item, DATA_STYLE, L"移除样式文件失败");
            break;
        case FILE_CMD_REMOVE_RES:
            RemoveFile(record, item, DATA_RES, L"移除资源文件失败");
            break;
        case FILE_CMD_RENAME_PROJECT:
        case FILE_CMD_PROJECT_PROPERTIES:
            if (Data_GetActiveProject()) {
                RunRenameOrPropertiesDialog(id, record);
            }
            break;
        case FILE_CMD_RENAME_LAYOUT:
        case FILE_CMD_LAYOUT_PROPERTIES:
        case FILE_CMD_RENAME_STYLE:
        case FILE_CMD_STYLE_PROPERTIES:
        case FILE_CMD_RENAME_RES:
            RunRenameOrPropertiesDialog(id, record);
            break;
        default:
            break;
    }
}

void CFileView::RemoveProject(Data* record, int item) {
    if (record->kind != DATA_PROJECT) {
        return;
    }
    // The active project must be closed first, since its views and file records depend on it. If
    // the user cancels there, the project stays in the list.
    if (record == Data_GetActiveProject() && !CloseActiveProject()) {
        return;
    }
    // The item goes before the record it points to. Config_RemoveProject comes last because it
    // needs the record's `file` to find the entry and then destroys the record.
    QTree_DeleteItem(m_hTree, item);
    Config_RemoveProject(static_cast<ProjectData*>(record));
}

void CFileView::RemoveFile(Data* record, int item, DataKind kind, const wchar_t* failed) {
    ProjectData* project = Data_GetActiveProject();
    if (!project || record->kind != kind) {
        return;
    }
    // Stays 0 when the file is not open, and then no question about saving is asked.
    unsigned openAs = 0;
    if (record == Data_GetOpenLayout()) {
        openAs = OPEN_LAYOUT;
    } else if (record == Data_GetOpenStyle()) {
        openAs = OPEN_STYLE;
    } else if (record == Data_GetOpenRes()) {
        openAs = OPEN_RESOURCE;
    }
    if (openAs && !Hub().AskToSaveChanges(openAs)) {
        return;  // the user keeps the file open: nothing removed
    }
    if (record == Data_GetOpenLayout()) {
        Hub().CloseLayoutFile();
    }
    FileError error;
    // On failure the item and the record stay, so the tree goes on showing what the project file
    // still lists.
    if (!Project_RemoveFile(*project, record, &error)) {
        Message(FileError_Message(failed, error));
        return;
    }
    // A removed style or resource file must not stay open in its view.
    if (record == Data_GetOpenStyle()) {
        Hub().CloseStyleFile();
    }
    if (record == Data_GetOpenRes()) {
        Hub().CloseResourceFile();
    }
    // The item is deleted first, so that it never points to a destroyed record.
    QTree_DeleteItem(m_hTree, item);
    Data_Destroy(record);
}

// The open mark is the configuration's only write that no command reports
// on its own.
void CFileView::SetProjectOpen(ProjectData* project, bool open) {
    FileError error;
    if (!Config_SetProjectOpen(project, open, &error)) {
        Message(FileError_Message(L"保存设计器配置文件失败", error));
    }
}

void CFileView::RunRenameOrPropertiesDialog(int id, Data* record) {
    const bool projectCommand = id == FILE_CMD_RENAME_PROJECT || id == FILE_CMD_PROJECT_PROPERTIES;
    // A properties command insists on its own kind: FILE_CMD_STYLE_PROPERTIES on a layout record
    // wants DATA_STYLE and ends below. For the file rename commands `wanted` is the record's own
    // kind, so the path test alone can turn them away. The casts in the switch rely on this check.
    const DataKind wanted = projectCommand                     ? DATA_PROJECT
                            : id == FILE_CMD_LAYOUT_PROPERTIES ? DATA_LAYOUT
                            : id == FILE_CMD_STYLE_PROPERTIES  ? DATA_STYLE
                                                               : record->kind;
    if (record->kind != wanted || (!projectCommand && !Data_FilePath(record))) {
        return;
    }
    HWINDOW owner = Hub().MainWindow();
    switch (id) {
        case FILE_CMD_RENAME_PROJECT:
            CRenameProjectWnd(m_hTree, static_cast<ProjectData*>(record)).DoModal(owner);
            break;
        case FILE_CMD_PROJECT_PROPERTIES:
            CPropertyProjectWnd(m_hTree, static_cast<ProjectData*>(record)).DoModal(owner);
            break;
        case FILE_CMD_LAYOUT_PROPERTIES:
            CLayoutFileWnd(m_hTree, static_cast<LayoutData*>(record)).DoModal(owner);
            break;
        case FILE_CMD_STYLE_PROPERTIES:
            CStyleFileWnd(m_hTree, static_cast<StyleData*>(record)).DoModal(owner);
            break;
        // The three file rename commands share one dialog, which takes the plain record and no
        // particular kind.
        default:
            CRenameFileWnd(m_hTree, record).DoModal(owner);
            break;
    }
}

void CFileView::Message(const std::wstring& text) {
    QMessageBox(m_hTree, text, L"提示", 1);
}

int CFileView::OnTreeDestroy(HELE ele, HELE eventEle, int) {
    // A destroy event that comes from another element must not free the tree's records.
    if (ele != eventEle) {
        return 0;
    }
    // Three levels are walked, project, folder and file, and records are destroyed from the
    // innermost outwards. The items themselves are not deleted here, so stepping to the next
    // sibling stays valid after a record is gone. Items without a record are skipped.
    for (int project = QTree_GetFirstItem(m_hTree); project > 0;
         project = QTree_GetNextSiblingItem(m_hTree, project)) {
        for (int folder = QTree_GetChildItem(m_hTree, project); folder > 0;
             folder = QTree_GetNextSiblingItem(m_hTree, folder)) {
            for (int file = QTree_GetChildItem(m_hTree, folder); file > 0;
                 file = QTree_GetNextSiblingItem(m_hTree, file)) {
                if (auto* record = static_cast<Data*>(QTree_GetItemData(m_hTree, file))) {
                    Data_Destroy(record);
                }
            }
            if (auto* record = static_cast<Data*>(QTree_GetItemData(m_hTree, folder))) {
                Data_Destroy(record);
            }
        }
        if (auto* record = static_cast<Data*>(QTree_GetItemData(m_hTree, project))) {
            Data_Destroy(record);
        }
    }
    m_hTree = nullptr;
    return 0;
}
