// Keys on the canvas: arrows, Delete, copy and paste.

#include "tests/properties/editing_fixture.h"

namespace {

using Keys = EditingFixture;

// The run of presses is one change: one undo takes all of it back.
TEST_F(Keys, ArrowsMoveByOnePixelAndARunOfThemUndoesAtOnce) {
    OpenLayout(EditingWindowXml());
    CQObject* a = Object(L"a");
    Click(a->element, POINT{30, 12});
    for (int i = 0; i < 3; ++i) {
        Key(QVK_RIGHT);
    }
    Key(QVK_DOWN);
    // The element starts at 10, 20, so three presses right give 13 and one press down gives 21.
    // Stored place, shown rectangle and grid row are read apart because each could lag behind the
    // others.
    EXPECT_EQ(a->left, 13);
    EXPECT_EQ(a->top, 21);
    EXPECT_EQ(RectOf(a).left, 13);
    EXPECT_EQ(GridValue(ROW_LEFT), L"13");
    EXPECT_EQ(QPane_GetTitle(Pane(PANE_LAYOUT)), L"w.xml *");
    // The second argument of Key holds Ctrl. A single Ctrl+Z covers both directions of the run,
    // and since nothing else was changed, the layout counts as unmodified again and the star
    // leaves the title.
    Key(QVK_Z, true);
    EXPECT_EQ(a->left, 10);
    EXPECT_EQ(a->top, 20);
    EXPECT_EQ(GridValue(ROW_LEFT), L"10");
    EXPECT_FALSE(Designer().Modified());
    EXPECT_EQ(QPane_GetTitle(Pane(PANE_LAYOUT)), L"w.xml");
}

// Activating the pane for the keys must not press anything in it (its first
// tool-bar button aligns the selection left).
TEST_F(Keys, ActivatingThePaneForAKeyAlignedASelectionOfSeveralLeft) {
    OpenLayout(EditingWindowXml());
    CQObject* a = Object(L"a");
    CQObject* b = Object(L"b");
    Click(a->element, POINT{30, 12});
    Click(b->element, POINT{30, 12}, true);
    Key(QVK_RIGHT);
    // Both elements move by one, from 10 to 11 and from 100 to 101. An alignment would have given
    // them the same left value, so the kept distance of 90 shows that none ran.
    EXPECT_EQ(a->left, 11);
    EXPECT_EQ(b->left, 101);
    EXPECT_EQ(RectOf(a).left, 11);
    EXPECT_EQ(QFrameWnd_GetActivatePane(Main().Window()), Pane(PANE_LAYOUT));
}

// Left starts at the largest int and top at the smallest. One step further would overflow, which
// is undefined for signed integers in C++, so a nudge must leave a value at its limit unchanged.
TEST_F(Keys, NudgeAtTheIntegerLimitsWrappedAround) {
    OpenLayout(EditingWindowXmlWith(
        "<button id=\"far\" left=\"2147483647\" top=\"-2147483648\" width=\"60\" "
        "height=\"25\" />"));
    CQObject* far = Object(L"far");
    ClickTreeRow(far);  // out of sight on the canvas
    ASSERT_EQ(Selection(), std::vector<CTObject*>{far});
    Key(QVK_RIGHT);
    Key(QVK_UP);
    EXPECT_EQ(far->left, 2147483647);
    EXPECT_EQ(far->top, -2147483648);
    EXPECT_EQ(GridValue(ROW_LEFT), L"2147483647");
}

TEST_F(Keys, ShiftArrowsSizeByOnePixelAndCtrlArrowsMoveByTen) {
    OpenLayout(EditingWindowXml());
    CQObject* a = Object(L"a");
    Click(a->element, POINT{30, 12});
    Key(QVK_RIGHT, false, true);
    Key(QVK_RIGHT, false, true);
    Key(QVK_UP, false, true);
    EXPECT_EQ(a->width, 62);
    EXPECT_EQ(a->height, 24);
    EXPECT_EQ(RectOf(a).right - RectOf(a).left, 62);
    EXPECT_EQ(GridValue(ROW_WIDTH), L"62");
    // The first index picks the handle, the second the selected element, so this is one handle's
    // rectangle for the only selection; it has to follow the new width.
    EXPECT_EQ(Designer().HandleRects()[4][0].right, 62);
    Key(QVK_RIGHT, true);
    Key(QVK_DOWN, true);
    // Ten pixels are added to 10 and to 20. That the sums are 20 and 30 also shows that the Shift
    // presses before changed only the size, not the place.
    EXPECT_EQ(a->left, 20);
    EXPECT_EQ(a->top, 30);
    EXPECT_EQ(a->width, 62);
    // The minimum size holds: 11 does not shrink to 10.
    EditGrid(ROW_WIDTH, L"11");
    Key(QVK_LEFT, false, true);
    EXPECT_EQ(a->width, 11);
    Key(QVK_RIGHT, false, true);
    EXPECT_EQ(a->width, 12);
}

// Tab and Shift+Tab walk through the siblings in tree order, around the ends,
// passing over a locked one.
TEST_F(Keys, TabWalksTheSelectionThroughTheSiblingsInTreeOrder) {
    OpenLayout(EditingWindowXml());
    CQObject* group = Object(L"g");
    CQObject* list = Object(L"lst");
    CQObject* page = Object(L"pp");
    Click(list->element, POINT{50, 50});
    // The siblings in order are g, lst, pp: Tab goes from lst to pp, then around the end to g, and
    // Shift+Tab goes back around the start to pp.
    Key(QVK_TAB);
    EXPECT_EQ(Selection(), std::vector<CTObject*>{page});
    EXPECT_EQ(Main().PropertyView().PageObject(), page);
    Key(QVK_TAB);
    EXPECT_EQ(Selection(), std::vector<CTObject*>{group});
    Key(QVK_TAB, false, true);
    EXPECT_EQ(Selection(), std::vector<CTObject*>{page});
    ClickBox(LockBox(list));
    // From pp the first Tab wraps to g and the second passes over the locked lst, ending on pp
    // again. Without the skip it would end on lst.
    Key(QVK_TAB);
    Key(QVK_TAB);
    EXPECT_EQ(Selection(), std::vector<CTObject*>{page});
    CQObject* a = Object(L"a");
    CQObject* b = Object(L"b");
    Click(a->element, POINT{30, 12});
    Key(QVK_TAB);
    EXPECT_EQ(Selection(), std::vector<CTObject*>{b});
    Key(QVK_TAB);
    EXPECT_EQ(Selection(), std::vector<CTObject*>{a});
}

// A key the focused field ignores went up its parents again after the main
// window had taken it: Ctrl+S typed after a value saved twice.
TEST_F(Keys, CtrlSWithTheFocusInAGridRowSavedTwice) {
    OpenLayout(EditingWindowXml());
    Click(Object(L"a")->element, POINT{30, 12});
    EditGrid(ROW_WIDTH, L"120");
    Key(QVK_S, true);
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"保存布局文件成功"});
}

