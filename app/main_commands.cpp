// The commands of the main tool bar and menu that act on the whole designer.

#include "app/main_wnd.h"
#include "app/preview_command.h"
#include "project/add_file_wnd.h"
#include "project/data_registry.h"
#include "project/import_project_wnd.h"
#include "project/new_file_wnd.h"
#include "project/new_project_wnd.h"
#include "xmldoc/file_error.h"

namespace {

constexpr const wchar_t* kCaption = L"提示";

void Tell(HWINDOW owner, const std::wstring& text) {
    QMessageBox(owner, text, kCaption);
}

}  // namespace

// Saves only the document whose own pane is active. With another pane active, or no file open
// there, just the typing is committed and the recovery copies are synced.
void CMainWnd::Save() {
    QL_CommitTyping();  // the value being typed is saved too
    HELE active = QFrameWnd_GetActivatePane(m_hWindow);
    // A failure says why on a second line.
    FileError error;
    if (active == m_panes[PANE_LAYOUT] && Data_GetOpenLayout()) {
        // The condition runs before the chosen branch, so SaveLayout has filled error by the time
        // FileError_Message reads it. The style and resource cases below rely on the same order.
        Tell(m_hWindow, m_designerView.SaveLayout(&error)
                            ? L"保存布局文件成功"
                            : FileError_Message(L"保存布局文件失败", error));
    } else if (active == m_panes[PANE_STYLES] && Data_GetOpenStyle()) {
        Tell(m_hWindow, m_styleView.Save(&error) ? L"保存样式文件成功"
                                                 : FileError_Message(L"保存样式文件失败", error));
    } else if (active == m_panes[PANE_RESOURCES] && Data_GetOpenRes()) {
        Tell(m_hWindow, m_resView.Save(&error) ? L"保存资源文件成功"
                                               : FileError_Message(L"保存资源文件失败", error));
    }
    // Runs after a failure too: a document that is still modified keeps its recovery copy, one
    // that no longer is loses it.
    m_recovery.Sync();
}

void CMainWnd::CloseFiles() {
    // One question covers all three files and comes before the first close, so a refusal leaves
    // everything open.
    if (!AskToSaveChanges(OPEN_ALL)) {
        return;
    }
    CloseLayoutFile();
    CloseStyleFile();
    CloseResourceFile();
}

void CMainWnd::Preview() {
    LayoutData* layout = Data_GetOpenLayout();
    if (!layout) {
        Tell(m_hWindow, L"请打开要执行的布局文件!");
        return;
    }
    // Only file paths go to the runner, so what it is given is the files as they are on disk.
    if (!QL_StartProcess(Preview_RunnerPath(m_installDir), {Preview_Parameters(*layout)})) {
        Tell(m_hWindow, L"执行失败");
    }
}

void CMainWnd::NewProject() {
    // The tool bar gets here only without a project. The menu item can be picked with one open,
    // and then ends here.
    if (Data_GetActiveProject()) {
        Tell(m_hWindow, L"请先关闭当前打开的项目!");
        return;
    }
    CNewProjectWnd(m_fileView).DoModal(m_hWindow, NewProjectDir());
}

void CMainWnd::ImportProject() {
    CImportProjiectWnd(m_fileView).DoModal(m_hWindow, NewProjectDir());
    QWnd_RedrawWnd(m_hWindow);
}

void CMainWnd::NewFile() {
    if (Data_GetActiveProject()) {
        CNewFileWnd(m_fileView).DoModal(m_hWindow);
    }
}

void CMainWnd::AddFile() {
    if (Data_GetActiveProject()) {
        CAddFileWnd(m_fileView).DoModal(m_hWindow);
        QWnd_RedrawWnd(m_hWindow);
    }
}

void CMainWnd::OpenSupportPage() {
    QL_OpenUrl(QUILLO_SUPPORT_URL);
}

bool CMainWnd::OpenLayoutFile(LayoutData* layout) {
    return m_designerView.OpenLayout(layout);
}
bool CMainWnd::OpenStyleFile(StyleData* style) {
    return m_styleView.Open(style);
}
bool CMainWnd::OpenResourceFile(ResData* res) {
    return m_resView.Open(res);
}

void CMainWnd::CloseLayoutFile() {
    m_designerView.CloseLayout();
    m_recovery.Sync();
}
void CMainWnd::CloseStyleFile() {
    m_styleView.Close();
    m_recovery.Sync();
}
void CMainWnd::CloseResourceFile() {
    m_resView.Close();
    m_recovery.Sync();
}

void CMainWnd::FileRenamed(const Data* record) {
    const std::wstring* file = Data_FilePath(record);
    // The casts give the braced list a single element type, without which the range-based loop
    // could not deduce it.
    for (OpenDocument* doc :
         {static_cast<OpenDocument*>(&m_designerView), static_cast<OpenDocument*>(&m_styleView),
          static_cast<OpenDocument*>(&m_resView)}) {
        if (file && doc->IsOpen() && doc->FilePath() == *file) {
            doc->FileRenamed();
            if (doc->Modified()) {
                // Changed only arms the timer. The Sync that follows writes the copy under the new
                // path and removes the old one, because the old path is no longer in its keep
                // list.
                m_recovery.Changed();  // kept under the new name from now on
            }
        }
    }
}

void CMainWnd::ShowLayoutPane() {
    QPane_Show(m_panes[PANE_LAYOUT]);
}
void CMainWnd::ShowStylePane() {
    QPane_Show(m_panes[PANE_STYLES]);
}
void CMainWnd::ShowResourcePane() {
    QPane_Show(m_panes[PANE_RESOURCES]);
}
