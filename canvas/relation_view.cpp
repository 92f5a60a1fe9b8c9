#include "canvas/relation_view.h"

void CRelationView::Setup(HELE relationPane) {
    m_hTree = QTree_Create(10, 10, 100, 100, relationPane);
    QPane_SetView(relationPane, m_hTree);
    QEle_EnableBorder(m_hTree, false);
}
