// Several elements selected: the position, size and style rows show what the
// elements share, empty where they differ, and a value given to such a row
// goes to all of them.

#include "tests/properties/editing_fixture.h"

namespace {

// Three buttons side by side; the third is wider and of another class.
std::string ThreeButtonsXml() {
    return "#include \".\\a.css\"\n<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
           "<window width=\"400\" height=\"300\">\n<client>"
           "<button id=\"b0\" left=\"10\" top=\"10\" width=\"60\" height=\"25\" styleClass=\"x\" "
           "styleAll=\"all\" />"
           "<button id=\"b1\" left=\"80\" top=\"10\" width=\"60\" height=\"25\" styleClass=\"x\" "
           "styleAll=\"all\" />"
           "<button id=\"b2\" left=\"150\" top=\"10\" width=\"80\" height=\"25\" styleClass=\"y\" "
           "styleAll=\"all\" />"
           "</client>\n</window>\n";
}

const std::string kStyles =
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<style>\n"
    "    <button type=\"class\" name=\"c1\" />\n</style>\n";

class BulkEdits : public EditingFixture {
  protected:
    void SetUp() override {
        EditingFixture::SetUp();
        OpenLayout(ThreeButtonsXml(), {{"a.css", kStyles}});
        buttons_ = {Object(L"b0"), Object(L"b1"), Object(L"b2")};
        Click(buttons_[0]->element, POINT{30, 12});
        Key(QVK_A, true);
        ASSERT_EQ(Selection().size(), 3u);
    }
    std::vector<int> Lefts() {
        std::vector<int> lefts;
        for (const CQObject* button : buttons_) {
            lefts.push_back(button->left);
        }
        return lefts;
    }
    std::vector<CQObject*> buttons_;
};

TEST_F(BulkEdits, WidthTypedForThreeIsShownSavedAndReopened) {
    EditGrid(ROW_WIDTH, L"120");
    EXPECT_EQ(GridValue(ROW_WIDTH), L"120");
    const auto& rightHandles = Designer().HandleRects()[3];
    ASSERT_EQ(rightHandles.size(), 3u);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        EXPECT_EQ(buttons_[i]->width, 120);
        const RECT live = RectOf(buttons_[i]);
        EXPECT_EQ(live.right - live.left, 120);
        EXPECT_EQ(rightHandles[i].right, 120);
    }
    Key(QVK_S, true);
    ASSERT_EQ(MessageTexts(), std::vector<std::wstring>{L"保存布局文件成功"});

    RestartDesigner();
    DoubleClickFile(L"w.xml");
    ASSERT_NE(Designer().Window(), nullptr);
    for (const wchar_t* id : {L"b0", L"b1", L"b2"}) {
        EXPECT_EQ(Object(id)->width, 120) << id;
    }
    EXPECT_EQ(Object(L"b1")->left, 80);
}

TEST_F(BulkEdits, RowsTheSelectedDifferInShowEmpty) {
    const struct {
        PageRow row;
        const wchar_t* shown;
    } cases[] = {
        {ROW_LEFT, L""},     {ROW_TOP, L"10"},       {ROW_WIDTH, L""},
        {ROW_HEIGHT, L"25"}, {ROW_STYLE_CLASS, L""}, {ROW_STYLE_ALL, L"all"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GridValue(c.row), c.shown) << "row " << c.row;
    }
    // Moved together, their lefts still differ.
    Key(QVK_RIGHT);
    EXPECT_EQ(Lefts(), (std::vector<int>{11, 81, 151}));
    EXPECT_EQ(GridValue(ROW_LEFT), L"");
    EXPECT_EQ(GridValue(ROW_TOP), L"10");
    // Aligned left on the shown one, they share a left again.
    QTest_Click(Main().AlignView().Button(0), POINT{5, 5});
    QL_ProcessEvents();
    EXPECT_EQ(GridValue(ROW_LEFT), L"11");
}

TEST_F(BulkEdits, AnEmptyRowCommittedUntouchedChangesNothing) {
    EditGrid(ROW_LEFT, L"");
    EXPECT_EQ(Lefts(), (std::vector<int>{10, 80, 150}));
    EditGrid(ROW_LEFT, L"30");
    EXPECT_EQ(Lefts(), (std::vector<int>{30, 30, 30}));
    EXPECT_EQ(GridValue(ROW_LEFT), L"30");
}

// A chooser closed without a choice leaves each its own style.
TEST_F(BulkEdits, StyleChosenInAMixedStyleRowGoesToAll) {
    auto pickEdit = [this](std::function<void(HWINDOW)> script) {
        QTest_SetModalScript(std::move(script));
        QTest_EditGridItem(Grid(), Main().PropertyView().ItemOf(ROW_STYLE_CLASS), L"编辑");
        QL_ProcessEvents();
        QTest_SetModalScript(nullptr);
    };
    auto classes = [this] {
        std::vector<std::wstring> names;
        for (const CQObject* button : buttons_) {
            names.push_back(button->styleClass);
        }
        return names;
    };
    pickEdit([](HWINDOW dialog) { QModalWnd_DoCancel(dialog); });
    EXPECT_EQ(classes(), (std::vector<std::wstring>{L"x", L"x", L"y"}));
    EXPECT_EQ(GridValue(ROW_STYLE_CLASS), L"");
    pickEdit([this](HWINDOW) {
        QTest_ClickListRow(Main().StyleChooser().List(), 0);
        QTest_Click(Main().StyleChooser().OkButton(), POINT{5, 5});
    });
    EXPECT_EQ(QTest_UnendedModalCount(), 0);
    EXPECT_EQ(classes(), (std::vector<std::wstring>{L"c1", L"c1", L"c1"}));
    EXPECT_EQ(GridValue(ROW_STYLE_CLASS), L"c1");
}

// One undo takes the three back to their own widths, and the row shows
// that they differ again.
TEST_F(BulkEdits, AWidthForThreeIsOneUndoStep) {
    EditGrid(ROW_WIDTH, L"120");
    Key(QVK_Z, true);
    EXPECT_EQ((std::vector<int>{buttons_[0]->width, buttons_[1]->width, buttons_[2]->width}),
              (std::vector<int>{60, 60, 80}));
    EXPECT_EQ(GridValue(ROW_WIDTH), L"");
    Key(QVK_Y, true);
    EXPECT_EQ(buttons_[2]->width, 120);
    EXPECT_EQ(GridValue(ROW_WIDTH), L"120");
    EXPECT_EQ(Selection().size(), 3u);
}

// Ctrl+Z typed in the layout page right after a value was given there: the
// change is undone, not the editor's typing, which then went to every
// selected element as an empty value.
TEST_F(BulkEdits, CtrlZInTheLayoutPageEmptiedTheEditorAndZeroedTheWidths) {
    EditGrid(ROW_WIDTH, L"120");
    QTest_SetKeyDown(QVK_CONTROL, true);
    QTest_KeyClickFocus(QVK_Z, QMK_CONTROL);
    QTest_SetKeyDown(QVK_CONTROL, false);
    QL_ProcessEvents();
    // The focus leaves the page for the canvas, which commits what the editor holds.
    ActivatePane(PANE_LAYOUT);
    QEle_SetFocus(Designer().Canvas());
    QL_ProcessEvents();
    EXPECT_EQ((std::vector<int>{buttons_[0]->width, buttons_[1]->width, buttons_[2]->width}),
              (std::vector<int>{60, 60, 80}));
    EXPECT_EQ(GridValue(ROW_WIDTH), L"");
    ASSERT_TRUE(Designer().Commands()->CanRedo());
}

}  // namespace
