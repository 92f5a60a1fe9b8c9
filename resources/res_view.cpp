#include "resources/res_view.h"

namespace {

HELE MakeToolButton(int x, const wchar_t* text, HELE toolBar) {
    HELE button = QBtn_Create(x, 4, 40, 20, text, toolBar);
    QEle_EnableToolTips(button, true);
    QEle_SetToolTips(button, text);
    return button;
}

}  // namespace

void CResView::Setup(HELE resourcesPane) {
    m_hScrollView = QSView_Create(10, 20, 100, 100, resourcesPane);
    QEle_EnableBorder(m_hScrollView, false);
    QSView_SetSize(m_hScrollView, 510, 390);
    QPane_SetView(resourcesPane, m_hScrollView);
    HELE content = QSView_GetView(m_hScrollView);
    QStatic_Create(10, 10, 100, 15, L"资源列表:", content);
    m_hTree = QTree_Create(10, 32, 220, 300, content);

    m_hToolBar = QToolBar_Create(0, 0, 1000, 28, resourcesPane);
    m_hAdd = MakeToolButton(4, L"添加", m_hToolBar);
    m_hDelete = MakeToolButton(54, L"删除", m_hToolBar);
    m_hEdit = MakeToolButton(104, L"修改", m_hToolBar);
    QPane_SetToolBar(resourcesPane, m_hToolBar);
}

// Files open here once the file format reader exists.
bool CResView::Open(ResData*) {
    return false;
}
bool CResView::Save(FileError*) {
    return false;
}
void CResView::Close() {}
