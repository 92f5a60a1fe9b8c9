/*
 * Fills a list box with one row per entry of Kind_ToolboxRows() and passes the kind code of a
 * picked row to one callback. Rows store no code themselves, so a row's index must stay its index
 * in that list.
 */
#include "canvas/toolbox_view.h"

#include "model/element_kinds.h"

void CToolBoxView::Setup(HELE toolboxPane, std::function<void(int kind)> onKindChosen) {
    m_onKindChosen = std::move(onKindChosen);
    m_hImageList = QImageList_Create(16, 16);
    QImageList_AddImage(m_hImageList, QImage_LoadFile(L"image_ui/ele_icon.ico"));
    m_hListBox = QListBox_Create(10, 10, 200, 200, toolboxPane);
    QPane_SetView(toolboxPane, m_hListBox);
    QEle_EnableBorder(m_hListBox, false);
    QListBox_SetImageList(m_hListBox, m_hImageList);
    for (const ElementKind* kind : Kind_ToolboxRows()) {
        QListBox_AddString(m_hListBox, kind->hint, 0);
    }
    // Comes before the registration below, so this first selection cannot reach the callback.
    QListBox_SetSelectItem(m_hListBox, 0);
    QEle_RegisterEventEx(m_hListBox, QEVENT_LISTBOX_SELECT, this, &CToolBoxView::OnRowSelected);
}

void CToolBoxView::Disarm() {
    QListBox_SetSelectItem(m_hListBox, 0);
    QEle_RedrawEle(m_hListBox);
}

int CToolBoxView::OnRowSelected(HELE, HELE, int row) {
    const auto& rows = Kind_ToolboxRows();
    if (row >= 0 && row < static_cast<int>(rows.size()) && m_onKindChosen) {
        m_onKindChosen(rows[row]->code);
    }
    return 0;
}
