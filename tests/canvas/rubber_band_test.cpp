// Selecting by dragging a rectangle over the empty area of the client area
// or of a container, and the clicks that stay as they were.

#include "tests/properties/editing_fixture.h"
#include "tests/support/test_pictures.h"

namespace {

// Five buttons in a row on the client area, and a group box holding two
// more below them.
std::string BandWindowXml() {
    std::string client;
    for (int i = 0; i < 5; ++i) {
        client += "<button id=\"b" + std::to_string(i) + "\" left=\"" +
                  std::to_string(10 + 60 * i) +
                  "\" top=\"10\" width=\"50\" height=\"25\" value=\"B\" />";
    }
    client +=
        "<groupBox id=\"g\" left=\"10\" top=\"60\" width=\"200\" height=\"100\" value=\"box\">"
        "<button id=\"g0\" left=\"10\" top=\"20\" width=\"50\" height=\"25\" value=\"C\" />"
        "<button id=\"g1\" left=\"100\" top=\"20\" width=\"50\" height=\"25\" value=\"D\" />"
        "</groupBox>";
    return "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<window width=\"400\" height=\"300\">\n"
           "<client>" +
           client + "</client>\n</window>\n";
}

class RubberBandSelection : public EditingFixture {
  protected:
    void SetUp() override {
        EditingFixture::SetUp();
        OpenLayout(BandWindowXml());
    }
    HELE Client() { return Window().clientPart.element; }
    // A band drawn from `from` to `to` in `ele`'s coordinates, Shift held when asked.
    void Band(HELE ele, POINT from, POINT to, bool shift = false) {
        QTest_SetKeyDown(QVK_SHIFT, shift);
        DragElement(ele, from, to, shift ? QMK_SHIFT : 0u);
        QTest_SetKeyDown(QVK_SHIFT, false);
    }
    std::vector<std::wstring> SelectedIds() {
        std::vector<std::wstring> ids;
        for (CTObject* entry : Selection()) {
            ids.push_back(entry->Element() && entry->kind != KIND_CLIENT
                              ? static_cast<CQObject*>(entry)->id
                              : L"<window part>");
        }
        return ids;
    }
    std::vector<std::wstring> Ids(std::initializer_list<const wchar_t*> ids) {
        return {ids.begin(), ids.end()};
    }
};

TEST_F(RubberBandSelection, BandOverThreeOfFiveSelectsThoseThreeWithHandles) {
    // From below b1's left part to inside b3: touches b1, b2, b3 only.
    Band(Client(), POINT{80, 45}, POINT{200, 20});
    EXPECT_EQ(SelectedIds(), Ids({L"b1", L"b2", L"b3"}));
    EXPECT_EQ(Designer().HandleRects()[0].size(), 3u);
    EXPECT_EQ(GridValue(ROW_ID), L"b3");
    EXPECT_EQ(QTree_GetSelectItem(Main().RelationView().Tree()), Object(L"b3")->treeItem);
    EXPECT_FALSE(Designer().Modified());
}

TEST_F(RubberBandSelection, BandIsDrawnDashedWhileDraggingAndGoesOnRelease) {
    auto pixel = [&](POINT at) {
        HIMAGE shot = GrabbedWindow(Main().Window(), InstallDir());
        EXPECT_NE(shot, nullptr);
        return QTest_ImagePixel(shot, at.x, at.y);
    };
    POINT corner{80, 20};
    QEle_PointToNCWnd(Client(), &corner);
    const COLORREF band = RGB(88, 88, 88);
    QTest_MousePress(Client(), POINT{80, 45});
    QTest_MouseMove(Client(), POINT{200, 20});
    QL_ProcessEvents();
    EXPECT_EQ(pixel(corner), band);
    EXPECT_NE(pixel({corner.x + 5, corner.y}), band);  // the gap between dashes
    QTest_MouseRelease(Client(), POINT{200, 20});
    QL_ProcessEvents();
    EXPECT_NE(pixel(corner), band);
}

TEST_F(RubberBandSelection, ShiftBandAddsToTheSelection) {
    Click(Object(L"b0")->element, POINT{5, 5});
    Band(Client(), POINT{250, 45}, POINT{290, 20}, true);
    EXPECT_EQ(SelectedIds(), Ids({L"b0", L"b4"}));
    EXPECT_EQ(GridValue(ROW_ID), L"b4");
    // Without Shift the band replaces it.
    Band(Client(), POINT{80, 45}, POINT{90, 20});
    EXPECT_EQ(SelectedIds(), Ids({L"b1"}));
}

TEST_F(RubberBandSelection, BandCrossingAGroupBoxSelectsItNotItsChildren) {
    Band(Client(), POINT{5, 20}, POINT{100, 100});
    EXPECT_EQ(SelectedIds(), Ids({L"b0", L"b1", L"g"}));
    // A Shift band inside the box drops the selection of another parent.
    Click(Object(L"b0")->element, POINT{5, 5});
    Band(Object(L"g")->element, POINT{5, 60}, POINT{180, 30}, true);
    EXPECT_EQ(SelectedIds(), Ids({L"g0", L"g1"}));
    EXPECT_EQ(Designer().HandleRects()[0].size(), 2u);
    EXPECT_EQ(GridValue(ROW_ID), L"g1");
}

// An element hidden in the relation view was taken by the band and by
// Ctrl+A, so arrows or Delete then changed an element nobody could see.
TEST_F(RubberBandSelection, BandAndCtrlALeaveHiddenElementsOut) {
    ClickBox(HideBox(Object(L"b2")));
    ASSERT_FALSE(QEle_IsShowEle(Object(L"b2")->element));
    Band(Client(), POINT{80, 45}, POINT{200, 20});
    EXPECT_EQ(SelectedIds(), Ids({L"b1", L"b3"}));
    Key(QVK_A, true);
    EXPECT_EQ(SelectedIds(), Ids({L"b0", L"b1", L"b4", L"g", L"b3"}));
    Key(QVK_DELETE);
    EXPECT_NE(Object(L"b2"), nullptr);
}

TEST_F(RubberBandSelection, DragOnASelectedElementStillMovesIt) {
    HELE box = Object(L"g")->element;
    Click(box, POINT{5, 60});
    DragElement(box, POINT{5, 60}, POINT{25, 70});
    EXPECT_EQ(SelectedIds(), Ids({L"g"}));
    EXPECT_EQ(Object(L"g")->left, 30);
    EXPECT_EQ(Object(L"g")->top, 70);
}

TEST_F(RubberBandSelection, PlainClickAndAltClickAreUnchanged) {
    Click(Object(L"b0")->element, POINT{5, 5});
    Click(Object(L"b2")->element, POINT{5, 5}, true);
    EXPECT_EQ(SelectedIds(), Ids({L"b0", L"b2"}));
    // Alt on the empty area draws no band.
    QTest_SetKeyDown(QVK_MENU, true);
    DragElement(Client(), POINT{80, 45}, POINT{200, 20}, QTEST_ALT);
    QTest_SetKeyDown(QVK_MENU, false);
    EXPECT_EQ(SelectedIds(), Ids({L"<window part>"}));
    Click(Client(), POINT{300, 200});
    EXPECT_EQ(SelectedIds(), Ids({L"<window part>"}));
    EXPECT_EQ(Designer().HandleRects()[0].size(), 1u);
}

}  // namespace
