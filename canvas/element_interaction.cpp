/*
 * Turns mouse messages on the designed window and its elements into selecting, placing, dragging,
 * sizing and rubber-band selection. A press chooses what follows: it places the armed tool, starts
 * a band, or sets the designer's drag mode and lets BeginDrag record the press point and starting
 * places. Moves then work from those recorded starts, pass through the snapping step, and write
 * the new place into the design object while the button is still down. The release closes the
 * history edit, which was opened before the first change, and resets the drag state. The window
 * frame follows the same path with its own state: resizeMode on the window, a start size and a
 * separate edit.
 */
#include "canvas/element_interaction.h"

#include "canvas/designer_view.h"
#include "canvas/keyboard_commands.h"
#include "canvas/placement.h"
#include "canvas/relation_view.h"
#include "canvas/selection_pages.h"
#include "canvas/structure_edits.h"
#include "model/coords.h"

#include <algorithm>

namespace {

constexpr int kMenuSettings = 340;
constexpr int kFrameOrigin = 10;  // the designed window's place on the canvas
// The limit is on the edge's canvas coordinate, not on the size. With the frame at 10, a width of
// 90 puts the edge at 100 and is refused; 91 is the smallest accepted.
constexpr int kMinimumFrameEdge = 100;
constexpr int kSnapPixels = 4;  // the snapping reach on the screen
constexpr COLORREF kGuideColour = RGB(230, 30, 140);

// The line of a guide, in its parent's coordinates.
RECT GuideRect(const SnapGuide& guide) {
    // For a vertical guide `at` is the x and from..to run along y; for a horizontal one the roles
    // swap. The rectangle has no thickness, so RedrawGuides widens it by one before repainting.
    const SnapLine& l = guide.line;
    return guide.vertical ? RECT{l.at, l.from, l.at, l.to} : RECT{l.from, l.at, l.to, l.at};
}

// Which edges a handle drags, and its cursor.
struct Handle {
    // True means that edge follows the pointer while the opposite one stays put. A corner handle
    // sets two of them.
    bool left, top, right, bottom;
    int cursor;
};
// Indexed by drag mode: 0 moves the whole element, 1 to 8 run clockwise from the top left corner.
// Mode 5, for example, drags right and bottom. The order must match the handle lists HitHandle
// searches, since its result is used as the index here.
constexpr Handle kHandles[9] = {
    {false, false, false, false, QCURSOR_SIZE_ALL}, {true, true, false, false, QCURSOR_SIZE_NWSE},
    {false, true, false, false, QCURSOR_SIZE_NS},   {false, true, true, false, QCURSOR_SIZE_NESW},
    {false, false, true, false, QCURSOR_SIZE_WE},   {false, false, true, true, QCURSOR_SIZE_NWSE},
    {false, false, false, true, QCURSOR_SIZE_NS},   {true, false, false, true, QCURSOR_SIZE_NESW},
    {true, false, false, false, QCURSOR_SIZE_WE},
};

// Handles 4, 5 and 6 drag only the right and bottom edges, so the top left corner stays where it
// is. Handles 3 and 7 also touch the top or left edge and are left out.
bool IsFrameHandle(int handle) {
    return handle >= 4 && handle <= 6;
}

// Only the high bit counts: it says the key is down at this moment.
bool KeyHeld(int vk) {
    return (QL_GetAsyncKeyState(vk) & 0x8000) != 0;
}

// The press handlers back out with 0 when this is true, so a container does not act on a press
// that belongs to something inside it.
bool OnChild(HELE element, const POINT& pt) {
    return QEle_HitChildEle(element, &pt) != nullptr;
}

// The element's box in main-window pixels with room for its handles.
RECT WindowArea(HELE element) {
    // The room is added after the conversion to window coordinates, so it stays 6 pixels at any
    // zoom. A box of 100, 50, 180, 80 in the window becomes 94, 44, 186, 86.
    constexpr int kHandleRoom = 6;
    RECT box{};
    QEle_GetRect(element, &box);
    QEle_RectToNCWnd(QEle_GetParentEle(element), &box);
    return {box.left - kHandleRoom, box.top - kHandleRoom, box.right + kHandleRoom,
            box.bottom + kHandleRoom};
}

// A point of the element in its parent's coordinates, which stay put while
// the element moves; unscaled at any zoom.
POINT InParent(HELE element, POINT pt) {
    // Suppose an element at 40 is pressed at its own x of 5, giving 45. When pointer and element
    // have both moved by 10, the element's own x is 5 again, but 50 + 5 gives 55 and the way is
    // still 10. Using the element's own point would read 0 and throw the element back to its
    // start.
    RECT place{};
    QEle_GetRect(element, &place);
    return {Coord_Add(place.left, pt.x), Coord_Add(place.top, pt.y)};
}

}  // namespace