// Ctrl+A widens the selection to its siblings and no further; the shown
// element stays shown. From the client area it takes the client area's
// elements, passing over a locked one.
TEST_F(Keys, CtrlASelectsEverySiblingOfTheSelectionAndNoOtherParentsElements) {
    OpenLayout(EditingWindowXml());
    CQObject* group = Object(L"g");
    CQObject* a = Object(L"a");
    CQObject* b = Object(L"b");
    CQObject* list = Object(L"lst");
    CQObject* page = Object(L"pp");
    Click(a->element, POINT{30, 12});
    Key(QVK_A, true);
    // The clicked element stays last in the list although tree order would put a before b. The
    // property page shows the last entry, so this order is what keeps a on it.
    EXPECT_EQ(Selection(), (std::vector<CTObject*>{b, a}));
    EXPECT_EQ(Main().PropertyView().PageObject(), a);
    EXPECT_EQ(Designer().HandleRects()[0].size(), 2u);

    ClickBox(LockBox(list));
    Click(Window().clientPart.element, POINT{10, 200});
    Key(QVK_A, true);
    EXPECT_EQ(Selection(), (std::vector<CTObject*>{group, page}));
    EXPECT_EQ(Main().PropertyView().PageObject(), page);
}

// On a page, the page root stands for the client area.
TEST_F(Keys, CtrlAWithThePageRootSelectedTakesItsElements) {
    OpenLayout(
        "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<page><element id=\"root\" "
        "width=\"300\" height=\"200\"><button id=\"p\" left=\"10\" top=\"10\" width=\"60\" "
        "height=\"25\" /><button id=\"q\" left=\"100\" top=\"10\" width=\"60\" "
        "height=\"25\" /></element></page>\n");
    Click(Object(L"root")->element, POINT{150, 150});
    Key(QVK_A, true);
    EXPECT_EQ(Selection(), (std::vector<CTObject*>{Object(L"p"), Object(L"q")}));
}

