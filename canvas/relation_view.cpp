/*
 * Shows the design objects as a tree and keeps it in step with the designer's selection, in both
 * directions. A row chosen by mouse or keyboard goes through ChooseRow to the designer, and
 * ShowCurrentRow and ShowSelectedRows mark the rows of what is selected. Rows carry their object
 * as item data, which is how a tree event finds its element. Two boxes on a row lock or show its
 * element: a click is recorded in the history, while SetLocked and SetShown make the same change
 * without recording it. The locked elements are held in m_locked, not read from the boxes.
 */
#include "canvas/relation_view.h"

#include "canvas/designer_view.h"
#include "canvas/layout_commands.h"
#include "model/design_objects.h"

#include <algorithm>
#include <unordered_set>

void CRelationView::Setup(HELE relationPane, CDesignerView& designer) {
    m_designer = &designer;
    m_hTree = QTree_Create(10, 10, 100, 100, relationPane);
    QPane_SetView(relationPane, m_hTree);
    QEle_EnableBorder(m_hTree, false);
    QEle_RegisterEventEx(m_hTree, QEVENT_TREE_SELECT, this, &CRelationView::OnItemSelected);
    QTree_RegisterCheck(m_hTree, [this](HELE, int item, int index, bool checked) {
        return OnRowBox(item, index, checked);
    });
}

namespace {
// These values serve as check indexes, so they must match the order in which InsertObjectItem adds
// the boxes.
enum RowBox { kLockBox, kHideBox };
}  // namespace

int CRelationView::InsertRootItem(const std::wstring& text) {
    return QTree_InsertItem(m_hTree, text, 0);
}

int CRelationView::InsertObjectItem(int parentItem, CQObject* object, int after) {
    const int item = QTree_InsertItem(m_hTree, Kind_TreeLabel(object->kind, object->id), parentItem,
                                      -1, -1, after);
    QTree_SetItemData(m_hTree, item, object);
    if (!Kind_HasRelationBoxes(object->kind)) {
        return item;
    }
    QTree_AddItemCheck(m_hTree, item, L"锁定", 0, 2, 16, 16, false);
    // Starts checked, because a checked box here means the element is shown; IsShown and SetShown
    // read and write it that way.
    QTree_AddItemCheck(m_hTree, item, L"隐藏", 17, 2, 16, 16, true);
    return item;
}

void CRelationView::ForgetObject(CQObject* object) {
    std::erase(m_locked, object->element);
    if (m_current == object) {
        m_current = nullptr;
    }
    // The row is deleted only while it still carries this object, so an outdated treeItem cannot
    // take away another object's row.
    if (object->treeItem > 0 && QTree_GetItemData(m_hTree, object->treeItem) == object) {
        QTree_DeleteItem(m_hTree, object->treeItem);
    }
}

void CRelationView::DeleteItem(int item) {
    QTree_DeleteItem(m_hTree, item);
}

void CRelationView::DeleteAllItems() {
    QTree_DeleteAllItems(m_hTree);
    m_ncRootItem = -1;
    m_clientRootItem = -1;
    m_current = nullptr;
    m_locked.clear();
    m_selectedRows.clear();
}

void CRelationView::SetRootItems(int ncRootItem, int clientRootItem) {
    m_ncRootItem = ncRootItem;
    m_clientRootItem = clientRootItem;
}

// A lock on a container covers everything below it. If a locked pane holds a group that holds a
// button, the walk from the button's row passes the group, reaches the pane and returns true,
// though the button's own box is unchecked. Rows without an object or element are stepped over.
bool CRelationView::IsLocked(const CQObject* object) const {
    if (m_locked.empty()) {
        return false;
    }
    for (int item = object->treeItem; item > 0; item = QTree_GetParentItem(m_hTree, item)) {
        const auto* owner = static_cast<const CQObject*>(QTree_GetItemData(m_hTree, item));
        if (owner && owner->element &&
            std::find(m_locked.begin(), m_locked.end(), owner->element) != m_locked.end()) {
            return true;
        }
    }
    return false;
}