// The handler keeps the bare object pointer, so the object must stay alive as long as the element
// can still deliver messages.
void CElementInteraction::RegisterElement(HELE element, CQObject* object) {
    // One handler for the five messages: a layout has thousands of elements.
    QEle_RegisterMouseMessages(element,
                               {QELE_MSG_LBUTTON_DOWN, QELE_MSG_MOUSEMOVE, QELE_MSG_LBUTTON_UP,
                                QELE_MSG_RBUTTON_DOWN, QELE_MSG_RBUTTON_UP},
                               [this, object](HELE, int message, unsigned flags, const POINT& pt) {
                                   switch (message) {
                                       case QELE_MSG_LBUTTON_DOWN:
                                           return OnLButtonDown(object, pt);
                                       case QELE_MSG_MOUSEMOVE:
                                           return OnMouseMove(object, pt);
                                       case QELE_MSG_LBUTTON_UP:
                                           return OnLButtonUp(object, flags, pt);
                                       case QELE_MSG_RBUTTON_UP:
                                           return OnRButtonUp(object, pt);
                                       default:
                                           return 1;  // the right press waits for its release
                                   }
                               });
    QEle_RegisterEvent(element, QEVENT_MENU_SELECT, [](HELE, HELE, int) { return 1; });
}

// The frame gets its own press, move and release handlers for resizing. On the client area only
// the press makes decisions; move and release serve a band begun there and answer 0 otherwise. The
// handlers keep the window's address, so the window must not move or go away while its elements
// live.
void CElementInteraction::RegisterWindowParts(CQWindow& window) {
    CQWindow* w = &window;
    HELE frame = window.ncClient.element;
    QEle_RegisterMouse(frame, QELE_MSG_LBUTTON_DOWN, [this, w](HELE, unsigned, const POINT& pt) {
        return OnFrameLButtonDown(w, pt);
    });
    QEle_RegisterMouse(frame, QELE_MSG_MOUSEMOVE, [this, w](HELE, unsigned, const POINT& pt) {
        return OnFrameMouseMove(w, pt);
    });
    QEle_RegisterMouse(frame, QELE_MSG_LBUTTON_UP, [this, w](HELE, unsigned, const POINT& pt) {
        return OnFrameLButtonUp(w, pt);
    });
    HELE client = window.clientPart.element;
    QEle_RegisterMouse(client, QELE_MSG_LBUTTON_DOWN, [this, w](HELE, unsigned, const POINT& pt) {
        return OnClientLButtonDown(w, pt);
    });
    QEle_RegisterMouse(client, QELE_MSG_MOUSEMOVE, [this](HELE ele, unsigned, const POINT& pt) {
        if (!m_band.Tracks(ele)) {
            return 0;
        }
        m_band.Move(m_designer.Host().MainWindow(), pt);
        return 1;
    });
    QEle_RegisterMouse(client, QELE_MSG_LBUTTON_UP, [this](HELE ele, unsigned flags, const POINT&) {
        if (!m_band.Tracks(ele)) {
            return 0;
        }
        EndBand(flags);
        return 1;
    });
}

// Returns 1 to 8 for the handle under the point, 0 for none. Only the front rectangle of each list
// is tested, so with several objects selected just the first one's handles can be gripped. The
// right and bottom bounds are exclusive, and where handles overlap the lower number wins.
int CElementInteraction::HitHandle(const POINT& pt) const {
    const auto& handles = m_designer.HandleRects();
    for (int h = 1; h <= 8; ++h) {
        if (handles[h - 1].empty()) {
            continue;
        }
        const RECT& r = handles[h - 1].front();
        if (pt.x >= r.left && pt.x < r.right && pt.y >= r.top && pt.y < r.bottom) {
            return h;
        }
    }
    return 0;
}

void CElementInteraction::PlaceArmedKind(int treeParent, const POINT& pt, int client) {
    // The edit is opened before anything is placed and finished only when an object was made. The
    // toolbox is disarmed either way, so one press uses up the armed tool even if nothing was
    // placed.
    StructureEdit edit(m_designer.History());
    if (CQObject* placed =
            m_placement.Place(m_designer.Host().ToolKind(), treeParent, pt, client)) {
        edit.FinishMade({placed}, std::wstring(L"放置 ") + Kind_Find(placed->kind)->xmlName);
    }
    m_designer.Host().DisarmToolbox();
    QWnd_RedrawWnd(m_designer.Host().MainWindow());
}

// ---------------------------------------------------------------------------
// Elements

