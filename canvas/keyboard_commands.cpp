/*
 * Turns a key press into a change of the designer's selection, layout or zoom, and returns whether
 * the canvas used the key. Arrow keys go through Nudge or Grow into ChangePlaces, which snapshots
 * the places, changes them, shows the result and records the edit for undo. Delete and Paste do
 * their work inside a StructureEdit opened beforehand. The designer's selection is the shared
 * state: its last entry is the shown object, from which the walking commands start, while its
 * first entry decides whether arrows and Delete may act.
 */
#include "canvas/keyboard_commands.h"

#include "canvas/designer_view.h"
#include "canvas/layout_commands.h"
#include "canvas/placement.h"
#include "canvas/relation_view.h"
#include "canvas/selection_pages.h"
#include "canvas/sibling_walk.h"
#include "canvas/structure_edits.h"
#include "model/coords.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The top bit of the state means the key is down at this moment; the other bits are masked off.
bool KeyHeld(int vk) {
    return (QL_GetAsyncKeyState(vk) & 0x8000) != 0;
}

// The way an arrow key points, or none for another key.
bool ArrowDirection(int virtualKey, POINT& direction) {
    // Canvas coordinates grow downward, so Up is -1 in y.
    switch (virtualKey) {
        case QVK_LEFT:
            direction = {-1, 0};
            return true;
        case QVK_UP:
            direction = {0, -1};
            return true;
        case QVK_RIGHT:
            direction = {1, 0};
            return true;
        case QVK_DOWN:
            direction = {0, 1};
            return true;
        default:
            return false;
    }
}

constexpr int kLongStep = 10;  // Ctrl+arrow
constexpr int kVkBackspace = 8;
constexpr int kVkReturn = 13;

// WalkSiblings, SelectAll and PasteCopies test this before casting an entry to CQObject, because a
// window part belongs to the CQWindow.
bool IsWindowPart(const CTObject* object) {
    return object->kind == KIND_NCCLIENT || object->kind == KIND_CLIENT;
}

}  // namespace

// The Ctrl combinations are tried first, and a Ctrl key without one falls through to the plain
// keys below. That is how Ctrl+arrow reaches the arrow branch.
bool KeyboardCommands::OnKeyDown(int virtualKey) {
    const bool ctrl = KeyHeld(QVK_CONTROL);
    const bool shift = KeyHeld(QVK_SHIFT);
    if (ctrl) {
        switch (virtualKey) {
            case QVK_C:
                Copy();
                return true;
            case QVK_S:
                // An empty std::function throws when called, so the key is used up without saving
                // when no command was given.
                if (m_save)
                    m_save();
                return true;
            case QVK_V:
                Paste();
                return true;
            case QVK_A:
                return SelectAll();
            case QVK_OEM_PLUS:
            case QVK_OEM_MINUS:
                m_designer.StepZoom(virtualKey == QVK_OEM_PLUS);
                return true;
            case QVK_0:
                m_designer.SetZoom(CanvasZoom::kNormal);
                return true;
            default:
                break;
        }
    }
    if (POINT d; ArrowDirection(virtualKey, d)) {
        // Ctrl wins over Shift: with both held the arrow moves the selection. Ctrl+Right has d =
        // {1, 0} and step 10, so it becomes Nudge(10, 0).
        if (shift && !ctrl) {
            Grow(d.x, d.y);
        } else {
            const int step = ctrl ? kLongStep : 1;
            Nudge(d.x * step, d.y * step);
        }
        // The arrow is used up even when the selection may not be edited, so it does not reach the
        // focused control.
        return true;
    }
    if (virtualKey == QVK_TAB) {
        return WalkSiblings(shift ? -1 : 1);
    }
    if (virtualKey == QVK_DELETE) {
        Delete();
        return true;
    }
    if (virtualKey == kVkReturn || virtualKey == kVkBackspace) {
        return SelectChildOrParent(virtualKey == kVkReturn);
    }
    return false;
}

// The first selected object decides for the whole selection.
bool KeyboardCommands::SelectionIsEditable() const {
    const std::vector<CTObject*>& selection = m_designer.Selection();
    if (selection.empty()) {
        return false;
    }
    const CTObject* first = selection.front();
    if (IsWindowPart(first) || first == m_designer.Page()) {
        return false;
    }
    HELE element = first->Element();
    // An object without an element passes before its parent is looked up. Delete can then act on
    // it, while ChangePlaces leaves it out.
    return !element || QL_GetObjectType(QEle_GetParentEle(element)) != QOBJ_PROPERTYPAGE;
}

