#include "runner/runner_window.h"
#include "tests/runner/runner_fixture.h"

namespace {

using RunnerWindow = RunnerTest;

HELE ElementWithId(const CRunnerWnd& window, const std::wstring& id) {
    for (const ReadObject& read : window.Objects()) {
        if (read.object->id == id) {
            return read.object->element;
        }
    }
    return nullptr;
}

TEST_F(RunnerWindow, ElementsAreLiveAndTheCloseButtonEndsTheWindow) {
    const std::wstring layout = Write("main.xml", WindowLayout(R"(
<check id="c" left="10" top="10" width="80" height="20" value="选项" />
<edit id="e" left="10" top="40" width="120" height="22" />
<button id="b" left="10" top="70" width="80" height="25" value="按钮" />
)"));
    CRunnerWnd window;
    ASSERT_TRUE(window.Open(layout));
    window.Arrange();
    window.Show();
    QL_ProcessEvents();

    HELE check = ElementWithId(window, L"c");
    QTest_Click(check, POINT{8, 10});
    EXPECT_TRUE(QBtn_IsCheck(check));
    HELE edit = ElementWithId(window, L"e");
    QTest_TypeText(edit, L"你好");
    EXPECT_EQ(QEdit_GetText(edit), L"你好");
    int clicks = 0;
    QEle_RegisterEvent(ElementWithId(window, L"b"), QEVENT_BUTTON_CLICK, [&](HELE, HELE, int) {
        ++clicks;
        return 0;
    });
    QTest_Click(ElementWithId(window, L"b"), POINT{40, 12});
    EXPECT_EQ(clicks, 1);

    // The caption's right-most button closes the window.
    HELE frame = window.Layout().window->ncClient.element;
    HELE close = nullptr;
    for (int i = 0; i < QEle_GetChildCount(frame); ++i) {
        HELE child = QEle_GetChildByIndex(frame, i);
        if (QL_GetObjectType(child) == QOBJ_BUTTON && QBtn_GetText(child) == L"×") {
            close = child;
        }
    }
    ASSERT_TRUE(close);
    QTest_Click(close, POINT{5, 5});
    QL_ProcessEvents();
    EXPECT_FALSE(QWnd_IsWindow(window.Window()));
}

TEST_F(RunnerWindow, CaptionDragMovesTheWindow) {
    const std::wstring layout = Write("main.xml", WindowLayout(""));
    CRunnerWnd window;
    ASSERT_TRUE(window.Open(layout));
    window.Arrange();
    window.Show();
    QL_ProcessEvents();
    RECT before;
    QWnd_GetRect(window.Window(), &before);
    // One move: the test's pointer is placed in the element's coordinates,
    // which travel with the window.
    HELE frame = window.Layout().window->ncClient.element;
    QTest_MousePress(frame, POINT{100, 10});
    QTest_MouseMove(frame, POINT{140, 30});
    QTest_MouseRelease(frame, POINT{140, 30});
    QL_ProcessEvents();
    RECT after;
    QWnd_GetRect(window.Window(), &after);
    EXPECT_EQ(after.left - before.left, 40);
    EXPECT_EQ(after.top - before.top, 20);
    EXPECT_EQ(after.right - after.left, 300);
}

}  // namespace