int CElementInteraction::OnLButtonDown(CQObject* object, const POINT& pt) {
    // The first entry of the selection is the primary object, and the press is judged against it.
    // With a tool armed, the press places something. On the only selected object it starts sizing,
    // moving or a band. On another object it selects, and on one of several it may drag the group.
    CanvasHost& host = m_designer.Host();
    std::vector<CTObject*>& selection = m_designer.Selection();
    const bool first = !selection.empty() && selection.front() == object;
    if (host.ToolKind() != KIND_POINTER) {
        // Placing needs the container to be the primary selection already; a press on any other
        // element, or on a label, is answered with 0 and the tool stays armed.
        if (object->label || !first) {
            return 0;
        }
        if (object->kind == KIND_PROPERTYPAGE) {
            QMessageBox(host.MainWindow(), L"你需要把它放在属性页上", L"Quillo界面库-提示框");
        } else {
            PlaceArmedKind(object->treeItem, pt, object->client);
        }
        return 1;
    }
    HELE element = object->element;
    if (selection.size() == 1 && first) {
        // An element whose parent is a property page control is neither moved nor sized by the
        // mouse.
        if (QL_GetObjectType(QEle_GetParentEle(element)) == QOBJ_PROPERTYPAGE) {
            return 0;
        }
        m_designer.m_pressPoint = pt;
        // Handles are tested before children, so a handle lying over a child still sizes the
        // selected element.
        const int handle = HitHandle(pt);
        // The page root keeps its place on the canvas: only its right and
        // bottom edges can be dragged.
        if (handle && (!m_designer.IsPageRoot(object) || IsFrameHandle(handle))) {
            QL_SetCursor(kHandles[handle].cursor);
            m_designer.m_dragMode = handle;
        } else if (OnChild(element, pt)) {
            return 0;
        } else if (m_designer.IsPageRoot(object)) {
            // It cannot be moved: a drag from its empty area draws a band, as
            // on a window's client area.
            if (!KeyHeld(QVK_MENU)) {
                BeginBand(element, object->treeItem, pt, selection);
            }
            return 1;
        } else {
            m_designer.m_dragMode = 0;
        }
        BeginDrag(element, pt);
        QEle_SetCapture(element);
        return 1;
    }
    if (OnChild(element, pt)) {
        return 0;
    }
    // Copied before the selection changes below, because a band ended with Shift adds these
    // earlier objects back.
    std::vector<CTObject*> before = selection;
    SelectionPages* pages = host.Pages();
    // Without property pages SelectObject does the choosing here. With them, a true result from
    // SelectElement ends the press as a plain selection, and a false one falls through to the
    // group drag below.
    if (!pages || pages->SelectElement(object)) {
        if (!pages) {
            m_designer.SelectObject(object);
        }
        // A container chosen by this press: a drag from its empty area draws a band.
        if (!KeyHeld(QVK_MENU) && object->kind != KIND_PROPERTYPAGE &&
            host.RelationView().FirstChild(object->treeItem) > 0) {
            BeginBand(element, object->treeItem, pt, std::move(before));
        }
        return 1;
    }
    // Already one of several: it is now the primary and the press may drag them all.
    m_designer.m_dragMode = 0;
    m_designer.m_pressPoint = pt;
    BeginDrag(element, pt);
    if (const int handle = HitHandle(pt)) {
        QL_SetCursor(kHandles[handle].cursor);
        m_designer.m_dragMode = handle;
    } else {
        QEle_SetCapture(element);
    }
    return 0;
}

int CElementInteraction::OnMouseMove(CQObject* object, const POINT& pt) {
    // A running band takes the move first, so no element is dragged and no cursor changes while it
    // is being drawn.
    if (m_band.Tracks(object->element)) {
        m_band.Move(m_designer.Host().MainWindow(), pt);
        return 1;
    }
    const int result = object->kind == KIND_EDIT || object->kind == KIND_COMBOBOX ? 1 : 0;
    CQWindow* window = m_designer.Window();
    // The window's own menu bar and tool bar do not follow the pointer: RelayoutWindow places
    // them.
    if (window && object->client == 0 &&
        (object->element == window->menuBar || object->element == window->toolBar)) {
        return 0;
    }
    const std::vector<CTObject*>& selection = m_designer.Selection();
    // -1 means no drag. Mode 0 moves one object or several, while modes 1 to 8 size only when a
    // single object is selected; with several selected they change nothing.
    const int mode = m_designer.m_dragMode;
    if (selection.size() == 1 && selection.front() == object && mode >= 0) {
        if (mode == 0) {
            MoveElement(object, DragDelta(object->element, pt));
        } else {
            ResizeElement(object, DragDelta(object->element, pt));
        }
    } else if (selection.size() > 1 && mode == 0) {
        MoveSelection(DragDelta(object->element, pt));
    } else if (mode < 0 && m_designer.Host().ToolKind() != KIND_POINTER) {
        QL_SetCursor(QCURSOR_CROSS);
    } else if (mode < 0 && selection.size() == 1) {
        if (const int handle = HitHandle(pt)) {
            QL_SetCursor(kHandles[handle].cursor);
        }
    }
    return result;
}

