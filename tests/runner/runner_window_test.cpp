/*
 * Opens the runner's window for real in the test's process, sends it mouse and key input, and
 * checks the elements' state or the colours of a grabbed picture. Tests without styles drive a
 * CRunnerWnd themselves, calling Open, Arrange and Show in that order and then processing events;
 * tests with styles open a RunnerSession, which takes the layout, style and resource paths
 * together. Both look elements up by their layout id among the objects the window has read. Input
 * positions are relative to the element they are sent to, while grabbed pixels are relative to the
 * whole window.
 */
#include "runner/runner_window.h"
#include "runner/runner_session.h"
#include "tests/runner/runner_fixture.h"
#include "tests/support/test_pictures.h"
#include "xmldoc/text.h"

#include <cstdlib>

namespace {

class RunnerWindow : public RunnerTest {
  protected:
    // The runner's window for `layout` styled by `css`, shown.
    bool OpenShown(const std::wstring& layout, const std::wstring& css) {
        // Only one style file and no resources are passed, so a test that needs resources fills
        // its own RunnerArgs.
        RunnerArgs args;
        args.layout = layout;
        args.styles = {css};
        // The result is handed back instead of asserted here, so that the caller's ASSERT_TRUE
        // ends the test before it touches a window that did not open.
        if (!session.Open(args)) {
            return false;
        }
        session.Window().Show();
        // Handles what showing the window has queued, so that a test's first click or grab meets a
        // window that is ready.
        QL_ProcessEvents();
        return true;
    }

