// Tree element: ids and walking, deletion, selection, hit tests, and the
// check boxes the tree draws and hit-tests for its rows.

#include "tests/uilib/uilib_fixture.h"
#include "uilib/internal/ele_rec.h"

#include <QAccessible>

#include <vector>

namespace {

// Puts an empty tree of 300 by 250 into a shown dialog. The helpers find rows and their boxes
// through the accessibility interface, as a screen reader would, and turn them into points that
// the mouse helpers take.
class TreeTest : public UilibTest {
  protected:
    void SetUp() override {
        UilibTest::SetUp();
        dialog_ = MakeDialog(400, 300);
        tree_ = QTree_Create(10, 10, 300, 250, dialog_);
        QL_ProcessEvents();
    }

    // Runs pending events, then returns the first accessible row whose name equals the item's text
    // without surrounding blanks. Rows looked up this way need distinct texts. The result is null
    // when no row matches.
    QAccessibleInterface* RowAccessible(int item) {
        QL_ProcessEvents();
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(tree_->widget.data());
        for (int i = 0; tree && i < tree->childCount(); ++i) {
            QAccessibleInterface* row = tree->child(i);
            if (row->text(QAccessible::Name) ==
                QString::fromStdWString(QTree_GetItemText(tree_, item)).trimmed()) {
                return row;
            }
        }
        return nullptr;
    }

    // Where a user releases the button over the bound element `index` of `item`.
    POINT BoundPoint(int item, int index) {
        // `index` counts the row's accessible children, which follow the order of binding: 0 is
        // the box bound first. A missing row or box gives (-1, -1), so callers check x before
        // using the point.
        QAccessibleInterface* row = RowAccessible(item);
        if (!row || index >= row->childCount()) {
            return POINT{-1, -1};
        }
        // Accessible rectangles are in screen coordinates, while the mouse helpers take points
        // relative to the tree.
        const QPoint pt = tree_->widget->mapFromGlobal(row->child(index)->rect().center());
        return POINT{pt.x(), pt.y()};
    }

    // A relation-view row: eight blanks, the label, "锁定" and "隐藏" boxes.
    int AddCheckedRow(const std::wstring& label, int parent = 0) {
        const int item = QTree_InsertItem(tree_, L"        " + label, parent);
        // Both boxes are created without a parent; binding them puts them into the tree's
        // `children`.
        HELE lock = QCheck_Create(0, 0, 20, 20, L"锁定", nullptr);
        HELE hide = QCheck_Create(0, 0, 20, 20, L"隐藏", nullptr);
        // One box starts checked and the other does not, so a test notices if the two are mixed
        // up.
        QBtn_SetCheck(hide, true);
        QTree_SetItemBindEle(tree_, item, lock, 0, 2, 16, 16);
        // The first box covers 0 to 16, so an offset of 17 leaves one pixel between the two.
        QTree_SetItemBindEle(tree_, item, hide, 17, 2, 16, 16);
        return item;
    }

