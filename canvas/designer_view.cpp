#include "canvas/designer_view.h"

void CDesignerView::Setup(HELE layoutPane) {
    m_hCanvas = QSView_Create(25, 25, 200, 200, layoutPane);
    QPane_SetView(layoutPane, m_hCanvas);
    QEle_EnableBorder(m_hCanvas, false);
}

// Layouts open on the canvas once the layout reader exists.
bool CDesignerView::OpenLayout(LayoutData*) { return false; }
bool CDesignerView::SaveLayout() { return false; }
void CDesignerView::CloseLayout() {}
void CDesignerView::OnKeyDown(int) {}
void CDesignerView::PaintSelectionHandles(HDRAW) {}
