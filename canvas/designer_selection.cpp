// The designer view's selection and its handles.

#include "canvas/designer_view.h"
#include "canvas/relation_view.h"
#include "canvas/selection_pages.h"
#include "model/coords.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr COLORREF kPrimaryHandle = RGB(39, 135, 194);
constexpr COLORREF kOtherHandle = RGB(88, 88, 88);
constexpr COLORREF kZoomLabelFill = RGB(255, 255, 225);

constexpr int kHandlePixels = 5;  // a handle's side on the screen

// The eight s x s handles of a w x h element, top-left first, clockwise.
std::array<RECT, 8> HandlesOf(int w, int h, int s) {
    const int cx = w / 2 - s / 2;
    const int cy = h / 2 - s / 2;
    return {{
        {0, 0, s, s},
        {cx, 0, cx + s, s},
        {w - s, 0, w, s},
        {w - s, cy, w, cy + s},
        {w - s, h - s, w, h},
        {cx, h - s, cx + s, h},
        {0, h - s, s, h},
        {0, cy, s, cy + s},
    }};
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool Overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Where an element's handles can lie: inside its box, but out of it where the
// element is narrower or lower than a handle; one pixel more for the rounding
// of a zoomed handle. Neighbours close by are not repainted with it.
RECT HandleArea(const RECT& box) {
    const int dx = std::max(0, kHandlePixels - Coord_Sub(box.right, box.left)) + 1;
    const int dy = std::max(0, kHandlePixels - Coord_Sub(box.bottom, box.top)) + 1;
    return {Coord_Sub(box.left, dx), Coord_Sub(box.top, dy), Coord_Add(box.right, dx),
            Coord_Add(box.bottom, dy)};
}

// The places and parents of the objects' elements, read in one pass.
struct Places {
    std::vector<RECT> boxes;
    std::vector<HELE> parents;
};

template <class Objects>
Places PlacesOf(const Objects& objects) {
    std::vector<HELE> elements;
    elements.reserve(objects.size());
    for (const CTObject* object : objects) {
        elements.push_back(object->Element());
    }
    Places places{std::vector<RECT>(elements.size()), std::vector<HELE>(elements.size())};
    QEle_GetRects(elements.data(), elements.size(), places.boxes.data(), places.parents.data());
    return places;
}

}  // namespace

void CDesignerView::SelectObject(CQObject* object) {
    if (SelectionPages* pages = m_host->Pages()) {
        pages->SelectElement(object);
        return;
    }
    if (!m_host->RelationView().IsLocked(object)) {
        SetSelectionOnly(object);
        m_host->ShowHint(Object_ShownKind(*object));
    }
}

