/*
 * Turns a drag that starts on a parent element's empty area into the list of children it overlaps.
 * Begin stores the parent and the press point and takes the capture, Move shifts the opposite
 * corner, Paint draws the edges, and End collects the children and drops the parent. The corners
 * are kept in the parent's coordinates and converted to the main window's for painting, so the
 * parent has to stay set until the last repaint is asked for.
 */
#include "canvas/rubber_band.h"

#include "canvas/relation_view.h"
#include "canvas/sibling_walk.h"
#include "model/design_objects.h"

#include <algorithm>

namespace {

constexpr COLORREF kBandColour = RGB(88, 88, 88);
constexpr int kDash = 4;

// Right and bottom are exclusive, so a box ending at x 10 does not overlap a band starting at 10.
bool Overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A dashed line along one axis, from `from` to `to` inclusive.
void DashedLine(HDRAW draw, POINT from, POINT to) {
    const bool across = from.y == to.y;
    const int length = across ? to.x - from.x : to.y - from.y;
    // Dashes start every 2 * kDash pixels and the last is cut at `length`: 10 gives 0 to 3 and 8
    // to 10.
    for (int at = 0; at <= length; at += 2 * kDash) {
        const int end = std::min(at + kDash - 1, length);
        if (across) {
            QDraw_Line(draw, from.x + at, from.y, from.x + end, from.y, kBandColour);
        } else {
            QDraw_Line(draw, from.x, from.y + at, from.x, from.y + end, kBandColour);
        }
    }
}

// Only the band's edges are painted again: the elements inside it need not be.
void RedrawEdges(HWINDOW main, const RECT& r) {
    const RECT edges[] = {{r.left, r.top, r.right, r.top + 1},
                          {r.left, r.bottom - 1, r.right, r.bottom},
                          {r.left, r.top, r.left + 1, r.bottom},
                          {r.right - 1, r.top, r.right, r.bottom}};
    for (const RECT& edge : edges) {
        QWnd_RedrawRect(main, &edge);
    }
}

}  // namespace

void RubberBand::Begin(HELE parent, int parentItem, POINT pt) {
    m_parent = parent;
    m_parentItem = parentItem;
    m_from = m_to = pt;
    m_moved = false;
    QEle_SetCapture(parent);
}

// The pointer is kept inside the parent: the band marks nothing beyond it.
void RubberBand::Move(HWINDOW main, POINT pt) {
    RECT inner{};
    QEle_GetClientRect(m_parent, &inner);
    // In an empty parent inner.right - 1 lies below inner.left, and std::clamp needs its bounds in
    // order.
    pt.x = std::clamp(pt.x, inner.left, std::max(inner.left, inner.right - 1));
    pt.y = std::clamp(pt.y, inner.top, std::max(inner.top, inner.bottom - 1));
    if (pt.x == m_to.x && pt.y == m_to.y) {
        return;
    }
    // WindowRect() follows m_to, so the old edges are marked before m_to changes; otherwise they
    // would stay on the canvas.
    if (m_moved) {
        RedrawEdges(main, WindowRect());
    }
    m_to = pt;
    m_moved = true;
    RedrawEdges(main, WindowRect());
}

std::vector<CQObject*> RubberBand::End(HWINDOW main, const CRelationView& tree) {
    std::vector<CQObject*> touched;
    if (!m_parent) {
        return touched;
    }
    QEle_ReleaseCapture(m_parent);
    if (m_moved) {
        const RECT band = Rect();
        for (CQObject* object : Walk_ChildElements(tree, m_parentItem, m_parent)) {
            RECT box{};
            QEle_GetRect(object->element, &box);
            if (Overlap(box, band)) {
                touched.push_back(object);
            }
        }
        // Needs m_parent for the conversion, so it comes before the reset. m_moved is kept:
        // Dragged() still answers for this drag until the next Begin.
        RedrawEdges(main, WindowRect());
    }
    m_parent = nullptr;
    return touched;
}

// Only the parts of the edges inside `visible` (the canvas without its scroll bars).
void RubberBand::Paint(HDRAW draw, const RECT& visible) const {
    if (!m_parent || !m_moved) {
        return;
    }
    const RECT r = WindowRect();
    // An edge outside `visible` is left out, not moved to its border: a band from x 10 to 50 with
    // `visible` ending at 30 gets rows from 10 to 29 and no right column.
    const int left = std::max(r.left, visible.left);
    const int right = std::min(r.right, visible.right) - 1;
    const int top = std::max(r.top, visible.top);
    const int bottom = std::min(r.bottom, visible.bottom) - 1;
    auto rowShown = [&](int y) { return left <= right && y >= visible.top && y < visible.bottom; };
    auto columnShown = [&](int x) {
        return top <= bottom && x >= visible.left && x < visible.right;
    };
    if (rowShown(r.top)) {
        DashedLine(draw, {left, r.top}, {right, r.top});
    }
    if (rowShown(r.bottom - 1)) {
        DashedLine(draw, {left, r.bottom - 1}, {right, r.bottom - 1});
    }
    if (columnShown(r.left)) {
        DashedLine(draw, {r.left, top}, {r.left, bottom});
    }
    if (columnShown(r.right - 1)) {
        DashedLine(draw, {r.right - 1, top}, {r.right - 1, bottom});
    }
}

RECT RubberBand::Rect() const {
    // The + 1 takes in the pixel under the further corner: a press at (10, 20) and a pointer at
    // (4, 25) give {4, 20, 11, 26}.
    return {std::min(m_from.x, m_to.x), std::min(m_from.y, m_to.y), std::max(m_from.x, m_to.x) + 1,
            std::max(m_from.y, m_to.y) + 1};
}

RECT RubberBand::WindowRect() const {
    RECT r = Rect();
    QEle_RectToNCWnd(m_parent, &r);
    return r;
}