    HWINDOW dialog_ = nullptr;
    HELE tree_ = nullptr;
};

TEST_F(TreeTest, WalksItemsByStableIdsAndDeletesSubtrees) {
    // Builds a with the children a1 and a2, a2x below a2, and b beside a.
    const int a = QTree_InsertItem(tree_, L"a");
    const int a1 = QTree_InsertItem(tree_, L"a1", a);
    const int a2 = QTree_InsertItem(tree_, L"a2", a);
    const int a2x = QTree_InsertItem(tree_, L"a2x", a2);
    const int b = QTree_InsertItem(tree_, L"b");
    // Ids are positive because 0 stands for the top level and -1 for no item.
    EXPECT_GT(a, 0);
    // An unknown parent adds nothing, which the count of 5 further down confirms.
    EXPECT_EQ(QTree_InsertItem(tree_, L"orphan", 9999), -1);

    EXPECT_EQ(QTree_GetFirstItem(tree_), a);
    EXPECT_EQ(QTree_GetNextSiblingItem(tree_, a), b);
    EXPECT_EQ(QTree_GetNextSiblingItem(tree_, b), -1);
    EXPECT_EQ(QTree_GetChildItem(tree_, a), a1);
    EXPECT_EQ(QTree_GetNextSiblingItem(tree_, a1), a2);
    EXPECT_EQ(QTree_GetChildItem(tree_, b), -1);
    EXPECT_EQ(QTree_GetParentItem(tree_, a2x), a2);
    // A top-level item answers 0, an id that names no item -1; the two must stay distinct.
    EXPECT_EQ(QTree_GetParentItem(tree_, a), 0);
    EXPECT_EQ(QTree_GetParentItem(tree_, 9999), -1);
    int data = 7;
    QTree_SetItemData(tree_, a2x, &data);
    EXPECT_EQ(QTree_GetItemData(tree_, a2x), &data);
    EXPECT_EQ(QTree_GetItemCount(tree_), 5);

    EXPECT_TRUE(QTree_DeleteItem(tree_, a2));
    // Deleting a2 takes its child a2x along, so 5 items become 3.
    EXPECT_EQ(QTree_GetItemCount(tree_), 3);
    EXPECT_EQ(QTree_GetNextSiblingItem(tree_, a1), -1);
    EXPECT_EQ(QTree_GetParentItem(tree_, a2x), -1);
    EXPECT_EQ(QTree_GetItemData(tree_, a2x), nullptr);
    EXPECT_FALSE(QTree_DeleteItem(tree_, a2));
    // Ids are never reused, so a kept id cannot name a newer item.
    const int c = QTree_InsertItem(tree_, L"c");
    EXPECT_NE(c, a2);
    EXPECT_NE(c, a2x);
    EXPECT_EQ(QTree_GetItemText(tree_, b), L"b");
    EXPECT_EQ(QTree_GetNextSiblingItem(tree_, b), c);
}

// An item put back where it was taken from: first, between two, last.
TEST_F(TreeTest, InsertsFirstAfterASiblingOrLast) {
    const int root = QTree_InsertItem(tree_, L"root");
    const int b = QTree_InsertItem(tree_, L"b", root);
    const int d = QTree_InsertItem(tree_, L"d", root);
    // The last argument is the place: QTREE_FIRST, the id of the sibling to follow, or -1 for the
    // end. Starting from b, d the order grows to a, b, d, then a, b, c, d, then a, b, c, d, e.
    const int a = QTree_InsertItem(tree_, L"a", root, -1, -1, QTREE_FIRST);
    const int c = QTree_InsertItem(tree_, L"c", root, -1, -1, b);
    const int e = QTree_InsertItem(tree_, L"e", root, -1, -1, -1);
    std::vector<int> order;
    // The walk ends when the next sibling is -1.
    for (int item = QTree_GetChildItem(tree_, root); item > 0;
         item = QTree_GetNextSiblingItem(tree_, item)) {
        order.push_back(item);
    }
    EXPECT_EQ(order, (std::vector<int>{a, b, c, d, e}));
    EXPECT_EQ(QTree_GetFirstItem(tree_), root);
}

TEST_F(TreeTest, UserSelectionRaisesEventButProgramSelectionDoesNot) {
    const int a = QTree_InsertItem(tree_, L"a");
    const int b = QTree_InsertItem(tree_, L"b");
    std::vector<int> selected;
    QEle_RegisterEvent(tree_, QEVENT_TREE_SELECT, [&](HELE, HELE, int item) {
        selected.push_back(item);
        return 0;
    });
    // This selection must not reach the handler: `selected` later holds b alone, from the click.
    QTree_SelectItem(tree_, a);
    EXPECT_EQ(QTree_GetSelectItem(tree_), a);
    QTest_ClickTreeItem(tree_, b);
    EXPECT_EQ(selected, std::vector<int>{b});
    EXPECT_EQ(QTree_GetSelectItem(tree_), b);
    QTree_DeleteItem(tree_, b);
    // Deleting the selected item leaves nothing selected; the selection does not move to a
    // neighbour.
    EXPECT_EQ(QTree_GetSelectItem(tree_), -1);
}

TEST_F(TreeTest, HitTestFindsTheRowUnderAPointAndSkipsCollapsedChildren) {
    const int a = QTree_InsertItem(tree_, L"a");
    const int a1 = QTree_InsertItem(tree_, L"a1", a);
    const int b = QTree_InsertItem(tree_, L"b");
    // Taken while a is still expanded and used again after the collapse, when another row lies at
    // the same point.
    const POINT onA1 = QTest_TreeItemPoint(tree_, a1);
    EXPECT_EQ(QTree_HitTest(tree_, &onA1), a1);
    // A height of 240 is still inside the 250 high tree but below its three rows.
    const POINT below{onA1.x, 240};
    EXPECT_EQ(QTree_HitTest(tree_, &below), -1);
    QTree_Expand(tree_, a, false);
    // With a1 hidden, b moves up into its place.
    EXPECT_EQ(QTree_HitTest(tree_, &onA1), b);
    EXPECT_EQ(QTest_TreeItemPoint(tree_, a1).x, -1);
}

TEST_F(TreeTest, DoubleClickAndRightButtonReachTheTreeHandlersWithRowPoints) {
    QTree_InsertItem(tree_, L"project");
    const int file = QTree_InsertItem(tree_, L"file");
    int doubleClicked = -1;
    // The handler passes its point on to QTree_HitTest unchanged, so both must use the same
    // coordinates. The file is the second row, so a shifted point would hit another row or none.
    QEle_RegisterMouse(tree_, QELE_MSG_LBUTTON_DBCLICK, [&](HELE, unsigned, const POINT& pt) {
        doubleClicked = QTree_HitTest(tree_, &pt);
        return 0;
    });
    int selectedAtMenu = -1;
    QEle_RegisterMouse(tree_, QELE_MSG_RBUTTON_UP, [&](HELE, unsigned, const POINT&) {
        selectedAtMenu = QTree_GetSelectItem(tree_);
        return 0;
    });
    QTest_DoubleClickTreeItem(tree_, file);
    EXPECT_EQ(doubleClicked, file);
    // Clears what the double click may have selected; otherwise the check below could pass without
    // the right press selecting anything.
    QTree_SelectItem(tree_, -1);
    QTest_RightClick(tree_, QTest_TreeItemPoint(tree_, file));
    EXPECT_EQ(selectedAtMenu, file);  // a right press selects the row first
}

TEST_F(TreeTest, ReleaseOnBoundCheckDeliversMessageThenToggles) {
    const int row = AddCheckedRow(L"button(ID:OK)");
    // The lock box was bound first, so it is the first child.
    HELE lock = tree_->children.at(0);
    std::vector<bool> seen;
    int veto = 0;
    QEle_RegisterMouse(lock, QELE_MSG_LBUTTON_UP, [&](HELE ele, unsigned, const POINT&) {
        seen.push_back(QBtn_IsCheck(ele));
        return veto;
    });
    const POINT pt = BoundPoint(row, 0);
    ASSERT_GE(pt.x, 0);
    // The handler sees the box unchecked and returns 0, so the box is then toggled to checked.
    QTest_MouseRelease(tree_, pt);
    EXPECT_EQ(seen, std::vector<bool>{false});
    EXPECT_TRUE(QBtn_IsCheck(lock));
    veto = 1;  // a handler that deals with the release keeps the state
    // Now the handler sees it checked and returns 1, which stops the toggle.
    QTest_MouseRelease(tree_, pt);
    EXPECT_TRUE(QBtn_IsCheck(lock));
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_EQ(QTree_GetSelectItem(tree_), -1);  // the box is not the row
    // The row's text starts after the blanks that make room for the boxes.
    QTest_ClickTreeItem(tree_, row);
    EXPECT_EQ(QTree_GetSelectItem(tree_), row);
    // The click on the text selected the row without sending a third message to the box.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(TreeTest, BoundElementsAreExposedToScreenReadersAndGoWithTheirItem) {
    const int parent = AddCheckedRow(L"list(ID:A)");
    const int child = AddCheckedRow(L"button(ID:B)", parent);
    QAccessibleInterface* row = RowAccessible(child);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->role(), QAccessible::TreeItem);
    EXPECT_EQ(row->text(QAccessible::Name), QStringLiteral("button(ID:B)"));
    ASSERT_EQ(row->childCount(), 2);
    EXPECT_EQ(row->child(0)->role(), QAccessible::CheckBox);
    EXPECT_EQ(row->child(0)->text(QAccessible::Name), QStringLiteral("锁定"));
    EXPECT_FALSE(row->child(0)->state().checked);
    EXPECT_TRUE(row->child(1)->state().checked);
    EXPECT_FALSE(row->rect().isEmpty());