void CDesignerView::SelectObjects(const std::vector<CQObject*>& objects) {
    if (SelectionPages* pages = m_host->Pages()) {
        pages->SelectElements(objects);
        return;
    }
    m_selection.assign(objects.begin(), objects.end());
    SelectionChanged();
    if (!objects.empty()) {
        m_host->ShowHint(Object_ShownKind(*objects.back()));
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
    // A forgotten object's element may be gone: its handles go with it.
    const auto at = std::find(m_handleObjects.begin(), m_handleObjects.end(), object);
    if (at != m_handleObjects.end()) {
        const auto index = at - m_handleObjects.begin();
        m_handleObjects.erase(at);
        for (auto& list : m_handles) {
            list.erase(list.begin() + index);
        }
    }
}

// Objects kept in place at the front keep their handles; those behind them,
// and the primaries old and new (their colour changes), are repainted.
void CDesignerView::SelectionChanged() {
    std::size_t kept = 0;
    while (kept < m_selection.size() && kept < m_handleObjects.size() &&
           m_selection[kept] == m_handleObjects[kept]) {
        ++kept;
    }
    if (kept > 0 && kept == m_handleObjects.size() && kept < m_selection.size()) {
        --kept;  // the old primary turns into a framed one
    } else if (kept > 0 && kept == m_selection.size() && kept < m_handleObjects.size()) {
        --kept;  // the new primary turns into a filled one
    }
    std::vector<const CTObject*> repaint(m_handleObjects.begin() + kept, m_handleObjects.end());
    m_handleObjects.resize(kept);
    for (auto& list : m_handles) {
        list.resize(kept);
    }
    for (std::size_t n = kept; n < m_selection.size(); ++n) {
        AppendHandles(m_selection[n]);
        repaint.push_back(m_selection[n]);
    }
    m_host->RelationView().ShowSelectedRows(m_selection);
    m_host->RelationView().ShowCurrentRow(m_selection.empty() ? nullptr : m_selection.back());
    DescribeSelection();
    RedrawHandleAreas(repaint);
}

void CDesignerView::RedrawSelection() {
    RedrawHandleAreas({m_selection.begin(), m_selection.end()});
}

// Only the handles are repainted, not the elements under them (the client
// area's handles are eight squares over all the elements in it). The handles
// of one parent's elements are shown in the window in one go, a pixel more
// around each for the rounding of a zoomed handle; what lies outside the
// canvas is not repainted with them.
void CDesignerView::RedrawHandleAreas(const std::vector<const CTObject*>& objects) {
    RECT canvas{};
    QEle_GetClientRect(m_hCanvas, &canvas);
    QEle_RectToNCWnd(m_hCanvas, &canvas);
    const int side = m_zoom.StoredLength(kHandlePixels);
    HELE parent = nullptr;
    std::vector<RECT> boxes, shown, handles, areas;
    // The boxes are shown first: the handles of those out of sight are skipped.
    auto collect = [&] {
        shown = boxes;
        QEle_RectsToNCWnd(parent, shown.data(), shown.size());
        for (std::size_t n = 0; n < boxes.size(); ++n) {
            if (!Overlap(HandleArea(shown[n]), canvas)) {
                continue;
            }
            const RECT& box = boxes[n];
            for (const RECT& h :
                 HandlesOf(Coord_Sub(box.right, box.left), Coord_Sub(box.bottom, box.top), side)) {
                handles.push_back({Coord_Add(box.left, h.left), Coord_Add(box.top, h.top),
                                   Coord_Add(box.left, h.right), Coord_Add(box.top, h.bottom)});
            }
        }
        QEle_RectsToNCWnd(parent, handles.data(), handles.size());
        for (const RECT& r : handles) {
            const RECT area{Coord_Sub(r.left, 1), Coord_Sub(r.top, 1), Coord_Add(r.right, 1),
                            Coord_Add(r.bottom, 1)};
            if (Overlap(area, canvas)) {
                areas.push_back({std::max(area.left, canvas.left), std::max(area.top, canvas.top),
                                 std::min(area.right, canvas.right),
                                 std::min(area.bottom, canvas.bottom)});
            }
        }
        boxes.clear();
        handles.clear();
    };
    // A pane group, with no element on the canvas, has no parent element either.
    const Places places = PlacesOf(objects);
    for (std::size_t n = 0; n < objects.size(); ++n) {
        if (HELE of = places.parents[n]) {
            if (of != parent) {
                collect();
                parent = of;
            }
            boxes.push_back(places.boxes[n]);
        }
    }
    collect();
    QWnd_RedrawRects(m_host->MainWindow(), areas.data(), areas.size());
}

void CDesignerView::RecomputeHandles() {
    m_handleObjects.clear();
    for (auto& list : m_handles) {
        list.clear();
    }
    for (CTObject* object : m_selection) {
        AppendHandles(object);
    }
    DescribeSelection();
}

// A screen reader on the canvas hears which element its keys act on now.
void CDesignerView::DescribeSelection() {
    std::wstring text;
    if (!m_selection.empty()) {
        text = m_host->RelationView().RowText(m_selection.back());
    }
    if (m_selection.size() > 1) {
        text += L"，已选择 " + std::to_wstring(m_selection.size()) + L" 个";
    }
    QEle_SetAccessibleDescription(m_hCanvas, text);
}

void CDesignerView::AppendHandles(const CTObject* object) {
    RECT rect{};
    QEle_GetClientRect(object->Element(), &rect);
    const std::array<RECT, 8> handles = HandlesOf(rect.right - rect.left, rect.bottom - rect.top,
                                                  m_zoom.StoredLength(kHandlePixels));
    for (std::size_t i = 0; i < handles.size(); ++i) {
        m_handles[i].push_back(handles[i]);
    }
    m_handleObjects.push_back(const_cast<CTObject*>(object));
}

void CDesignerView::PaintSelectionHandles(HDRAW draw) {
    if (QPane_GetState(m_hPane) != QPANE_STATE_DOCKED || !m_layout) {
        return;
    }
    RECT visible;
    QEle_GetClientRect(m_hCanvas, &visible);
    QEle_RectToNCWnd(m_hCanvas, &visible);
    visible.right -= 20;
    visible.bottom -= 20;
    PaintHandles(draw, visible);
    m_editing.Interaction().Band().Paint(draw, visible);
    m_editing.Interaction().PaintGuides(draw, visible);
    PaintZoom(draw, visible);
}

// The zoom in the canvas's bottom-left corner, while it is not 100 %.
void CDesignerView::PaintZoom(HDRAW draw, const RECT& visible) const {
    if (m_zoom.Percent() == CanvasZoom::kNormal) {
        return;
    }
    const RECT label{visible.left + 4, visible.bottom - 24, visible.left + 52, visible.bottom - 4};
    if (label.top < visible.top || label.right > visible.right) {
        return;
    }
    QDraw_FillSolidRect(draw, &label, kZoomLabelFill);
    QDraw_FrameRect(draw, &label, kOtherHandle);
    QDraw_TextOut(draw, label.left + 5, label.top + 2, std::to_wstring(m_zoom.Percent()) + L"%",
                  kOtherHandle);
}

void CDesignerView::PaintHandles(HDRAW draw, const RECT& visible) {
    if (m_handles[0].size() != m_selection.size()) {
        return;
    }
    RECT painted = visible;
    if (QDraw_GetClipBox(draw, &painted) && !Overlap(painted, visible)) {
        return;
    }
    // The selected elements share one parent: their boxes, then the handles
    // of those in the paint, in its coordinates, are shown in the window in one go.
    auto [boxes, parents] = PlacesOf(m_selection);
    HELE parent = parents.empty() ? nullptr : parents[0];
    std::vector<RECT> shown = boxes;
    QEle_RectsToNCWnd(parent, shown.data(), shown.size());
    std::vector<RECT> handles;
    std::size_t primary = SIZE_MAX;  // where the primary's handles begin, if painted
    for (std::size_t n = 0; n < m_selection.size(); ++n) {
        if (!Overlap(HandleArea(shown[n]), painted) || !QEle_IsEle(m_selection[n]->Element())) {
            continue;  // a pane group has nothing on the canvas to mark
        }
        if (n + 1 == m_selection.size()) {
            primary = handles.size();
        }
        const RECT& box = boxes[n];
        for (const std::vector<RECT>& list : m_handles) {
            const RECT& r = list[n];
            handles.push_back({Coord_Add(box.left, r.left), Coord_Add(box.top, r.top),
                               Coord_Add(box.left, r.right), Coord_Add(box.top, r.bottom)});
        }
    }
    QEle_RectsToNCWnd(parent, handles.data(), handles.size());
    // Drawn in two batches: the primary's filled, the others' framed.
    std::vector<RECT> filled, framed;
    for (std::size_t k = 0; k < handles.size(); ++k) {
        if (Inside(handles[k], visible)) {
            (k >= primary ? filled : framed).push_back(handles[k]);
        }
    }
    QDraw_FrameRects(draw, framed.data(), framed.size(), kOtherHandle);
    QDraw_FillSolidRects(draw, filled.data(), filled.size(), kPrimaryHandle);
}
