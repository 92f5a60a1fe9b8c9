// Panes docked as the designer docks them: states, toggling, the active pane.

#include "tests/uilib/uilib_fixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>
#include <map>

namespace {

// Docks nine panes in a 1024x680 frame, three of them as tab groups' front panes, and checks their
// places, states and which one is active. Positions come from the panes' views, converted to frame
// coordinates so that they can be compared with each other. Tests change the layout through pane
// calls or simulated mouse presses, and events must be processed after a resize before anything is
// measured.
class PanesTest : public UilibTest {
  protected:
    void SetUp() override {
        UilibTest::SetUp();
        frame = MakeFrame(1024, 680);
        for (const wchar_t* title : {L"布局属性", L"布局", L"工具箱", L"提示", L"文件视图",
                                     L"关联样式属性", L"关系视图", L"样式", L"资源"}) {
            pane[title] = QPane_Create(title, frame);
            QPane_SetView(pane[title], QEle_Create(0, 0, 10, 10, pane[title]));
        }
        // A null target docks against the frame itself, any other against a pane that must already
        // be docked. This gives files, canvas and tools from left to right, with the hint pane
        // along the bottom.
        QFrameWnd_AddPane(frame, nullptr, pane[L"文件视图"], QPANE_ALIGN_LEFT, 50);
        QFrameWnd_AddPane(frame, pane[L"文件视图"], pane[L"布局"], QPANE_ALIGN_RIGHT, 78);
        QFrameWnd_AddPane(frame, pane[L"布局"], pane[L"工具箱"], QPANE_ALIGN_RIGHT, 30);
        QFrameWnd_AddPane(frame, nullptr, pane[L"提示"], QPANE_ALIGN_BOTTOM, 10);
        // The first merge makes the group and returns its handle; a third member joins through
        // that handle. The tools group has only two members, so its handle is not kept.
        groupA = QFrameWnd_MergePane(frame, pane[L"文件视图"], pane[L"布局属性"], 50);
        QFrameWnd_MergePaneToGroup(frame, groupA, pane[L"关系视图"], 50);
        HELE groupB = QFrameWnd_MergePane(frame, pane[L"布局"], pane[L"样式"], 50);
        QFrameWnd_MergePaneToGroup(frame, groupB, pane[L"资源"], 50);
        QFrameWnd_MergePane(frame, pane[L"工具箱"], pane[L"关联样式属性"], 50);
        // The tests start with these two as the front tabs of their groups.
        QPane_Show(pane[L"文件视图"]);
        QPane_Show(pane[L"布局"]);
        QFrameWnd_AdjustLayout(frame, 0);
        // Lets the layout settle, since the tests measure rectangles straight away.
        QL_ProcessEvents();
    }
    // The pane's view in frame coordinates.
    RECT Where(const wchar_t* title) {
        HELE view = QEle_GetChildByIndex(pane[title], 1);  // 0 is the close button
        RECT r;
        // The rectangle starts in the view's own coordinates and is converted in place to the
        // frame's.
        QEle_GetClientRect(view, &r);
        QEle_RectToNCWnd(view, &r);
        return r;
    }
    HWINDOW frame = nullptr;
    HELE groupA = nullptr;
    // Keyed by the title given at creation; QPane_SetTitle does not change the key.
    std::map<std::wstring, HELE> pane;
};

TEST_F(PanesTest, DesignerDockingGivesIdeLayout) {
    EXPECT_EQ(QL_GetObjectType(groupA), QOBJ_PANE_GROUP);
    const RECT files = Where(L"文件视图");
    const RECT canvas = Where(L"布局");
    const RECT tools = Where(L"工具箱");
    const RECT hint = Where(L"提示");
    EXPECT_LT(files.right, canvas.left);
    EXPECT_LT(canvas.right, tools.left);
    EXPECT_GT(canvas.right - canvas.left, files.right - files.left);
    EXPECT_GT(canvas.right - canvas.left, tools.right - tools.left);
    // The limits are loose on purpose of the 1024x680 frame: tools must reach past 900 and so lie
    // near the right edge, while the hint pane is over 900 wide but under 150 high.
    EXPECT_GT(tools.right, 900);
    EXPECT_GT(hint.top, canvas.bottom);
    EXPECT_GT(hint.right - hint.left, 900);
    EXPECT_LT(hint.bottom - hint.top, 150);
}

// The frame had no centre to take a new size, so Qt gave it to the pane at
// the bottom: maximised, the hint pane took most of the height, and after a
// shrink and a grow the panes above were left a strip.
TEST_F(PanesTest, TheBottomPaneTookTheHeightTheFrameGained) {
    const auto height = [&](const wchar_t* title) {
        const RECT r = Where(title);
        return r.bottom - r.top;
    };
    // Both heights are taken before any resize, as the measure for the later checks.
    const int hint = height(L"提示");
    const int canvas = height(L"布局");
    QWnd_MoveWindow(frame, 0, 0, 1590, 990);
    QL_ProcessEvents();
    // Most of the 310 pixels gained go to the panes above.
    EXPECT_GT(height(L"布局") - canvas, 250);
    // The two limits share out the gain: more than 250 of the 310 pixels for the canvas leaves
    // fewer than 60 for the hint pane.
    EXPECT_LT(height(L"提示"), hint + 60);
    QWnd_MoveWindow(frame, 0, 0, 300, 200);
    // Events are processed at the small size too, so that the frame is really laid out at 300x200
    // before it grows again.
    QL_ProcessEvents();
    QWnd_MoveWindow(frame, 0, 0, 1024, 680);
    QL_ProcessEvents();
    // Some loss from rounding is allowed: a canvas 500 high before must come back above 450.
    EXPECT_GT(height(L"布局"), canvas * 9 / 10);
    EXPECT_LT(height(L"提示"), 2 * hint);
}

TEST_F(PanesTest, StatesAfterDockingAndMerging) {
    EXPECT_EQ(QPane_GetState(pane[L"文件视图"]), QPANE_STATE_DOCKED);
    // A merged pane behind another tab counts as a hidden tab, while the front pane of a group
    // counts as docked, like a pane standing alone.
    EXPECT_EQ(QPane_GetState(pane[L"布局属性"]), QPANE_STATE_HIDDEN_TAB);
    EXPECT_EQ(QPane_GetState(pane[L"关系视图"]), QPANE_STATE_HIDDEN_TAB);
    EXPECT_EQ(QPane_GetState(pane[L"布局"]), QPANE_STATE_DOCKED);
    EXPECT_EQ(QPane_GetState(pane[L"工具箱"]), QPANE_STATE_DOCKED);
    EXPECT_EQ(QPane_GetState(pane[L"关联样式属性"]), QPANE_STATE_HIDDEN_TAB);
    EXPECT_EQ(QPane_GetState(pane[L"提示"]), QPANE_STATE_DOCKED);
}

TEST_F(PanesTest, PopUpHideAndShowOfTabbedPane) {
    HELE relations = pane[L"关系视图"];
    QPane_PopUp(relations);
    // Only one member of a group is in front, so popping this one up turns the former front pane
    // into a hidden tab.
    EXPECT_EQ(QPane_GetState(relations), QPANE_STATE_DOCKED);
    EXPECT_EQ(QPane_GetState(pane[L"文件视图"]), QPANE_STATE_HIDDEN_TAB);

    QPane_Hide(relations);
    // Hidden is a state apart from hidden tab: the pane is put away, not merely behind another.
    EXPECT_EQ(QPane_GetState(relations), QPANE_STATE_HIDE);
    // Its group shows another member instead.
    EXPECT_EQ(QPane_GetState(pane[L"文件视图"]), QPANE_STATE_DOCKED);

    // Showing a hidden pane also brings it to the front of its group, not just back among the
    // tabs.
    QPane_Show(relations);
    EXPECT_EQ(QPane_GetState(relations), QPANE_STATE_DOCKED);
    EXPECT_EQ(QPane_GetState(pane[L"文件视图"]), QPANE_STATE_HIDDEN_TAB);
}

TEST_F(PanesTest, CloseButtonRaisesClickAndHidesUnlessDealtWith) {
    HELE hint = pane[L"提示"];
    HELE close = QPane_GetButtonClose(hint);
    // Captured by reference, so the test changes the handler's answer between clicks without
    // registering again.
    int handlerResult = 1;
    int clicks = 0;
    QEle_RegisterEvent(close, QEVENT_BUTTON_CLICK, [&](HELE, HELE, int) {
        ++clicks;
        return handlerResult;
    });
    QTest_Click(close, POINT{4, 4});
    EXPECT_EQ(clicks, 1);
    // The handler returned 1, meaning the click was dealt with, so the pane stays; with 0 the
    // default action hides it.
    EXPECT_EQ(QPane_GetState(hint), QPANE_STATE_DOCKED);
    handlerResult = 0;
    QTest_Click(close, POINT{4, 4});
    EXPECT_EQ(QPane_GetState(hint), QPANE_STATE_HIDE);
}

TEST_F(PanesTest, ActivePaneIsTheLastOnePressed) {
    QTest_Click(QEle_GetChildByIndex(pane[L"布局"], 1), POINT{5, 5});
    EXPECT_EQ(QFrameWnd_GetActivatePane(frame), pane[L"布局"]);
    QTest_Click(QEle_GetChildByIndex(pane[L"提示"], 1), POINT{5, 5});
    EXPECT_EQ(QFrameWnd_GetActivatePane(frame), pane[L"提示"]);
}

// The tab of a merged pane, pressed as the user presses it.
void PressTab(const QString& title) {
    // Searches the tab bars of every top-level window and presses the first tab whose text equals
    // the title.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (QTabBar* bar : top->findChildren<QTabBar*>()) {
            for (int i = 0; i < bar->count(); ++i) {
                if (bar->tabText(i) == title) {
                    const QPointF at = bar->tabRect(i).center();
                    QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at),
                                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                    // Press and release are sent directly to the bar and handled before sendEvent
                    // returns; only what they post is left for QL_ProcessEvents.
                    QApplication::sendEvent(bar, &press);
                    QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at),
                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                    QApplication::sendEvent(bar, &release);
                    QL_ProcessEvents();
                    return;
                }
            }
        }
    }
    // Reached only when no tab matched. It marks the test as failed but does not stop it, so the
    // caller's checks still run.
    ADD_FAILURE() << "no tab " << title.toStdString();
}