// Enter goes down to the first child row, Backspace up to the parent row,
// as far as the client area.
TEST_F(Keys, EnterSelectsTheFirstChildAndBackspaceTheParent) {
    OpenLayout(EditingWindowXml());
    CQObject* group = Object(L"g");
    CQObject* a = Object(L"a");
    CTObject* client = &Window().clientPart;
    Click(group->element, POINT{150, 5});
    // 13 is Enter and 8 is Backspace. From g, Enter reaches a, and again stays on a, which has no
    // child row; Backspace climbs to g and the client area and then stays there; Enter returns to
    // g, the client area's first child.
    const std::vector<std::pair<int, CTObject*>> steps{{13, a},     {13, a},     {8, group},
                                                       {8, client}, {8, client}, {13, group}};
    for (auto [vk, expected] : steps) {
        Key(vk);
        EXPECT_EQ(Selection(), std::vector<CTObject*>{expected}) << "after key " << vk;
    }
    EXPECT_EQ(Main().PropertyView().PageObject(), group);
}

// On a page, Backspace stops at the page root and Enter goes back down.
TEST_F(Keys, EnterAndBackspaceOnAPageStopAtThePageRoot) {
    OpenLayout(
        "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<page><element id=\"root\" "
        "width=\"300\" height=\"200\"><button id=\"in\" left=\"10\" top=\"10\" "
        "width=\"60\" height=\"25\" /></element></page>\n");
    CQObject* root = Object(L"root");
    CQObject* in = Object(L"in");
    Click(in->element, POINT{5, 5});
    Key(8);
    EXPECT_EQ(Selection(), std::vector<CTObject*>{root});
    Key(8);
    EXPECT_EQ(Selection(), std::vector<CTObject*>{root});
    Key(13);
    EXPECT_EQ(Selection(), std::vector<CTObject*>{in});
}

// A placed element is a design, not a live control: a click gives it no
// keyboard focus, and typed letters leave it as it is.
TEST_F(Keys, APlacedEditTakesNeitherTheFocusNorTheTyping) {
    OpenLayout(
        EditingWindowXmlWith("<edit id=\"e\" left=\"10\" top=\"200\" width=\"100\" height=\"25\" "
                             "value=\"x\" />"));
    CQObject* edit = Object(L"e");
    Click(edit->element, POINT{10, 10});
    ASSERT_EQ(Selection(), std::vector<CTObject*>{edit});
    EXPECT_NE(QTest_FocusElement(), edit->element);
    // The letter goes to the window as a plain key press. Had the click given the edit the focus,
    // its text would no longer be the single x from the layout.
    QTest_KeyClick(Main().Window(), 'Q');
    QL_ProcessEvents();
    EXPECT_EQ(QEdit_GetText(edit->element), L"x");
}

// The client area belongs to the window object itself and is not an element that was placed, so
// Delete must leave both it and its contents; an unchanged row count shows that nothing went.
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
    // Placing goes into the selected element, so the non-client area has to be selected before the
    // tool is armed. The deletion below empties the selection, which is why the same click comes
    // again before the second attempt.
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
    // The copies stand in the selection in the order their originals were picked. Each takes its
    // original's place and parent, but the text is the default for its kind: a reads A, while its
    // copy reads button.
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

// An element in a scroll view lies in the view's content element, which has
// no design object: its copy was never pasted.
TEST_F(Keys, PasteOfAnElementInAScrollViewPlacedNothing) {
    OpenLayout(EditingWindowXmlWith(
        "<scrollView id=\"sv\" left=\"10\" top=\"170\" width=\"150\" height=\"100\">"
        "<button id=\"in\" left=\"5\" top=\"5\" width=\"40\" height=\"20\" /></scrollView>"));
    CQObject* inside = Object(L"in");
    HELE view = QEle_GetParentEle(inside->element);
    Click(inside->element, POINT{10, 10});
    Key(QVK_C, true);
    Key(QVK_V, true);
    ASSERT_EQ(Selection().size(), 1u);
    auto* copy = static_cast<CQObject*>(Selection()[0]);
    // A selection of one is not enough: if nothing were pasted, the original would still be
    // selected and the size check alone would pass.
    ASSERT_NE(copy, inside);
    EXPECT_EQ(QEle_GetParentEle(copy->element), view);
    EXPECT_EQ(RectOf(copy).left, 5);
    EXPECT_EQ(QTree_GetParentItem(Main().RelationView().Tree(), copy->treeItem),
              Object(L"sv")->treeItem);
    // Undone and done again, the copy comes back in the scroll view.
    Key(QVK_Z, true);
    EXPECT_EQ(QEle_GetChildCount(view), 1);
    Key(QVK_Y, true);
    EXPECT_EQ(QEle_GetChildCount(view), 2);
    Key(QVK_S, true);
    // The copy must be written as the next sibling of its original, inside the scroll view, and
    // under @ID_NO, since a copy does not take over the ID.
    EXPECT_NE(SavedFile().find("<button id=\"in\" left=\"5\" top=\"5\" width=\"40\" "
                               "height=\"20\" />\n            <button id=\"@ID_NO\""),
              std::string::npos)
        << SavedFile();
}