    // A member, so that the session and its window outlive OpenShown and last for the whole test.
    RunnerSession session;
};

// Searches in the order the objects were read and returns the first match.
HELE ElementWithId(const CRunnerWnd& window, const std::wstring& id) {
    for (const ReadObject& read : window.Objects()) {
        if (read.object->id == id) {
            return read.object->element;
        }
    }
    // The tests use the result without checking it, so the id they ask for must be one in their
    // layout.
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
    // Comes after Open, which reads the elements, and before Show, so the window appears with its
    // contents in place.
    window.Arrange();
    window.Show();
    QL_ProcessEvents();

    HELE check = ElementWithId(window, L"c");
    // The point is near the left end of the 80 x 20 check and halfway down it.
    QTest_Click(check, POINT{8, 10});
    EXPECT_TRUE(QBtn_IsCheck(check));
    HELE edit = ElementWithId(window, L"e");
    QTest_TypeText(edit, L"你好");
    EXPECT_EQ(QEdit_GetText(edit), L"你好");
    // The handler captures this counter by reference, which works because the click comes while
    // the test's frame still exists.
    int clicks = 0;
    QEle_RegisterEvent(ElementWithId(window, L"b"), QEVENT_BUTTON_CLICK, [&](HELE, HELE, int) {
        ++clicks;
        return 0;
    });
    QTest_Click(ElementWithId(window, L"b"), POINT{40, 12});
    EXPECT_EQ(clicks, 1);

    // The caption's right-most button closes the window.
    HELE frame = window.Layout().window->ncClient.element;
    // The close button is part of the frame and has no id in the layout, so it is found among the
    // frame's children by its type and its text.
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
    // Checked only after events have run, so that a close carried out through the queue has taken
    // effect.
    EXPECT_FALSE(QWnd_IsWindow(window.Window()));
}

// A button with a style's background colour paints itself: held down it
// looked as it did at rest, so a press showed nothing.
TEST_F(RunnerWindow, StyledButtonHeldDownLooksPressed) {
    const std::wstring layout = Write("main.xml", WindowLayout(R"(
<button id="b" left="10" top="10" width="80" height="25" value="按钮" styleClass="green" />
)"));
    const std::wstring css =
        Write("s.css", StyleFile(R"(<button type="class" name="green" bkColor="#40C040" />)"));
    ASSERT_TRUE(OpenShown(layout, css));
    HELE button = ElementWithId(session.Window(), L"b");
    HWINDOW wnd = session.Window().Window();
    // Left of the caption, inside the button: its fill alone.
    POINT at{4, 4};
    // Converts the point in place from the button's coordinates to those of the grabbed picture.
    // With borders of 8, a caption of 28 and the button at (10, 10), (4, 4) becomes (22, 42).
    QEle_PointToNCWnd(button, &at);

    const std::filesystem::path folder = Text_ToUtf8(dir.Path());
    // The colour at rest is checked first; without it, a button that never had the style's colour
    // would pass the held test below.
    EXPECT_TRUE(NearColour(QTest_ImagePixel(GrabbedWindow(wnd, folder), at.x, at.y),
                           RGB(0x40, 0xC0, 0x40)));
    QTest_MousePress(button, POINT{4, 4});
    // The picture has to be taken between press and release, as the pressed look lasts only while
    // the button is down.
    const COLORREF held = QTest_ImagePixel(GrabbedWindow(wnd, folder), at.x, at.y);
    EXPECT_FALSE(NearColour(held, RGB(0x40, 0xC0, 0x40)));
    // Differing from the resting colour is not enough: the green part must fall below 0xC0, so the
    // pressed look is darker and not lighter.
    EXPECT_LT(GetGValue(held), 0xC0);
    QTest_MouseRelease(button, POINT{4, 4});
    EXPECT_TRUE(NearColour(QTest_ImagePixel(GrabbedWindow(wnd, folder), at.x, at.y),
                           RGB(0x40, 0xC0, 0x40)));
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
    // At y 10 the press lands in the caption, which is 28 high. Moving from (100, 10) to (140, 30)
    // should shift the window by 40 and 20.
    QTest_MousePress(frame, POINT{100, 10});
    QTest_MouseMove(frame, POINT{140, 30});
    QTest_MouseRelease(frame, POINT{140, 30});
    QL_ProcessEvents();
    RECT after;
    QWnd_GetRect(window.Window(), &after);
    EXPECT_EQ(after.left - before.left, 40);
    EXPECT_EQ(after.top - before.top, 20);
    // The width is still the 300 that WindowLayout gives by default, so the drag moved the window
    // and did not resize it.
    EXPECT_EQ(after.right - after.left, 300);
}

}  // namespace

namespace {

// Styles that change how an element behaves, not only how it looks: what
// typing gives in an edit, how tall a tree's rows are, the tree's expand
// buttons.
TEST_F(RunnerWindow, BehaviourFlagsOfStylesTakeEffect) {
    // The plain tree reaches past the window's right edge, which does not matter because it is
    // only hit-tested in its own coordinates.
    const std::wstring layout = Write("main.xml", WindowLayout(R"(
<edit id="digits" left="10" top="10" width="120" height="22" />
<edit id="lines" left="10" top="40" width="120" height="60" />
<tree id="tall" left="150" top="10" width="120" height="120" />
<tree id="plain" left="280" top="10" width="100" height="120" />
)"));
    const std::wstring css = Write("s.css", StyleFile(R"(
<edit type="id" id="digits" name="digits" bNumber="true" />
<edit type="id" id="lines" name="lines" bMoreLine="true" bkColor="#FFFF00" />
<tree type="id" id="tall" name="tall" itemHeight="40" bButton="0" />
)"));
    ASSERT_TRUE(OpenShown(layout, css));
    const CRunnerWnd& window = session.Window();

    HELE digits = ElementWithId(window, L"digits");
    QTest_TypeText(digits, L"a1b2");
    // The letters are dropped one by one and the digits kept; the text is not refused as a whole.
    EXPECT_EQ(QEdit_GetText(digits), L"12");

    // Return starts a second line, and the style's colour stays.
    HELE lines = ElementWithId(window, L"lines");
    QTest_TypeText(lines, L"一");
    QTest_KeyClick(window.Window(), 13, 0, lines);
    EXPECT_EQ(QEdit_GetText(lines), L"一\n");

    // Both trees get the same three rows, a root, its child and a second root, so only the style
    // can account for a different hit.
    for (const wchar_t* id : {L"tall", L"plain"}) {
        HELE tree = ElementWithId(window, id);
        const int root = QTree_InsertItem(tree, L"根");
        QTree_InsertItem(tree, L"子", root);
        QTree_InsertItem(tree, L"下一个");
    }
    QL_ProcessEvents();
    // The third row of the tall tree starts below 80; the plain one's rows are
    // about 20 high.
    const POINT third{40, 90};
    HELE tall = ElementWithId(window, L"tall");
    // Rows 40 high start at 0, 40 and 80, so y 90 falls in the third. Three rows of about 20 end
    // near 60, so the same point is below the last row of the plain tree.
    EXPECT_EQ(QTree_GetItemText(tall, QTree_HitTest(tall, &third)), L"下一个");
    HELE plain = ElementWithId(window, L"plain");
    EXPECT_EQ(QTree_HitTest(plain, &third), -1);
    // Without expand buttons a click where the button would be collapses nothing.
    const int root = QTree_GetFirstItem(tall);
    QTest_Click(tall, POINT{8, 20});
    EXPECT_EQ(QTree_GetChildItem(tall, root) > 0, true);
    // The child item exists whether or not its parent is open, so its row is checked too: had the
    // click collapsed the root, the second root would have moved up to y 60.
    const POINT second{40, 60};
    EXPECT_EQ(QTree_GetItemText(tall, QTree_HitTest(tall, &second)), L"子");
}

// The live window on the screen, for a person to look at (run on a real
// display; QUILLO_SCREENSHOT names the file).
TEST_F(RunnerWindow, ScreenshotOfAStyledWindow) {
    const char* target = std::getenv("QUILLO_SCREENSHOT");
    // Skips before any file is written or window opened, so ordinary runs do not need a real
    // display.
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
<tree id="tree" left="20" top="140" width="150" height="90" styleClass="lined" />
)",
                                       360, 280, " value=\"预览窗口\" styleClass=\"win\""));
    WriteRaw("grid.png", NineGridPng());
    const std::wstring css = Write("s.css", StyleFile(R"(
<window type="class" name="win" bkColor="#F0F4FA" captionHeight="32" />
<button type="class" name="blueBtn" bkColor="#2060C0" textColor="#FFFFFF" />
<picture type="class" name="framed" image="@grid" />
<tree type="class" name="lined" bLine="1" />
)"));
    const std::wstring res = Write("r.res", ResourceFile(R"(
<image name="grid" value="grid.png" posx11="5" posx22="5" posy11="5" posy22="5" zoom="jiugongge" from="file" />
)"));
    // Filled by hand because OpenShown passes no resource file, and the framed picture's @grid is
    // defined in one.
    RunnerArgs args;
    args.layout = layout;
    args.styles = {css};
    args.resources = {res};
    ASSERT_TRUE(session.Open(args));
    HELE tree = ElementWithId(session.Window(), L"tree");
    const int root = QTree_InsertItem(tree, L"根");
    // The inner call runs first, and the item it returns becomes the parent, which gives the tree
    // a third level.
    QTree_InsertItem(tree, L"子一", QTree_InsertItem(tree, L"子", root));
    QTree_InsertItem(tree, L"子二", root);
    QTree_InsertItem(tree, L"下一个");
    session.Window().Show();
    QL_ProcessEvents();
    EXPECT_TRUE(QTest_GrabScreen(session.Window().Window(), Text_FromUtf8(target)));
}

}  // namespace