void CElementInteraction::BeginDrag(HELE element, const POINT& pt) {
    // Order matters: the press point and starting places are taken while nothing has moved, the
    // edit is opened on those same places, and BeginSnap comes last because it reads m_starts.
    m_pressAt = InParent(element, pt);
    m_starts.clear();
    std::vector<CQObject*> objects;
    for (CTObject* entry : m_designer.Selection()) {
        // The window frame and client root have no stored place of their own to drag, and skipping
        // them keeps the cast to CQObject valid. m_starts can therefore be shorter than the
        // selection, or empty.
        if (entry->kind != KIND_NCCLIENT && entry->kind != KIND_CLIENT && entry->Element()) {
            auto* object = static_cast<CQObject*>(entry);
            m_starts.push_back({object, object->left, object->top, object->width, object->height});
            objects.push_back(object);
        }
    }
    m_dragEdit = std::make_unique<PlaceEdit>(m_designer.History(), objects);
    BeginSnap(element);
}

void CElementInteraction::BeginSnap(HELE element) {
    // Drops the guides and index of an earlier drag first, so an early return below leaves no
    // stale snapping behind. The page root is not snapped, as it cannot be moved and its size is
    // not bounded by a parent.
    EndSnap();
    HELE parent = QEle_GetParentEle(element);
    if (!parent || m_starts.empty() || m_designer.IsPageRoot(m_starts.front().object)) {
        return;
    }
    // The dragged elements are siblings too; left in the list, they would offer their own starting
    // edges as snap lines and hold the drag back. Hidden siblings are skipped as well, since a
    // guide to one would point at nothing visible.
    std::vector<HELE> moving;
    for (const DragStart& start : m_starts) {
        moving.push_back(start.object->element);
    }
    std::vector<RECT> siblings;
    const int count = QEle_GetChildCount(parent);
    siblings.reserve(count);
    for (int i = 0; i < count; ++i) {
        HELE child = QEle_GetChildByIndex(parent, i);
        if (QEle_IsShowEle(child) &&
            std::find(moving.begin(), moving.end(), child) == moving.end()) {
            RECT r{};
            QEle_GetRect(child, &r);
            siblings.push_back(r);
        }
    }
    // A step of 0 stands for no grid. The index is built once per drag, so sibling places and the
    // grid setting are those at the press.
    m_snap.Build(siblings, m_designer.InnerSize(parent),
                 m_designer.GridOn() ? CDesignerView::kGridStep : 0);
    m_snapParent = parent;
}

RECT CElementInteraction::Snapped(RECT rect, SnapIndex::Edges edges, bool move) {
    // Holding Alt suspends snapping for as long as it is down. The guide list is then empty, and
    // passing it on still removes lines left from the move before.
    std::vector<SnapGuide> guides;
    if (m_designer.SnapOn() && !KeyHeld(QVK_MENU)) {
        // The reach is given in screen pixels but places are stored unscaled, so it is converted
        // to feel the same at any zoom.
        guides = m_snap.Snap(rect, edges, move, m_designer.Zoom().StoredLength(kSnapPixels));
    }
    ShowGuides(std::move(guides));
    return rect;
}

void CElementInteraction::ShowGuides(std::vector<SnapGuide> guides) {
    if (guides.empty() && m_guides.empty()) {
        return;
    }
    // The guides are painted over the window with the handles: the lines
    // that go and the lines that come are repainted there.
    RedrawGuides();
    m_guides = std::move(guides);
    RedrawGuides();
}

// The element shown at its new place (its handles again when it was
// resized): what it covered before and covers now is painted again, with the
// handles around it.
void CElementInteraction::ShowMoved(CQObject& object, bool resized) {
    // Must be read before ShowPlace moves the element, or the area it leaves would not be
    // repainted. For a move from 10..50 to 30..70 in window pixels, the areas are 4..56 and
    // 24..76, and 4..76 is repainted.
    const RECT before = WindowArea(object.element);
    m_designer.ShowPlace(object);
    if (resized) {
        m_designer.RecomputeHandles();
    }
    const RECT after = WindowArea(object.element);
    const RECT both{std::min(before.left, after.left), std::min(before.top, after.top),
                    std::max(before.right, after.right), std::max(before.bottom, after.bottom)};
    QWnd_RedrawRect(m_designer.Host().MainWindow(), &both);
}

void CElementInteraction::RedrawGuides() const {
    // The parent may be unset or its element already gone; the guides could not be converted to
    // window coordinates then.
    if (!QEle_IsEle(m_snapParent)) {
        return;
    }
    HWINDOW window = m_designer.Host().MainWindow();
    for (const SnapGuide& guide : m_guides) {
        RECT r = GuideRect(guide);
        QEle_RectToNCWnd(m_snapParent, &r);
        // Gives the flat rectangle one pixel of thickness: a vertical line at x 50 becomes 50..51.
        r.right += 1;
        r.bottom += 1;
        QWnd_RedrawRect(window, &r);
    }
}

