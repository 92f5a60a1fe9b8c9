// Undo and redo in the style view: every kind of edit comes back exactly
// (the saved file byte for byte), with the style selected and its rows
// showing what the file holds.

#include "tests/styles/style_fixture.h"

#include "app/main_menu.h"
#include "project/command_stack.h"

#include <algorithm>
#include <optional>

namespace {

// Each style serves some of the edits: a has a colour to change or delete, b a position, c no
// property at all, so one can be added, and e an ID to retarget.
constexpr const char* kStyles =
    "<style>\n"
    "    <button type=\"class\" name=\"a\" bkColor=\"#FF0000\" />\n"
    "    <button type=\"class\" name=\"b\" left=\"1\" top=\"2\" width=\"3\" height=\"4\" />\n"
    "    <static type=\"class\" name=\"c\" />\n"
    "    <edit type=\"id\" id=\"e1\" name=\"e\" />\n"
    "</style>\n";

// The edit methods are public because kEditCases takes their addresses outside the class. Each one
// selects its own style first, so it does not depend on what was selected before.
class StyleUndo : public StyleFixture {
  public:
    // The edits of the table, each as a user makes it.
    void AddAStyle() {
        // Selecting b gives undo and redo a selection to come back to: the table expects b after
        // both, not the new style.
        SelectStyle(L"b(button)");
        AddStyle(L"check", L"套用样式", L"n");
    }
    void DeleteTheFirstStyle() {
        SelectStyle(L"a(button)");
        QTest_Click(View().DeleteStyleButton(), POINT{5, 5});
    }
    void Rename() {
        SelectStyle(L"b(button)");
        QTest_EditGridItem(View().Grid(), View().NameRow(), L"bb");
    }
    void ChangeTheId() {
        SelectStyle(L"e(edit)");
        QTest_EditGridItem(View().Grid(), View().IdRow(), L"e2");
    }
    void TypeAWidth() {
        SelectStyle(L"b(button)");
        // Parts 0 to 3 are left, top, width and height, all found under the label "left", so part
        // 2 turns the width from 3 into 30.
        EditRow(L"left", L"30", 2);
    }
    void TypeAColour() {
        SelectStyle(L"a(button)");
        EditRow(L"背景颜色", L"#00FF00");
    }
    void AddAProperty() {
        SelectStyle(L"c(static)");
        AddProperty(L"背景颜色");
    }
    void DeleteAProperty() {
        SelectStyle(L"a(button)");
        // The delete button works on the row selected in the grid, so the click on the row has to
        // come first.
        QTest_ClickGridItem(View().Grid(), View().Editor().RowOf(L"背景颜色"));
        QTest_Click(View().DeletePropertyButton(), POINT{5, 5});
    }

  protected:
    // The key goes to the main window, not to a pane, so the style pane is made active beforehand.
    void PressKey(int vk, unsigned modifiers) {
        ActivatePane(PANE_STYLES);
        QTest_KeyClick(Main().Window(), vk, modifiers);
        QL_ProcessEvents();
    }
    void Undo() { PressKey('Z', QMK_CONTROL); }
    void Redo() { PressKey('Y', QMK_CONTROL); }

