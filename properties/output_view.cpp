#include "properties/output_view.h"

#include "model/element_kinds.h"

void COutPutView::Setup(HELE hintPane) {
    RECT rect;
    QEle_GetRect(hintPane, &rect);
    m_hEdit = QEdit_Create(4, 24, rect.right, 40, hintPane);
    // The pane's title bar is drawn by the dock, so the hint fills the pane
    // below it instead of sitting under a caption of its own.
    QPane_SetView(hintPane, m_hEdit);
    QEle_EnableFocus(m_hEdit, false);
    QEle_EnableBorder(m_hEdit, false);
    // Only the designer writes here.
    QEdit_SetReadOnly(m_hEdit, true);
}

// The same hint again (selecting one button after another) repaints nothing.
void COutPutView::ShowHint(int kindCode) {
    const std::wstring hint = Kind_HintText(kindCode);
    if (QEdit_GetText(m_hEdit) != hint) {
        QEdit_SetText(m_hEdit, hint);
        QEle_RedrawEle(m_hEdit);
    }
}
