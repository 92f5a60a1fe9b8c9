// Keys reaching the frame as message 256, posted messages, the non-client
// paint layer, a hovered button under it and the key-state override.

#include "tests/uilib/uilib_fixture.h"
#include "uilib/internal/ele_rec.h"

#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace {

// Feeds keys, pointer moves, clicks and posted messages to a frame and checks what its handlers,
// its elements and its pixels show afterwards. The window tests build their frame with MakeFrame,
// provoke the input through a QTest_ helper or Qt's own QTest, and then compare locals that the
// registered lambdas wrote by reference, the focus or a grabbed picture. Where delivery is
// deferred, QL_ProcessEvents has to run before the result is read.
class WindowInputTest : public UilibTest {};

TEST_F(WindowInputTest, KeyClickAnywhereReachesWindowWithVirtualKey) {
    HWINDOW frame = MakeFrame(400, 300);
    HELE pane = QPane_Create(L"布局", frame);
    QFrameWnd_AddPane(frame, nullptr, pane, QPANE_ALIGN_LEFT, 50);
    HELE canvas = QEle_Create(0, 0, 100, 100, pane);
    QPane_SetView(pane, canvas);
    std::vector<int> keys;
    bool ctrlHeld = false;
    QWnd_RegisterMessage(frame, QWM_KEYDOWN, [&](HWINDOW, std::intptr_t vk, std::intptr_t) {
        keys.push_back(static_cast<int>(vk));
        // Sampled inside the handler because the simulated Ctrl lasts only as long as the click:
        // after the loop the same call gives 0. The high bit, 0x8000, means the key is down; the
        // variable is overwritten on each key, so it keeps the state of the last one.
        ctrlHeld = QL_GetAsyncKeyState(QVK_CONTROL) & 0x8000;
        return 1;
    });
    struct Case {
        int vk;
        unsigned modifiers;
    };
    // Ctrl+C comes before F5 so that a Ctrl still held after its own click would be seen by the
    // handler when F5 arrives.
    for (Case c :
         {Case{QVK_DELETE, 0}, Case{QVK_LEFT, 0}, Case{QVK_C, QMK_CONTROL}, Case{QVK_F5, 0}}) {
        QTest_KeyClick(frame, c.vk, c.modifiers, canvas);
    }
    EXPECT_EQ(keys, (std::vector<int>{QVK_DELETE, QVK_LEFT, QVK_C, QVK_F5}));
    EXPECT_FALSE(ctrlHeld);  // the last key had no Ctrl
    EXPECT_EQ(QL_GetAsyncKeyState(QVK_CONTROL), 0);

    QTest_KeyClick(frame, QVK_S, QMK_CONTROL, canvas);
    EXPECT_TRUE(ctrlHeld);
    EXPECT_EQ(keys.size(), 5u);  // raised once, not once per parent on its way up
}

TEST_F(WindowInputTest, TypingInEditKeepsItsTextWhateverTheWindowSays) {
    HWINDOW frame = MakeFrame(400, 300);
    HELE edit = QEdit_Create(10, 10, 100, 20, frame);
    int keys = 0;
    // Returns 1 just as in the first test, yet the letters must still reach the edit.
    QWnd_RegisterMessage(frame, QWM_KEYDOWN, [&](HWINDOW, std::intptr_t, std::intptr_t) {
        ++keys;
        return 1;
    });
    int commits = 0;
    QEle_RegisterEvent(edit, QEVENT_EDIT_CHANGE, [&](HELE, HELE, int) {
        ++commits;
        return 0;
    });
    QTest_TypeText(edit, L"ab");
    EXPECT_EQ(QEdit_GetText(edit), L"ab");
    // One change event for the two letters together, not one per letter.
    EXPECT_EQ(commits, 1);
    EXPECT_GT(keys, 0);
}

TEST_F(WindowInputTest, PostedMessageIsDeliveredLater) {
    HWINDOW frame = MakeFrame(300, 200);
    std::intptr_t kind = 0;
    QWnd_RegisterMessage(frame, QWM_STYLE_CHOOSER, [&](HWINDOW, std::intptr_t, std::intptr_t l) {
        kind = l;
        return 1;
    });
    QWnd_PostMessage(frame, QWM_STYLE_CHOOSER, 0, 2);
    // A handler called straight from the post would have set 2 by now; 0 shows that delivery waits
    // for the event loop.
    EXPECT_EQ(kind, 0);
    QL_ProcessEvents();
    EXPECT_EQ(kind, 2);
}

