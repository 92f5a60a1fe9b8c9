// Zooming the canvas: the keys and Ctrl+wheel, and what the pointer does on
// a zoomed canvas while the file keeps the unscaled places.

#include "tests/properties/editing_fixture.h"
#include "tests/support/test_pictures.h"

#include <cstdlib>
#include <fstream>
#include <utility>

namespace {

// Three buttons in a row on the client area, a scroll view and a picture
// beyond them.
std::string ZoomWindowXml() {
    return "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<window width=\"400\" height=\"300\">\n"
           "<client>"
           "<button id=\"b0\" left=\"10\" top=\"10\" width=\"60\" height=\"24\" value=\"B\" />"
           "<button id=\"b1\" left=\"100\" top=\"10\" width=\"60\" height=\"24\" value=\"C\" />"
           "<button id=\"b2\" left=\"200\" top=\"10\" width=\"60\" height=\"24\" value=\"D\" />"
           "<scrollView id=\"s0\" left=\"290\" top=\"10\" width=\"60\" height=\"40\" />"
           "<picture id=\"p0\" left=\"290\" top=\"60\" width=\"60\" height=\"40\" />"
           "<check id=\"c0\" left=\"290\" top=\"110\" width=\"60\" height=\"20\" value=\"\" />"
           "</client>\n</window>\n";
}

class CanvasZoomTest : public EditingFixture {
  protected:
    void SetUp() override {
        EditingFixture::SetUp();
        // Ctrl from an earlier test's key must not make these drags copies.
        for (int vk : {QVK_CONTROL, QVK_SHIFT, QVK_MENU}) {
            QTest_SetKeyDown(vk, false);
        }
        OpenLayout(ZoomWindowXml());
    }
    int Zoom() { return Designer().Zoom().Percent(); }
    void ZoomTo(int percent) {
        Key(QVK_0, true);
        while (Zoom() < percent) {
            Key(QVK_OEM_PLUS, true);
        }
        while (Zoom() > percent) {
            Key(QVK_OEM_MINUS, true);
        }
        ASSERT_EQ(Zoom(), percent);
    }
    // A point of the element in main-window pixels.
    POINT OnScreen(HELE ele, POINT pt) {
        QEle_PointToNCWnd(ele, &pt);
        return pt;
    }
    // A drag by (dx, dy) screen pixels from the element's point `from`.
    void ScreenDrag(HELE ele, POINT from, int dx, int dy, unsigned modifiers = 0) {
        const POINT start = OnScreen(ele, from);
        QTest_DragInWindow(Main().Window(), start, {start.x + dx, start.y + dy}, modifiers);
        QL_ProcessEvents();
    }
    RECT ShownRect(HELE ele) {
        RECT r{};
        QEle_GetClientRect(ele, &r);
        QEle_RectToNCWnd(ele, &r);
        return r;
    }
    HELE Client() { return Window().clientPart.element; }
    // Ctrl+wheel turns over the client area at `pt` until the zoom is `percent`.
    void WheelZoomTo(int percent, POINT pt) {
        for (int turns = 0; Zoom() != percent && turns < 8; ++turns) {
            QTest_Wheel(Client(), pt, Zoom() < percent ? 120 : -120, QMK_CONTROL);
            QL_ProcessEvents();
        }
        ASSERT_EQ(Zoom(), percent);
    }
    // The colour shown at (x, y) pixels from the element's shown top left,
    // or from its bottom right when they are negative.
    COLORREF ShownPixel(HELE ele, int x, int y) {
        const RECT r = ShownRect(ele);
        HIMAGE shot = GrabbedWindow(Main().Window(), InstallDir());
        EXPECT_NE(shot, nullptr);
        return QTest_ImagePixel(shot, x >= 0 ? r.left + x : r.right + x,
                                y >= 0 ? r.top + y : r.bottom + y);
    }
};

TEST_F(CanvasZoomTest, KeysAndCtrlWheelStepBetweenTheEnds) {
    struct Step {
        int vk;
        int wheel;  // a Ctrl+wheel turn instead of the key when not 0
        int expected;
    };
    const Step steps[] = {
        {QVK_OEM_PLUS, 0, 150}, {0, 120, 200},          {0, 120, 300},
        {QVK_OEM_PLUS, 0, 400}, {QVK_OEM_PLUS, 0, 400}, {QVK_0, 0, 100},
        {QVK_OEM_MINUS, 0, 75}, {0, -120, 50},          {0, -120, 25},
        {QVK_OEM_MINUS, 0, 25}, {QVK_0, 0, 100},
    };
    for (const Step& step : steps) {
        if (step.wheel) {
            QTest_Wheel(Client(), {300, 200}, step.wheel, QMK_CONTROL);
            QL_ProcessEvents();
        } else {
            Key(step.vk, true);
        }
        EXPECT_EQ(Zoom(), step.expected) << "after key " << step.vk << " wheel " << step.wheel;
    }
    // The wheel alone scrolls; zooming marks nothing modified.
    QTest_Wheel(Client(), {300, 200}, 120);
    EXPECT_EQ(Zoom(), 100);
    EXPECT_FALSE(Designer().Modified());
    EXPECT_EQ(QPane_GetTitle(Pane(PANE_LAYOUT)), L"w.xml");
}

// The wheel over an element of the designed window used to stop at that
// element, so a zoomed canvas scrolled only by its scroll bars.
TEST_F(CanvasZoomTest, WheelOverTheDesignedWindowScrollsTheCanvas) {
    ZoomTo(400);
    HELE canvas = Designer().Canvas();
    ASSERT_EQ(QSView_GetVViewPos(canvas), 0);
    for (HELE over : {Client(), Object(L"b1")->element}) {
        const int before = QSView_GetVViewPos(canvas);
        QTest_Wheel(over, {5, 5}, -120);
        QL_ProcessEvents();
        EXPECT_GT(QSView_GetVViewPos(canvas), before);
    }
    EXPECT_EQ(Zoom(), 400);
}

// The empty canvas kept the closed layout's zoomed size: its scroll bars
// stayed, scrolled over nothing.
TEST_F(CanvasZoomTest, ClosingTheLayoutLeftTheCanvasScrollingOverNothing) {
    ZoomTo(400);
    HELE canvas = Designer().Canvas();
    QTest_Wheel(Client(), {5, 5}, -360);
    QL_ProcessEvents();
    ASSERT_GT(QSView_GetVViewPos(canvas), 0);
    Key(QVK_F4);
    ASSERT_EQ(Data_GetOpenLayout(), nullptr);
    EXPECT_EQ(QSView_GetVViewPos(canvas), 0);
    QTest_Wheel(canvas, {5, 5}, -360);
    QL_ProcessEvents();
    EXPECT_EQ(QSView_GetVViewPos(canvas), 0) << "the empty canvas still scrolls";
}

TEST_F(CanvasZoomTest, CtrlWheelZoomsAboutThePointer) {
    HELE b1 = Object(L"b1")->element;
    const POINT before = OnScreen(b1, {10, 10});
    for (int turn : {120, 120, 120, -120}) {
        QTest_Wheel(b1, {10, 10}, turn, QMK_CONTROL);
        QL_ProcessEvents();
        // Across, the zoomed window is wider than the view, which scrolls to
        // keep the button under the pointer (downwards it still fits).
        EXPECT_LE(std::abs(OnScreen(b1, {10, 10}).x - before.x), 2) << Zoom();
    }
    EXPECT_EQ(Zoom(), 200);
}

TEST_F(CanvasZoomTest, ElementsShowScaledWhileTheirPlacesStayStored) {
    for (int percent : {25, 50, 200, 400}) {
        ZoomTo(percent);
        CQObject* b1 = Object(L"b1");
        const RECT shown = ShownRect(b1->element);
        EXPECT_EQ(shown.right - shown.left, 60 * percent / 100) << percent;
        EXPECT_EQ(shown.bottom - shown.top, 24 * percent / 100) << percent;
        const RECT b0 = ShownRect(Object(L"b0")->element);
        EXPECT_EQ(shown.left - b0.left, 90 * percent / 100) << percent;
        EXPECT_EQ(RectOf(b1).left, 100);
        EXPECT_EQ(RectOf(b1).right, 160);
    }
}

TEST_F(CanvasZoomTest, ALayoutOpenedWhileZoomedShowsAtTheZoom) {
    ZoomTo(200);
    LayoutData* layout = Data_GetOpenLayout();
    Designer().CloseLayout();
    ASSERT_TRUE(Designer().OpenLayout(layout));
    const RECT shown = ShownRect(Object(L"b1")->element);
    EXPECT_EQ(shown.right - shown.left, 120);
    EXPECT_EQ(RectOf(Object(L"b1")).left, 100);
}

TEST_F(CanvasZoomTest, ADragOfTwentyScreenPixelsAtTwoHundredMovesTen) {
    ZoomTo(200);
    HELE b1 = Object(L"b1")->element;
    Click(b1, {10, 10});
    ScreenDrag(b1, {10, 10}, 20, 6);
    EXPECT_EQ(Object(L"b1")->left, 110);
    EXPECT_EQ(Object(L"b1")->top, 13);
    EXPECT_EQ(GridValue(ROW_LEFT), L"110");
    Key(QVK_S, true);
    EXPECT_NE(SavedFile().find("id=\"b1\" left=\"110\" top=\"13\" width=\"60\" height=\"24\""),
              std::string::npos)
        << SavedFile();
    // Zoomed back, it shows where it is stored.
    Key(QVK_0, true);
    EXPECT_EQ(ShownRect(b1).left - ShownRect(Client()).left, 110);
}

TEST_F(CanvasZoomTest, HandlesKeepTheirScreenSizeAndResizeAtEveryZoom) {
    struct Case {
        int percent;
        int screenDx;
        int widthAfter;
    };
    for (const Case c : {Case{400, 40, 70}, Case{25, 10, 100}, Case{50, 10, 80}}) {
        ZoomTo(c.percent);
        CQObject* b0 = Object(L"b0");
        b0->width = 60;
        Designer().ShowPlace(*b0);
        Designer().RecomputeHandles();
        Click(b0->element, {20, 10});
        ASSERT_EQ(Selection().size(), 1u);
        // The bottom-right handle is about 5 pixels wide on the screen.
        RECT handle = Designer().HandleRects()[4].front();
        QEle_RectToNCWnd(b0->element, &handle);
        EXPECT_GE(handle.right - handle.left, 4) << c.percent;
        EXPECT_LE(handle.right - handle.left, 6) << c.percent;
        const POINT grip{handle.left + 1, handle.top + 1};
        // Alt: b1's edge within snapping reach does not pull this one.
        QTest_SetKeyDown(QVK_MENU, true);
        QTest_DragInWindow(Main().Window(), grip, {grip.x + c.screenDx, grip.y}, QTEST_ALT);
        QTest_SetKeyDown(QVK_MENU, false);
        QL_ProcessEvents();
        EXPECT_EQ(b0->width, c.widthAfter) << c.percent;
        EXPECT_EQ(b0->height, 24) << c.percent;
    }
}

TEST_F(CanvasZoomTest, TheDesignedWindowResizesByStoredPixelsAtZoom) {
    ZoomTo(50);  // its corner in view
    HELE frame = Window().ncClient.element;
    Click(frame, {50, 3});  // on the caption, away from the client area
    ASSERT_EQ(Selection().size(), 1u);
    ASSERT_EQ(Selection().front(), &Window().ncClient);
    RECT handle = Designer().HandleRects()[4].front();  // bottom-right
    QEle_RectToNCWnd(frame, &handle);
    const POINT grip{handle.left + 1, handle.top + 1};
    QTest_DragInWindow(Main().Window(), grip, {grip.x + 10, grip.y + 15}, 0);
    QL_ProcessEvents();
    EXPECT_EQ(Window().width, 420);
    EXPECT_EQ(Window().height, 330);
    Key(QVK_S, true);
    EXPECT_NE(SavedFile().find("width=\"420\" height=\"330\""), std::string::npos) << SavedFile();
}

TEST_F(CanvasZoomTest, PlacementAndTheBandUseStoredPlacesAtZoom) {
    ZoomTo(50);
    // A band over the screen pixels of b1 and b2 only.
    const POINT from = OnScreen(Client(), {90, 60});
    const POINT to = OnScreen(Client(), {210, 20});
    QTest_DragInWindow(Main().Window(), from, to, 0);
    QL_ProcessEvents();
    ASSERT_EQ(Selection().size(), 2u);
    EXPECT_EQ(Selection()[0], Object(L"b1"));
    EXPECT_EQ(Selection()[1], Object(L"b2"));
    // A button placed at a screen point lands at its stored place.
    Click(Client(), {300, 200});
    Arm(KIND_BUTTON);
    const POINT at = OnScreen(Client(), {120, 80});
    QTest_DragInWindow(Main().Window(), at, at, 0);
    QL_ProcessEvents();
    const CQObject* placed = FindRow([](CQObject* o) { return o && o->id == L"@ID_NO"; });
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->left, 120);
    EXPECT_EQ(placed->top, 80);
    EXPECT_EQ(placed->width, 60);
}

