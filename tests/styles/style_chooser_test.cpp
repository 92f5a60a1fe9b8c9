// The style chooser "管理", opened from the layout page's style rows.

#include "tests/project/test_files.h"
#include "tests/support/designer_fixture.h"

#include "project/data_registry.h"

#include <cstdlib>
#include <filesystem>

namespace {

// Both style files are included, a.css first, and the chooser lists their styles in that order.
// The button's id, ok, is the one that the ID style okStyle in a.css is written for.
const std::string kLayout =
    "#include \".\\a.css\"\n#include \".\\b.css\"\n"
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
    "<window width=\"400\" height=\"300\">\n<client>"
    "<button id=\"ok\" left=\"10\" top=\"10\" width=\"60\" height=\"25\" />"
    "</client>\n</window>\n";

// Also used to build the expected contents of saved files, which are compared whole, so the header
// and the line breaks must match what the designer writes.
std::string Styles(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<!--Quillo界面库-样式文件-->\n<style>\n" +
           entries + "</style>\n";
}

// The name c1 stands in both style files for different element types, so a row of the chooser is
// told apart by its name and type together.
class StyleChooser : public DesignerFixture {
  protected:
    void Open(bool styleViewFirst) {
        // The files must be on disk before the designer starts. With styleViewFirst, a.css is also
        // open in the style view, which creating a style requires and which makes a deletion
        // undoable.
        projectDir_ = WriteOpenProject(
            {{"w.xml", kLayout}},
            {{"a.css", Styles("    <button type=\"class\" name=\"c1\" />\n"
                              "    <button type=\"id\" id=\"ok\" name=\"okStyle\" />\n")},
             {"b.css", Styles("    <edit type=\"class\" name=\"c1\" />\n"
                              "    <static type=\"all\" name=\"labels\" />\n")}});
        StartDesigner();
        if (styleViewFirst) {
            DoubleClickFile(L"a.css");
        }
        DoubleClickFile(L"w.xml");
        // Selecting the button brings its style rows into the property view, where PickEdit looks
        // for them.
        ClickTreeRow(L"ok");
    }
    void ClickTreeRow(const std::wstring& id) {
        HELE tree = Main().RelationView().Tree();
        // The leading spaces are part of the row's text, so they must match the indent the tree
        // gives to an element at this depth.
        const int item = QTest_FindTreeItem(tree, L"        button(ID:" + id + L")");
        // A failure here leaves only this function; the calling test goes on.
        ASSERT_GT(item, 0);
        QPane_Show(Pane(PANE_RELATIONS));
        QTest_ClickTreeItem(tree, item);
        QL_ProcessEvents();
    }
    // Picks "编辑" in the layout page's style row as a user does.
    void PickEdit(PageRow row) {
        // The chooser is modal and runs while this function does, so a test must set its modal
        // script beforehand and can read what the script collected afterwards.
        HELE grid = Main().PropertyView().Grid();
        QTest_EditGridItem(grid, Main().PropertyView().ItemOf(row), L"编辑");
        QL_ProcessEvents();
    }
    CStyleChooser& Chooser() { return Main().StyleChooser(); }
    // Gives each row as name and element type, such as c1|button, in the order shown.
    std::vector<std::wstring> Rows() {
        std::vector<std::wstring> rows;
        for (int row = 0; row < QList_GetItemCount(Chooser().List()); ++row) {
            rows.push_back(QList_GetItemText(Chooser().List(), row, 0) + L"|" +
                           QList_GetItemText(Chooser().List(), row, 1));
        }
        return rows;
    }
    void Click(HELE button) { QTest_Click(button, POINT{5, 5}); }
    std::string File(const char* name) { return ReadGbFile((projectDir_ / name).wstring()); }