TEST_F(WindowInputTest, NonClientPaintDrawsOverChildrenInWindowCoordinates) {
    HWINDOW frame = MakeFrame(300, 200);
    HELE child = QEle_Create(50, 40, 100, 100, frame);
    QEle_SetBkColor(child, RGB(255, 255, 255));
    int paints = 0;
    QWnd_RegisterNCPaint(frame, [&](HWINDOW, HDRAW draw) {
        ++paints;
        // Starts as a 6 by 6 square at the child's own corner and is shifted to window
        // coordinates. With the child at (50, 40) it covers pixel (52, 42), while (70, 70) lies
        // outside it and keeps the child's white.
        RECT handle{0, 0, 6, 6};
        QEle_RectToNCWnd(child, &handle);
        QDraw_FillSolidRect(draw, &handle, RGB(39, 135, 194));
        return 0;
    });
    const std::string png = ::testing::TempDir() + "/nc.png";
    ASSERT_TRUE(QTest_GrabWindow(frame, std::wstring(png.begin(), png.end())));
    EXPECT_GT(paints, 0);
    QImage shot(QString::fromStdString(png));
    EXPECT_EQ(shot.pixelColor(52, 42), QColor(39, 135, 194));
    EXPECT_EQ(shot.pixelColor(70, 70), QColor(255, 255, 255));
}

// A push button under the pointer shows its hover look on the screen and
// loses it when the pointer leaves, with the non-client layer still drawn
// over it.
TEST_F(WindowInputTest, AButtonUnderThePointerShowsItsHoverLookUnderTheLayer) {
    HWINDOW frame = MakeFrame(300, 200);
    HELE button = QBtn_Create(50, 40, 80, 30, L"确定", frame);
    QWnd_RegisterNCPaint(frame, [&](HWINDOW, HDRAW draw) {
        RECT handle{0, 0, 6, 6};
        QEle_RectToNCWnd(button, &handle);
        QDraw_FillSolidRect(draw, &handle, RGB(39, 135, 194));
        return 0;
    });
    QWidget* top = frame->widget;
    // Reads the pixels back from the screen instead of rendering the widget, so a repaint that was
    // not done shows up as an old picture. Events run first to let pending paints through.
    const auto screen = [top] {
        QL_ProcessEvents();
        return top->screen()->grabWindow(top->winId()).toImage();
    };
    const QRect area(button->widget->mapTo(top, QPoint()), button->widget->size());
    const QPoint handle = area.topLeft() + QPoint(2, 2);
    // The first picture is taken with the pointer well clear of the button, which spans x 50 to
    // 129 and y 40 to 69, and serves as the look to return to.
    QTest::mouseMove(top->windowHandle(), QPoint(280, 190));
    const QImage away = screen();

    QTest::mouseMove(top->windowHandle(), area.center());
    const QImage hovered = screen();
    EXPECT_TRUE(button->widget->underMouse());
    EXPECT_NE(hovered.copy(area), away.copy(area));
    EXPECT_EQ(hovered.copy(area), top->grab().toImage().copy(area));  // as painted anew
    EXPECT_EQ(hovered.pixelColor(handle), QColor(39, 135, 194));

    QTest::mouseMove(top->windowHandle(), QPoint(280, 190));
    EXPECT_EQ(screen().copy(area), away.copy(area));
}

// A button on a tool bar inside a window, clicked as the window system
// delivers the click, leaves the keyboard where it was: on the canvas the
// tool bar's alignment buttons act on.
TEST_F(WindowInputTest, AClickOnAToolBarButtonTookTheKeyboardFromTheCanvas) {
    HWINDOW frame = MakeFrame(300, 200);
    HELE host = QEle_Create(0, 0, 300, 200, frame);
    HELE bar = QToolBar_Create(4, 4, 200, 30, host);
    HELE button = QBtn_Create(2, 2, 22, 24, L"", bar);
    HELE canvas = QSView_Create(10, 60, 200, 100, host);
    QL_ProcessEvents();
    QEle_SetFocus(canvas);
    ASSERT_EQ(QTest_FocusEle(frame), canvas);
    QWidget* top = frame->widget;
    const QPoint at = button->widget->mapTo(top, button->widget->rect().center());
    // Goes to the native window with a position in window coordinates, so Qt finds the button and
    // applies its focus rules itself.
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at);
    QL_ProcessEvents();
    EXPECT_EQ(QTest_FocusEle(frame), canvas);
}

TEST_F(WindowInputTest, KeyStateOverrideAndExecutablePath) {
    QTest_SetKeyDown(QVK_MENU, true);
    EXPECT_NE(QL_GetAsyncKeyState(QVK_MENU) & 0x8000, 0);
    QTest_SetKeyDown(QVK_MENU, false);
    EXPECT_EQ(QL_GetAsyncKeyState(QVK_MENU), 0);
    EXPECT_FALSE(QL_GetExecutablePath().empty());
    QTest_SetExecutablePath(L"/opt/q/quillo-designer");
    EXPECT_EQ(QL_GetExecutablePath(), L"/opt/q/quillo-designer");
}

}  // namespace
