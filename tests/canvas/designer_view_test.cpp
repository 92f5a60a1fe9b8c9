// The canvas: its context menu, closing, the modified mark and the toolbox.

#include "tests/canvas/canvas_fixture.h"

namespace {

// The caption height of 40 and the left border of 5 are stated so that the tests can tell values
// from the file apart from defaults.
const std::string kWindow =
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
    "<window width=\"300\" height=\"200\" captionHeight=\"40\" borderLeft=\"5\">\n"
    "<client><button id=\"ok\" left=\"10\" top=\"10\" width=\"60\" height=\"25\" /></client>\n"
    "</window>\n";
const std::string kPage =
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
    "<page><element id=\"root\" width=\"600\" height=\"500\">"
    "<button id=\"b\" left=\"1\" top=\"1\" width=\"9\" height=\"9\" /></element><reference "
    "/></page>\n";

using Canvas = CanvasFixture;

// Returns how many menus the right click brought up: 0 means that the canvas refused to show one.
// Tests that only want to look at the menu pass -1, which is not the id of any item.
int ChooseOnCanvas(CanvasFixture& f, HELE ele, POINT pt, int id) {
    // The list of menus keeps growing during a test, so the count is taken before and after.
    const std::size_t before = QTest_PoppedMenus().size();
    QTest_SetMenuChooser([id](const QTestMenu&) { return id; });
    QTest_RightClick(ele, pt);
    QL_ProcessEvents();
    QTest_SetMenuChooser(nullptr);
    (void)f;
    return static_cast<int>(QTest_PoppedMenus().size() - before);
}

// Reads the newest menu and needs at least one to have come up, so tests check the count from
// ChooseOnCanvas() first.
std::vector<int> LastMenuIds() {
    std::vector<int> ids;
    for (const QTestMenuItem& item : QTest_PoppedMenus().back().items) {
        ids.push_back(item.id);
    }
    return ids;
}

TEST_F(Canvas, ContextMenuOffersUndoRedoTheFourWindowCommandsAndTheSnapSettings) {
    Open(Layout(WriteGbk("w.xml", kWindow)));
    // The point (500, 400) lies outside the 300 by 200 window, on empty canvas.
    ASSERT_EQ(ChooseOnCanvas(*this, designer_.CanvasView(), POINT{500, 400}, -1), 1);
    EXPECT_EQ(LastMenuIds(), (std::vector<int>{505, 506, 501, 502, 503, 504, 507, 508}));
    const std::vector<QTestMenuItem>& items = QTest_PoppedMenus().back().items;
    EXPECT_EQ(items[0].text, L"撤销");
    // Nothing has been edited since the layout was opened, so there is nothing to undo or redo.
    EXPECT_FALSE(items[0].enabled);
    EXPECT_EQ(items[1].text, L"重做");
    EXPECT_FALSE(items[1].enabled);
    EXPECT_TRUE(items[2].enabled);
}

TEST_F(Canvas, ShowingTheCaptionAgainGives28AndShowingBordersTheSavedOnes) {
    Open(Layout(WriteGbk("w.xml", kWindow)));
    CQWindow* window = designer_.Window();
    EXPECT_EQ(window->captionHeight, 40);
    // Hiding and showing the caption does not bring back the 40 from the file: the height becomes
    // 28, while 40 stays in savedCaptionHeight. The borders do return to their earlier values, 5
    // on the left from the file and 8 at the top, which the file does not state.
    ChooseOnCanvas(*this, designer_.CanvasView(), POINT{500, 400}, CANVAS_MENU_HIDE_CAPTION);
    ChooseOnCanvas(*this, designer_.CanvasView(), POINT{500, 400}, CANVAS_MENU_SHOW_CAPTION);
    EXPECT_EQ(window->captionHeight, 28);
    EXPECT_EQ(window->savedCaptionHeight, 40);
    ChooseOnCanvas(*this, designer_.CanvasView(), POINT{500, 400}, CANVAS_MENU_HIDE_BORDERS);
    ChooseOnCanvas(*this, designer_.CanvasView(), POINT{500, 400}, CANVAS_MENU_SHOW_BORDERS);
    EXPECT_EQ(window->borders.left, 5);
    EXPECT_EQ(window->borders.top, 8);
    // Hiding and showing these parts does not count as a change to the layout, so closing it would
    // lose nothing.
    EXPECT_FALSE(designer_.Modified());
}

TEST_F(Canvas, ContextMenuIsRefusedOverAnElementAndHoldsNoWindowCommandsForAPage) {
    Open(Layout(WriteGbk("w.xml", kWindow)));
    EXPECT_EQ(ChooseOnCanvas(*this, designer_.CanvasView(), POINT{50, 50}, -1), 0);
    designer_.CloseLayout();
    Open(Layout(WriteGbk("p.xml", kPage)));
    // The page element is 600 by 500, so (700, 600) is beyond it. Of the eight ids the window menu
    // has, the four from 501 to 504 are missing here.
    EXPECT_EQ(ChooseOnCanvas(*this, designer_.CanvasView(), POINT{700, 600}, -1), 1);
    EXPECT_EQ(LastMenuIds(), (std::vector<int>{505, 506, 507, 508}));
}

// Closing must be harmless with no layout open, as TearDown() calls CloseLayout() in every test,
// including those that have already closed theirs.
TEST_F(Canvas, ClosingWithNothingOpenChangesNothing) {
    designer_.CloseLayout();
    EXPECT_EQ(QPane_GetTitle(layoutPane_), L"布局");
    EXPECT_EQ(Data_GetOpenLayout(), nullptr);
}

TEST_F(Canvas, ClosingAPageLeavesAnEmptyTreeAndTheTitle) {
    Open(Layout(WriteGbk("p.xml", kPage)));
    EXPECT_TRUE(designer_.PageMode());
    EXPECT_EQ(QPane_GetTitle(layoutPane_), L"p.xml");
    // Closes through the pane's own button, so the test also covers the path from that button to
    // the view.
    QTest_Click(QPane_GetButtonClose(layoutPane_), POINT{2, 2});
    QL_ProcessEvents();
    EXPECT_EQ(QTree_GetItemCount(relation_.Tree()), 0);
    EXPECT_EQ(QEle_GetChildCount(designer_.CanvasView()), 0);
    EXPECT_EQ(QPane_GetTitle(layoutPane_), L"布局");
    EXPECT_EQ(Data_GetOpenLayout(), nullptr);
    EXPECT_FALSE(designer_.PageMode());
}

TEST_F(Canvas, DeletingAnElementMarksModifiedAndTakesItsRows) {
    Open(Layout(
        WriteGbk("w.xml",
                 "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<window width=\"300\" "
                 "height=\"200\"><client><groupBox id=\"g\" width=\"99\" height=\"99\">"
                 "<button id=\"in\" width=\"9\" height=\"9\" /></groupBox></client></window>")));
    CQObject* group = ObjectOfRow(L"groupBox");
    // Selects the button inside the group, not the group, so the test shows that deleting a parent
    // also drops its selected child.
    designer_.SelectObject(ObjectOfRow(L"button(ID:in)"));
    // The element is destroyed directly, without a call to the designer. The view has to notice
    // this by itself, then remove both rows, empty the selection and mark the layout as modified.
    QEle_Destroy(group->element);
    EXPECT_EQ(TreeRows(), (std::vector<std::wstring>{L"非客户区", L"客户区"}));
    EXPECT_TRUE(designer_.Selection().empty());
    EXPECT_EQ(QPane_GetTitle(layoutPane_), L"w.xml *");
}

TEST_F(Canvas, PressOnEmptyCanvasDisarmsTheToolbox) {
    Open(Layout(WriteGbk("w.xml", kWindow)));
    toolKind_ = KIND_BUTTON;
    QTest_Click(designer_.CanvasView(), POINT{500, 400});
    QL_ProcessEvents();
    // toolKind_ belongs to the fixture and is set back to 0 by DisarmToolbox(), so this shows that
    // the view called its host.
    EXPECT_EQ(toolKind_, 0);
    // The three rows are the two fixed ones and the button from the file: the press placed no new
    // element although a tool was armed.
    EXPECT_EQ(TreeRows().size(), 3u);
    EXPECT_FALSE(designer_.Modified());
}

TEST_F(Canvas, PressOnAnElementSelectsIt) {
    Open(Layout(WriteGbk("w.xml", kWindow)));
    CQObject* button = ObjectOfRow(L"button");
    QTest_Click(button->element, POINT{5, 5});
    QL_ProcessEvents();
    EXPECT_EQ(designer_.Selection(), std::vector<CTObject*>{button});
    // ASSERT guards the indexing on the next line.
    ASSERT_EQ(designer_.HandleRects()[4].size(), 1u);
    // The handle ends at 60, the button's width, although the button starts at 10. Handle
    // rectangles are therefore relative to the element and not to the canvas.
    EXPECT_EQ(designer_.HandleRects()[4][0].right, 60);
}

}  // namespace