    // With nothing selected the item is not above 0 and the label is "", which is how the table
    // writes "none".
    std::wstring SelectedLabel() {
        const int item = QTree_GetSelectItem(View().Tree());
        return item > 0 ? QTree_GetItemText(View().Tree(), item) : L"";
    }
    // What the grid shows in the row with this label; none when it has no such row.
    std::optional<std::wstring> Shown(const wchar_t* label, int part) {
        // The name and ID rows belong to the view, not to the property editor, and ignore part.
        // The string_view makes the comparison go by text; two plain pointers would compare
        // addresses.
        const int row = std::wstring_view(label) == L"name" ? View().NameRow()
                        : std::wstring_view(label) == L"ID" ? View().IdRow()
                                                            : View().Editor().RowOf(label, part);
        // A missing row gives nullopt, so it cannot be taken for a row whose value is empty.
        if (row <= 0) {
            return std::nullopt;
        }
        return QPGrid_GetItemValue(View().Grid(), row);
    }
    // This really saves, so it also moves the saved state to the present point of the history.
    // Undo and redo must keep working across it.
    std::string Saved() {
        SaveFromStyleView();
        return StyleText();
    }
};

// One edit and what the view shows on either side of it. The edit is a pointer to member, called
// on the running test object.
struct StyleEditCase {
    const char* name;
    void (StyleUndo::*edit)();
    const wchar_t* text;  // what "撤销" names
    // Selected after the undo and after the redo ("" none), and a row of
    // the grid then (nullptr: no such row).
    const wchar_t* selectedUndone;
    const wchar_t* selectedRedone;
    const wchar_t* row;
    int part;
    const wchar_t* rowUndone;
    const wchar_t* rowRedone;
};

// Two rows show how a null is used. Redoing DeleteStyle leaves nothing selected, so the colour row
// is gone. Undoing AddProperty removes the colour row, and redoing it brings back #FF0000, the
// colour the row was added with.
const StyleEditCase kEditCases[] = {
    {"AddStyle", &StyleUndo::AddAStyle, L"添加样式 n(check)", L"b(button)", L"b(button)", L"name",
     0, L"b", L"b"},
    {"DeleteStyle", &StyleUndo::DeleteTheFirstStyle, L"删除样式 a(button)", L"a(button)", L"",
     L"背景颜色", 0, L"#FF0000", nullptr},
    {"Rename", &StyleUndo::Rename, L"重命名样式 b(button)", L"b(button)", L"bb(button)", L"name", 0,
     L"b", L"bb"},
    {"TargetId", &StyleUndo::ChangeTheId, L"修改样式ID e(edit)", L"e(edit)", L"e(edit)", L"ID", 0,
     L"e1", L"e2"},
    {"PositionValue", &StyleUndo::TypeAWidth, L"修改样式属性 坐标", L"b(button)", L"b(button)",
     L"left", 2, L"3", L"30"},
    {"ColourValue", &StyleUndo::TypeAColour, L"修改样式属性 背景颜色", L"a(button)", L"a(button)",
     L"背景颜色", 0, L"#FF0000", L"#00FF00"},
    {"AddProperty", &StyleUndo::AddAProperty, L"添加样式属性 背景颜色", L"c(static)", L"c(static)",
     L"背景颜色", 0, nullptr, L"#FF0000"},
    {"DeleteProperty", &StyleUndo::DeleteAProperty, L"删除样式属性 背景颜色", L"a(button)",
     L"a(button)", L"背景颜色", 0, L"#FF0000", nullptr},
};

// StyleUndo is already a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class StyleEdit : public StyleUndo, public ::testing::WithParamInterface<StyleEditCase> {};

TEST_P(StyleEdit, IsUndoneAndRedoneExactlyWithItsStyleShown) {
    const StyleEditCase& c = GetParam();
    OpenStyleFile(kStyles);
    // The first save puts the file into the writer's own form. Later comparisons are thus between
    // two saved texts and not with kStyles, which has no XML declaration.
    const std::string before = Saved();
    (this->*c.edit)();
    EXPECT_EQ(View().Commands()->UndoText(), c.text);
    const std::string after = Saved();
    // An edit that changed nothing would let the undo check below pass without proving anything.
    ASSERT_NE(after, before);

    Undo();
    Screenshot(std::string("style_undo_") + c.name);
    EXPECT_EQ(View().Commands()->RedoText(), c.text);
    EXPECT_EQ(SelectedLabel(), c.selectedUndone);
    EXPECT_EQ(Shown(c.row, c.part),
              c.rowUndone ? std::optional<std::wstring>(c.rowUndone) : std::nullopt);
    // This save comes between undo and redo, so it also checks that saving leaves the redo step in
    // place.
    EXPECT_EQ(Saved(), before);

    Redo();
    EXPECT_EQ(SelectedLabel(), c.selectedRedone);
    EXPECT_EQ(Shown(c.row, c.part),
              c.rowRedone ? std::optional<std::wstring>(c.rowRedone) : std::nullopt);
    EXPECT_EQ(Saved(), after);
}

// The case name becomes part of the test name, so it must be made of ASCII letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(EachKind, StyleEdit, ::testing::ValuesIn(kEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StyleUndo, TheModifiedMarkFollowsTheStackBackToTheSavedState) {
    OpenStyleFile(kStyles);
    const auto title = [&] { return QPane_GetTitle(View().Pane()); };
    const std::filesystem::path recovery =
        Main().Recovery().RecoveryFileOf((projectDir_ / "s.css").wstring());
    TypeAColour();
    EXPECT_EQ(title(), L"s.css *");
    // Firing the timers by hand runs the recovery step at once, so the test need not wait for it.
    QTest_FireTimers(Main().Window());
    EXPECT_TRUE(std::filesystem::exists(recovery));