    std::filesystem::path projectDir_;
};

TEST_F(StyleChooser, NewStyleIsWrittenShownAndAssigned) {
    Open(true);
    std::vector<std::wstring> listed;
    // The script is called for each dialog. Clicking the new button opens a second one from within
    // the first call, so the else branch has finished by the time the row is clicked.
    QTest_SetModalScript([&](HWINDOW dialog) {
        if (QWnd_GetTitle(dialog) == L"管理") {
            listed = Rows();
            if (const char* shot = std::getenv("QUILLO_SCREENSHOT")) {
                QTest_GrabWindow(dialog, std::filesystem::path(shot).wstring());
            }
            Click(Chooser().NewButton());
            // Rows 0 and 1 are the two styles listed before, so the new one is row 2.
            QTest_ClickListRow(Chooser().List(), 2);
            Click(Chooser().OkButton());
        } else {
            QTest_ChooseComboItem(Chooser().NewElementBox(), 1);  // "button"
            QTest_TypeText(Chooser().NewNameEdit(), L"btnNew", false);
            Click(Chooser().NewOkButton());
        }
    });
    PickEdit(ROW_STYLE_CLASS);
    QTest_SetModalScript(nullptr);
    // Only class styles are offered for this row: okStyle, an ID style, and labels, a global one,
    // are left out.
    EXPECT_EQ(listed, (std::vector<std::wstring>{L"c1|button", L"c1|edit"}));
    EXPECT_EQ(QTest_UnendedModalCount(), 0);
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{});
    // Nothing has been saved yet, so creating a style writes it to its file at once. The layout's
    // use of it reaches w.xml only with the save below.
    EXPECT_NE(File("a.css").find("<button type=\"class\" name=\"btnNew\" />"), std::string::npos);
    EXPECT_GT(QTest_FindTreeItem(Main().StyleView().Tree(), L"btnNew(button)"), 0);
    HELE grid = Main().PropertyView().Grid();
    EXPECT_EQ(QPGrid_GetItemValue(grid, Main().PropertyView().ItemOf(ROW_STYLE_CLASS)), L"btnNew");

    // The save button acts on the active pane, so the pane is chosen before each save.
    ActivatePane(PANE_LAYOUT);
    ClickToolButton(L"保存(&S)");
    EXPECT_NE(File("w.xml").find("styleClass=\"btnNew\""), std::string::npos) << File("w.xml");
    // The style view's own save keeps the new style.
    ActivatePane(PANE_STYLES);
    ClickToolButton(L"保存(&S)");
    // The style view writes out what it holds itself, so the new style survives only if the view
    // took it in when it was created.
    EXPECT_NE(File("a.css").find("name=\"btnNew\""), std::string::npos);
}

TEST_F(StyleChooser, RefusalsAndDeletes) {
    Open(false);
    const std::string before = File("a.css");
    QTest_SetModalScript([&](HWINDOW dialog) {
        EXPECT_EQ(QWnd_GetTitle(dialog), L"管理");
        Click(Chooser().NewButton());     // no style file open in the style view
        // This click has no effect and gives no message: the list checked below holds only the
        // other two refusals.
        Click(Chooser().DeleteButton());  // no row selected
        QTest_ClickListRow(Chooser().List(), 0);
        Click(Chooser().DeleteButton());
        // The file vanishes while its style is still listed. The first deletion has removed
        // c1|button, so row 0 is now c1|edit from b.css; its deletion is refused and the row
        // stays.
        std::filesystem::remove(projectDir_ / "b.css");
        QTest_ClickListRow(Chooser().List(), 0);
        Click(Chooser().DeleteButton());
        EXPECT_EQ(Rows(), std::vector<std::wstring>{L"c1|edit"});
        Click(Chooser().OkButton());
    });
    PickEdit(ROW_STYLE_CLASS);
    QTest_SetModalScript(nullptr);
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::wstring>{L"请先在样式视图中打开要写入新样式的样式文件",
                                         L"没有 b.css 这个样式文件,可能样式文件保存出错"}));
    // Only the deleted style's line is gone; the ID style after it is unchanged.
    EXPECT_EQ(File("a.css"), Styles("    <button type=\"id\" id=\"ok\" name=\"okStyle\" />\n"));
    EXPECT_NE(before, File("a.css"));
    EXPECT_EQ(QTest_UnendedModalCount(), 0);
}