void KeyboardCommands::Nudge(int dx, int dy) {
    // The larger of the two distances is the step, so Nudge(0, -10) passes 10. ChangePlaces uses
    // it to decide whether the old handles need their own repaint.
    ChangePlaces(PlaceMerge::Nudge, std::max(std::abs(dx), std::abs(dy)),
                 [dx, dy](CQObject& object) {
                     object.left = Coord_Add(object.left, dx);
                     object.top = Coord_Add(object.top, dy);
                     return true;
                 });
}

// Grows or shrinks from the top-left corner; a side stays longer than the minimum.
void KeyboardCommands::Grow(int dw, int dh) {
    ChangePlaces(PlaceMerge::Grow, std::max(std::abs(dw), std::abs(dh)),
                 [dw, dh](CQObject& object) {
                     const int width = Coord_Add(object.width, dw);
                     const int height = Coord_Add(object.height, dh);
                     // Both sides are tested before either is stored, so a refused object keeps
                     // its size and is not shown again.
                     if (width <= kMinimumSide || height <= kMinimumSide) {
                         return false;
                     }
                     object.width = width;
                     object.height = height;
                     return true;
                 });
}

// A run of presses on the same elements is one change to undo.
void KeyboardCommands::ChangePlaces(PlaceMerge merge, int step,
                                    const std::function<bool(CQObject&)>& change) {
    if (!SelectionIsEditable()) {
        return;
    }
    CQWindow* window = m_designer.Window();
    std::vector<CQObject*> objects;
    for (CTObject* entry : m_designer.Selection()) {
        HELE element = entry->Element();
        // The window's menu bar and tool bar are skipped, as are entries without an element; the
        // rest of the selection still changes.
        if (element && !(window && (element == window->menuBar || element == window->toolBar))) {
            objects.push_back(static_cast<CQObject*>(entry));
        }
    }
    // Must come before the changes, since it copies the present places to compare with at Finish.
    // It gets all the objects, including those that `change` may refuse: the list of ids then
    // stays the same from press to press, which merging requires.
    PlaceEdit edit(m_designer.History(), objects);
    // A step of a pixel or less on the screen: the handles' new squares,
    // repainted a pixel wider each way, cover the old ones.
    if (step > 1 || m_designer.Zoom().Percent() > CanvasZoom::kNormal) {
        // A longer step, or a zoom above normal, can carry the handles beyond that margin, so the
        // old squares are redrawn while the places are still the old ones.
        m_designer.RedrawSelection();
    }
    std::vector<CQObject*> changed;
    for (CQObject* object : objects) {
        if (change(*object)) {
            changed.push_back(object);
        }
    }
    m_designer.ShowPlaces(changed);
    edit.Finish(merge == PlaceMerge::Grow ? L"调整大小" : L"移动", merge);
    // A host may have no property pages and return null here.
    if (SelectionPages* pages = m_designer.Host().Pages()) {
        pages->ShowPositionItems();
    }
    if (merge == PlaceMerge::Grow) {
        m_designer.RecomputeHandles();  // a move keeps each handle's place on its element
    }
    m_designer.RedrawSelection();
}

void KeyboardCommands::Delete() {
    if (!SelectionIsEditable()) {
        return;
    }
    // Destroying an element takes it out of the selection; work on a copy.
    std::vector<CQObject*> doomed;
    for (CTObject* entry : m_designer.Selection()) {
        doomed.push_back(static_cast<CQObject*>(entry));
    }
    // The edit is told of the objects while they are still in the layout. After Structure_Remove
    // just the number of entries in `doomed` is read, not the objects.
    StructureEdit edit(m_designer.History());
    edit.Deleting(doomed);
    Structure_Remove(m_designer, doomed);
    edit.FinishDelete(Command_CountText(L"删除", doomed.size()));
}

// With nothing selected (the element of the relation view's row locked),
// the walk starts from that row.
bool KeyboardCommands::WalkSiblings(int step) {
    const std::vector<CTObject*>& selection = m_designer.Selection();
    CRelationView& tree = m_designer.Host().RelationView();
    const CQObject* from = nullptr;
    if (selection.empty()) {
        from = tree.CurrentRowObject();
    } else if (!IsWindowPart(selection.back())) {
        // A window part leaves `from` null, so the walk returns false and Tab goes on to the
        // focused control.
        from = static_cast<const CQObject*>(selection.back());
    }
    CQObject* next = from ? Walk_Sibling(tree, *from, step) : nullptr;
    if (next) {
        m_designer.SelectObject(next);
    }
    return next != nullptr;
}

// Down and up the tree; nothing to go to leaves the key to the focused control.
bool KeyboardCommands::SelectChildOrParent(bool child) {
    const std::vector<CTObject*>& selection = m_designer.Selection();
    return !selection.empty() &&
           m_designer.Host().RelationView().ChooseRowBelowOrAbove(*selection.back(), child);
}