    // The main menu names the step and undoes it; "重做" is greyed.
    ActivatePane(PANE_STYLES);
    // The call returns the menu and also carries out the undo. The items below therefore show the
    // state before the undo, with redo still greyed, while the title after them shows the state
    // that followed.
    const QTestMenu menu = ChooseMainMenu(MENU_UNDO);
    const auto item = [&](int id) {
        const auto at = std::find_if(menu.items.begin(), menu.items.end(),
                                     [id](const QTestMenuItem& i) { return i.id == id; });
        // An item that is not in the menu becomes an empty one, which fails the text checks
        // instead of dereferencing end().
        return at == menu.items.end() ? QTestMenuItem{} : *at;
    };
    EXPECT_EQ(item(MENU_UNDO).text, L"撤销 修改样式属性 背景颜色");
    EXPECT_TRUE(item(MENU_UNDO).enabled);
    EXPECT_EQ(item(MENU_REDO).text, L"重做");
    EXPECT_FALSE(item(MENU_REDO).enabled);
    EXPECT_EQ(title(), L"s.css");
    // Back at the saved state, the next timer run removes the recovery file.
    QTest_FireTimers(Main().Window());
    EXPECT_FALSE(std::filesystem::exists(recovery));
    Redo();
    EXPECT_EQ(title(), L"s.css *");
    // Saving after the redo makes the edited state the clean one. Undo now leads away from it and
    // sets the mark; Ctrl+Shift+Z redoes the step and clears it.
    SaveFromStyleView();
    EXPECT_EQ(title(), L"s.css");
    Undo();
    EXPECT_EQ(title(), L"s.css *");
    PressKey('Z', QMK_CONTROL | QMK_SHIFT);
    EXPECT_EQ(title(), L"s.css");

    // Closing the file drops its history: nothing is undone after reopening.
    ClickToolButton(L"关闭(&F4)");
    DoubleClickFile(L"s.css");
    EXPECT_FALSE(View().Commands()->CanUndo());
    // With an empty history the key must do nothing. The colour checked below is still the saved
    // #00FF00, not the #FF0000 of the first version.
    Undo();
    EXPECT_EQ(title(), L"s.css");
    SelectStyle(L"a(button)");
    EXPECT_EQ(Shown(L"背景颜色", 0), L"#00FF00");
}

// Committing the value a row already has, be it a colour or the name, must add no step and set no
// mark.
TEST_F(StyleUndo, RetypingAValueUnchangedMarkedTheFile) {
    OpenStyleFile(kStyles);
    SelectStyle(L"a(button)");
    EditRow(L"背景颜色", L"#FF0000");
    QTest_EditGridItem(View().Grid(), View().NameRow(), L"a");
    EXPECT_EQ(QPane_GetTitle(View().Pane()), L"s.css");
    EXPECT_FALSE(View().Commands()->CanUndo());
}

// A recovered file differs from the disk however far its history goes back.
TEST_F(StyleUndo, ARestoredRecoveryStaysMarkedWhenItsEditsAreUndone) {
    OpenStyleFile(kStyles);
    TypeAColour();
    QTest_FireTimers(Main().Window());
    // The question comes up while the designer starts, so its answer has to be queued before that.
    QTest_QueueQuestionAnswer(0);  // "恢复"
    StartDesigner();
    ASSERT_EQ(QPane_GetTitle(View().Pane()), L"s.css *");
    // The history holds just this width edit, as the colour was typed before the restart. The
    // first undo takes the width back and the second finds nothing, which is why the colour stays
    // #00FF00.
    TypeAWidth();
    Undo();
    Undo();
    EXPECT_EQ(QPane_GetTitle(View().Pane()), L"s.css *");
    SelectStyle(L"a(button)");
    EXPECT_EQ(Shown(L"背景颜色", 0), L"#00FF00");
}

}  // namespace
