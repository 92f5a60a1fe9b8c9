// The relation view by keyboard: Up and Down through the rows, Space and
// Ctrl+Space on the focused row's "锁定" and "隐藏".

#include "tests/properties/editing_fixture.h"

namespace {

class RelationKeys : public EditingFixture {
  protected:
    HELE Tree() { return Main().RelationView().Tree(); }
    void TreeKey(int vk, unsigned modifiers = 0) {
        QTest_KeyClick(Main().Window(), vk, modifiers, Tree());
        QL_ProcessEvents();
    }
};

// The canvas took Up and Down from the relation view and moved the element.
TEST_F(RelationKeys, UpAndDownMovedTheElementInsteadOfChoosingTheNextRow) {
    OpenLayout(EditingWindowXml());
    CQObject* group = Object(L"g");
    CQObject* a = Object(L"a");
    CQObject* b = Object(L"b");
    ClickTreeRow(group);
    TreeKey(QVK_DOWN);
    EXPECT_EQ(Selection(), std::vector<CTObject*>{a});
    EXPECT_EQ(Main().PropertyView().PageObject(), a);
    TreeKey(QVK_DOWN);
    EXPECT_EQ(Selection(), std::vector<CTObject*>{b});
    TreeKey(QVK_UP);
    EXPECT_EQ(Selection(), std::vector<CTObject*>{a});
    EXPECT_EQ(QTree_GetSelectItem(Tree()), a->treeItem);
    EXPECT_EQ(group->top, 10);
    EXPECT_EQ(a->top, 20);
    EXPECT_EQ(b->top, 80);
}

// Space and Ctrl+Space go through the box's own click: same lock, same hiding.
TEST_F(RelationKeys, SpaceLocksAndCtrlSpaceHidesTheFocusedRowsElement) {
    OpenLayout(EditingWindowXml());
    CQObject* group = Object(L"g");
    CQObject* b = Object(L"b");
    ClickTreeRow(group);
    TreeKey(32, QMK_CONTROL);
    EXPECT_FALSE(QEle_IsShowEle(group->element));
    EXPECT_EQ(Selection(), std::vector<CTObject*>{group});
    TreeKey(32, QMK_CONTROL);
    EXPECT_TRUE(QEle_IsShowEle(group->element));
    EXPECT_FALSE(IsChecked(LockBox(group)));
    TreeKey(32);
    EXPECT_TRUE(IsChecked(LockBox(group)));
    EXPECT_TRUE(Main().RelationView().IsLocked(b));
    EXPECT_TRUE(Selection().empty());
    ClickBox(LockBox(group));
    EXPECT_FALSE(Main().RelationView().IsLocked(b));
}

// Up and Down could not rest on a locked row (it gave the row back to the
// selection), so Space could never unlock it from the keyboard.
TEST_F(RelationKeys, SpaceCouldNotUnlockARowTheKeyboardCouldNotRestOn) {
    OpenLayout(EditingWindowXml());
    CQObject* a = Object(L"a");
    CQObject* b = Object(L"b");
    ClickTreeRow(a);
    TreeKey(QVK_DOWN);
    TreeKey(32);  // locks b
    ASSERT_TRUE(Main().RelationView().IsLocked(b));
    TreeKey(QVK_UP);
    EXPECT_EQ(Selection(), std::vector<CTObject*>{a});
    TreeKey(QVK_DOWN);
    EXPECT_EQ(QTree_GetSelectItem(Tree()), b->treeItem);
    EXPECT_TRUE(Selection().empty()) << "a locked element is not selected by its row";
    // Tab on the canvas walks on from the locked row.
    QEle_SetFocus(Designer().Canvas());
    QTest_KeyClickFocus(QVK_TAB);
    QL_ProcessEvents();
    EXPECT_EQ(Selection(), std::vector<CTObject*>{a});
    QEle_SetFocus(Tree());
    TreeKey(QVK_DOWN);
    TreeKey(32);
    EXPECT_FALSE(Main().RelationView().IsLocked(b));
    EXPECT_EQ(QTree_GetSelectItem(Tree()), b->treeItem);
}

}  // namespace
