#include "runner/runner_window.h"
#include "runner/runner_session.h"
#include "tests/runner/runner_fixture.h"
#include "xmldoc/text.h"

#include <cstdlib>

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

namespace {

// The live window on the screen, for a person to look at (run on a real
// display; QUILLO_SCREENSHOT names the file).
TEST_F(RunnerWindow, ScreenshotOfAStyledWindow) {
    const char* target = std::getenv("QUILLO_SCREENSHOT");
    if (!target) {
        GTEST_SKIP() << "QUILLO_SCREENSHOT names no file";
    }
    const std::wstring layout =
        Write("main.xml", WindowLayout(R"(
<button id="ok" left="20" top="20" width="100" height="30" value="确定" styleClass="blueBtn" />
<edit id="name" left="20" top="70" width="150" height="24" value="你好" />
<check id="ck" left="20" top="110" width="100" height="20" value="选项" />
<radio id="r1" left="140" top="110" width="80" height="20" value="单选" />
<picture id="pic" left="200" top="20" width="120" height="80" styleClass="framed" />
)",
                                       360, 240, " value=\"预览窗口\" styleClass=\"win\""));
    WriteRaw("grid.png", NineGridPng());
    const std::wstring css = Write("s.css", StyleFile(R"(
<window type="class" name="win" bkColor="#F0F4FA" captionHeight="32" />
<button type="class" name="blueBtn" bkColor="#2060C0" textColor="#FFFFFF" />
<picture type="class" name="framed" image="@grid" />
)"));
    const std::wstring res = Write("r.res", ResourceFile(R"(
<image name="grid" value="grid.png" posx11="5" posx22="5" posy11="5" posy22="5" zoom="jiugongge" from="file" />
)"));
    RunnerArgs args;
    args.layout = layout;
    args.styles = {css};
    args.resources = {res};
    RunnerSession session;
    ASSERT_TRUE(session.Open(args));
    session.Window().Show();
    QL_ProcessEvents();
    EXPECT_TRUE(QTest_GrabScreen(session.Window().Window(), Text_FromUtf8(target)));
}

}  // namespace
