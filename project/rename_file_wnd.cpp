/*
 * Shows a modal dialog with one name field and renames the record's file when OK is pressed.
 * DoModal fills the field and hands control to the form; OnOk runs while Run is still going,
 * passes the typed name to File_Rename and closes the dialog only on success.
 */
#include "project/rename_file_wnd.h"

#include "project/designer_hub.h"
#include "project/file_rename.h"
#include "project/path_util.h"

namespace {

const wchar_t* TitleOf(DataKind kind) {
    switch (kind) {
        case DATA_LAYOUT:
            return L"布局文件重命名";
        case DATA_STYLE:
            return L"样式文件重命名";
        default:
            return L"资源文件重命名";
    }
}

}  // namespace

int CRenameFileWnd::DoModal(HWINDOW owner) {
    // A record without a path has no name to offer, so the call ends as cancelled and no dialog
    // appears.
    const std::wstring* file = Data_FilePath(m_record);
    if (!file) {
        return QMODAL_CANCEL;
    }
    DialogForm form(owner, TitleOf(m_record->kind), 440, 1);
    m_form = &form;
    m_name = form.AddRow(FieldKind::kEdit, L"文件名称:").field;
    QEdit_SetText(m_name, Path_FileName(*file));
    QEle_RegisterEventEx(form.AddOkCancel(), QEVENT_BUTTON_CLICK, this, &CRenameFileWnd::OnOk);
    return form.Run();
}

int CRenameFileWnd::OnOk(HELE, HELE, int) {
    ProjectData* project = Data_GetActiveProject();
    const std::wstring name = Form_Text(m_name);
    if (!project || name.empty()) {
        return 1;
    }
    const RenameResult result = File_Rename(m_tree, *project, m_record, name);
    // Message and outcome are tested apart, so a rename that succeeded can still tell the user
    // something.
    if (!result.message.empty()) {
        m_form->Tell(result.message);
    }
    if (result.ok) {
        Hub().FileRenamed(m_record);
        m_form->Ok();
    }
    return 1;
}
