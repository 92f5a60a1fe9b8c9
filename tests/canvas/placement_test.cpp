// Placing from the toolbox: default size, text and ID, the window's own menu
// bar and tool bar, panes only in frame windows, and the pointer row.

#include "tests/properties/editing_fixture.h"

namespace {

using Placing = EditingFixture;

// Rows of the relation tree stand for objects, so a count taken before and after a click tells
// whether it placed something: one more for a placed element, the same for a refused one.
int TreeRowCount(CMainWnd& main) {
    return QTree_GetItemCount(main.RelationView().Tree());
}

TEST_F(Placing, AButtonInTheSelectedGroupBoxGetsItsDefaults) {
    OpenLayout(EditingWindowXml());
    CQObject* group = Object(L"g");
    Click(group->element, POINT{150, 130});
    Arm(KIND_BUTTON);
    // The click point inside the group becomes the button's left, 120, while the size 60 by 25 and
    // the text come from defaults. Placing also disarms the tool, so ToolKind is back at 0.
    Click(group->element, POINT{120, 40});
    EXPECT_EQ(Main().ToolKind(), 0);
    CQObject* placed = Object(L"@ID_NO");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(QEle_GetParentEle(placed->element), group->element);
    const RECT r = RectOf(placed);
    EXPECT_EQ(r.left, 120);
    EXPECT_EQ(r.right - r.left, 60);
    EXPECT_EQ(r.bottom - r.top, 25);
    EXPECT_EQ(QBtn_GetText(placed->element), L"button");
    EXPECT_EQ(QTree_GetItemText(Main().RelationView().Tree(), placed->treeItem),
              L"        button(ID:@ID_NO)");
    EXPECT_TRUE(Designer().Modified());
}

TEST_F(Placing, APointerClickSelectsInsteadOfPlacing) {
    OpenLayout(EditingWindowXml());
    CQObject* group = Object(L"g");
    Click(group->element, POINT{150, 130});
    Arm(KIND_BUTTON);
    // Row 0 is the pointer. Choosing it takes the armed button back; otherwise the click on a
    // would place a button instead of selecting a.
    QTest_ClickListBoxRow(Main().ToolBoxView().ListBox(), 0);
    QL_ProcessEvents();
    const int rows = TreeRowCount(Main());
    Click(Object(L"a")->element, POINT{30, 12});
    EXPECT_EQ(TreeRowCount(Main()), rows);
    EXPECT_EQ(Selection(), std::vector<CTObject*>{Object(L"a")});
}

TEST_F(Placing, ASecondMenuBarInTheFrameIsRefusedOneInTheClientAreaIsNot) {
    OpenLayout(EditingWindowXml());
    CQWindow& window = Window();
    Click(window.ncClient.element, POINT{200, 4});
    Arm(KIND_MENUBAR);
    Click(window.ncClient.element, POINT{50, 4});
    ASSERT_NE(window.menuBar, nullptr);
    EXPECT_EQ(window.menuBarObject->client, 0);
    Arm(KIND_MENUBAR);
    Click(window.ncClient.element, POINT{50, 4});
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"非客户区已经有一个菜单条"});
    const int rows = TreeRowCount(Main());
    // Only the window's own bar is limited to one. In the client area a menu bar is an ordinary
    // element, so the row count grows and no second message appears.
    Click(window.clientPart.element, POINT{300, 230});
    Arm(KIND_MENUBAR);
    Click(window.clientPart.element, POINT{250, 230});
    EXPECT_EQ(TreeRowCount(Main()), rows + 1);
    EXPECT_EQ(MessageTexts().size(), 1u);
}

TEST_F(Placing, NothingArmedOnTheClientAreaWithoutSelectionAsksWhere) {
    OpenLayout(EditingWindowXml());
    Arm(KIND_BUTTON);
    Click(Window().clientPart.element, POINT{300, 230});
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"请选择要放置到哪个元素之上!"});
    EXPECT_EQ(Main().ToolKind(), 0);
}

TEST_F(Placing, PanesGoOnlyIntoFrameWindows) {
    for (const char* root : {"window", "frameWindow"}) {
        SCOPED_TRACE(root);
        OpenLayout(EditingWindowXml(root));
        CQWindow& window = Window();
        Click(window.clientPart.element, POINT{300, 230});
        const int rows = TreeRowCount(Main());
        Arm(KIND_PANE_GROUP);
        Click(window.clientPart.element, POINT{300, 230});
        // windowKind is 2 for the frame window: there the group and then the pane add a row each,
        // while a plain window stays at its count.
        EXPECT_EQ(TreeRowCount(Main()), rows + (window.windowKind == 2 ? 1 : 0));
        Arm(KIND_PANE);
        Click(window.clientPart.element, POINT{300, 230});
        EXPECT_EQ(TreeRowCount(Main()), rows + (window.windowKind == 2 ? 2 : 0));
        // Each root gets a fresh fixture. The pass ends with SetUp, so the TearDown that the test
        // framework runs after the body has something to take down.
        TearDown();
        SetUp();
    }
}

TEST_F(Placing, ACanvasNarrowerThanTheElementRefusesItWithNoRoomLeft) {
    OpenLayout(EditingWindowXml());
    QTest_ResizeWindow(Main().Window(), 420, 600);
    RECT view;
    QSView_GetViewRect(Designer().Canvas(), &view);
    // The refusal depends on the element's default width exceeding the visible canvas, so the test
    // stops here if the resize did not bring that about.
    ASSERT_LT(view.right - view.left, 200) << "the canvas did not get narrow";
    HELE client = Window().clientPart.element;
    Click(client, POINT{300, 240});
    Arm(KIND_MONTHCAL);
    const int rows = TreeRowCount(Main());
    Click(client, POINT{5, 200});
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"空间不足"});
    EXPECT_EQ(QTest_MessageBoxes().back().caption, L"Quillo界面库-提示框");
    EXPECT_EQ(TreeRowCount(Main()), rows);
}

}  // namespace
