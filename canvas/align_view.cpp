/*
 * Fills a tool bar with alignment buttons and applies the clicked one to the designer's selection.
 * A click becomes an index shared by m_buttons and kAlignButtons, which yields the operation.
 * Apply then collects the objects' stored rectangles, has Align_Apply work out new ones, writes
 * them back and brings the shown elements, handles and position page up to date, all within one
 * PlaceEdit.
 */
#include "canvas/align_view.h"

#include "canvas/alignment.h"
#include "canvas/designer_view.h"
#include "canvas/layout_commands.h"
#include "canvas/selection_pages.h"
#include "model/coords.h"

#include <algorithm>

namespace {

struct AlignButton {
    const wchar_t* tooltip;
    const wchar_t* icon;
    AlignOp op;
};

// Row i belongs to m_buttons[i], so reordering rows reorders the buttons. A row too few would
// still compile and leave null strings and a zero operation at the end.
constexpr AlignButton kAlignButtons[CAlignView::kButtonCount] = {
    {L"左对齐", L"image_ui/left.jpg", AlignOp::Left},
    {L"上对齐", L"image_ui/top.png", AlignOp::Top},
    {L"右对齐", L"image_ui/right.png", AlignOp::Right},
    {L"底对齐", L"image_ui/bottom.png", AlignOp::Bottom},
    {L"使高度相同", L"image_ui/EqualLengthAlign.png", AlignOp::SameHeight},
    {L"使宽度相同", L"image_ui/EqualWidthAlign.png", AlignOp::SameWidth},
    {L"使大小相同", L"image_ui/EqualSizeAlign.png", AlignOp::SameSize},
    {L"垂直均匀排列", L"image_ui/VerticalArrangementAlign.png", AlignOp::DistributeVertically},
    {L"水平均匀排列", L"image_ui/LevelArrangementAlign.png", AlignOp::DistributeHorizontally},
    {L"父窗口内垂直居中", L"image_ui/VerticalCenterAlign.png", AlignOp::CentreVertically},
    {L"父窗口内水平居中", L"image_ui/LevelCenterAlign.png", AlignOp::CentreHorizontally},
};

}  // namespace

// Buttons stand 22 apart from x = 2, edge to edge: button 3 starts at 68, button 10 at 222.
void CAlignView::Setup(HELE layoutPane) {
    m_hToolBar = QToolBar_Create(4, 28, 340, 28, layoutPane);
    QPane_SetToolBar(layoutPane, m_hToolBar);
    for (int i = 0; i < kButtonCount; ++i) {
        HELE button = QBtn_Create(2 + 22 * i, 2, 22, 25, L"", m_hToolBar);
        QEle_EnableToolTips(button, true);
        QEle_SetToolTips(button, kAlignButtons[i].tooltip);
        QBtn_SetIcon(button, QImage_LoadFile(kAlignButtons[i].icon));
        QEle_RegisterEventEx(button, QEVENT_BUTTON_CLICK, this, &CAlignView::OnButtonClick);
        m_buttons[i] = button;
    }
}

int CAlignView::OnButtonClick(HELE ele, HELE, int) {
    const auto at = std::find(m_buttons.begin(), m_buttons.end(), ele);
    if (at != m_buttons.end()) {
        Apply(static_cast<int>(at - m_buttons.begin()));
    }
    return 1;
}

void CAlignView::Apply(int i) {
    if (!m_designer || i < 0 || i >= kButtonCount) {
        return;
    }
    // Window parts and pane groups have no place among their siblings, and
    // the page root's place on the canvas is the view's.
    std::vector<CQObject*> objects;
    // The cast is not checked at run time, so this condition must let through only entries that
    // really are CQObject.
    for (CTObject* entry : m_designer->Selection()) {
        if (entry->kind != KIND_NCCLIENT && entry->kind != KIND_CLIENT && entry->Element() &&
            !m_designer->IsPageRoot(entry)) {
            objects.push_back(static_cast<CQObject*>(entry));
        }
    }
    if (objects.empty()) {
        return;
    }
    // The stored places, not the live elements' (a widget's size is bounded).
    std::vector<RECT> rects;
    // rects[k], and later placed[k], belong to objects[k]; the order must not change in between.
    for (const CQObject* object : objects) {
        rects.push_back(Coord_Rect(object->left, object->top, object->width, object->height));
    }
    // The parent of the first object stands for the whole selection. Its inner area, starting at
    // 0,0, is what centring works in; without a parent element Align_Apply gets null.
    HELE parentEle = QEle_GetParentEle(objects.front()->element);
    const SIZE room = m_designer->InnerSize(parentEle);
    const RECT parent{0, 0, room.cx, room.cy};
    const AlignOp op = kAlignButtons[i].op;
    // Opened before any field changes and finished after the last relayout, so the edit spans the
    // whole change; the button's tooltip is passed as its text.
    PlaceEdit edit(m_designer->History(), objects);
    m_designer->RedrawSelection();
    const std::vector<RECT> placed = Align_Apply(op, rects, parentEle ? &parent : nullptr);
    // A resizing operation stores only width and height, any other only left and top. A result
    // from left 10 to right 50 thus sets width 40 and leaves the stored left alone.
    for (std::size_t k = 0; k < objects.size(); ++k) {
        const RECT& r = placed[k];
        CQObject& object = *objects[k];
        if (Align_Resizes(op)) {
            object.width = Coord_Sub(r.right, r.left);
            object.height = Coord_Sub(r.bottom, r.top);
        } else {
            object.left = r.left;
            object.top = r.top;
        }
    }
    m_designer->ShowPlaces(objects);
    // A move keeps each handle's place on its element; a window bar moved
    // out of its place is laid out across the top again.
    CQWindow* window = m_designer->Window();
    const bool barMoved = window && std::any_of(objects.begin(), objects.end(), [&](auto* o) {
                              return o->element == window->menuBar || o->element == window->toolBar;
                          });
    // With a window, a resize or a moved bar lays the whole window out again; without one, a
    // resize only recomputes the handles. Any other move needs neither.
    if (barMoved || (window && Align_Resizes(op))) {
        m_designer->RelayoutWindow();
    } else if (Align_Resizes(op)) {
        m_designer->RecomputeHandles();
    }
    edit.Finish(kAlignButtons[i].tooltip);
    if (SelectionPages* pages = m_designer->Host().Pages()) {
        pages->ShowPositionItems();
    }
    // Second redraw, now that places and handles are final; the first ran while the old places
    // still held.
    m_designer->RedrawSelection();
}