// Copies, pasted or left by a Ctrl-drag, are selected through the selection
// operation: the page shows the copy and typed values reach it.
TEST_F(Keys, CopiesWereSelectedButThePageShowedTheOriginal) {
    OpenLayout(EditingWindowXml());
    CQObject* a = Object(L"a");
    const CPropertyView& page = Main().PropertyView();
    // The checks in here are not fatal because the lambda returns a value, and fatal ones can only
    // be used where the return type is void. An empty selection yields null, so each caller
    // asserts the result before using it.
    auto selectedCopy = [&] {
        EXPECT_EQ(Selection().size(), 1u);
        auto* copy = Selection().empty() ? nullptr : static_cast<CQObject*>(Selection().back());
        EXPECT_NE(copy, a);
        EXPECT_EQ(page.PageObject(), copy);
        EXPECT_EQ(GridValue(ROW_ID), L"@ID_NO");
        EXPECT_EQ(Designer().HandleRects()[0].size(), 1u);
        EXPECT_EQ(QTree_GetSelectItem(Main().RelationView().Tree()), copy ? copy->treeItem : -2);
        return copy;
    };
    Click(a->element, POINT{30, 12});
    Key(QVK_C, true);
    Key(QVK_V, true);
    CQObject* pasted = selectedCopy();
    ASSERT_NE(pasted, nullptr);
    EditGrid(ROW_WIDTH, L"90");
    EXPECT_EQ(pasted->width, 90);
    EXPECT_EQ(a->width, 60);

    Click(a->element, POINT{30, 12});
    // Ctrl is given twice, as the state of the key and as a flag of the mouse events, and the key
    // is let go afterwards so that the later edit is not made with Ctrl held.
    QTest_SetKeyDown(QVK_CONTROL, true);
    DragElement(a->element, POINT{30, 12}, POINT{30, 72}, QMK_CONTROL);
    QTest_SetKeyDown(QVK_CONTROL, false);
    CQObject* dropped = selectedCopy();
    ASSERT_NE(dropped, nullptr);
    EditGrid(ROW_VALUE, L"copy");
    EXPECT_EQ(dropped->As<TextRecord>()->text, L"copy");
    EXPECT_EQ(a->As<TextRecord>()->text, L"A");
}

TEST_F(Keys, DeleteDuringADragLeavesNoDragBehind) {
    OpenLayout(EditingWindowXml());
    CQObject* a = Object(L"a");
    CQObject* b = Object(L"b");
    HELE group = Object(L"g")->element;
    Click(a->element, POINT{30, 12});
    QTest_MousePress(a->element, POINT{30, 12});
    // The press has no release: the mouse moves by 6, 3 and the drag is still under way when
    // Delete arrives.
    QTest_MouseMove(a->element, POINT{36, 15});
    QTest_KeyClick(Main().Window(), QVK_DELETE);
    QL_ProcessEvents();
    ASSERT_EQ(QEle_GetChildCount(group), 1);
    // The drag that moved the deleted button must not turn this Ctrl-click
    // into a Ctrl-drag copy.
    QTest_SetKeyDown(QVK_CONTROL, true);
    QTest_Click(b->element, POINT{30, 12}, QMK_CONTROL);
    QL_ProcessEvents();
    QTest_SetKeyDown(QVK_CONTROL, false);
    // One child is left: a is deleted and b has neither been copied nor moved. A leftover drag
    // would give a second child, or shift b from 100.
    EXPECT_EQ(QEle_GetChildCount(group), 1);
    EXPECT_EQ(Selection(), std::vector<CTObject*>{b});
    EXPECT_EQ(b->left, 100);
}