TEST_F(CanvasZoomTest, TheZoomShowsInTheCanvasCornerAndTheModifiedMarkStays) {
    auto shot = [&] {
        HIMAGE image = GrabbedWindow(Main().Window(), InstallDir());
        EXPECT_NE(image, nullptr);
        return image;
    };
    RECT canvas{};
    QEle_GetClientRect(Designer().Canvas(), &canvas);
    QEle_RectToNCWnd(Designer().Canvas(), &canvas);
    const POINT corner{canvas.left + 10, canvas.bottom - 20 - 14};
    // The label's pale yellow, as the grab's colour depth keeps it.
    auto label = [&] {
        const COLORREF c = QTest_ImagePixel(shot(), corner.x, corner.y);
        return GetRValue(c) > 240 && GetGValue(c) > 240 && GetBValue(c) > 200 && GetBValue(c) < 235;
    };
    EXPECT_FALSE(label());
    ZoomTo(200);
    EXPECT_TRUE(label());
    Click(Object(L"b0")->element, {5, 5});
    ScreenDrag(Object(L"b0")->element, {5, 5}, 10, 0);
    EXPECT_EQ(QPane_GetTitle(Pane(PANE_LAYOUT)), L"w.xml *");
    Key(QVK_0, true);
    EXPECT_FALSE(label());
}

