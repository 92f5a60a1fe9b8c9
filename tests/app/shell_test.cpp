// The main window as a user meets it: its frame, tool bar, panes and menu.

#include "app/main_menu.h"
#include "tests/support/designer_fixture.h"

#include <algorithm>

namespace {

using ShellTest = DesignerFixture;

// Starts the designer without writing a project, works it through tool buttons, menu commands and
// posted messages, and checks panes, message boxes, dialogs and launches. Several tests expect
// that nothing happens, so they look for the absence of boxes and launches. This table pairs a
// view command with the pane it toggles and is shared by the two menu tests. It has eight entries
// for nine panes: the pane titled 关联样式属性 has none.
const std::pair<int, MainPane> kViewItems[] = {
    {MENU_VIEW_LAYOUT, PANE_LAYOUT},   {MENU_VIEW_PROPERTIES, PANE_LAYOUT_PROPERTIES},
    {MENU_VIEW_TOOLBOX, PANE_TOOLBOX}, {MENU_VIEW_OUTPUT, PANE_HINT},
    {MENU_VIEW_FILES, PANE_FILES},     {MENU_VIEW_RELATIONS, PANE_RELATIONS},
    {MENU_VIEW_STYLES, PANE_STYLES},   {MENU_VIEW_RESOURCES, PANE_RESOURCES},
};

TEST_F(ShellTest, FrameHasTitleSizeToolBarAndNinePanes) {
    StartDesigner();
    HWINDOW wnd = Main().Window();
    EXPECT_EQ(QWnd_GetTitle(wnd), L"Quillo界面库-UI设计器-v1.4.9.1");
    RECT rect;
    QWnd_GetClientRect(wnd, &rect);
    EXPECT_EQ(rect.right - rect.left, 1024);
    EXPECT_EQ(rect.bottom - rect.top, 680);

    std::vector<std::wstring> texts;
    for (HELE button : QTest_ToolBarButtons(Main().ToolBar())) {
        texts.push_back(QBtn_GetText(button));
        EXPECT_TRUE(QTest_HasIcon(button)) << "no icon on a tool-bar button";
    }
    // Comparing whole vectors checks the order and the number of buttons as well as their texts.
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"主菜单", L"新建", L"添加", L"保存(&S)",
                                                L"关闭(&F4)", L"预览(&F5)", L"打包"}));

    // Indexed by the value of MainPane. A pane added to the enum needs its title at the same
    // position, since the loop runs up to PANE_COUNT.
    const wchar_t* titles[] = {L"布局属性",     L"布局",     L"工具箱", L"提示", L"文件视图",
                               L"关联样式属性", L"关系视图", L"样式",   L"资源"};
    for (int i = 0; i < PANE_COUNT; ++i) {
        EXPECT_EQ(QPane_GetTitle(Pane(static_cast<MainPane>(i))), titles[i]);
    }
    // Start-up shows the file view and the canvas in front of their groups.
    EXPECT_EQ(QPane_GetState(Pane(PANE_FILES)), QPANE_STATE_DOCKED);
    EXPECT_EQ(QPane_GetState(Pane(PANE_LAYOUT)), QPANE_STATE_DOCKED);
    // The relations pane sits behind a tab, a state of its own that is neither docked nor hidden.
    EXPECT_EQ(QPane_GetState(Pane(PANE_RELATIONS)), QPANE_STATE_HIDDEN_TAB);
    EXPECT_EQ(QPane_GetState(Pane(PANE_HINT)), QPANE_STATE_DOCKED);
}

TEST_F(ShellTest, CloseButtonHasItsTooltip) {
    StartDesigner();
    auto buttons = QTest_ToolBarButtons(Main().ToolBar());
    auto close = std::find_if(buttons.begin(), buttons.end(),
                              [](HELE b) { return QBtn_GetText(b) == L"关闭(&F4)"; });
    ASSERT_NE(close, buttons.end());
    EXPECT_EQ(QTest_ToolTip(*close), L"关闭所有打开的文件");
}

TEST_F(ShellTest, MenuChecksExactlyThePanesInStateOne) {
    StartDesigner();
    // -1 is no command; the call is made for the menu it returns.
    QTestMenu menu = ChooseMainMenu(-1);
    ASSERT_FALSE(menu.items.empty());
    for (auto [id, pane] : kViewItems) {
        // The init capture copies id because a structured binding cannot be captured directly
        // before C++20.
        auto item = std::find_if(menu.items.begin(), menu.items.end(),
                                 [id = id](const QTestMenuItem& i) { return i.id == id; });
        ASSERT_NE(item, menu.items.end()) << id;
        EXPECT_EQ(item->parentId, MENU_VIEW);
        // A pane behind a tab counts as unchecked: at start-up the files pane is docked and has
        // its mark, the relations pane is a hidden tab and has none.
        EXPECT_EQ(item->checked, QPane_GetState(Pane(pane)) == QPANE_STATE_DOCKED) << id;
    }
}