// Saving acts on the active pane: a pane picked by its tab is the one saved,
// also when its tab was already the front one.
TEST_F(PanesTest, PaneTabPressMakesThePaneActive) {
    // Makes another pane active first, so that the tab press has something to change.
    QTest_Click(QEle_GetChildByIndex(pane[L"提示"], 1), POINT{5, 5});
    PressTab(QStringLiteral("样式"));
    EXPECT_EQ(QFrameWnd_GetActivatePane(frame), pane[L"样式"]);
    EXPECT_EQ(QPane_GetState(pane[L"样式"]), QPANE_STATE_DOCKED);
    // In this second round the tab is already in front, so no tab change happens and the press
    // alone must make the pane active.
    QTest_Click(QEle_GetChildByIndex(pane[L"提示"], 1), POINT{5, 5});
    PressTab(QStringLiteral("样式"));
    EXPECT_EQ(QFrameWnd_GetActivatePane(frame), pane[L"样式"]);
}

TEST_F(PanesTest, TitleAndFrame) {
    QPane_SetTitle(pane[L"布局"], L"main.xml *");
    EXPECT_EQ(QPane_GetTitle(pane[L"布局"]), L"main.xml *");
    EXPECT_EQ(QPane_GetFrame(pane[L"布局"]), frame);
    EXPECT_EQ(QL_GetObjectType(pane[L"布局"]), QOBJ_PANE);
}

}  // namespace
