// Keys reach the canvas through the main window, and only from the panes
// that stand for the canvas.

#include "model/design_objects.h"
#include "project/data_registry.h"
#include "project/file_view.h"
#include "tests/support/designer_fixture.h"

namespace {

constexpr const char* kWindowWithButton =
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
    "<!--Quillo界面库-布局文件-->\n"
    "<window left=\"0\" top=\"0\" width=\"300\" height=\"200\">\n"
    "    <NCClient />\n"
    "    <client>\n"
    "        <button id=\"ok\" left=\"10\" top=\"10\" width=\"60\" height=\"25\" value=\"OK\" />\n"
    "    </client>\n"
    "    <reference />\n"
    "</window>\n";

class KeysTest : public DesignerFixture {
  protected:
    CQObject* OpenAndSelectButton(const std::vector<ProjectFile>& styles = {},
                                  const std::vector<ProjectFile>& resources = {}) {
        WriteOpenProject({{"a.xml", kWindowWithButton}}, styles, resources);
        StartDesigner();
        DoubleClickFile(L"a.xml");
        CQWindow* window = Main().DesignerView().Window();
        if (!window) {
            ADD_FAILURE() << "the layout did not open";
            return nullptr;
        }
        HELE element = QEle_GetChildByIndex(window->clientPart.element, 0);
        auto* button = static_cast<CQObject*>(QEle_GetUserData(element));
        QTest_Click(element, POINT{5, 5});
        QL_ProcessEvents();
        return button;
    }

    void PressRightIn(MainPane pane) {
        QPane_Show(Pane(pane));
        ActivatePane(pane);
        PressRight();
    }

    // Selects the row by a click and opens its menu with `vk`; the menu closes unchosen.
    void ChooseFromMenuWithKey(HELE tree, int item, int vk, unsigned modifiers = 0) {
        QTest_ClickTreeItem(tree, item);
        QTest_SetMenuChooser([](const QTestMenu&) { return -1; });
        QTest_KeyClick(Main().Window(), vk, modifiers, tree);
        QTest_SetMenuChooser(nullptr);
        QL_ProcessEvents();
    }

    void PressRight() {
        QTest_KeyClick(Main().Window(), QVK_RIGHT);
        QL_ProcessEvents();
    }
};

TEST_F(KeysTest, ArrowMovesTheSelectionOnlyFromTheCanvasPanes) {
    CQObject* button = OpenAndSelectButton();
    ASSERT_NE(button, nullptr);
    for (MainPane pane : {PANE_FILES, PANE_LAYOUT_PROPERTIES, PANE_STYLE_PROPERTIES, PANE_HINT}) {
        PressRightIn(pane);
        EXPECT_EQ(button->left, 10) << "a key from pane " << pane << " reached the canvas";
    }
    PressRightIn(PANE_LAYOUT);
    EXPECT_EQ(button->left, 11);
    // Choosing the button's row makes the relation view the active pane.
    QPane_Show(Pane(PANE_RELATIONS));
    QTest_ClickTreeItem(Main().RelationView().Tree(), button->treeItem);
    PressRight();
    EXPECT_EQ(button->left, 12);
}

TEST_F(KeysTest, TheFileViewKeepsItsOwnKeys) {
    WriteOpenProject({{"a.xml", kWindowWithButton}});
    StartDesigner();
    HELE tree = Main().FileView().Tree();
    const int project = QTree_GetFirstItem(tree);
    QTest_ClickTreeItem(tree, project);
    QL_ProcessEvents();
    ASSERT_EQ(QTree_GetSelectItem(tree), project);
    QTest_KeyClick(Main().Window(), QVK_DOWN, 0, tree);
    QL_ProcessEvents();
    EXPECT_EQ(QTree_GetSelectItem(tree), QTree_GetChildItem(tree, project));
}

TEST_F(KeysTest, CtrlSSavesFromTheCanvasButNotFromTheFileView) {
    OpenAndSelectButton();
    QPane_Show(Pane(PANE_FILES));
    ActivatePane(PANE_FILES);
    QTest_KeyClick(Main().Window(), QVK_S, QMK_CONTROL);
    QL_ProcessEvents();
    EXPECT_TRUE(MessageTexts().empty());
    QPane_Show(Pane(PANE_LAYOUT));
    ActivatePane(PANE_LAYOUT);
    QTest_KeyClick(Main().Window(), QVK_S, QMK_CONTROL);
    QL_ProcessEvents();
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"保存布局文件成功"});
}

constexpr const char* kEmptyStyles = "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<style />\n";
constexpr const char* kEmptyResources =
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<resources />\n";