void CElementInteraction::EndSnap() {
    // The guides go before the parent is forgotten, because repainting the places they leave needs
    // the parent to convert their coordinates.
    ShowGuides({});
    m_snap.Clear();
    m_snapParent = nullptr;
}

void CElementInteraction::PaintGuides(HDRAW draw, const RECT& visible) const {
    if (!QEle_IsEle(m_snapParent)) {
        return;
    }
    for (const SnapGuide& guide : m_guides) {
        RECT r = GuideRect(guide);
        QEle_RectToNCWnd(m_snapParent, &r);
        // The line at a right or bottom edge lies on the last pixel inside it.
        if (guide.vertical && r.left >= visible.left && r.left < visible.right) {
            QDraw_Line(draw, r.left, std::max(r.top, visible.top), r.left,
                       std::min(r.bottom, visible.bottom), kGuideColour);
        } else if (!guide.vertical && r.top >= visible.top && r.top < visible.bottom) {
            QDraw_Line(draw, std::max(r.left, visible.left), r.top,
                       std::min(r.right, visible.right), r.top, kGuideColour);
        }
    }
}

POINT CElementInteraction::DragDelta(HELE element, const POINT& pt) const {
    const POINT now = InParent(element, pt);
    return {Coord_Sub(now.x, m_pressAt.x), Coord_Sub(now.y, m_pressAt.y)};
}

// The stored place plus the pointer's way since the press, kept whole inside the parent.
void CElementInteraction::MoveElement(CQObject* object, POINT delta) {
    QL_SetCursor(QCURSOR_SIZE_ALL);
    // The drag must have been begun on this very object; otherwise the recorded start would belong
    // to something else.
    if (m_starts.empty() || m_starts.front().object != object || m_designer.IsPageRoot(object)) {
        return;
    }
    const DragStart& start = m_starts.front();
    const SIZE parent = m_designer.InnerSize(QEle_GetParentEle(object->element));
    // A press that has not moved the pointer snaps nothing: a click leaves the element.
    const RECT moved = Coord_Rect(Coord_Add(start.left, delta.x), Coord_Add(start.top, delta.y),
                                  start.width, start.height);
    const RECT snapped =
        delta.x || delta.y ? Snapped(moved, {true, true, true, true}, true) : moved;
    // The near edge is limited first, then the far one. In a parent 200 wide, an element of width
    // 60 carried to 170 would end at 230, so it is put back to 140. One of width 250 would come
    // out at -50 and is held at 0, so its left edge stays visible. The sums use 64 bits so they
    // cannot overflow before the clamp.
    long long left = std::max(0, snapped.left);
    long long top = std::max(0, snapped.top);
    if (left + start.width > parent.cx) {
        left = std::max<long long>(0, static_cast<long long>(parent.cx) - start.width);
    }
    if (top + start.height > parent.cy) {
        top = std::max<long long>(0, static_cast<long long>(parent.cy) - start.height);
    }
    // Compared with the present place, not the start: a repeated position costs no repaint, while
    // dragging back to the start is still carried out.
    if (left == object->left && top == object->top) {
        return;
    }
    m_moved = true;
    object->left = Coord_Clamp(left);
    object->top = Coord_Clamp(top);
    ShowMoved(*object, false);
    m_designer.MarkModified();
}

// The dragged edges follow the pointer's way since the press while the
// element stays larger than the minimum and inside its parent (the page
// root: the canvas grows with it).
void CElementInteraction::ResizeElement(CQObject* object, POINT delta) {
    if (m_starts.empty() || m_starts.front().object != object) {
        return;
    }
    // Callers reach this only with a mode of 1 or more, which is the index of the handle.
    const Handle& handle = kHandles[m_designer.m_dragMode];
    const DragStart& start = m_starts.front();
    // Works on edges rather than sizes, so the opposite edge stays fixed. With left 50 and width
    // 100, dragging the left handle by 20 gives edges 70 and 150, hence width 80.
    long long left = start.left;
    long long top = start.top;
    long long right = left + start.width;
    long long bottom = top + start.height;
    if (handle.left)
        left += delta.x;
    if (handle.top)
        top += delta.y;
    if (handle.right)
        right += delta.x;
    if (handle.bottom)
        bottom += delta.y;
    const bool bounded = !m_designer.IsPageRoot(object);
    const SIZE parent = m_designer.InnerSize(QEle_GetParentEle(object->element));
    // Only the dragged edges are held to the parent's bounds, so an element already reaching past
    // another side can still be sized. Both sides must exceed kMinimumSide, making 11 the
    // shortest.
    auto fits = [&](long long l, long long t, long long r, long long b) {
        return r - l > kMinimumSide && b - t > kMinimumSide &&
               (!bounded ||
                ((!handle.left || l >= 0) && (!handle.top || t >= 0) &&
                 (!handle.right || r <= parent.cx) && (!handle.bottom || b <= parent.cy)));
    };
    // Snapping is tried only from a place that is itself allowed. If the snapped edges break a
    // limit, the unsnapped ones are used and the guides removed, so no line is shown for a snap
    // that was not taken.
    if (bounded && (delta.x || delta.y) && fits(left, top, right, bottom)) {
        const RECT s =
            Snapped({Coord_Clamp(left), Coord_Clamp(top), Coord_Clamp(right), Coord_Clamp(bottom)},
                    {handle.left, handle.top, handle.right, handle.bottom}, false);
        if (fits(s.left, s.top, s.right, s.bottom)) {
            left = s.left;
            top = s.top;
            right = s.right;
            bottom = s.bottom;
        } else {
            ShowGuides({});
        }
    }
    // A place that does not fit is dropped rather than trimmed: the element keeps the last
    // accepted size until the pointer comes back into range.
    if (!fits(left, top, right, bottom) ||
        (left == object->left && top == object->top && right - left == object->width &&
         bottom - top == object->height)) {
        return;
    }
    m_sized = true;
    object->left = Coord_Clamp(left);
    object->top = Coord_Clamp(top);
    object->width = Coord_Clamp(right - left);
    object->height = Coord_Clamp(bottom - top);
    ShowMoved(*object, true);
    m_designer.MarkModified();
}

