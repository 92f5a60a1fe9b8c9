// Keys on the canvas: arrows, Delete, copy and paste.

#include "tests/properties/editing_fixture.h"

namespace {

using Keys = EditingFixture;

TEST_F(Keys, ArrowsMoveByOnePixelWithoutMarkingModified) {
    OpenLayout(EditingWindowXml());
    CQObject* a = Object(L"a");
    Click(a->element, POINT{30, 12});
    for (int i = 0; i < 3; ++i) {
        Key(QVK_RIGHT);
    }
    Key(QVK_DOWN);
    EXPECT_EQ(a->left, 13);
    EXPECT_EQ(a->top, 21);
    EXPECT_EQ(RectOf(a).left, 13);
    EXPECT_EQ(GridValue(ROW_LEFT), L"13");
    EXPECT_FALSE(Designer().Modified());
    EXPECT_EQ(QPane_GetTitle(Pane(PANE_LAYOUT)), L"w.xml");
}

TEST_F(Keys, DeleteWithTheClientAreaSelectedDoesNothing) {
    OpenLayout(EditingWindowXml());
    const int rows = QTree_GetItemCount(Main().RelationView().Tree());
    Click(Window().clientPart.element, POINT{300, 230});
    Key(QVK_DELETE);
    EXPECT_EQ(QTree_GetItemCount(Main().RelationView().Tree()), rows);
}

TEST_F(Keys, DeletingTheMenuBarAllowsANewOne) {
    OpenLayout(EditingWindowXml());
    CQWindow& window = Window();
    Click(window.ncClient.element, POINT{200, 4});
    Arm(KIND_MENUBAR);
    Click(window.ncClient.element, POINT{50, 4});
    ASSERT_NE(window.menuBar, nullptr);
    Click(window.menuBar, POINT{50, 10});
    ASSERT_EQ(Selection(), std::vector<CTObject*>{window.menuBarObject});
    Key(QVK_DELETE);
    EXPECT_EQ(window.menuBar, nullptr);
    EXPECT_TRUE(Selection().empty());
    Click(window.ncClient.element, POINT{200, 4});
    Arm(KIND_MENUBAR);
    Click(window.ncClient.element, POINT{50, 4});
    EXPECT_NE(window.menuBar, nullptr);
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(Keys, PasteOfTwoButtonsInAGroupBoxPlacesDefaultsThereAndSelectsThem) {
    OpenLayout(EditingWindowXml());
    CQObject* a = Object(L"a");
    CQObject* b = Object(L"b");
    Key(QVK_V, true);  // nothing copied yet
    EXPECT_EQ(QEle_GetChildCount(Object(L"g")->element), 2);
    Click(a->element, POINT{30, 12});
    Click(b->element, POINT{30, 12}, true);
    Key(QVK_C, true);
    Key(QVK_V, true);
    HELE group = Object(L"g")->element;
    ASSERT_EQ(Selection().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        auto* copy = static_cast<CQObject*>(Selection()[i]);
        const CQObject* original = i == 0 ? a : b;
        EXPECT_EQ(QEle_GetParentEle(copy->element), group);
        EXPECT_EQ(RectOf(copy).left, original->left);
        EXPECT_EQ(RectOf(copy).top, original->top);
        EXPECT_EQ(copy->width, 60);
        EXPECT_EQ(QBtn_GetText(copy->element), L"button");
    }
}

}  // namespace
