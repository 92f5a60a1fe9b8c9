// The page root is shown at 10, 10 whatever its stored place: clicks, drags,
// alignment and typed values never store the canvas offset.

#include "tests/properties/editing_fixture.h"

namespace {

const std::string kPage =
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<page>"
    "<element id=\"root\" left=\"50\" top=\"60\" width=\"300\" height=\"200\">"
    "<button id=\"in\" left=\"10\" top=\"10\" width=\"60\" height=\"25\" /></element>"
    "</page>\n";

class PageRoot : public EditingFixture {
  protected:
    void ExpectPlace(const CQObject* root, RECT stored) {
        EXPECT_EQ(root->left, stored.left);
        EXPECT_EQ(root->top, stored.top);
        EXPECT_EQ(root->width, stored.right);
        EXPECT_EQ(root->height, stored.bottom);
        const RECT shown = RectOf(root);
        EXPECT_EQ(shown.left, 10);
        EXPECT_EQ(shown.top, 10);
        EXPECT_EQ(shown.right - shown.left, root->width);
        EXPECT_EQ(shown.bottom - shown.top, root->height);
    }
};

TEST_F(PageRoot, ClicksAndDragsStoredTheCanvasPlaceAsItsPosition) {
    OpenLayout(kPage);
    CQObject* root = Object(L"root");
    Click(root->element, POINT{150, 100});
    ASSERT_EQ(Selection(), std::vector<CTObject*>{root});
    Click(root->element, POINT{150, 100});
    ExpectPlace(root, {50, 60, 300, 200});
    // It cannot be dragged off its place; its bottom-right corner sizes it.
    DragElement(root->element, POINT{150, 100}, POINT{180, 130});
    ExpectPlace(root, {50, 60, 300, 200});
    DragElement(root->element, POINT{297, 197}, POINT{317, 207});
    ExpectPlace(root, {50, 60, 320, 210});
    EXPECT_EQ(GridValue(ROW_LEFT), L"50");
    EXPECT_EQ(GridValue(ROW_WIDTH), L"320");
    Key(QVK_S, true);
    EXPECT_NE(SavedFile().find("id=\"root\" left=\"50\" top=\"60\" width=\"320\" height=\"210\""),
              std::string::npos)
        << SavedFile();
}

// The selected root cannot move, so a drag from its empty area did nothing:
// a band worked on a page only while something else was selected.
TEST_F(PageRoot, ADragOnTheSelectedRootDrawsABand) {
    OpenLayout(kPage);
    CQObject* root = Object(L"root");
    Click(root->element, POINT{150, 100});
    ASSERT_EQ(Selection(), std::vector<CTObject*>{root});
    DragElement(root->element, POINT{150, 100}, POINT{40, 20});
    EXPECT_EQ(Selection(), std::vector<CTObject*>{Object(L"in")});
    ExpectPlace(root, {50, 60, 300, 200});
    EXPECT_FALSE(Designer().Modified());
}

TEST_F(PageRoot, AlignmentButtonsStoredTheCanvasPlace) {
    OpenLayout(kPage);
    CQObject* root = Object(L"root");
    Click(root->element, POINT{150, 100});
    for (int i = 0; i < CAlignView::kButtonCount; ++i) {
        QTest_Click(Main().AlignView().Button(i), POINT{5, 5});
        QL_ProcessEvents();
    }
    ExpectPlace(root, {50, 60, 300, 200});
    Key(QVK_S, true);
    EXPECT_NE(SavedFile().find("id=\"root\" left=\"50\" top=\"60\""), std::string::npos)
        << SavedFile();
}

TEST_F(PageRoot, TypedPlaceAndSizeMovedItOffItsCanvasPlace) {
    OpenLayout(kPage);
    CQObject* root = Object(L"root");
    Click(root->element, POINT{150, 100});
    EditGrid(ROW_LEFT, L"70");
    EditGrid(ROW_TOP, L"80");
    EditGrid(ROW_WIDTH, L"320");
    EditGrid(ROW_HEIGHT, L"1000");
    ExpectPlace(root, {70, 80, 320, 1000});
    // The canvas scrolls over the whole page.
    RECT content;
    QEle_GetClientRect(QSView_GetView(Designer().Canvas()), &content);
    EXPECT_EQ(content.bottom - content.top, 1020);
}

}  // namespace
