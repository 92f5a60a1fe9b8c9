#include "properties/property_view.h"

void CPropertyView::Setup(HELE propertiesPane) {
    m_hGrid = QPGrid_Create(10, 10, 200, 200, propertiesPane);
    QPane_SetView(propertiesPane, m_hGrid);
    QEle_EnableBorder(m_hGrid, false);
}