bool CRelationView::IsLockedItself(const CQObject& object) const {
    return object.element &&
           std::find(m_locked.begin(), m_locked.end(), object.element) != m_locked.end();
}

// Gives back `box` when the object's row really has boxes, otherwise -1. The item data check
// guards against a treeItem that now belongs to another object.
int CRelationView::BoxOf(const CQObject& object, int box) const {
    const bool hasBoxes = Kind_HasRelationBoxes(object.kind) && object.treeItem > 0 &&
                          QTree_GetItemData(m_hTree, object.treeItem) == &object;
    return hasBoxes ? box : -1;
}

bool CRelationView::IsShown(const CQObject& object) const {
    const int box = BoxOf(object, kHideBox);
    // An object without boxes cannot be hidden from here, so it counts as shown.
    return box < 0 || QTree_GetItemCheck(m_hTree, object.treeItem, box);
}

void CRelationView::SetLocked(CQObject& object, bool locked) {
    const int box = BoxOf(object, kLockBox);
    if (box < 0) {
        return;
    }
    QTree_SetItemCheck(m_hTree, object.treeItem, box, locked);
    // Erased first in either case, so locking an element that is already locked leaves one entry,
    // not two.
    std::erase(m_locked, object.element);
    if (locked) {
        m_locked.push_back(object.element);
        m_designer->Deselect(&object);
    }
    RedrawHandles();
}

void CRelationView::SetShown(CQObject& object, bool shown) {
    const int box = BoxOf(object, kHideBox);
    if (box < 0) {
        return;
    }
    QTree_SetItemCheck(m_hTree, object.treeItem, box, shown);
    QEle_ShowEle(object.element, shown);
    RedrawHandles();
}

// The two window parts keep their rows in the root members, so they must be sorted out by kind
// before the cast to CQObject.
int CRelationView::RowOf(const CTObject* object) const {
    return !object                         ? -1
           : object->kind == KIND_NCCLIENT ? m_ncRootItem
           : object->kind == KIND_CLIENT   ? m_clientRootItem
                                           : static_cast<const CQObject*>(object)->treeItem;
}

void CRelationView::ShowCurrentRow(const CTObject* object) {
    const int item = RowOf(object);
    // A row that is already current is left alone, so a choice that came from the tree does not
    // select the same row again.
    if (item != QTree_GetSelectItem(m_hTree)) {
        QTree_SelectItem(m_hTree, item);
    }
}

std::wstring CRelationView::RowText(const CTObject* object) const {
    const int row = RowOf(object);
    const std::wstring text = row > 0 ? QTree_GetItemText(m_hTree, row) : std::wstring();
    const std::size_t start = text.find_first_not_of(L' ');
    return start == std::wstring::npos ? std::wstring() : text.substr(start);
}

void CRelationView::ShowSelectedRows(const std::vector<CTObject*>& selection) {
    // The last one's row is the current row, selected by that.
    std::vector<int> rows;
    // Written as i + 1 < size because size() - 1 would wrap round on an empty selection.
    for (std::size_t i = 0; i + 1 < selection.size(); ++i) {
        if (const int row = RowOf(selection[i]); row > 0) {
            rows.push_back(row);
        }
    }
    const std::unordered_set<int> kept(rows.begin(), rows.end());
    // Unmarks just the rows that drop out. With rows 4 and 5 marked before and a new selection on
    // rows 4, 7 and 9, row 5 is cleared, 4 and 7 are marked, and 9 is left to ShowCurrentRow.
    for (int row : m_selectedRows) {
        if (!kept.count(row)) {
            QTree_SetItemSelected(m_hTree, row, false);
        }
    }
    for (int row : rows) {
        QTree_SetItemSelected(m_hTree, row, true);
    }
    m_selectedRows = std::move(rows);
}

