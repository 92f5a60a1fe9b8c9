// Moving and sizing with the mouse: clamping at the parent's edges, the
// minimum size, Ctrl-drag copies and sizing the designed window.

#include "tests/properties/editing_fixture.h"
#include "tests/support/test_pictures.h"

#include <functional>

namespace {

class MouseEditing : public EditingFixture {
  protected:
    // The main window as a picture: rendered afresh, or as the screen shows
    // it now (areas not repainted keep their old pixels).
    HIMAGE Picture(bool asShown) {
        HIMAGE shot = GrabbedWindow(Main().Window(), InstallDir(), asShown);
        EXPECT_NE(shot, nullptr);
        return shot;
    }
};

// The element's top-left corner in main-window coordinates, where handle 1 sits.
POINT Corner(const CQObject* object) {
    POINT pt{0, 0};
    QEle_PointToNCWnd(object->element, &pt);
    return pt;
}

TEST_F(MouseEditing, DragPastTheRightEdgeStopsFlush) {
    OpenLayout(EditingWindowXml());
    CQObject* a = Object(L"a");
    Click(a->element, POINT{30, 12});
    DragElement(a->element, POINT{30, 12}, POINT{400, 12});
    EXPECT_EQ(RectOf(a).left, 200 - 60);
    EXPECT_EQ(a->left, 140);
    EXPECT_EQ(GridValue(ROW_LEFT), L"140");
    EXPECT_TRUE(Designer().Modified());
}

TEST_F(MouseEditing, ResizeTo11Succeeds10IsRefused) {
    OpenLayout(EditingWindowXml());
    CQObject* a = Object(L"a");
    Click(a->element, POINT{30, 12});
    QTest_Drag(a->element, POINT{57, 22}, POINT{8, 8});  // bottom-right handle, -49, -14
    QL_ProcessEvents();
    EXPECT_EQ(a->width, 11);
    EXPECT_EQ(a->height, 11);
    QTest_Drag(a->element, POINT{8, 8}, POINT{7, 8});
    QL_ProcessEvents();
    EXPECT_EQ(a->width, 11);
    EXPECT_EQ(RectOf(a).right - RectOf(a).left, 11);
    EXPECT_EQ(Designer().HandleRects()[4][0].right, 11);
}

// The live element is at most as tall as a widget can be; the stored height
// must not become that.
TEST_F(MouseEditing, PressAndReleaseStoredTheWidgetsClampedHeight) {
    OpenLayout(
        EditingWindowXmlWith("<element id=\"tall\" left=\"330\" top=\"10\" width=\"40\" "
                             "height=\"30000000\" />"));
    CQObject* tall = Object(L"tall");
    Click(tall->element, POINT{20, 12});
    Click(tall->element, POINT{20, 12});
    EXPECT_EQ(tall->height, 30000000);
    EXPECT_EQ(tall->top, 10);
    // Sizing it by its top-right handle changes the width only (Alt: the
    // edge is not snapped to the client area's).
    QTest_SetKeyDown(QVK_MENU, true);
    DragElement(tall->element, POINT{37, 2}, POINT{47, 2}, QTEST_ALT);
    QTest_SetKeyDown(QVK_MENU, false);
    EXPECT_EQ(tall->width, 50);
    EXPECT_EQ(tall->height, 30000000);
    EXPECT_EQ(tall->top, 10);
    Key(QVK_S, true);
    EXPECT_NE(SavedFile().find("id=\"tall\" left=\"330\" top=\"10\" width=\"50\" "
                               "height=\"30000000\""),
              std::string::npos)
        << SavedFile();
}

// A press at x 57 of a right handle ending at 60, dragged 10 to the right,
// makes the button 10 wider, not 7; the left handle likewise.
TEST_F(MouseEditing, ResizeEdgeJumpedByThePressOffsetInsideTheHandle) {
    OpenLayout(EditingWindowXml());
    CQObject* a = Object(L"a");
    Click(a->element, POINT{30, 12});
    DragElement(a->element, POINT{57, 12}, POINT{67, 12});
    EXPECT_EQ(a->width, 70);
    EXPECT_EQ(RectOf(a).right - RectOf(a).left, 70);
    DragElement(a->element, POINT{2, 12}, POINT{-3, 12});
    EXPECT_EQ(a->left, 5);
    EXPECT_EQ(a->width, 75);
    EXPECT_EQ(RectOf(a).left, 5);
    EXPECT_EQ(GridValue(ROW_WIDTH), L"75");
}

TEST_F(MouseEditing, CtrlDragLeavesADefaultSizeCopyAtTheDrop) {
    OpenLayout(EditingWindowXml());
    CQObject* a = Object(L"a");
    Click(a->element, POINT{30, 12});
    // Alt keeps the drop where the pointer left it, unsnapped.
    QTest_SetKeyDown(QVK_CONTROL, true);
    QTest_SetKeyDown(QVK_MENU, true);
    DragElement(a->element, POINT{30, 12}, POINT{60, 62}, QMK_CONTROL | QTEST_ALT);
    QTest_SetKeyDown(QVK_MENU, false);
    QTest_SetKeyDown(QVK_CONTROL, false);
    EXPECT_EQ(a->left, 40);
    EXPECT_EQ(a->top, 70);
    ASSERT_EQ(Selection().size(), 1u);
    auto* copy = static_cast<CQObject*>(Selection().front());
    EXPECT_NE(copy, a);
    EXPECT_EQ(copy->kind, KIND_BUTTON);
    EXPECT_EQ(copy->As<TextRecord>()->text, L"button");
    EXPECT_EQ(copy->id, L"@ID_NO");
    EXPECT_EQ(RectOf(copy).left, 40);
    EXPECT_EQ(RectOf(copy).top, 70);
    EXPECT_EQ(QEle_GetParentEle(copy->element), Object(L"g")->element);
}

// A press inside a placed scroll view reached its content, which passed it
// to nobody: the scroll view could be neither selected nor dragged.
TEST_F(MouseEditing, AScrollViewIsSelectedAndMovedByAPressInsideIt) {
    OpenLayout(
        "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<window width=\"300\" "
        "height=\"200\"><client><scrollView id=\"sv\" left=\"10\" top=\"10\" "
        "width=\"100\" height=\"100\" /></client></window>\n");
    CQObject* sv = Object(L"sv");
    Click(sv->element, POINT{50, 50});
    EXPECT_EQ(Selection(), std::vector<CTObject*>{sv});
    EXPECT_EQ(GridValue(ROW_ID), L"sv");
    QTest_SetKeyDown(QVK_MENU, true);  // no snapping
    DragElement(sv->element, POINT{50, 50}, POINT{70, 60}, QTEST_ALT);
    QTest_SetKeyDown(QVK_MENU, false);
    EXPECT_EQ(sv->left, 30);
    EXPECT_EQ(sv->top, 20);
}

// A press inside a month calendar or a date field reached the widgets they
// are made of and never the element: neither could be selected on the canvas.
TEST_F(MouseEditing, EveryKindCalendarsAndDateFieldsIncludedIsSelectedByAPressInside) {
    const std::vector<std::string> kinds = {
        "element",     "button",      "radio",    "check",   "edit",     "comboBox",
        "scrollBar",   "scrollView",  "list",     "listBox", "tree",     "sliderBar",
        "progressBar", "static",      "groupBox", "picture", "monthCal", "dateTime",
        "PGrid",       "chooseColor", "toolBar",  "menuBar"};
    std::string client;
    for (size_t i = 0; i < kinds.size(); ++i) {
        client += "<" + kinds[i] + " id=\"k" + std::to_string(i) + "\" left=\"" +
                  std::to_string(10 + 110 * (i % 5)) + "\" top=\"" +
                  std::to_string(10 + 90 * (i / 5)) + "\" width=\"100\" height=\"80\" />";
    }
    OpenLayout(
        "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<window width=\"600\" "
        "height=\"500\"><client>" +
        client + "</client></window>\n");
    for (size_t i = 0; i < kinds.size(); ++i) {
        CQObject* k = Object(L"k" + std::to_wstring(i));
        Click(k->element, POINT{50, 40});
        EXPECT_EQ(Selection(), std::vector<CTObject*>{k}) << kinds[i];
    }
}

TEST_F(MouseEditing, WindowResizesByItsCornerButNotBelow91) {
    OpenLayout(EditingWindowXml());
    CQWindow& window = Window();
    Click(window.ncClient.element, POINT{200, 4});
    QTest_Drag(window.ncClient.element, POINT{397, 297}, POINT{88, 88});
    QL_ProcessEvents();
    EXPECT_EQ(window.savedWidth, 91);
    EXPECT_EQ(window.height, 91);
    EXPECT_EQ(GridValue(ROW_WIDTH), L"91");
    QTest_Drag(window.ncClient.element, POINT{88, 88}, POINT{87, 88});
    QL_ProcessEvents();
    EXPECT_EQ(window.savedWidth, 91);
    RECT frame;
    QEle_GetRect(window.ncClient.element, &frame);
    EXPECT_EQ(frame.right - frame.left, 91);
}

TEST_F(MouseEditing, HandlesAreDrawnInTheStatedColoursOverTheCanvas) {
    OpenLayout(EditingWindowXml());
    CQObject* a = Object(L"a");
    CQObject* b = Object(L"b");
    Click(a->element, POINT{30, 12});
    Click(b->element, POINT{30, 12}, true);
    HIMAGE image = Picture(false);
    ASSERT_NE(image, nullptr);
    // Handle 1 (top-left, 5 x 5) of each button.
    const POINT primary = Corner(b);
    const POINT other = Corner(a);
    EXPECT_EQ(QTest_ImagePixel(image, primary.x + 2, primary.y + 2), RGB(39, 135, 194));
    EXPECT_EQ(QTest_ImagePixel(image, other.x, other.y + 2), RGB(88, 88, 88));
    EXPECT_NE(QTest_ImagePixel(image, other.x + 2, other.y + 2), RGB(88, 88, 88));
}

TEST_F(MouseEditing, HandlesOfADeselectedElementLeaveTheScreen) {
    OpenLayout(EditingWindowXml());
    CQObject* a = Object(L"a");
    CQObject* b = Object(L"b");
    Click(a->element, POINT{30, 12});
    Click(b->element, POINT{30, 12}, true);
    Click(a->element, POINT{30, 12});
    ASSERT_EQ(Selection(), std::vector<CTObject*>{a});
    HIMAGE image = Picture(true);
    ASSERT_NE(image, nullptr);
    const POINT now = Corner(a);
    const POINT gone = Corner(b);
    EXPECT_EQ(QTest_ImagePixel(image, now.x + 2, now.y + 2), RGB(39, 135, 194));
    for (COLORREF handle : {RGB(39, 135, 194), RGB(88, 88, 88)}) {
        EXPECT_NE(QTest_ImagePixel(image, gone.x, gone.y + 2), handle);
        EXPECT_NE(QTest_ImagePixel(image, gone.x + 2, gone.y + 2), handle);
    }
}

// A move by the keys, the align bar or undo repaints where the handles were
// and where they are now, not the whole canvas: none may stay behind, also
// where they stick out of an element smaller than they are. Around the old
// and the new place the screen shows what the window, painted afresh, shows.
TEST_F(MouseEditing, HandlesFollowMovesByTheKeysTheAlignBarAndUndo) {
    std::string xml = EditingWindowXml();
    xml.insert(xml.find("</groupBox>"),
               "<element id=\"dot\" left=\"30\" top=\"60\" width=\"3\" height=\"3\" />");
    OpenLayout(xml);
    CQObject* dot = Object(L"dot");
    CQObject* a = Object(L"a");
    ClickTreeRow(dot);
    Click(a->element, POINT{30, 12}, true);
    const std::function<void()> moves[] = {
        [&] { Key(QVK_RIGHT); },
        [&] { Key(QVK_RIGHT, true); },
        [&] {
            QTest_Click(Main().AlignView().Button(0), POINT{5, 5});  // "左对齐", to a's left
            QL_ProcessEvents();
        },
        [&] { Key(QVK_Z, true); },
    };
    for (const auto& move : moves) {
        const POINT before = Corner(dot);
        move();
        ASSERT_NE(Corner(dot).x, before.x);
        HIMAGE shown = Picture(true);
        HIMAGE fresh = Picture(false);
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(fresh, nullptr);
        // The right edge of the first handle, outside the element's own pixels.
        EXPECT_EQ(QTest_ImagePixel(shown, Corner(dot).x + 4, Corner(dot).y + 2), RGB(88, 88, 88));
        EXPECT_EQ(QTest_ImagePixel(shown, Corner(a).x + 2, Corner(a).y + 2), RGB(39, 135, 194));
        for (const POINT& at : {before, Corner(dot)}) {
            for (int y = at.y - 4; y < at.y + 8; ++y) {
                for (int x = at.x - 4; x < at.x + 8; ++x) {
                    ASSERT_TRUE(
                        NearColour(QTest_ImagePixel(shown, x, y), QTest_ImagePixel(fresh, x, y)))
                        << "left behind at " << x << ", " << y;
                }
            }
        }
    }
}

// Locking the selected element takes it out of the selection; its handles,
// painted over an element that does not repaint, must go too.
TEST_F(MouseEditing, LockingTheSelectedElementTakesItsHandlesOffTheScreen) {
    OpenLayout(EditingWindowXml());
    CQObject* a = Object(L"a");
    Click(a->element, POINT{30, 12});
    QL_ProcessEvents();
    ClickBox(LockBox(a));
    ASSERT_TRUE(Selection().empty());
    ASSERT_TRUE(Main().RelationView().IsLocked(a));
    HIMAGE image = Picture(true);
    ASSERT_NE(image, nullptr);
    const POINT corner = Corner(a);
    EXPECT_NE(QTest_ImagePixel(image, corner.x + 2, corner.y + 2), RGB(39, 135, 194));
}

}  // namespace