bool KeyboardCommands::SelectAll() {
    CQWindow* window = m_designer.Window();
    CQPage* page = m_designer.Page();
    if (!window && !page) {
        return false;
    }
    const std::vector<CTObject*>& selection = m_designer.Selection();
    const CTObject* shown = selection.empty() ? nullptr : selection.back();
    CRelationView& tree = m_designer.Host().RelationView();
    // Starts with the client area or page as the parent; a shown element further down replaces
    // both the tree row and the canvas parent with its own.
    int parentItem = tree.ClientRootItem();
    HELE parent = page ? page->element : window->clientPart.element;
    if (shown && !IsWindowPart(shown) && !m_designer.IsPageRoot(shown)) {
        if (!shown->Element()) {
            return true;  // a pane group has no element to have siblings of
        }
        parentItem =
            QTree_GetParentItem(tree.Tree(), static_cast<const CQObject*>(shown)->treeItem);
        parent = QEle_GetParentEle(shown->Element());
    }
    std::vector<CQObject*> siblings = Walk_ChildElements(tree, parentItem, parent);
    // With no siblings the selection stays as it is, but the key still counts as used.
    if (siblings.empty()) {
        return true;
    }
    const auto at = std::find(siblings.begin(), siblings.end(), shown);
    if (at != siblings.end()) {
        // Moves the shown object to the end, where the selection keeps it: with B shown, A B C D
        // becomes A C D B. A window part or page root is not in the list, and the order stays.
        std::rotate(at, at + 1, siblings.end());
    }
    m_designer.SelectObjects(siblings);
    return true;
}

void KeyboardCommands::Copy() {
    // Copies the list of pointers, not the objects, so a paste uses the kinds and places they have
    // at that time. Copying an empty selection empties the list.
    m_designer.CopyList() = m_designer.Selection();
}

void KeyboardCommands::Paste() {
    StructureEdit edit(m_designer.History());
    const std::vector<CQObject*> pasted = PasteCopies();
    edit.FinishMade(pasted, Command_CountText(L"粘贴", pasted.size()));
}

// New elements of the copied kinds, with default sizes, where the copies are.
std::vector<CQObject*> KeyboardCommands::PasteCopies() {
    std::vector<CQObject*> copied;
    for (CTObject* entry : m_designer.CopyList()) {
        if (!IsWindowPart(entry) && entry->Element()) {
            copied.push_back(static_cast<CQObject*>(entry));
        }
    }
    if (copied.empty()) {
        return {};
    }
    // The first copied object's parent receives all the copies, even if the others came from
    // different parents.
    HELE parentEle = QEle_GetParentEle(copied.front()->element);
    // Elements placed in a scroll view lie in its content element, which
    // stands for no design object: the scroll view is their parent.
    if (QL_GetObjectType(parentEle) == QOBJ_SCROLLVIEW_VIEW) {
        parentEle = QEle_GetParentEle(parentEle);
    }
    auto* parent = parentEle ? static_cast<CTObject*>(QEle_GetUserData(parentEle)) : nullptr;
    CQWindow* window = m_designer.Window();
    int treeParent = 0;
    // Finds the relation view row for the parent: the client area and the frame have root rows of
    // their own, a placed element has its treeItem. Any other parent means nothing is pasted.
    if (window && parent == &window->clientPart) {
        treeParent = m_designer.Host().RelationView().ClientRootItem();
    } else if (window && parent == &window->ncClient) {
        treeParent = m_designer.Host().RelationView().NCRootItem();
    } else if (parent && !IsWindowPart(parent) && parent->Element()) {
        treeParent = static_cast<CQObject*>(parent)->treeItem;
    } else {
        return {};
    }
    std::vector<CTObject*>& selection = m_designer.Selection();
    // The parent is the sole selected object while the copies are placed; the new objects take
    // over afterwards. `copied` is a separate list, so this does not disturb the loop.
    selection.assign(1, parent);
    std::vector<CQObject*> pasted;
    for (CQObject* object : copied) {
        // The stored left and top are reused, so a copy starts at its source's coordinates. A null
        // result is left out of the returned list.
        if (CQObject* placed = m_placement.Place(Object_ShownKind(*object), treeParent,
                                                 {object->left, object->top}, object->client)) {
            pasted.push_back(placed);
        }
    }
    // Through the selection operation, so that the pages show a copy.
    m_designer.SelectObjects(pasted);
    m_designer.Host().DisarmToolbox();
    m_designer.RecomputeHandles();
    QWnd_RedrawWnd(m_designer.Host().MainWindow());
    return pasted;
}
