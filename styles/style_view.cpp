#include "styles/style_view.h"

void CStyleView::Setup(HELE stylesPane) {
    m_hScrollView = QSView_Create(0, 0, 100, 100, stylesPane);
    QEle_EnableBorder(m_hScrollView, false);
    QSView_SetSize(m_hScrollView, 630, 390);
    HELE content = QSView_GetView(m_hScrollView);
    QStatic_Create(10, 15, 100, 15, L"样式列表:", content);
    m_hTree = QTree_Create(10, 32, 320, 350, content);
    QStatic_Create(350, 15, 100, 15, L"属性:", content);
    m_hGrid = QPGrid_Create(350, 32, 250, 350, content);
    m_hDeleteStyle = QBtn_Create(105, 8, 60, 22, L"删除", content);
    m_hAddStyle = QBtn_Create(170, 8, 60, 22, L"添加", content);
    m_hDeleteProperty = QBtn_Create(475, 8, 60, 22, L"删除", content);
    m_hAddProperty = QBtn_Create(540, 8, 60, 22, L"添加", content);
    QPane_SetView(stylesPane, m_hScrollView);
}

// Files open here once the file format reader exists.
bool CStyleView::Open(StyleData*) {
    return false;
}
bool CStyleView::Save(FileError*) {
    return false;
}
void CStyleView::Close() {}