void CElementInteraction::MoveSelection(POINT delta) {
    // The group snaps as one box around all starting places, and the correction goes into the
    // shared way, which keeps the distances between the objects. If the box's left is 20 and the
    // pointer went 7, the box stands at 27; snapped to 30, each object moves by 10.
    if (!m_starts.empty() && (delta.x || delta.y)) {
        RECT box = Coord_Rect(m_starts.front().left, m_starts.front().top, m_starts.front().width,
                              m_starts.front().height);
        for (const DragStart& start : m_starts) {
            const RECT r = Coord_Rect(start.left, start.top, start.width, start.height);
            box = {std::min(box.left, r.left), std::min(box.top, r.top),
                   std::max(box.right, r.right), std::max(box.bottom, r.bottom)};
        }
        const RECT moved{Coord_Add(box.left, delta.x), Coord_Add(box.top, delta.y),
                         Coord_Add(box.right, delta.x), Coord_Add(box.bottom, delta.y)};
        const RECT snapped = Snapped(moved, {true, true, true, true}, true);
        delta = {Coord_Add(delta.x, Coord_Sub(snapped.left, moved.left)),
                 Coord_Add(delta.y, Coord_Sub(snapped.top, moved.top))};
    }
    bool changed = false;
    for (const DragStart& start : m_starts) {
        const int left = Coord_Add(start.left, delta.x);
        const int top = Coord_Add(start.top, delta.y);
        if (left != start.object->left || top != start.object->top) {
            start.object->left = left;
            start.object->top = top;
            m_designer.ShowPlace(*start.object);
            changed = true;
        }
    }
    if (!changed) {
        return;
    }
    m_moved = true;
    // Several objects may have moved, so the canvas is repainted once after the loop instead of
    // once for each.
    QEle_RedrawEle(m_designer.Canvas());
    m_designer.MarkModified();
}

int CElementInteraction::OnLButtonUp(CQObject* object, unsigned flags, const POINT& pt) {
    if (m_band.Tracks(object->element)) {
        EndBand(flags);
        return 1;
    }
    std::vector<CTObject*>& selection = m_designer.Selection();
    // This waits for the release because at the press it is not yet known whether the group will
    // be dragged. Holding Alt keeps the group selected.
    if (selection.size() > 1 && !KeyHeld(QVK_MENU) && !m_moved && !OnChild(object->element, pt)) {
        // A click without a drag on one of several selects it alone.
        selection.clear();
        m_designer.SelectObject(object);
    }
    // Taken into locals because the members are reset below, before the scroll size and the
    // copying still need the answers.
    const bool moved = m_moved;
    const bool changed = m_moved || m_sized;
    // A Ctrl-drag leaves copies where the originals were dropped: one change with the move.
    const bool copies = moved && ((flags & QMK_CONTROL) || KeyHeld(QVK_CONTROL));
    LayoutHistory& history = m_designer.History();
    // The group has to open before the move is finished, so that undo takes back the move and the
    // copies together; EndGroup below closes it under the same condition.
    if (copies) {
        history.BeginGroup();
    }
    if (changed && m_dragEdit) {
        m_dragEdit->Finish(m_sized ? L"调整大小" : L"移动");
    }
    m_dragEdit.reset();
    m_moved = false;
    m_sized = false;
    m_starts.clear();
    EndSnap();
    if (m_designer.m_dragMode != -1) {
        m_designer.m_dragMode = -1;
        QEle_ReleaseCapture(object->element);
        // The places were stored as the pointer moved; a press and release
        // without moving stores nothing.
        if (changed && !selection.empty()) {
            if (SelectionPages* pages = m_designer.Host().Pages()) {
                pages->ShowPositionItems();
            }
        }
        // The page root has just been resized, so the scrolling area must be measured again.
        if (changed && m_designer.IsPageRoot(object)) {
            m_designer.FitScrollSize();
        }
    }
    if (copies) {
        // Copying comes first, and the edit is opened between it and the paste so that it covers
        // only the objects made. Its title is empty because the group gets its own, with the
        // number of copies.
        m_commands.Copy();
        StructureEdit edit(history);
        const std::vector<CQObject*> pasted = m_commands.PasteCopies();
        edit.FinishMade(pasted, L"");
        history.EndGroup(Command_CountText(L"复制", pasted.size()));
        QEle_ReleaseCapture(object->element);
    }
    return 0;
}