// The chooser's "删除" of a style of the file open in the style view is a
// step of that file's history: an undo there brings the style back, and an
// earlier edit of it is undone after.
TEST_F(StyleChooser, ADeletionOfAnOpenFilesStyleIsUndoneInTheStyleView) {
    Open(true);
    CStyleView& view = Main().StyleView();
    QTest_ClickTreeItem(view.Tree(), QTest_FindTreeItem(view.Tree(), L"c1(button)"));
    // Two renames leave the name as it was but put two steps into the file's history, ahead of the
    // deletion.
    QTest_EditGridItem(view.Grid(), view.NameRow(), L"c2");
    QTest_EditGridItem(view.Grid(), view.NameRow(), L"c1");
    QTest_SetModalScript([&](HWINDOW) {
        QTest_ClickListRow(Chooser().List(), 0);  // c1|button
        Click(Chooser().DeleteButton());
        Click(Chooser().OkButton());
    });
    PickEdit(ROW_STYLE_CLASS);
    QTest_SetModalScript(nullptr);
    EXPECT_EQ(QTest_FindTreeItem(view.Tree(), L"c1(button)"), -1);

    const auto undo = [&] {
        // The shortcut goes to the main window and undoes in the active pane, so the style view is
        // made active first.
        ActivatePane(PANE_STYLES);
        QTest_KeyClick(Main().Window(), 'Z', QMK_CONTROL);
    };
    undo();
    // The first undo brings the deleted style back. The next two take back the renames, from c1 to
    // c2 and then to c1 again.
    const int back = QTest_FindTreeItem(view.Tree(), L"c1(button)");
    EXPECT_GT(back, 0);
    undo();
    undo();
    // The undone renames apply to the restored item itself, which is selected again.
    EXPECT_EQ(QTree_GetSelectItem(view.Tree()), back);
    EXPECT_EQ(QPGrid_GetItemValue(view.Grid(), view.NameRow()), L"c1");
    ClickToolButton(L"保存(&S)");
    // After three undos the saved file equals the one the project began with, the order of its
    // styles included.
    EXPECT_EQ(File("a.css"), Styles("    <button type=\"class\" name=\"c1\" />\n"
                                    "    <button type=\"id\" id=\"ok\" name=\"okStyle\" />\n"));
}

TEST_F(StyleChooser, TheIdRowOnlyCloses) {
    Open(false);
    std::vector<std::wstring> listed;
    QTest_SetModalScript([&](HWINDOW) {
        listed = Rows();
        QTest_ClickListRow(Chooser().List(), 0);
        Click(Chooser().OkButton());
    });
    PickEdit(ROW_STYLE_ID);
    QTest_SetModalScript(nullptr);
    // The row for the ID style lists only the style written for this button's id, whatever class
    // and global styles the files hold.
    EXPECT_EQ(listed, std::vector<std::wstring>{L"okStyle|button"});
    HELE grid = Main().PropertyView().Grid();
    // Confirming the selected row leaves the value as it was.
    EXPECT_EQ(QPGrid_GetItemValue(grid, Main().PropertyView().ItemOf(ROW_STYLE_ID)), L"okStyle");
}

TEST_F(StyleChooser, NothingOpensWithoutALayout) {
    WriteOpenProject({{"w.xml", kLayout}});
    StartDesigner();
    int dialogs = 0;
    // Cancels a dialog that should not appear, so a failure shows up as a count instead of a test
    // that never ends.
    QTest_SetModalScript([&](HWINDOW dialog) {
        ++dialogs;
        QModalWnd_DoCancel(dialog);
    });
    // With no layout open there is no style row to pick from, so the message that asks for the
    // chooser is posted directly.
    QWnd_PostMessage(Main().Window(), QWM_STYLE_CHOOSER, 0, 2);
    QL_ProcessEvents();
    QTest_SetModalScript(nullptr);
    EXPECT_EQ(dialogs, 0);
}

}  // namespace