// A picture's image and an element's background image drawn at their own
// size kept that size on a zoomed canvas while the element grew around them.
TEST_F(CanvasZoomTest, ImagesAtTheirOwnSizeGrowWithTheZoom) {
    const std::filesystem::path png = projectDir_ / "red.png";
    { std::ofstream(png, std::ios::binary) << SolidPng(10, 10, 0xFF0000); }
    HIMAGE red = QImage_LoadFile(png.wstring());
    ASSERT_NE(red, nullptr);
    QPic_SetImage(Object(L"p0")->element, red);
    QEle_SetBkImage(Object(L"b0")->element, red);
    const COLORREF kRed = RGB(255, 0, 0);
    for (const wchar_t* id : {L"p0", L"b0"}) {
        HELE ele = Object(id)->element;
        ZoomTo(100);
        EXPECT_TRUE(NearColour(ShownPixel(ele, 5, 5), kRed)) << static_cast<char>(id[0]);
        EXPECT_FALSE(NearColour(ShownPixel(ele, 15, 15), kRed)) << static_cast<char>(id[0]);
        // About a point just above and left of the element, which stays in view.
        const RECT place = RectOf(Object(id));
        WheelZoomTo(200, {place.left - 3, place.top - 3});
        EXPECT_TRUE(NearColour(ShownPixel(ele, 15, 15), kRed)) << static_cast<char>(id[0]);
        EXPECT_FALSE(NearColour(ShownPixel(ele, 25, 25), kRed)) << static_cast<char>(id[0]);
    }
}