// The resource view covers the canvas, yet its keys went on to it: Delete
// there removed the selected element out of sight and an arrow moved it.
TEST_F(KeysTest, KeysInTheResourceViewReachedTheHiddenCanvas) {
    CQObject* button = OpenAndSelectButton({}, {{"r.res", kEmptyResources}});
    ASSERT_NE(button, nullptr);
    DoubleClickFile(L"r.res");
    ASSERT_NE(Data_GetOpenRes(), nullptr);
    PressRightIn(PANE_RESOURCES);
    EXPECT_EQ(button->left, 10);
    QTest_KeyClick(Main().Window(), QVK_DELETE);
    QL_ProcessEvents();
    EXPECT_EQ(QEle_GetChildCount(Main().DesignerView().Window()->clientPart.element), 1);
    EXPECT_EQ(Main().DesignerView().Selection().size(), 1u);
}

// Ctrl+S saved from the resource view but did nothing in the style view,
// where the tool bar's "保存" saves the style file.
TEST_F(KeysTest, CtrlSInTheStyleViewDidNotSave) {
    ASSERT_NE(OpenAndSelectButton({{"s.css", kEmptyStyles}}, {{"r.res", kEmptyResources}}),
              nullptr);
    struct Case {
        const wchar_t* file;
        MainPane pane;
        const wchar_t* message;
    };
    for (const Case& c : {Case{L"s.css", PANE_STYLES, L"保存样式文件成功"},
                          Case{L"r.res", PANE_RESOURCES, L"保存资源文件成功"}}) {
        DoubleClickFile(c.file);
        QPane_Show(Pane(c.pane));
        ActivatePane(c.pane);
        QTest_KeyClick(Main().Window(), QVK_S, QMK_CONTROL);
        QL_ProcessEvents();
        ASSERT_FALSE(MessageTexts().empty()) << c.pane;
        EXPECT_EQ(MessageTexts().back(), c.message);
    }
}

constexpr int kVkReturn = 13;
constexpr int kVkEscape = 27;

// Keys typed in the box went to the main window, which took them: the arrow
// moved the selection behind the box and Return or Escape never closed it.
class MessageBoxKeys : public KeysTest, public ::testing::WithParamInterface<int> {};

TEST_P(MessageBoxKeys, StayInTheBoxWhichClosesAndTheFocusComesBack) {
    CQObject* button = OpenAndSelectButton();
    ASSERT_NE(button, nullptr);
    ActivatePane(PANE_LAYOUT);
    const HELE focus = QTest_FocusElement();
    ASSERT_NE(focus, nullptr);
    bool boxHadFocus = false;
    QTest_SetMessageBoxScript([&] {
        boxHadFocus = QTest_FocusElement() == nullptr;
        QTest_KeyClickFocus(QVK_RIGHT);
        QTest_KeyClickFocus(GetParam());
    });
    QTest_KeyClick(Main().Window(), QVK_S, QMK_CONTROL);
    QL_ProcessEvents();
    QTest_SetMessageBoxScript(nullptr);
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"保存布局文件成功"});
    EXPECT_TRUE(boxHadFocus);
    EXPECT_EQ(QTest_UnendedModalCount(), 0) << "the key did not close the box";
    EXPECT_EQ(button->left, 10) << "the arrow reached the canvas";
    EXPECT_EQ(QTest_FocusElement(), focus);
}

INSTANTIATE_TEST_SUITE_P(Keys, MessageBoxKeys, ::testing::Values(kVkReturn, kVkEscape),
                         [](const auto& info) {
                             return std::string(info.param == kVkReturn ? "Return" : "Escape");
                         });

// The focused control of a canvas pane gets the keys the canvas leaves:
// Space on the focused "左对齐" button aligns the selection.
TEST_F(KeysTest, SpaceOnAButtonOfTheCanvasPaneWasTakenByTheMainWindow) {
    std::string text = kWindowWithButton;
    text.insert(text.find("    </client>"),
                "        <button id=\"b\" left=\"100\" top=\"50\" width=\"60\" height=\"25\" />\n");
    WriteOpenProject({{"a.xml", text}});
    StartDesigner();
    DoubleClickFile(L"a.xml");
    HELE client = Main().DesignerView().Window()->clientPart.element;
    auto* ok = static_cast<CQObject*>(QEle_GetUserData(QEle_GetChildByIndex(client, 0)));
    QTest_Click(ok->element, POINT{5, 5});
    QTest_SetKeyDown(QVK_MENU, true);
    QTest_Click(QEle_GetChildByIndex(client, 1), POINT{5, 5}, QTEST_ALT);
    QTest_SetKeyDown(QVK_MENU, false);
    QL_ProcessEvents();
    ASSERT_EQ(Main().DesignerView().Selection().size(), 2u);
    // Stands in for the user moving the focus to the button.
    QEle_SetFocus(Main().AlignView().Button(0));
    QTest_KeyClickFocus(32);
    QL_ProcessEvents();
    EXPECT_EQ(ok->left, 100);
}

