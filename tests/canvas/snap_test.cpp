// Snapping while dragging and sizing: edges and centres go to the siblings'
// and the client area's within 4 screen pixels, with guides shown; Alt or
// the context menu turns it off; the optional grid.

#include "tests/properties/editing_fixture.h"
#include "tests/support/test_pictures.h"

#include <cstdlib>

namespace {

// Two buttons in a row, one below, on a 400 x 300 client area.
std::string SnapWindowXml() {
    return "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<window width=\"400\" height=\"300\">\n"
           "<client>"
           "<button id=\"b0\" left=\"10\" top=\"10\" width=\"60\" height=\"24\" value=\"B\" />"
           "<button id=\"b1\" left=\"100\" top=\"10\" width=\"60\" height=\"24\" value=\"C\" />"
           "<button id=\"b2\" left=\"10\" top=\"100\" width=\"60\" height=\"24\" value=\"D\" />"
           "</client>\n</window>\n";
}

constexpr COLORREF kGuide = RGB(230, 30, 140);

class CanvasSnapTest : public EditingFixture {
  protected:
    void SetUp() override {
        EditingFixture::SetUp();
        // Ctrl from an earlier test's key must not make these drags copies.
        for (int vk : {QVK_CONTROL, QVK_SHIFT, QVK_MENU}) {
            QTest_SetKeyDown(vk, false);
        }
        OpenLayout(SnapWindowXml());
    }
    HELE Client() { return Window().clientPart.element; }
    POINT OnScreen(HELE ele, POINT pt) {
        QEle_PointToNCWnd(ele, &pt);
        return pt;
    }
    void ZoomTo(int percent) {
        Designer().SetZoom(percent);
        QL_ProcessEvents();
        ASSERT_EQ(Designer().Zoom().Percent(), percent);
    }
    // Selects the object and drags it by (dx, dy) screen pixels from its point `from`.
    void Drag(CQObject* object, POINT from, int dx, int dy, bool alt = false) {
        Click(object->element, from);
        const POINT start = OnScreen(object->element, from);
        QTest_SetKeyDown(QVK_MENU, alt);
        QTest_DragInWindow(Main().Window(), start, {start.x + dx, start.y + dy},
                           alt ? QTEST_ALT : 0u);
        QTest_SetKeyDown(QVK_MENU, false);
        QL_ProcessEvents();
    }
    COLORREF Shot(POINT at) {
        HIMAGE shot = GrabbedWindow(Main().Window(), InstallDir());
        EXPECT_NE(shot, nullptr);
        return QTest_ImagePixel(shot, at.x, at.y);
    }
    // What the screen shows now, parts not repainted since as they were.
    COLORREF OnScreenNow(POINT at) {
        HIMAGE shot = GrabbedWindow(Main().Window(), InstallDir(), true);
        EXPECT_NE(shot, nullptr);
        return QTest_ImagePixel(shot, at.x, at.y);
    }
    void ChooseMenu(int id) {
        QTest_SetMenuChooser([id](const QTestMenu&) { return id; });
        QTest_RightClick(Designer().CanvasView(), {415, 315});  // beside the window
        QL_ProcessEvents();
        QTest_SetMenuChooser(nullptr);
    }
};

TEST_F(CanvasSnapTest, AButtonDraggedNextToAnotherSnapsFlushWithAGuideShown) {
    CQObject* b1 = Object(L"b1");
    Click(b1->element, {10, 10});
    QTest_MousePress(b1->element, {10, 10});
    // 27 to the left: its left edge comes 3 short of b0's right edge, 70.
    QTest_MouseMove(b1->element, {-17, 11});
    QL_ProcessEvents();
    EXPECT_EQ(b1->left, 70);
    EXPECT_EQ(b1->top, 10);  // 1 below b0's top went back to it
    // The guide runs down the shared edge, over both buttons.
    const POINT edge = OnScreen(Client(), {70, 20});
    EXPECT_TRUE(NearColour(Shot(edge), kGuide));
    EXPECT_TRUE(NearColour(OnScreenNow(edge), kGuide));
    QTest_MouseRelease(b1->element, {-17, 11});
    QL_ProcessEvents();
    EXPECT_FALSE(NearColour(Shot(edge), kGuide));
    EXPECT_FALSE(NearColour(OnScreenNow(edge), kGuide))
        << "the guide stays on the screen after the drop";
    EXPECT_EQ(GridValue(ROW_LEFT), L"70");
    Key(QVK_S, true);
    EXPECT_NE(SavedFile().find("id=\"b1\" left=\"70\" top=\"10\""), std::string::npos);
}

TEST_F(CanvasSnapTest, EdgesAndCentresSnapWithinFourScreenPixelsAtEachZoom) {
    struct Case {
        int percent;
        int screenDx;  // b1 dragged left by this many screen pixels
        int left;      // where b1 ends
    };
    // Stored distances to b0's right edge (70): the reach is 4 screen pixels.
    const Case cases[] = {
        {100, -27, 70},  // 3 away: snaps
        {100, -24, 76},  // 6 away: stays
        {50, -12, 70},   // 6 stored away is 3 on the screen: snaps
        {50, -10, 80},   // 10 stored, 5 on the screen: stays
        {200, -56, 70},  // 2 stored away is 4 on the screen: snaps
        {200, -52, 74},  // 4 stored, 8 on the screen: stays
    };
    for (const Case& c : cases) {
        CQObject* b1 = Object(L"b1");
        b1->left = 100;
        b1->top = 10;
        Designer().ShowPlace(*b1);
        ZoomTo(c.percent);
        Drag(b1, {20, 12}, c.screenDx, 0);
        EXPECT_EQ(b1->left, c.left) << c.percent << "% by " << c.screenDx;
    }
}

TEST_F(CanvasSnapTest, CentresSnapToTheClientAreaAndSizingSnapsTheDraggedEdge) {
    CQObject* b2 = Object(L"b2");
    // Its centre, 40, goes to 3 right of the client area's centre (its left
    // edge then is 5 from b1's right edge, out of reach).
    const int halfWidth = Designer().InnerSize(Client()).cx / 2;
    Drag(b2, {20, 12}, halfWidth + 3 - 40, 0);
    EXPECT_EQ(b2->left + b2->width / 2, halfWidth);
    // b0's right handle pulled to 3 short of b1's left edge.
    CQObject* b0 = Object(L"b0");
    Click(b0->element, {20, 12});
    RECT handle = Designer().HandleRects()[3].front();
    QEle_RectToNCWnd(b0->element, &handle);
    const POINT grip{handle.left + 2, handle.top + 2};
    QTest_DragInWindow(Main().Window(), grip, {grip.x + 27, grip.y}, 0);
    QL_ProcessEvents();
    EXPECT_EQ(b0->left, 10);
    EXPECT_EQ(b0->width, 90);
}

TEST_F(CanvasSnapTest, AltOrTheMenuSettingTurnsSnappingOff) {
    CQObject* b1 = Object(L"b1");
    Drag(b1, {20, 12}, -27, 0, true);
    EXPECT_EQ(b1->left, 73);
    ChooseMenu(CANVAS_MENU_SNAP);
    EXPECT_FALSE(Designer().SnapOn());
    Drag(b1, {20, 12}, 30, 0);
    Drag(b1, {20, 12}, -32, 0);
    EXPECT_EQ(b1->left, 71);  // 73 + 30 - 32, not snapped
    ChooseMenu(CANVAS_MENU_SNAP);
    EXPECT_TRUE(Designer().SnapOn());
    EXPECT_TRUE(QTest_PoppedMenus().back().items.back().id == CANVAS_MENU_GRID);
}

TEST_F(CanvasSnapTest, TheGridIsOffUntilChosenThenShownAndSnappedTo) {
    const POINT line = OnScreen(Client(), {248, 200});
    const COLORREF before = Shot(line);
    CQObject* b2 = Object(L"b2");
    Drag(b2, {20, 12}, 133, 61);  // to 143, 161: no sibling line near
    EXPECT_EQ(b2->left, 143);
    EXPECT_EQ(b2->top, 161);
    ChooseMenu(CANVAS_MENU_GRID);
    ASSERT_TRUE(Designer().GridOn());
    EXPECT_NE(Shot(line), before);
    // To 153, 171: the left edge is 1 right of 152, the centre 1 above 184.
    Drag(b2, {20, 12}, 10, 10);
    EXPECT_EQ(b2->left, 152);
    EXPECT_EQ(b2->top, 172);
    Drag(b2, {20, 12}, 3, 3, true);  // Alt: no grid either
    EXPECT_EQ(b2->left, 155);
    EXPECT_EQ(b2->top, 175);
}

TEST_F(CanvasSnapTest, ADragOfSeveralSnapsTheirBoxAndAClickMovesNothing) {
    CQObject* b0 = Object(L"b0");
    CQObject* b2 = Object(L"b2");
    // A click on an element 3 from a sibling's line leaves it where it is.
    b2->left = 73;
    Designer().ShowPlace(*b2);
    Click(b2->element, {20, 12});
    QTest_MousePress(b2->element, {20, 12});
    QTest_MouseMove(b2->element, {20, 12});
    QTest_MouseRelease(b2->element, {20, 12});
    QL_ProcessEvents();
    EXPECT_EQ(b2->left, 73);
    // b0 and b2 together: their box's left edge, dragged from 10 to 3, goes to the client's 0.
    Click(b0->element, {20, 12});
    Click(b2->element, {20, 12}, true);
    ASSERT_EQ(Selection().size(), 2u);
    b2->left = 10;
    Designer().ShowPlace(*b2);
    const POINT start = OnScreen(b2->element, {20, 12});
    QTest_DragInWindow(Main().Window(), start, {start.x - 7, start.y}, 0);
    QL_ProcessEvents();
    EXPECT_EQ(b0->left, 0);
    EXPECT_EQ(b2->left, 0);
}

// A tool for a person, not a check: QUILLO_SCREENSHOT_DIR names the folder.
TEST_F(CanvasSnapTest, ScreenshotsOfGuidesAndTheGrid) {
    const char* dir = std::getenv("QUILLO_SCREENSHOT_DIR");
    if (!dir) {
        GTEST_SKIP() << "QUILLO_SCREENSHOT_DIR names no folder";
    }
    ChooseMenu(CANVAS_MENU_GRID);
    ZoomTo(200);
    CQObject* b1 = Object(L"b1");
    Click(b1->element, {10, 10});
    QTest_MousePress(b1->element, {10, 10});
    QTest_MouseMove(b1->element, {-17, 11});
    QL_ProcessEvents();
    EXPECT_TRUE(QTest_GrabScreen(Main().Window(),
                                 (std::filesystem::path(dir) / "snap-guides.png").wstring()));
    QTest_MouseRelease(b1->element, {-17, 11});
}

}  // namespace