    // A copy, because deleting the items empties the tree's own list while the old handles are
    // still needed.
    std::vector<HELE> boxes = tree_->children;
    int destroyed = 0;
    for (HELE box : boxes) {
        QEle_RegisterEvent(box, QEVENT_DESTROY, [&](HELE, HELE, int) { return ++destroyed, 0; });
    }
    QTree_DeleteItem(tree_, parent);
    // The child row goes with its parent, so two rows with two boxes each give four destroy
    // events.
    EXPECT_EQ(destroyed, 4);
    for (HELE box : boxes) {
        EXPECT_FALSE(QEle_IsEle(box));
    }
}

// The tree's own boxes: a click or Space (Ctrl+Space: the second box) asks
// the handlers with the state before, toggles unless one keeps it, and is
// heard by screen readers; the boxes are read out as the row's children.
TEST_F(TreeTest, OwnCheckBoxesAskTheHandlerToggleAndAreHeard) {
    const int row = QTree_InsertItem(tree_, L"        button(ID:OK)");
    // The result is the box's index within its row, by which it is read, set and reported later.
    ASSERT_EQ(QTree_AddItemCheck(tree_, row, L"锁定", 0, 2, 16, 16), 0);
    ASSERT_EQ(QTree_AddItemCheck(tree_, row, L"隐藏", 17, 2, 16, 16, true), 1);
    EXPECT_EQ(QTree_AddItemCheck(tree_, 999, L"锁定", 0, 2, 16, 16), -1);
    std::vector<std::pair<int, bool>> seen;
    int keep = 0;
    QTree_RegisterCheck(tree_, [&](HELE, int item, int index, bool checked) {
        EXPECT_EQ(item, row);
        seen.push_back({index, checked});
        return keep;
    });
    QTest_RecordAccessEvents(true);
    QTest_ClickTreeItemBox(tree_, row, 0);
    EXPECT_TRUE(QTree_GetItemCheck(tree_, row, 0));
    EXPECT_EQ(QTree_GetSelectItem(tree_), -1);  // the box is not the row
    // The click selects the row and the next line gives the tree the focus, so that the key
    // presses below act on this row's boxes.
    QTest_ClickTreeItem(tree_, row);
    QEle_SetFocus(tree_);
    QTest_KeyClick(dialog_, 32, QMK_CONTROL, tree_);
    EXPECT_FALSE(QTree_GetItemCheck(tree_, row, 1));
    keep = 1;
    QTest_KeyClick(dialog_, 32, 0, tree_);
    EXPECT_TRUE(QTree_GetItemCheck(tree_, row, 0));
    // The click asks about box 0 while unchecked, Ctrl+Space about box 1 while checked, and Space
    // about box 0, by then checked. The last one is kept by the handler, so it is asked about but
    // does not change.
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {0, true}}));
    std::vector<std::wstring> heard;
    for (const QTestAccessEvent& e : QTest_AccessEvents()) {
        // Other recorded events, such as those for selection or focus, are left out of the
        // comparison.
        if (e.kind == L"checked" || e.kind == L"unchecked") {
            heard.push_back(e.kind + L" " + e.name);
        }
    }
    QTest_RecordAccessEvents(false);
    // Two entries for three questions: the toggle that the handler stopped is not announced.
    EXPECT_EQ(heard, (std::vector<std::wstring>{L"checked 锁定", L"unchecked 隐藏"}));
    // `keep` is still 1, yet the box changes: the handler's answer does not hold back a change
    // made by the program.
    QTree_SetItemCheck(tree_, row, 1, true);
    QAccessibleInterface* rowFace = RowAccessible(row);
    ASSERT_NE(rowFace, nullptr);
    ASSERT_EQ(rowFace->childCount(), 2);
    EXPECT_EQ(rowFace->child(1)->role(), QAccessible::CheckBox);
    EXPECT_EQ(rowFace->child(1)->text(QAccessible::Name), QStringLiteral("隐藏"));
    EXPECT_TRUE(rowFace->child(0)->state().checked && rowFace->child(1)->state().checked);
    EXPECT_TRUE(tree_->children.empty());  // no elements behind the boxes
}

TEST_F(TreeTest, TenThousandRowsWithTwoChecksEachInsertPaintAndClear) {
    int parent = 0;
    for (int i = 0; i < 10000; ++i) {
        const int item = AddCheckedRow(L"element(ID:" + std::to_wstring(i) + L")", parent);
        // Every hundredth row becomes the parent of the next hundred: rows 1 to 100 lie under row
        // 0, rows 101 to 200 under row 100. The tree is thus deep as well as long.
        if (i % 100 == 0) {
            parent = item;
        }
    }
    EXPECT_EQ(QTree_GetItemCount(tree_), 10000);
    EXPECT_EQ(tree_->children.size(), 20000u);
    QL_ProcessEvents();
    // Grabbing renders the widget into a pixmap, which makes the tree paint itself.
    EXPECT_FALSE(tree_->widget->grab().isNull());
    QTree_DeleteAllItems(tree_);
    EXPECT_EQ(QTree_GetItemCount(tree_), 0);
    // Clearing the rows must also remove all 20000 bound boxes.
    EXPECT_TRUE(tree_->children.empty());
    EXPECT_EQ(QTree_GetFirstItem(tree_), -1);
}

}  // namespace
