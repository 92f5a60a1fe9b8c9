// The relation view: rows, choosing a row, locking and hiding.

#include "tests/canvas/canvas_fixture.h"

namespace {

// Clicks the relation tree's rows and boxes where they are drawn, then checks what follows in the
// designer: the selection, the lock state, whether an element shows, and the saved file. Each test
// writes a layout string to a file, opens it and reaches a row through its object's `treeItem`, so
// the layout must be open before an object is looked up.
const std::string kNested =
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<window width=\"300\" height=\"200\"><client>"
    "<groupBox id=\"g\" left=\"10\" top=\"10\" width=\"150\" height=\"150\">"
    "<button id=\"in\" left=\"10\" top=\"20\" width=\"60\" height=\"25\" /></groupBox>"
    "<button id=\"out\" left=\"170\" top=\"10\" width=\"60\" height=\"25\" />"
    "</client></window>\n";

using RelationTree = CanvasFixture;

// A click on the row's "锁定" (box 0) or "隐藏" (box 1) where the tree draws it.
void ClickBox(HELE tree, const CQObject* object, int box) {
    QTest_ClickTreeItemBox(tree, object->treeItem, box);
    QL_ProcessEvents();
}

TEST_F(RelationTree, RowsFollowTheElementOrderWithBoxesOnElementRows) {
    Open(Layout(WriteGbk("w.xml", kNested)));
    // Two `>` stand for each level below the client area: "g" has two and its child "in" four.
    // "in" comes before "out" because a container's children follow it directly.
    EXPECT_EQ(TreeRows(), (std::vector<std::wstring>{
                              L"非客户区", L"客户区", L">>        groupBox(ID:g)",
                              L">>>>        button(ID:in)", L">>        button(ID:out)"}));
}

TEST_F(RelationTree, ChoosingARowSelectsItsObject) {
    Open(Layout(WriteGbk("w.xml", kNested)));
    CQObject* out = ObjectOfRow(L"button(ID:out)");
    QTest_ClickTreeItem(relation_.Tree(), out->treeItem);
    QL_ProcessEvents();
    EXPECT_EQ(designer_.Selection(), std::vector<CTObject*>{out});
    EXPECT_EQ(relation_.CurrentObject(), out);
    QTest_ClickTreeItem(relation_.Tree(), relation_.ClientRootItem());
    QL_ProcessEvents();
    EXPECT_EQ(designer_.Selection(), std::vector<CTObject*>{&designer_.Window()->clientPart});
}

TEST_F(RelationTree, ChoosingTheClientRowOfAPageSelectsThePage) {
    Open(Layout(WriteGbk("p.xml",
                         "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
                         "<page><tree id=\"r\" width=\"90\" height=\"90\" /></page>\n")));
    // A page has neither of the two window rows, and its outermost element carries no `>`.
    EXPECT_EQ(TreeRows(), std::vector<std::wstring>{L"        tree(ID:r)"});
    QTest_ClickTreeItem(relation_.Tree(), relation_.ClientRootItem());
    QL_ProcessEvents();
    EXPECT_EQ(designer_.Selection(), std::vector<CTObject*>{designer_.Page()});
}

TEST_F(RelationTree, LockingAContainerKeepsItsChildrenFromClicks) {
    Open(Layout(WriteGbk("w.xml", kNested)));
    CQObject* group = ObjectOfRow(L"groupBox");
    CQObject* inner = ObjectOfRow(L"button(ID:in)");
    // Selected first, so that the empty selection below is the lock's doing.
    designer_.SelectObject(group);
    ClickBox(relation_.Tree(), group, 0);
    EXPECT_TRUE(designer_.Selection().empty());
    // The box of "g" was clicked, not that of "in": a lock reaches down to the children.
    EXPECT_TRUE(relation_.IsLocked(inner));
    QTest_Click(inner->element, POINT{5, 5});
    QL_ProcessEvents();
    EXPECT_TRUE(designer_.Selection().empty());
    ClickBox(relation_.Tree(), group, 0);
    EXPECT_FALSE(relation_.IsLocked(inner));
    QTest_Click(inner->element, POINT{5, 5});
    QL_ProcessEvents();
    EXPECT_EQ(designer_.Selection(), std::vector<CTObject*>{inner});
}

TEST_F(RelationTree, HidingAnElementKeepsItInTheFile) {
    LayoutData* layout = Layout(WriteGbk("w.xml", kNested));
    Open(layout);
    CQObject* out = ObjectOfRow(L"button(ID:out)");
    ClickBox(relation_.Tree(), out, 1);
    EXPECT_FALSE(QEle_IsShowEle(out->element));
    ClickBox(relation_.Tree(), out, 1);
    EXPECT_TRUE(QEle_IsShowEle(out->element));
    // The third click hides "out" again, so the save runs while it is hidden.
    ClickBox(relation_.Tree(), out, 1);
    // The file held "out" before the save as well, so going on after a failed save would prove
    // nothing.
    ASSERT_TRUE(designer_.SaveLayout());
    EXPECT_NE(ReadBytes(layout->file).find("id=\"out\""), std::string::npos);
}

}  // namespace
