/*
 * Asks for the path of an existing project file and records it in two places, the designer
 * configuration and the tree. Browsing only fills the path field; everything else happens in OnOk,
 * which resolves the text, refuses a project already listed, and reads its name from the file. The
 * configuration is written before the tree item is added, so a failed write leaves the tree as it
 * was.
 */
#include "project/import_project_wnd.h"

#include "project/designer_config.h"
#include "project/file_view.h"
#include "project/path_util.h"
#include "project/project_file.h"
#include "xmldoc/file_error.h"

int CImportProjiectWnd::DoModal(HWINDOW owner, const std::wstring& startDir) {
    DialogForm form(owner, L"导入项目", 520, 1);
    // The handlers reach the form through this pointer, which is good only until DoModal returns,
    // since the form is a local.
    m_form = &form;
    m_startDir = startDir;
    FormRow row = form.AddRow(FieldKind::kEdit, L"项目位置:", L"浏览");
    m_path = row.field;
    QEle_RegisterEventEx(row.button, QEVENT_BUTTON_CLICK, this, &CImportProjiectWnd::OnBrowse);
    QEle_RegisterEventEx(form.AddOkCancel(), QEVENT_BUTTON_CLICK, this, &CImportProjiectWnd::OnOk);
    return form.Run();
}

int CImportProjiectWnd::OnBrowse(HELE, HELE, int) {
    std::wstring path =
        QL_ChooseOpenFile(m_form->Window(), L"项目文件(*.qlproj)|*.qlproj", m_startDir);
    if (!path.empty()) {
        QEdit_SetText(m_path, path);
        QEle_RedrawEle(m_path);
    }
    return 1;
}

// Walks the tree's top-level items only. The comparison is exact, so the caller passes a path
// already resolved.
bool CImportProjiectWnd::IsListed(const std::wstring& projectFile) const {
    HELE tree = m_fileView.Tree();
    for (int item = QTree_GetFirstItem(tree); item > 0;
         item = QTree_GetNextSiblingItem(tree, item)) {
        auto* record = static_cast<Data*>(QTree_GetItemData(tree, item));
        if (record && record->kind == DATA_PROJECT &&
            static_cast<ProjectData*>(record)->file == projectFile) {
            return true;
        }
    }
    return false;
}

int CImportProjiectWnd::OnOk(HELE, HELE, int) {
    const std::wstring typed = Form_Text(m_path);
    if (typed.empty()) {
        return 1;
    }
    // One spelling per project file, so that a project is listed once.
    const std::wstring path = Path_Resolve(m_startDir, typed);
    if (IsListed(path)) {
        m_form->Tell(L"该项目已在项目列表中");
        return 1;
    }
    const std::optional<std::wstring> name = Project_ReadName(path);
    FileError error;
    // A file without a readable name stops here before the configuration is touched, with `error`
    // still empty.
    if (!name || Config_AddProject(*name, path, false, &error) != ConfigAddResult::kAdded) {
        m_form->Tell(FileError_Message(L"导入项目失败", error));
        return 1;
    }
    Project_AddToTree(m_fileView.Tree(), *name, path);
    m_form->Ok();
    return 1;
}