int CElementInteraction::OnRButtonUp(CQObject* object, const POINT& pt) {
    const std::vector<CTObject*>& selection = m_designer.Selection();
    // The menu belongs to the primary object only; a right click on anything else answers 0 and
    // leaves the selection alone.
    if (selection.empty() || selection.front() != object) {
        return 0;
    }
    if (object->kind == KIND_PROPERTYPAGE) {
        HWINDOW main = m_designer.Host().MainWindow();
        // The popup needs screen coordinates, so the point goes from element to window and then
        // from window to screen.
        POINT screen = pt;
        QEle_PointToNCWnd(object->element, &screen);
        QWnd_ClientToScreen(main, &screen);
        HMENUX menu = QMenu_Create();
        QMenu_AddItem(menu, kMenuSettings, L"设置");
        QMenu_Popup(menu, main, screen.x, screen.y, object->element);
    }
    return 1;
}

// ---------------------------------------------------------------------------
// The designed window

int CElementInteraction::OnFrameLButtonDown(CQWindow* window, const POINT& pt) {
    const std::vector<CTObject*>& selection = m_designer.Selection();
    HELE frame = window->ncClient.element;
    if (!selection.empty() && selection.front() == &window->ncClient) {
        const int handle = HitHandle(pt);
        // Only the right, bottom and corner handles size the window, as its top left corner is
        // fixed on the canvas. An element drag in progress rules this out.
        if (m_designer.m_dragMode < 0 && IsFrameHandle(handle)) {
            QL_SetCursor(kHandles[handle].cursor);
            window->resizeMode = handle;
            m_frameEdit = std::make_unique<WindowEdit>(m_designer.History());
            m_pressAt = InParent(frame, pt);
            // Both start equal, so a release without an accepted size in between is recognised as
            // no change.
            m_frameStart = m_frameSize = {window->width, window->height};
            QEle_SetCapture(frame);
            return 1;
        }
        if (m_designer.Host().ToolKind() != KIND_POINTER) {
            // The last argument tells the two areas apart: 0 places into the frame, 1 into the
            // client area.
            PlaceArmedKind(m_designer.Host().RelationView().NCRootItem(), pt, 0);
            return 1;
        }
        return 0;
    }
    if (OnChild(frame, pt)) {
        return 0;
    }
    m_designer.SelectNCClient();
    return 1;
}

int CElementInteraction::OnFrameMouseMove(CQWindow* window, const POINT& pt) {
    const int mode = window->resizeMode;
    // No resize is under way, so the most this does is show the cursor of the handle under the
    // pointer.
    if (mode == 0) {
        const std::vector<CTObject*>& selection = m_designer.Selection();
        if (m_designer.m_dragMode < 0 && selection.size() == 1 &&
            selection.front() == &window->ncClient) {
            if (const int handle = HitHandle(pt); IsFrameHandle(handle)) {
                QL_SetCursor(kHandles[handle].cursor);
            }
        }
        return 0;
    }
    if (m_designer.Host().ToolKind() != KIND_POINTER) {
        return 0;
    }
    HELE frame = window->ncClient.element;
    const POINT delta = DragDelta(frame, pt);
    const bool right = mode == 4 || mode == 5;
    const bool bottom = mode == 5 || mode == 6;
    const SIZE size{right ? Coord_Add(m_frameStart.cx, delta.x) : m_frameStart.cx,
                    bottom ? Coord_Add(m_frameStart.cy, delta.y) : m_frameStart.cy};
    // The moving edges, in canvas coordinates, stay right of and below 100.
    if ((right && Coord_Add(kFrameOrigin, size.cx) <= kMinimumFrameEdge) ||
        (bottom && Coord_Add(kFrameOrigin, size.cy) <= kMinimumFrameEdge)) {
        return 1;
    }
    m_frameSize = size;
    const RECT n = Coord_Rect(kFrameOrigin, kFrameOrigin, size.cx, size.cy);
    // Only the frame element changes here; the window's stored width and height wait for the
    // release.
    QEle_SetRect(frame, &n);
    m_designer.RecomputeHandles();
    QEle_RedrawEle(m_designer.Canvas());
    return 1;
}

