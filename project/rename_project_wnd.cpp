/*
 * Asks for a project's new name in a modal dialog, which in its properties form adds a read-only
 * row with the project file's path. OnOk runs from within the form, passes the text to
 * Project_Rename and closes the dialog only when that succeeded.
 */
#include "project/rename_project_wnd.h"

#include "project/file_rename.h"

int CRenameProjectWnd::DoModal(HWINDOW owner) {
    // The last argument matches the AddRow calls below: two for the properties, one for the
    // rename.
    DialogForm form(owner, m_properties ? L"项目属性" : L"项目重命名", m_properties ? 560 : 440,
                    m_properties ? 2 : 1);
    m_form = &form;
    m_name = form.AddRow(FieldKind::kEdit, L"项目名称:").field;
    QEdit_SetText(m_name, m_project->name);
    if (m_properties) {
        QEdit_SetText(form.AddRow(FieldKind::kReadOnlyEdit, L"项目位置:").field, m_project->file);
    }
    QEle_RegisterEventEx(form.AddOkCancel(), QEVENT_BUTTON_CLICK, this, &CRenameProjectWnd::OnOk);
    return form.Run();
}

int CRenameProjectWnd::OnOk(HELE, HELE, int) {
    const RenameResult result = Project_Rename(m_tree, m_project, Form_Text(m_name));
    if (!result.message.empty()) {
        m_form->Tell(result.message);
    }
    if (result.ok) {
        m_form->Ok();
    }
    return 1;
}
