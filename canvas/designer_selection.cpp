// The designer view's selection and its handles.

#include "canvas/designer_view.h"
#include "canvas/relation_view.h"
#include "canvas/selection_pages.h"

#include <algorithm>

namespace {

constexpr COLORREF kPrimaryHandle = RGB(39, 135, 194);
constexpr COLORREF kOtherHandle = RGB(88, 88, 88);

// The eight 5 x 5 handles of a w x h element, top-left first, clockwise.
std::array<RECT, 8> HandlesOf(int w, int h) {
    return {{
        {0, 0, 5, 5},
        {w / 2 - 2, 0, w / 2 + 3, 5},
        {w - 5, 0, w, 5},
        {w - 5, h / 2 - 2, w, h / 2 + 3},
        {w - 5, h - 5, w, h},
        {w / 2 - 2, h - 5, w / 2 + 3, h},
        {0, h - 5, 5, h},
        {0, h / 2 - 2, 5, h / 2 + 3},
    }};
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

}  // namespace

void CDesignerView::SelectObject(CQObject* object) {
    if (SelectionPages* pages = m_host->Pages()) {
        pages->SelectElement(object);
        return;
    }
    if (!m_host->RelationView().IsLocked(object)) {
        SetSelectionOnly(object);
        m_host->ShowHint(object->kind);
    }
}

void CDesignerView::SelectNCClient() {
    CQWindow* window = Window();
    if (!window) {
        return;
    }
    if (SelectionPages* pages = m_host->Pages()) {
        pages->SelectWindowPart(&window->ncClient);
    } else {
        SetSelectionOnly(&window->ncClient);
    }
    m_host->ShowHint(KIND_NCCLIENT);
}

void CDesignerView::SelectClientRoot() {
    if (CQPage* page = Page()) {
        SelectObject(page);
        return;
    }
    CQWindow* window = Window();
    if (!window) {
        return;
    }
    if (SelectionPages* pages = m_host->Pages()) {
        pages->SelectWindowPart(&window->clientPart);
    } else {
        SetSelectionOnly(&window->clientPart);
    }
    m_host->ShowHint(KIND_CLIENT);
}

void CDesignerView::SetSelectionOnly(CTObject* object) {
    m_selection.assign(1, object);
    SelectionChanged();
}

void CDesignerView::Deselect(CTObject* object) {
    std::erase(m_selection, object);
}

void CDesignerView::SelectionChanged() {
    RecomputeHandles();
    QWnd_RedrawWnd(m_host->MainWindow());
}

void CDesignerView::RecomputeHandles() {
    for (auto& list : m_handles) {
        list.clear();
    }
    for (const CTObject* object : m_selection) {
        RECT rect;
        QEle_GetClientRect(object->Element(), &rect);
        const std::array<RECT, 8> handles =
            HandlesOf(rect.right - rect.left, rect.bottom - rect.top);
        for (std::size_t i = 0; i < handles.size(); ++i) {
            m_handles[i].push_back(handles[i]);
        }
    }
}

void CDesignerView::PaintSelectionHandles(HDRAW draw) {
    if (QPane_GetState(m_hPane) != QPANE_STATE_DOCKED || !m_layout ||
        m_handles[0].size() != m_selection.size()) {
        return;
    }
    RECT visible;
    QEle_GetClientRect(m_hCanvas, &visible);
    QEle_RectToNCWnd(m_hCanvas, &visible);
    visible.right -= 20;
    visible.bottom -= 20;
    for (std::size_t n = 0; n < m_selection.size(); ++n) {
        HELE element = m_selection[n]->Element();
        const bool primary = n + 1 == m_selection.size();
        for (const auto& list : m_handles) {
            RECT rect = list[n];
            QEle_RectToNCWnd(element, &rect);
            if (!Inside(rect, visible)) {
                continue;
            }
            if (primary) {
                QDraw_FillSolidRect(draw, &rect, kPrimaryHandle);
            } else {
                QDraw_FrameRect(draw, &rect, kOtherHandle);
            }
        }
    }
}