// A check's box kept the style's size on a zoomed canvas while its text grew.
TEST_F(CanvasZoomTest, ACheckBoxKeptItsSizeAtTheZoom) {
    HELE check = Object(L"c0")->element;
    const RECT place = RectOf(Object(L"c0"));
    for (int percent : {100, 400}) {
        WheelZoomTo(percent, {place.left - 3, place.top - 3});
        const RECT shown = ShownRect(check);
        const int middle = (shown.top + shown.bottom) / 2;
        HIMAGE shot = GrabbedWindow(Main().Window(), InstallDir());
        ASSERT_NE(shot, nullptr);
        // The box's right edge along the middle row: the check has no text, so
        // the row holds nothing else.
        const COLORREF background = QTest_ImagePixel(shot, shown.right - 3, middle);
        int edge = 0;
        for (int x = 0; x < 80 && shown.left + x < shown.right - 3; ++x) {
            if (QTest_ImagePixel(shot, shown.left + x, middle) != background) {
                edge = x;
            }
        }
        EXPECT_GE(edge, 10 * percent / 100) << percent;
        EXPECT_LE(edge, 20 * percent / 100) << percent;
    }
}

// A scroll view placed in the layout kept its content at the size it had
// unzoomed: at a zoom a strip inside its frame showed none of the content.
TEST_F(CanvasZoomTest, ADesignedScrollViewsContentFillsItAtTheZoom) {
    HELE sview = Object(L"s0")->element;
    const COLORREF kRed = RGB(255, 0, 0);
    QEle_SetBkColor(QSView_GetView(sview), kRed);
    const RECT place = RectOf(Object(L"s0"));
    // About a point just beyond its bottom right, which stays in view.
    for (int percent : {400, 100}) {
        WheelZoomTo(percent, {place.right + 3, place.bottom + 3});
        for (const POINT inside : {POINT{-4, -4}, POINT{-4, -30}, POINT{4, -4}}) {
            EXPECT_TRUE(NearColour(ShownPixel(sview, inside.x, inside.y), kRed))
                << percent << " at " << inside.x << ", " << inside.y;
        }
    }
}

// A tool for a person, not a check: QUILLO_SCREENSHOT_DIR names the folder.
TEST_F(CanvasZoomTest, ScreenshotsOfTheZoomedCanvas) {
    const char* dir = std::getenv("QUILLO_SCREENSHOT_DIR");
    if (!dir) {
        GTEST_SKIP() << "QUILLO_SCREENSHOT_DIR names no folder";
    }
    Click(Object(L"b0")->element, {5, 5});
    Click(Object(L"b1")->element, {5, 5}, true);
    for (int percent : {50, 200}) {
        ZoomTo(percent);
        const std::filesystem::path file =
            std::filesystem::path(dir) / ("zoom-" + std::to_string(percent) + ".png");
        EXPECT_TRUE(QTest_GrabScreen(Main().Window(), file.wstring()));
    }
}

}  // namespace