TEST_F(Keys, DeletingAPaneGroupTakesItsPanesOutOfTheFile) {
    OpenLayout(
        "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<frameWindow width=\"400\" "
        "height=\"300\"><client>"
        "<paneGroup id=\"grp\"><pane id=\"p1\" width=\"50\" height=\"50\" />"
        "<pane id=\"p2\" width=\"50\" height=\"50\" /></paneGroup>"
        "<button id=\"keep\" left=\"200\" top=\"10\" width=\"60\" height=\"25\" />"
        "</client></frameWindow>\n");
    CQObject* group = Object(L"grp");
    // The element handle is taken now because p1 can no longer be looked up once its group is
    // deleted. Afterwards the handle is only tested for validity.
    HELE pane = Object(L"p1")->element;
    ClickTreeRow(group);
    ASSERT_EQ(Selection(), std::vector<CTObject*>{group});
    Key(QVK_DELETE);
    EXPECT_TRUE(Selection().empty());
    EXPECT_FALSE(QEle_IsEle(pane));
    EXPECT_EQ(QTree_GetItemCount(Main().RelationView().Tree()), 3);  // the roots and "keep"
    EXPECT_TRUE(Designer().Modified());
    Key(QVK_S, true);
    const std::string saved = SavedFile();
    // The text pane is also part of paneGroup, so one search rules out the group and both of its
    // panes.
    EXPECT_EQ(saved.find("pane"), std::string::npos);
    EXPECT_NE(saved.find("id=\"keep\""), std::string::npos);
}

TEST_F(Keys, PasteOfAnElementInTheNonClientAreaPlacesItThere) {
    OpenLayout(EditingWindowXml());
    CQWindow& window = Window();
    HELE tree = Main().RelationView().Tree();
    Click(window.ncClient.element, POINT{200, 4});
    Arm(KIND_STATIC);
    Click(window.ncClient.element, POINT{150, 2});
    const int row = QTree_GetChildItem(tree, Main().RelationView().NCRootItem());
    ASSERT_GT(row, 0);
    auto* placed = static_cast<CQObject*>(QTree_GetItemData(tree, row));
    ASSERT_NE(placed, nullptr);
    Click(placed->element, POINT{5, 5});
    Key(QVK_C, true);
    Key(QVK_V, true);
    ASSERT_EQ(Selection().size(), 1u);
    auto* copy = static_cast<CQObject*>(Selection().front());
    EXPECT_NE(copy, placed);
    EXPECT_EQ(QEle_GetParentEle(copy->element), window.ncClient.element);
    EXPECT_EQ(copy->client, 0);
    EXPECT_EQ(QTree_GetParentItem(tree, copy->treeItem), Main().RelationView().NCRootItem());
}

TEST_F(Keys, CopiesGoWithTheirObjectsAndWithTheClosedLayout) {
    OpenLayout(EditingWindowXml());
    CQObject* group = Object(L"g");
    Click(Object(L"a")->element, POINT{30, 12});
    Key(QVK_C, true);
    // a is a child of g, so deleting g deletes the copied element too. The copy list must lose it
    // then, or a paste would work from an object that no longer exists.
    Click(group->element, POINT{150, 130});
    ASSERT_EQ(Selection(), std::vector<CTObject*>{group});
    Key(QVK_DELETE);
    EXPECT_TRUE(Designer().CopyList().empty());
    HELE client = Window().clientPart.element;
    const int children = QEle_GetChildCount(client);
    Key(QVK_V, true);
    EXPECT_EQ(QEle_GetChildCount(client), children);

    Click(Object(L"lst")->element, POINT{50, 50});
    Key(QVK_C, true);
    // The answer has to be waiting before the close button is clicked, because closing a modified
    // layout asks whether to save.
    QTest_QueueQuestionAnswer(1);  // the deletion is not kept: "不保存"
    ClickToolButton(L"关闭(&F4)");
    EXPECT_TRUE(Designer().CopyList().empty());
    EXPECT_TRUE(Selection().empty());
    DoubleClickFile(L"w.xml");
    ASSERT_NE(Designer().Window(), nullptr);
    // The count is taken anew from the reopened window: the earlier one belongs to a closed
    // layout, and g is back because its deletion was not saved.
    const int reopened = QEle_GetChildCount(Window().clientPart.element);
    Key(QVK_V, true);
    EXPECT_TRUE(Selection().empty());
    EXPECT_EQ(QEle_GetChildCount(Window().clientPart.element), reopened);
}

}  // namespace
