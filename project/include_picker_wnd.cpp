/*
 * Offers the active project's style and resource files in a list box and returns the record behind
 * the selected row. The candidates come from the project's folders in the tree, less those the
 * caller already lists. The records are borrowed from the tree's items, so the result is a pointer
 * to an existing record and never a copy.
 */
#include "project/include_picker_wnd.h"

#include "project/project_file.h"

#include <algorithm>

Data* CIncludePickerWnd::Choose(HWINDOW owner) {
    ProjectData* project = Data_GetActiveProject();
    if (!project) {
        return nullptr;
    }
    DialogForm form(owner, L"选择文件", 420, 0, 240);
    m_form = &form;
    const RECT body = form.Body();
    m_list = QListBox_Create(body.left, body.top, body.right - body.left, body.bottom - body.top,
                             form.Window());
    for (DataKind kind : {DATA_STYLE, DATA_RES}) {
        for (int item = QTree_GetChildItem(m_tree, Project_FolderOf(*project, kind)); item > 0;
             item = QTree_GetNextSiblingItem(m_tree, item)) {
            auto* record = static_cast<Data*>(QTree_GetItemData(m_tree, item));
            // Files are told apart by record pointer, not by name, so two files of the same name
            // in different folders are both offered.
            if (record && std::find(m_listed.begin(), m_listed.end(), record) == m_listed.end()) {
                const int row = QListBox_AddString(m_list, QTree_GetItemText(m_tree, item));
                QListBox_SetItemData(m_list, row, record);
            }
        }
    }
    QEle_SetFocus(m_list);
    QEle_RegisterEventEx(form.AddOkCancel(), QEVENT_BUTTON_CLICK, this, &CIncludePickerWnd::OnOk);
    return form.Run() == QMODAL_OK ? m_chosen : nullptr;
}

int CIncludePickerWnd::OnOk(HELE, HELE, int) {
    const int row = QListBox_GetSelectItem(m_list);
    // Pressing OK with no row selected closes the form too, and Choose then returns null just as
    // it does on cancel.
    m_chosen = row >= 0 ? static_cast<Data*>(QListBox_GetItemData(m_list, row)) : nullptr;
    m_form->Ok();
    return 1;
}
