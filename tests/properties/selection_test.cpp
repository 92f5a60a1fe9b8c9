// Selecting elements: the only selection, siblings with Alt, foreign parents
// and locked containers refused, and what SelectElement answers.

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
    HELE tree = Main().RelationView().Tree();
    HELE lock = nullptr;
    for (int i = 0; i < QEle_GetChildCount(tree); ++i) {
        HELE child = QEle_GetChildByIndex(tree, i);
        if (QL_GetObjectType(child) == QOBJ_CHECK) {
            lock = child;  // the group box's row is the first element row
            break;
        }
    }
    ASSERT_NE(lock, nullptr);
    QTest_Click(lock, POINT{5, 5});
    QL_ProcessEvents();
    ASSERT_TRUE(Main().RelationView().IsLocked(a));
    Click(a->element, POINT{30, 12});
    EXPECT_TRUE(Selection().empty());
    Click(group->element, POINT{150, 100});
    EXPECT_TRUE(Selection().empty());
}

}  // namespace