bool CRelationView::ChooseRowBelowOrAbove(const CTObject& object, bool down) {
    const int row = RowOf(&object);
    if (row <= 0) {
        return false;
    }
    // Down means the first child, up means the parent; a leaf or a top row has no target and gives
    // false.
    const int target = down ? FirstChild(row) : QTree_GetParentItem(m_hTree, row);
    if (target <= 0) {
        return false;
    }
    ChooseRow(target);
    return true;
}

int CRelationView::FirstChild(int item) const {
    return QTree_GetChildItem(m_hTree, item);
}
int CRelationView::NextSibling(int item) const {
    return QTree_GetNextSiblingItem(m_hTree, item);
}
CQObject* CRelationView::ObjectOf(int item) const {
    return static_cast<CQObject*>(QTree_GetItemData(m_hTree, item));
}

int CRelationView::OnItemSelected(HELE ele, HELE eventEle, int item) {
    if (ele != eventEle || item <= 0) {
        return 0;
    }
    ChooseRow(item);
    return 1;
}

void CRelationView::ChooseRow(int item) {
    if (item == m_clientRootItem) {
        m_designer->SelectClientRoot();
    } else if (item == m_ncRootItem) {
        m_designer->SelectNCClient();
    } else if (CQObject* object = ObjectOf(item)) {
        m_current = object;
        // Returns before ShowCurrentRow, which would move the current row away from the locked one
        // to that of the last selected object.
        if (IsLocked(object)) {
            RestOnLockedRow();
            return;
        }
        m_designer->SelectObject(object);
    }
    // The current row follows what the designer has selected in the end, which need not be the
    // chosen row.
    const std::vector<CTObject*>& selection = m_designer->Selection();
    ShowCurrentRow(selection.empty() ? nullptr : selection.back());
}

// The keyboard may rest on a locked row, so that Space can unlock it and a
// screen reader reads it; its element stays unselectable, and nothing else
// stays selected behind a row that does not show it (as locking does).
void CRelationView::RestOnLockedRow() {
    // A copy, because Selection() refers to the live list, which Deselect changes during the loop.
    const std::vector<CTObject*> selected = m_designer->Selection();
    for (CTObject* object : selected) {
        m_designer->Deselect(object);
    }
    ShowSelectedRows(m_designer->Selection());
    RedrawHandles();
}

CQObject* CRelationView::CurrentRowObject() const {
    const int item = QTree_GetSelectItem(m_hTree);
    return item > 0 ? ObjectOf(item) : nullptr;
}

// The handlers see the box's state before the click toggles it.
int CRelationView::OnRowBox(int item, int index, bool checked) {
    CQObject* object = ObjectOf(item);
    if (!object) {
        return 0;
    }
    if (index == kLockBox) {
        OnLockBox(*object, checked);
    } else if (index == kHideBox) {
        OnHideBox(*object, checked);
    }
    return 0;
}

void CRelationView::OnLockBox(CQObject& object, bool checked) {
    // Captured before Deselect, so that undoing the lock can give back a selection that still
    // holds this object.
    SelectionIds before = m_designer->History().CaptureSelection();
    if (!checked) {
        m_locked.push_back(object.element);
        m_designer->Deselect(&object);
        ShowSelectedRows(m_designer->Selection());
    } else {
        std::erase(m_locked, object.element);
    }
    Command_RecordRowBox(m_designer->History(), object, true, checked, std::move(before));
    RedrawHandles();
}

void CRelationView::OnHideBox(CQObject& object, bool checked) {
    // `checked` is the state before the click: a checked box is about to be cleared, so true hides
    // the element.
    QEle_ShowEle(object.element, !checked);
    Command_RecordRowBox(m_designer->History(), object, false, checked,
                         m_designer->History().CaptureSelection());
    RedrawHandles();
}

// The whole window: a handle that went with a deselected element is painted
// over nothing that would repaint by itself.
void CRelationView::RedrawHandles() {
    // Handles are computed anew before the repaint, or the window would be drawn with the old
    // ones.
    m_designer->RecomputeHandles();
    QWnd_RedrawWnd(m_designer->Host().MainWindow());
}
