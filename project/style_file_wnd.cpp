/*
 * Lets the user pick the resource file that a style file refers to, in a dialog that also shows
 * the style's name and path. DoModal fills the combo from the children of the project's resource
 * folder in the tree, and OnOk walks the same children to turn the typed text back into a record.
 * Only a changed choice is stored in the style and written out.
 */
#include "project/style_file_wnd.h"

#include "project/project_file.h"
#include "project/reference_writes.h"

namespace {

constexpr const wchar_t* kWriteCaption = L"Quillo界面库-提示框";

}  // namespace

int CStyleFileWnd::DoModal(HWINDOW owner) {
    ProjectData* project = Data_GetActiveProject();
    if (!project) {
        return QMODAL_CANCEL;
    }
    DialogForm form(owner, L"样式文件 - 属性", 560, 3, 0, 100);
    m_form = &form;
    QEdit_SetText(form.AddRow(FieldKind::kReadOnlyEdit, L"名称:").field, m_style->fileName);
    QEdit_SetText(form.AddRow(FieldKind::kReadOnlyEdit, L"路径:").field, m_style->file);
    m_resource = form.AddRow(FieldKind::kEditableCombo, L"指定资源文件:").field;
    for (int item = QTree_GetChildItem(m_tree, project->resFolderId); item > 0;
         item = QTree_GetNextSiblingItem(m_tree, item)) {
        QComboBox_AddString(m_resource, QTree_GetItemText(m_tree, item));
    }
    QComboBox_SetText(m_resource, m_style->refRes ? m_style->refRes->fileName : L"");
    QEle_RegisterEventEx(form.AddOkCancel(), QEVENT_BUTTON_CLICK, this, &CStyleFileWnd::OnOk);
    return form.Run();
}

int CStyleFileWnd::OnOk(HELE, HELE, int) {
    ProjectData* project = Data_GetActiveProject();
    if (!project || m_style->kind != DATA_STYLE) {
        m_form->Tell(L"程序错误,请提交到官方论坛!");
        return 1;
    }
    const std::wstring text = Form_Text(m_resource);
    // Stays null for an empty text, which is a valid choice and removes the reference.
    ResData* chosen = nullptr;
    if (!text.empty()) {
        for (int item = QTree_GetChildItem(m_tree, project->resFolderId); item > 0;
             item = QTree_GetNextSiblingItem(m_tree, item)) {
            auto* res = static_cast<ResData*>(QTree_GetItemData(m_tree, item));
            // Matches the record's file name, not the item's text; with equal names the first in
            // tree order wins.
            if (res && res->fileName == text) {
                chosen = res;
                break;
            }
        }
        if (!chosen) {
            // Nothing changes; the name can be corrected.
            m_form->Tell(L"无效的资源文件!");
            return 1;
        }
    }
    // An unchanged reference closes the dialog without writing a file. This also covers no
    // reference before and none now.
    if (chosen == m_style->refRes) {
        m_form->Ok();
        return 1;
    }
    // Refs_WriteStyleRef is handed the style and not the chosen file, so the new reference has to
    // be in place first.
    m_style->refRes = chosen;
    FileError error;
    const RefWrite written = Refs_WriteStyleRef(*project, *m_style, &error);
    const std::wstring failure = RefWrite_Message(written, error);
    if (!failure.empty()) {
        m_form->Tell(failure, kWriteCaption);
    }
    m_form->Ok();
    return 1;
}
