#include "canvas/align_view.h"

namespace {

struct AlignButton {
    const wchar_t* tooltip;
    const wchar_t* icon;
};

constexpr AlignButton kAlignButtons[CAlignView::kButtonCount] = {
    {L"左对齐", L"image_ui/left.jpg"},
    {L"上对齐", L"image_ui/top.png"},
    {L"右对齐", L"image_ui/right.png"},
    {L"底对齐", L"image_ui/bottom.png"},
    {L"使高度相同", L"image_ui/EqualLengthAlign.png"},
    {L"使宽度相同", L"image_ui/EqualWidthAlign.png"},
    {L"使大小相同", L"image_ui/EqualSizeAlign.png"},
    {L"垂直均匀排列", L"image_ui/VerticalArrangementAlign.png"},
    {L"水平均匀排列", L"image_ui/LevelArrangementAlign.png"},
    {L"父窗口内垂直居中", L"image_ui/VerticalCenterAlign.png"},
    {L"父窗口内水平居中", L"image_ui/LevelCenterAlign.png"},
};

}  // namespace

void CAlignView::Setup(HELE layoutPane) {
    m_hToolBar = QToolBar_Create(4, 28, 340, 28, layoutPane);
    QPane_SetToolBar(layoutPane, m_hToolBar);
    for (int i = 0; i < kButtonCount; ++i) {
        HELE button = QBtn_Create(2 + 22 * i, 2, 22, 25, L"", m_hToolBar);
        QEle_EnableToolTips(button, true);
        QEle_SetToolTips(button, kAlignButtons[i].tooltip);
        QBtn_SetIcon(button, QImage_LoadFile(kAlignButtons[i].icon));
        m_buttons[i] = button;
    }
}
