#pragma once
// The element tree of the open layout in the "关系视图" pane. Element rows
// carry two boxes: "锁定" keeps the element from being selected by clicks,
// "隐藏" (checked while visible) shows or hides it on the canvas. The boxes
// are states of the row the tree draws, not elements: a layout has thousands.

#include "layout/layout_tree.h"
#include "uilib/quillo.h"

#include <string>
#include <vector>

class CDesignerView;
class CQObject;
class CTObject;

class CRelationView : public CQEventMsg, public LayoutTree {
  public:
    void Setup(HELE relationPane, CDesignerView& designer);

    int InsertRootItem(const std::wstring& text);
    // The object's row under `parentItem`, after the row `after` (-1: last).
    int InsertObjectItem(int parentItem, CQObject* object, int after = -1);
    // Removes the object's row (with its subtree) and its lock; nothing when
    // the row is already gone.
    void ForgetObject(CQObject* object);
    void DeleteItem(int item);
    void DeleteAllItems();

    void SetRootItems(int ncRootItem, int clientRootItem);
    int NCRootItem() const { return m_ncRootItem; }
    int ClientRootItem() const { return m_clientRootItem; }

    // True when the object's element, or the element of an ancestor row's
    // object, is locked.
    bool IsLocked(const CQObject* object) const;
    const std::vector<HELE>& LockedElements() const { return m_locked; }
    // The object's own boxes: "锁定" checked, "隐藏" checked (shown).
    bool IsLockedItself(const CQObject& object) const;
    bool IsShown(const CQObject& object) const;
    // As a click on the box would leave it (undo and redo of those clicks).
    void SetLocked(CQObject& object, bool locked);
    void SetShown(CQObject& object, bool shown);
    CQObject* CurrentObject() const { return m_current; }
    // The element of the row the keyboard is on (a locked one included), or none.
    CQObject* CurrentRowObject() const;
    // The current row becomes the row of `object` (none: no row), without
    // choosing it again.
    void ShowCurrentRow(const CTObject* object);
    // The text of the object's row without the blanks before it; empty without a row.
    std::wstring RowText(const CTObject* object) const;
    // Every selected element's row shows selected, not only the current one
    // (the last's), so that a selection of several is seen and read out whole.
    void ShowSelectedRows(const std::vector<CTObject*>& selection);
    // Chooses the first child row (`down`) or the parent row of `object`'s
    // row as a click on that row does; false when there is none.
    bool ChooseRowBelowOrAbove(const CTObject& object, bool down);

    // LayoutTree
    int FirstChild(int item) const override;
    int NextSibling(int item) const override;
    CQObject* ObjectOf(int item) const override;

    HELE Tree() const { return m_hTree; }

  private:
    int OnItemSelected(HELE ele, HELE eventEle, int item);
    void ChooseRow(int item);
    void RestOnLockedRow();
    // The row standing for `object`: the window parts and the page their root rows.
    int RowOf(const CTObject* object) const;
    int OnRowBox(int item, int index, bool checked);
    void OnLockBox(CQObject& object, bool checked);
    void OnHideBox(CQObject& object, bool checked);
    // The index of the object's box among its row's, or -1 without boxes.
    int BoxOf(const CQObject& object, int box) const;
    void RedrawHandles();

    HELE m_hTree = nullptr;
    CDesignerView* m_designer = nullptr;
    int m_ncRootItem = -1;
    int m_clientRootItem = -1;
    CQObject* m_current = nullptr;
    std::vector<HELE> m_locked;
    std::vector<int> m_selectedRows;  // rows shown selected beside the current one
};