TEST_F(ShellTest, TogglingEachViewPaneTwiceRestoresItsState) {
    StartDesigner();
    for (auto [id, pane] : kViewItems) {
        // Read afresh in each round, since earlier rounds have already toggled other panes and may
        // have changed this one's state.
        int before = QPane_GetState(Pane(pane));
        ChooseMainMenu(id);
        int between = QPane_GetState(Pane(pane));
        EXPECT_NE(between, before) << id;
        ChooseMainMenu(id);
        // A pane hidden behind a tab is brought forward by the first toggle and
        // hidden by the second; every other state comes back as it was.
        if (before == QPANE_STATE_HIDDEN_TAB) {
            EXPECT_EQ(QPane_GetState(Pane(pane)), QPANE_STATE_HIDE) << id;
            // The third toggle shows that a hidden pane comes back docked, not behind its tab:
            // hidden tab, docked, hidden, docked.
            ChooseMainMenu(id);
            EXPECT_EQ(QPane_GetState(Pane(pane)), QPANE_STATE_DOCKED) << id;
        } else {
            EXPECT_EQ(QPane_GetState(Pane(pane)), before) << id;
        }
    }
}

TEST_F(ShellTest, PackAndFileCommandsDoNothingWithoutAProject) {
    int modals = 0;
    // Cancels a dialog as soon as it opens, so an unwanted one shows up in the count instead of
    // holding up the test. It is set before the start to cover start-up too.
    QTest_SetModalScript([&modals](HWINDOW dialog) {
        ++modals;
        QModalWnd_DoCancel(dialog);
    });
    StartDesigner();
    // A snapshot to compare with afterwards, so the test does not depend on which state each pane
    // starts in.
    std::vector<int> states;
    for (int i = 0; i < PANE_COUNT; ++i) {
        states.push_back(QPane_GetState(Pane(static_cast<MainPane>(i))));
    }
    ClickToolButton(L"打包");
    ClickToolButton(L"添加");
    ChooseMainMenu(MENU_NEW_FILE);
    ChooseMainMenu(MENU_ADD_FILE);
    EXPECT_EQ(modals, 0);
    EXPECT_TRUE(QTest_MessageBoxes().empty());
    EXPECT_TRUE(QTest_Launches().empty());
    for (int i = 0; i < PANE_COUNT; ++i) {
        EXPECT_EQ(QPane_GetState(Pane(static_cast<MainPane>(i))), states[i]);
    }
}

TEST_F(ShellTest, SaveOutsideAFilePaneAndCloseWithNothingOpenStaySilent) {
    StartDesigner();
    // The file view is a pane but holds no file to save, so the save commands have nothing to act
    // on.
    ActivatePane(PANE_FILES);
    ClickToolButton(L"保存(&S)");
    ClickToolButton(L"关闭(&F4)");
    ChooseMainMenu(MENU_SAVE_FILE);
    EXPECT_TRUE(QTest_MessageBoxes().empty());
}

TEST_F(ShellTest, PreviewWithoutLayoutAsksForOne) {
    StartDesigner();
    ClickToolButton(L"预览(&F5)");
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"请打开要执行的布局文件!"});
    EXPECT_TRUE(QTest_Launches().empty());
}

TEST_F(ShellTest, NewProjectWithoutOpenProjectAsksNothing) {
    StartDesigner();
    ChooseMainMenu(MENU_NEW_PROJECT);
    EXPECT_TRUE(QTest_MessageBoxes().empty());
}

TEST_F(ShellTest, SupportPageOpensTheConfiguredAddress) {
    StartDesigner();
    ChooseMainMenu(MENU_SUPPORT);
    // An ASSERT, because the next line reads the first launch and must not run on an empty list.
    ASSERT_EQ(QTest_Launches().size(), 1u);
    EXPECT_EQ(QTest_Launches()[0].url, QUILLO_SUPPORT_URL);
}

TEST_F(ShellTest, ExitClosesTheMainWindow) {
    StartDesigner();
    // The handle is taken before the exit, so the same window can be asked about afterwards.
    HWINDOW wnd = Main().Window();
    ChooseMainMenu(MENU_EXIT);
    QL_ProcessEvents();
    EXPECT_FALSE(QWnd_IsWindow(wnd));
    EXPECT_TRUE(Main().ShuttingDown());
}

TEST_F(ShellTest, ExitEndsTheMessageLoop) {
    StartDesigner();
    // Posted, not chosen directly: the command waits in the queue until the loop below runs, so it
    // is handled inside the loop. If the exit failed to end the loop, this test would hang rather
    // than fail.
    QWnd_PostMessage(Main().Window(), QWM_MENU_COMMAND, MENU_EXIT, 0);
    QRunQuillo();  // returns once the main window is closed
    EXPECT_FALSE(QWnd_IsWindow(Main().Window()));
}

TEST_F(ShellTest, ToolboxRowArmsItsKindAndShowsItsHint) {
    StartDesigner();
    QTest_ClickListBoxRow(Main().ToolBoxView().ListBox(), 2);
    // The kind is not the row number: row 2 arms kind 21, the button named in the hint.
    EXPECT_EQ(Main().ToolKind(), 21);
    EXPECT_EQ(QEdit_GetText(Main().OutPutView().Edit()), L"button - 按钮");
}

}  // namespace