int CElementInteraction::OnFrameLButtonUp(CQWindow* window, const POINT&) {
    const int mode = window->resizeMode;
    if (mode == 0) {
        return 0;
    }
    HELE frame = window->ncClient.element;
    window->resizeMode = 0;
    QEle_ReleaseCapture(frame);
    // Moved into a local so that the member is empty on every way out, including the early return,
    // where the edit ends unfinished.
    std::unique_ptr<WindowEdit> edit = std::move(m_frameEdit);
    if (m_frameSize.cx == m_frameStart.cx && m_frameSize.cy == m_frameStart.cy) {
        return 1;  // the pointer did not move: nothing to store
    }
    // Only the sides this handle drags are stored, so a drag on the right edge leaves the height
    // as it was.
    if (mode == 4 || mode == 5) {
        window->width = window->savedWidth = m_frameSize.cx;
    }
    if (mode == 5 || mode == 6) {
        window->height = window->savedHeight = m_frameSize.cy;
    }
    if (SelectionPages* pages = m_designer.Host().Pages()) {
        pages->ShowPositionItems();
    }
    m_designer.FitScrollSize();
    QWnd_RedrawWnd(m_designer.Host().MainWindow());
    if (edit) {
        edit->Finish(L"调整窗口大小");
    }
    return 1;
}

int CElementInteraction::OnClientLButtonDown(CQWindow* window, const POINT& pt) {
    CanvasHost& host = m_designer.Host();
    const std::vector<CTObject*>& selection = m_designer.Selection();
    HELE client = window->clientPart.element;
    const bool first = !selection.empty() && selection.front() == &window->clientPart;
    if (host.ToolKind() == KIND_POINTER) {
        if (OnChild(client, pt)) {
            return 0;
        }
        // Copied before SelectClientRoot replaces the selection, so a band ended with Shift can
        // bring the earlier objects back.
        std::vector<CTObject*> before = selection;
        if (!first) {
            m_designer.SelectClientRoot();
        }
        if (!KeyHeld(QVK_MENU)) {
            BeginBand(client, host.RelationView().ClientRootItem(), pt, std::move(before));
        }
        return 1;
    }
    // With a tool armed there are three outcomes: nothing selected disarms the tool and asks for a
    // target, the client root as primary receives the object, and any other primary leaves
    // everything as it is.
    if (selection.empty()) {
        host.DisarmToolbox();
        QMessageBox(host.MainWindow(), L"请选择要放置到哪个元素之上!", L"Quillo界面库-提示框");
    } else if (first) {
        PlaceArmedKind(host.RelationView().ClientRootItem(), pt, 1);
    }
    return 1;
}

// ---------------------------------------------------------------------------
// The rubber band

void CElementInteraction::BeginBand(HELE parent, int parentItem, const POINT& pt,
                                    std::vector<CTObject*> before) {
    m_band.Begin(parent, parentItem, pt);
    m_bandBefore = std::move(before);
}

// Shift keeps the earlier selection where it shares the band's parent; the
// selection operation adds the rest so the pages show the last one.
void CElementInteraction::EndBand(unsigned flags) {
    // Both are read before End finishes the band.
    const bool dragged = m_band.Dragged();
    HELE parent = m_band.Parent();
    std::vector<CQObject*> touched =
        m_band.End(m_designer.Host().MainWindow(), m_designer.Host().RelationView());
    // Emptied even when the band comes to nothing, so that no object pointers linger until the
    // next band.
    std::vector<CTObject*> before = std::move(m_bandBefore);
    m_bandBefore.clear();
    // A press and release without a drag leaves the selection as the press set it.
    if (!dragged) {
        return;
    }
    std::vector<CQObject*> chosen;
    if ((flags & QMK_SHIFT) || KeyHeld(QVK_SHIFT)) {
        for (CTObject* entry : before) {
            // Window parts are excluded before the cast, and entries the band also touched are
            // skipped to avoid duplicates. With A and B selected earlier and B and C touched, the
            // result is A, B, C, and C is the one shown.
            if (entry->kind != KIND_NCCLIENT && entry->kind != KIND_CLIENT &&
                QEle_IsEle(entry->Element()) && QEle_GetParentEle(entry->Element()) == parent &&
                std::find(touched.begin(), touched.end(), entry) == touched.end()) {
                chosen.push_back(static_cast<CQObject*>(entry));
            }
        }
    }
    chosen.insert(chosen.end(), touched.begin(), touched.end());
    // A band that caught nothing leaves the present selection in place.
    if (chosen.empty()) {
        return;
    }
    m_designer.Selection().clear();
    m_designer.SelectObjects(chosen);
}