// F4 and F5 from whichever pane the user is in; Alt+S as "保存(&S)" shows.
struct CommandKeyCase {
    const char* name;
    MainPane pane;
};

class CommandKeys : public KeysTest, public ::testing::WithParamInterface<CommandKeyCase> {};

TEST_P(CommandKeys, WorkFromAnyPane) {
    ASSERT_NE(OpenAndSelectButton(), nullptr);
    QPane_Show(Pane(GetParam().pane));
    ActivatePane(GetParam().pane);
    QTest_KeyClickFocus(QVK_F5);
    QL_ProcessEvents();
    EXPECT_EQ(QTest_Launches().size(), 1u);
    QTest_KeyClickFocus(QVK_S, QTEST_ALT);
    QL_ProcessEvents();
    // Saving is the layout's only while its pane is the active one.
    const std::vector<std::wstring> saved{L"保存布局文件成功"};
    EXPECT_EQ(MessageTexts(), GetParam().pane == PANE_LAYOUT ? saved : std::vector<std::wstring>{});
    QTest_KeyClickFocus(QVK_F4);
    QL_ProcessEvents();
    EXPECT_EQ(Data_GetOpenLayout(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Panes, CommandKeys,
                         ::testing::Values(CommandKeyCase{"Layout", PANE_LAYOUT},
                                           CommandKeyCase{"Files", PANE_FILES},
                                           CommandKeyCase{"Properties", PANE_LAYOUT_PROPERTIES},
                                           CommandKeyCase{"Hint", PANE_HINT}),
                         [](const auto& info) { return std::string(info.param.name); });

// "关闭(&F4)" and "预览(&F5)" share their letter: Alt+F moves between them
// and Space presses the one reached.
TEST_F(KeysTest, AltFReachesTheButtonsThatUnderlineF) {
    ASSERT_NE(OpenAndSelectButton(), nullptr);
    std::vector<std::wstring> reached;
    for (int i = 0; i < 2; ++i) {
        QTest_KeyClickFocus('F', QTEST_ALT);
        QL_ProcessEvents();
        HELE focus = QTest_FocusElement();
        reached.push_back(focus ? QBtn_GetText(focus) : L"");
    }
    EXPECT_EQ(reached, (std::vector<std::wstring>{L"关闭(&F4)", L"预览(&F5)"}));
    QTest_KeyClickFocus(32);
    QL_ProcessEvents();
    EXPECT_EQ(QTest_Launches().size(), 1u);
}

// Return did nothing on a file-view row, and no key opened its menu.
TEST_F(KeysTest, FileViewRowsAnswerReturnAndTheMenuKeys) {
    WriteOpenProject({{"a.xml", kWindowWithButton}});
    StartDesigner();
    HELE tree = Main().FileView().Tree();
    const int project = QTree_GetFirstItem(tree);
    ChooseFromMenuWithKey(tree, project, 0x5D);            // the Menu key
    ChooseFromMenuWithKey(tree, project, 121, QMK_SHIFT);  // Shift+F10
    ASSERT_EQ(QTest_PoppedMenus().size(), 2u);
    for (const QTestMenu& menu : QTest_PoppedMenus()) {
        ASSERT_FALSE(menu.items.empty());
        EXPECT_EQ(menu.items[0].text, L"激活项目");
    }
    // Both opened at the row.
    EXPECT_EQ(QTest_PoppedMenus()[0].screenPoint.y, QTest_PoppedMenus()[1].screenPoint.y);
    // Return opens the file, as a double-click does.
    const int file = QTest_FindTreeItem(tree, L"a.xml");
    QTest_ClickTreeItem(tree, file);
    QTest_KeyClick(Main().Window(), kVkReturn, 0, tree);
    QL_ProcessEvents();
    EXPECT_NE(Data_GetOpenLayout(), nullptr);
}

// The pane holding the keyboard focus; PANE_COUNT for the main tool bar,
// -1 for none.
int FocusPane(CMainWnd& main) {
    for (HELE at = QTest_FocusElement(); at; at = QEle_GetParentEle(at)) {
        for (int pane = 0; pane < PANE_COUNT; ++pane) {
            if (at == main.Pane(static_cast<MainPane>(pane))) {
                return pane;
            }
        }
        if (at == main.ToolBar()) {
            return PANE_COUNT;
        }
    }
    return -1;
}

// Tab from the start once around: the panes each stop lies in, one entry per
// run of stops in the same pane, and the stops of `pane` in their order.
struct TabRound {
    std::vector<int> panes;
    std::vector<HELE> stopsIn;
};

TabRound TabOnceAround(CMainWnd& main, int pane) {
    TabRound round;
    const HELE start = QTest_FocusElement();
    for (int i = 0; i < 200; ++i) {
        QTest_KeyClickFocus(QVK_TAB);
        QL_ProcessEvents();
        const int at = FocusPane(main);
        if (round.panes.empty() || round.panes.back() != at) {
            round.panes.push_back(at);
        }
        if (at == pane) {
            round.stopsIn.push_back(QTest_FocusElement());
        }
        if (QTest_FocusElement() == start) {
            break;
        }
    }
    return round;
}

// Tab went by the order the controls were made in: the grid's editors came
// last, after every pane, and panes behind another tab were stops too.
TEST_F(KeysTest, TabFollowedTheOrderOfMakingInsteadOfTheScreen) {
    OpenAndSelectButton();
    ChooseMainMenu(602);  // "属性": the layout grid in front of the file view
    ASSERT_EQ(QPane_GetState(Pane(PANE_LAYOUT_PROPERTIES)), QPANE_STATE_DOCKED);
    QEle_SetFocus(QTest_ToolBarButtons(Main().ToolBar()).front());
    const TabRound round = TabOnceAround(Main(), PANE_LAYOUT_PROPERTIES);
    // Left to right across the top; the hint pane takes no focus.
    EXPECT_EQ(round.panes, (std::vector<int>{PANE_COUNT, PANE_LAYOUT_PROPERTIES, PANE_LAYOUT,
                                             PANE_TOOLBOX, PANE_COUNT}));
    HELE grid = Main().PropertyView().Grid();
    ASSERT_GT(round.stopsIn.size(), 2u);
    EXPECT_EQ(round.stopsIn.front(), grid);
    for (std::size_t i = 1; i < round.stopsIn.size(); ++i) {
        EXPECT_EQ(QEle_GetParentEle(round.stopsIn[i]), grid) << "stop " << i;
    }
}

// With the focus on the canvas, Tab walks the elements; from any other
// control, and on a canvas with nothing to walk, it moves the focus on.
TEST_F(KeysTest, TabInTheRelationViewWalkedTheCanvasInsteadOfMovingOn) {
    CQObject* button = OpenAndSelectButton();
    ASSERT_NE(button, nullptr);
    HELE tree = Main().RelationView().Tree();
    QPane_Show(Pane(PANE_RELATIONS));
    QTest_ClickTreeItem(tree, button->treeItem);
    QEle_SetFocus(tree);
    QTest_KeyClickFocus(QVK_TAB);
    QL_ProcessEvents();
    EXPECT_NE(QTest_FocusElement(), tree);
    EXPECT_EQ(Main().DesignerView().Selection().size(), 1u);
    // A single element has no sibling to go to.
    HELE canvas = Main().DesignerView().Canvas();
    QEle_SetFocus(canvas);
    QTest_KeyClickFocus(QVK_TAB);
    QL_ProcessEvents();
    EXPECT_FALSE(QEle_IsFocus(canvas));
}

// F6 lands on each shown pane's view (the canvas, not the alignment
// buttons above it), Shift+F6 goes back; panes without a stop are passed.
TEST_F(KeysTest, F6AndShiftF6GoFromPaneToPane) {
    OpenAndSelectButton();
    QEle_SetFocus(QTest_ToolBarButtons(Main().ToolBar()).front());
    const HELE files = Main().FileView().Tree();
    const HELE canvas = Main().DesignerView().Canvas();
    const HELE toolbox = Main().ToolBoxView().ListBox();
    const std::vector<std::pair<unsigned, HELE>> steps{
        {0, files},           {0, canvas},         {0, toolbox},      {0, files},
        {QMK_SHIFT, toolbox}, {QMK_SHIFT, canvas}, {QMK_SHIFT, files}};
    for (const auto& [modifiers, expected] : steps) {
        QTest_KeyClickFocus(QVK_F6, modifiers);
        QL_ProcessEvents();
        EXPECT_EQ(QTest_FocusElement(), expected);
    }
    EXPECT_EQ(QFrameWnd_GetActivatePane(Main().Window()), Pane(PANE_FILES));
}

}  // namespace
