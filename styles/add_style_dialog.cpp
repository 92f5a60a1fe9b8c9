// "添加样式": a new style of the chosen element kind and style kind.

#include "styles/style_view.h"

#include "project/data_registry.h"
#include "styles/dialog_buttons.h"
#include "xmldoc/text.h"

// Asks for an element kind, a style kind and a name in a modal window and turns the answers into a
// new style entry. OnAddStyle builds the window, keeps its controls in members and waits in
// QModalWnd_DoModal; OnAddStyleOk runs during that wait, reads the controls through the members,
// hands the entry to AddEntry and ends the window. A null m_hAddDialog means that no answer is
// awaited, so it is cleared on success and again after the wait.
int CStyleView::OnAddStyle(HELE button, HELE, int) {
    if (!Data_GetOpenStyle()) {
        return 1;
    }
    m_hAddDialog = QModalWnd_CreateWindow(300, 200, L"添加样式", QEle_GetHWindow(button));
    QStatic_Create(10, 22, 30, 20, L"标签:", m_hAddDialog);
    m_hElementBox = QComboBox_Create(40, 20, 150, 20, m_hAddDialog);
    QComboBox_EnableEdit(m_hElementBox, false);
    for (const StyleElementKind& kind : StyleFormat_Kinds()) {
        QComboBox_AddString(m_hElementBox, Text_FromUtf8(kind.name));
    }
    QStatic_Create(10, 52, 30, 20, L"类型:", m_hAddDialog);
    m_hKindBox = QComboBox_Create(40, 50, 150, 20, m_hAddDialog);
    QComboBox_EnableEdit(m_hKindBox, false);
    for (int kind = STYLE_KIND_ALL; kind <= STYLE_KIND_ID; ++kind) {
        QComboBox_AddString(m_hKindBox, StyleKind_Label(kind));
    }
    QStatic_Create(10, 82, 30, 20, L"名称:", m_hAddDialog);
    m_hNameEdit = QEdit_Create(40, 80, 220, 20, m_hAddDialog);
    QStatic_Create(10, 110, 250, 20, L"提示:窗口对于[指定]类型无效,因为窗口没有ID.", m_hAddDialog);
    m_hAddOk = QBtn_Create(85, 130, 60, 22, L"确定", m_hAddDialog);
    QBtn_SetDefault(m_hAddOk, true);  // Enter after typing the name adds it
    QEle_RegisterEventEx(m_hAddOk, QEVENT_BUTTON_CLICK, this, &CStyleView::OnAddStyleOk);
    CancelOnClick(QBtn_Create(155, 130, 60, 22, L"取消", m_hAddDialog), m_hAddDialog);
    QModalWnd_DoModal(m_hAddDialog);
    m_hAddDialog = nullptr;
    m_hElementBox = m_hKindBox = m_hNameEdit = m_hAddOk = nullptr;
    return 1;
}

int CStyleView::OnAddStyleOk(HELE, HELE, int) {
    if (!m_hAddDialog) {
        return 1;  // already confirmed (Enter in the name, then a click)
    }
    const std::wstring element = QComboBox_GetText(m_hElementBox);
    const std::wstring kindLabel = QComboBox_GetText(m_hKindBox);
    const std::wstring name = QEdit_GetText(m_hNameEdit);
    if (element.empty() || kindLabel.empty() || name.empty()) {
        QMessageBox(m_hAddDialog, L"请完善信息", L"Quillo界面库-提示框");
        return 1;
    }
    // The boxes give back text only, so both choices are found again by the texts they were filled
    // with; a style kind that ends at 4, one past STYLE_KIND_ID, means that no label matched.
    const StyleElementKind* kind = StyleFormat_KindByName(Text_ToUtf8(element));
    int styleKind = STYLE_KIND_ALL;
    while (styleKind <= STYLE_KIND_ID && kindLabel != StyleKind_Label(styleKind)) {
        ++styleKind;
    }
    if (!kind || styleKind > STYLE_KIND_ID) {
        return 1;
    }
    // The code comes from the kind table itself, so StyleEntry_Create finds the kind and does
    // return an entry here.
    AddEntry(StyleEntry_Create(static_cast<StyleKind>(styleKind), kind->code, name));
    QModalWnd_DoOk(m_hAddDialog);
    m_hAddDialog = nullptr;
    return 1;
}
