// The designer used from the keyboard alone, from activating a project to
// closing it: after start-up only key presses reach it (the message box and
// the main menu's popup answer through their seams, as a person outside the
// window would). QUILLO_SCREENSHOT_DIR names a folder for a picture of each
// step, to look at where the focus is.

#include "project/data_registry.h"
#include "tests/project/test_files.h"
#include "tests/support/designer_fixture.h"

#include <algorithm>
#include <cstdlib>

namespace {

namespace fs = std::filesystem;

constexpr const char* kLayout =
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
    "<window width=\"300\" height=\"200\">\n"
    "    <client>\n"
    "        <button id=\"ok\" left=\"10\" top=\"10\" width=\"60\" height=\"25\" />\n"
    "        <button id=\"no\" left=\"100\" top=\"10\" width=\"60\" height=\"25\" />\n"
    "    </client>\n"
    "</window>\n";

constexpr int kVkReturn = 13;
constexpr int kVkSpace = 32;

class KeyboardWalk : public DesignerFixture {
  protected:
    void Press(int vk, unsigned modifiers = 0) {
        QTest_KeyClickFocus(vk, modifiers);
        QL_ProcessEvents();
    }
    // Presses `vk` until `reached` holds, as a user watching the screen does.
    void PressUntil(int vk, const std::function<bool()>& reached, const char* what) {
        for (int i = 0; i < 60 && !reached(); ++i) {
            Press(vk);
        }
        ASSERT_TRUE(reached()) << what;
    }
    void F6To(HELE view, const char* what) {
        PressUntil(
            QVK_F6, [view] { return QTest_FocusElement() == view; }, what);
    }
    // Down until the current row reads `text` (the blanks before it make room for its boxes).
    void RowTo(HELE tree, const std::wstring& text) {
        PressUntil(
            QVK_DOWN,
            [tree, text] {
                const std::wstring row = QTree_GetItemText(tree, QTree_GetSelectItem(tree));
                return row.substr(std::min(row.find_first_not_of(L' '), row.size())) == text;
            },
            "row not reached");
    }
    // "主菜单" by Tab from the last pane, Space on it, the item chosen in the popup.
    void MainMenu(int id) {
        F6To(Main().ToolBoxView().ListBox(), "toolbox");
        HELE menuButton = QTest_ToolBarButtons(Main().ToolBar()).front();
        PressUntil(
            QVK_TAB, [menuButton] { return QTest_FocusElement() == menuButton; }, "主菜单");
        QTest_SetMenuChooser([id](const QTestMenu&) { return id; });
        Press(kVkSpace);
        QTest_SetMenuChooser(nullptr);
    }
    void Snap(const char* step) {
        if (const char* dir = std::getenv("QUILLO_SCREENSHOT_DIR")) {
            QTest_GrabScreen(Main().Window(),
                             (fs::path(dir) / (std::string(step) + ".png")).wstring());
        }
    }
};

TEST_F(KeyboardWalk, FromActivatingAProjectToClosingItWithKeysOnly) {
    const fs::path project = WriteOpenProject({{"a.xml", kLayout}});
    std::string config = ReadGbFile(ConfigFile().wstring());
    config.replace(config.find("open=\"true\""), 11, "open=\"false\"");
    WriteGbFile(ConfigFile().wstring(), config);
    StartDesigner();
    Snap("00-start");

    // The file view: activate the project, open its layout.
    HELE files = Main().FileView().Tree();
    F6To(files, "file view");
    RowTo(files, L"demo");
    Press(kVkReturn);
    ASSERT_NE(Data_GetActiveProject(), nullptr);
    RowTo(files, L"a.xml");
    Press(kVkReturn);
    ASSERT_NE(Data_GetOpenLayout(), nullptr);
    Snap("01-opened");

    // The relation view, brought forward from the menu ("视图" - "关系").
    MainMenu(606);
    HELE relations = Main().RelationView().Tree();
    F6To(relations, "relation view");
    RowTo(relations, L"button(ID:ok)");
    CDesignerView& designer = Main().DesignerView();
    ASSERT_EQ(designer.Selection().size(), 1u);
    auto* ok = static_cast<CQObject*>(designer.Selection().back());
    EXPECT_EQ(ok->id, L"ok");
    Snap("02-relation-row");

    // On the canvas the arrows move it.
    F6To(designer.Canvas(), "canvas");
    Press(QVK_RIGHT);
    Press(QVK_RIGHT);
    Press(QVK_DOWN);
    EXPECT_EQ(ok->left, 12);
    EXPECT_EQ(ok->top, 11);
    Snap("03-moved");

    // Its width on the layout page ("视图" - "属性"): Tab to the row, type.
    MainMenu(602);
    HELE grid = Main().PropertyView().Grid();
    F6To(grid, "layout page");
    const int width = Main().PropertyView().ItemOf(ROW_WIDTH);
    PressUntil(
        QVK_TAB,
        [grid, width] {
            return QTest_FocusElement() != grid && QPGrid_GetSelectItem(grid) == width;
        },
        "width row");
    Snap("04-width-row");
    QTest_TypeText(QTest_FocusElement(), L"80");
    QL_ProcessEvents();
    EXPECT_EQ(ok->width, 80);

    // Locked from its row.
    MainMenu(606);
    F6To(relations, "relation view again");
    ASSERT_EQ(QTree_GetSelectItem(relations), ok->treeItem);
    Press(kVkSpace);
    EXPECT_TRUE(Main().RelationView().IsLocked(ok));
    Snap("05-locked");

    // Tab on the canvas goes on to the sibling.
    F6To(designer.Canvas(), "canvas again");
    Press(QVK_TAB);
    ASSERT_EQ(designer.Selection().size(), 1u);
    EXPECT_EQ(static_cast<CQObject*>(designer.Selection().back())->id, L"no");
    Snap("06-sibling");

    // Ctrl+S, and Return closes the message.
    bool boxShown = false;
    QTest_SetMessageBoxScript([&boxShown] {
        boxShown = true;
        QTest_KeyClickFocus(kVkReturn);
    });
    Press(QVK_S, QMK_CONTROL);
    QTest_SetMessageBoxScript(nullptr);
    EXPECT_TRUE(boxShown);
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"保存布局文件成功"});
    EXPECT_EQ(QTest_UnendedModalCount(), 0);
    const std::string saved = ReadGbFile((project / "a.xml").wstring());
    EXPECT_NE(saved.find("id=\"ok\" left=\"12\" top=\"11\" width=\"80\""), std::string::npos)
        << saved;

    // F5 previews.
    Press(QVK_F5);
    ASSERT_EQ(QTest_Launches().size(), 1u);

    // "关闭项目" from the main menu.
    MainMenu(206);
    EXPECT_EQ(Data_GetActiveProject(), nullptr);
    Snap("07-closed");
}

}  // namespace
