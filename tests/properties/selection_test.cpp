// Selecting elements: the only selection, siblings with Alt, foreign parents
// and locked containers refused, and what SelectElement answers.

#include "app/main_menu.h"
#include "tests/properties/editing_fixture.h"

namespace {

using Selecting = EditingFixture;

TEST_F(Selecting, SelectingTheOnlySelectedAgainRebuildsNothing) {
    OpenLayout(EditingWindowXml());
    CPropertyView& view = Main().PropertyView();
    CQObject* a = Object(L"a");
    EXPECT_TRUE(view.SelectElement(a));
    const int leftItem = view.ItemOf(ROW_LEFT);
    EXPECT_TRUE(view.SelectElement(a));
    EXPECT_EQ(view.ItemOf(ROW_LEFT), leftItem);
}

TEST_F(Selecting, ClickOnOneOfSeveralMakesItShownAndAnswersFalse) {
    OpenLayout(EditingWindowXml());
    CQObject* a = Object(L"a");
    CQObject* b = Object(L"b");
    Click(a->element, POINT{30, 12});
    Click(b->element, POINT{30, 12}, true);
    ASSERT_EQ(Selection(), (std::vector<CTObject*>{a, b}));
    EXPECT_FALSE(Main().PropertyView().SelectElement(a));
    EXPECT_EQ(Selection(), (std::vector<CTObject*>{b, a}));
    EXPECT_EQ(GridValue(ROW_ID), L"a");
    EXPECT_EQ(Designer().HandleRects()[0].size(), 2u);
}

TEST_F(Selecting, AltClickOnAnotherParentsElementChangesNothing) {
    OpenLayout(EditingWindowXml());
    CQObject* a = Object(L"a");
    Click(a->element, POINT{30, 12});
    Click(Object(L"lst")->element, POINT{50, 50}, true);
    EXPECT_EQ(Selection(), std::vector<CTObject*>{a});
    EXPECT_EQ(GridValue(ROW_ID), L"a");
}

TEST_F(Selecting, ChildrenOfALockedContainerCannotBeClicked) {
    OpenLayout(EditingWindowXml());
    CQObject* group = Object(L"g");
    CQObject* a = Object(L"a");
    ClickBox(LockBox(group));
    ASSERT_TRUE(Main().RelationView().IsLocked(a));
    Click(a->element, POINT{30, 12});
    EXPECT_TRUE(Selection().empty());
    Click(group->element, POINT{150, 100});
    EXPECT_TRUE(Selection().empty());
}

// The current row of the relation tree follows the selection made on the
// canvas, so the row of a pane group (which only the tree can select) can be
// chosen again.
TEST_F(Selecting, TreeRowDidNotFollowTheCanvasSelection) {
    OpenLayout(
        "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<frameWindow width=\"400\" "
        "height=\"300\"><client>"
        "<paneGroup id=\"grp\"><pane id=\"p1\" width=\"50\" height=\"50\" /></paneGroup>"
        "<button id=\"btn\" left=\"200\" top=\"100\" width=\"60\" height=\"25\" />"
        "</client></frameWindow>\n");
    HELE tree = Main().RelationView().Tree();
    CQObject* group = Object(L"grp");
    CQObject* button = Object(L"btn");
    ClickTreeRow(group);
    ASSERT_EQ(Selection(), std::vector<CTObject*>{group});
    Click(button->element, POINT{30, 12});
    ASSERT_EQ(Selection(), std::vector<CTObject*>{button});
    EXPECT_EQ(QTree_GetSelectItem(tree), button->treeItem);
    ClickTreeRow(group);
    EXPECT_EQ(Selection(), std::vector<CTObject*>{group});
    EXPECT_EQ(Main().PropertyView().PageObject(), group);
    Click(Window().clientPart.element, POINT{10, 200});
    EXPECT_EQ(QTree_GetSelectItem(tree), Main().RelationView().ClientRootItem());
}

// Locking takes the element out of the selection while its row stays the
// current one; after unlocking, a click on that row selects it.
TEST_F(Selecting, ClickOnTheHighlightedRowSelectedNothing) {
    OpenLayout(EditingWindowXml());
    CQObject* a = Object(L"a");
    HELE tree = Main().RelationView().Tree();
    ClickTreeRow(a);
    ASSERT_EQ(Selection(), std::vector<CTObject*>{a});
    ClickBox(LockBox(a));
    ClickBox(LockBox(a));
    ASSERT_TRUE(Selection().empty());
    ASSERT_FALSE(Main().RelationView().IsLocked(a));
    ASSERT_EQ(QTree_GetSelectItem(tree), a->treeItem);
    ClickTreeRow(a);
    EXPECT_EQ(Selection(), std::vector<CTObject*>{a});
    // The row of a locked element stays current when chosen, its element
    // unselected, and nothing else stays selected behind it.
    CQObject* b = Object(L"b");
    ClickBox(LockBox(b));
    ClickTreeRow(b);
    EXPECT_TRUE(Selection().empty());
    EXPECT_EQ(QTree_GetSelectItem(tree), b->treeItem);
}

// Clicking each bar shows the hint of its own orientation.
TEST_F(Selecting, HintOfAVerticalBarNamedItHorizontal) {
    OpenLayout(
        "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<window width=\"400\" "
        "height=\"300\"><client>"
        "<scrollBar id=\"vs\" left=\"10\" top=\"10\" width=\"20\" height=\"100\" "
        "bHorizon=\"false\" />"
        "<sliderBar id=\"vl\" left=\"40\" top=\"10\" width=\"20\" height=\"100\" "
        "bHorizon=\"false\" />"
        "<progressBar id=\"vp\" left=\"70\" top=\"10\" width=\"20\" height=\"100\" "
        "bHorizon=\"false\" />"
        "<scrollBar id=\"hs\" left=\"100\" top=\"10\" width=\"100\" height=\"20\" />"
        "</client></window>\n");
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"vs", L"scrollBar(垂直) - 滚动条"},
        {L"vl", L"sliderBar(垂直) - 滑动条"},
        {L"vp", L"progressBar(垂直) - 进度条"},
        {L"hs", L"scrollBar(水平) - 滚动条"},
    };
    for (const auto& [id, hint] : cases) {
        CQObject* bar = Object(id);
        Click(bar->element, POINT{5, 5});
        ASSERT_EQ(Selection(), std::vector<CTObject*>{bar});
        EXPECT_EQ(QEdit_GetText(Main().OutPutView().Edit()), hint);
    }
}

// Closing the layout, by the close command or with the project, takes away
// the element the hint was about.
TEST_F(Selecting, HintOfAnElementStayedAfterItsLayoutClosed) {
    const std::string layout =
        "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<window width=\"400\" "
        "height=\"300\"><client>"
        "<button id=\"b\" left=\"10\" top=\"10\" width=\"80\" height=\"25\" />"
        "</client></window>\n";
    OpenLayout(layout);
    HELE hint = Main().OutPutView().Edit();
    const std::function<void()> closes[] = {
        [&] { ClickToolButton(L"关闭(&F4)"); },
        [&] { ChooseMainMenu(MENU_CLOSE_PROJECT); },
    };
    for (const auto& close : closes) {
        if (!Designer().Window()) {
            DoubleClickFile(L"w.xml");
        }
        Click(Object(L"b")->element, POINT{5, 5});
        ASSERT_FALSE(QEdit_GetText(hint).empty());
        close();
        ASSERT_EQ(Designer().Window(), nullptr);
        EXPECT_EQ(QEdit_GetText(hint), L"");
    }
}

}  // namespace
