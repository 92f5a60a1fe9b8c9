#include "properties/style_page_view.h"

void CHeleProView::Setup(HELE stylePropertiesPane) {
    m_hGrid = QPGrid_Create(10, 10, 200, 200, stylePropertiesPane);
    QPane_SetView(stylePropertiesPane, m_hGrid);
    QEle_EnableBorder(m_hGrid, false);
}

void CHeleProView::ShowStylePage(CQObject*) {
    QPGrid_DeleteAll(m_hGrid);
}
