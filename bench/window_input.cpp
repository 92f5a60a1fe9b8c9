/*
 * Finds the top-level QWindow of an element and sends Qt test mouse and key events to it, running
 * pending events after each input. A click or key call stands alone. A drag is split over three
 * calls sharing g_press and g_pointer: the press sets them, moves update the pointer, and the
 * release clears the press.
 */
#include "bench/window_input.h"

#include "uilib/internal/ele_rec.h"
#include "uilib/quillo_test.h"

#include <QTest>
#include <QWindow>

namespace {

struct WindowPoint {
    QWindow* window = nullptr;
    QPoint point;
};

// The window is null for a dead element, one without a widget, or a top-level widget that has no
// native window yet; callers test it before sending anything.
WindowPoint Locate(HELE ele, POINT pt) {
    if (!QEle_IsAlive(ele) || !ele->widget) {
        return {};
    }
    QWidget* top = ele->widget->window();
    return {top->windowHandle(), ele->widget->mapTo(top, QPoint(pt.x, pt.y))};
}

}  // namespace

void Bench_WindowClick(HELE ele, POINT pt, bool alt) {
    const WindowPoint at = Locate(ele, pt);
    if (!at.window) {
        return;
    }
    // The library's own key state is set beside the Qt modifier, and cleared only once pending
    // events have run, so handlers reached from them still see Alt held.
    QTest_SetKeyDown(QVK_MENU, alt);
    QTest::mouseMove(at.window, at.point);
    QTest::mouseClick(at.window, Qt::LeftButton, alt ? Qt::AltModifier : Qt::NoModifier, at.point);
    QL_ProcessEvents();
    QTest_SetKeyDown(QVK_MENU, false);
}

namespace {

WindowPoint g_press;  // where the button went down
QPoint g_pointer;     // where the pointer is while it is held

}  // namespace

void Bench_WindowPress(HELE ele, POINT pt) {
    if (!QEle_IsAlive(ele) || !ele->widget) {
        return;
    }
    QEle_PointToNCWnd(ele, &pt);  // the shown pixels in the element's window
    QWidget* frame = QWnd_IsAlive(ele->window) ? ele->window->widget.data() : nullptr;
    QWidget* top = ele->widget->window();
    const QPoint inFrame(pt.x, pt.y);
    // From here on a null window means no drag is under way, and moves and releases do nothing.
    g_press = {top->windowHandle(), frame ? frame->mapTo(top, inFrame) : inFrame};
    g_pointer = g_press.point;
    if (g_press.window) {
        QTest::mouseMove(g_press.window, g_pointer);
        QTest::mousePress(g_press.window, Qt::LeftButton, Qt::NoModifier, g_pointer);
        QL_ProcessEvents();
    }
}

// The offset counts from the press, not from the last move: pressed at (100, 100), moves by (10,
// 0) and then (15, 0) put the pointer at x 110 and then 115.
void Bench_WindowMoveBy(POINT by) {
    if (g_press.window) {
        g_pointer = g_press.point + QPoint(by.x, by.y);
        QTest::mouseMove(g_press.window, g_pointer);
        QL_ProcessEvents();
    }
}

void Bench_WindowRelease() {
    if (g_press.window) {
        QTest::mouseRelease(g_press.window, Qt::LeftButton, Qt::NoModifier, g_pointer);
        QL_ProcessEvents();
        g_press = {};
    }
}

void Bench_WindowKey(HELE ele, int virtualKey, bool ctrl) {
    const WindowPoint at = Locate(ele, POINT{0, 0});
    // A key missing from this table sends nothing.
    static const std::pair<int, Qt::Key> keys[] = {
        {QVK_LEFT, Qt::Key_Left}, {QVK_UP, Qt::Key_Up}, {QVK_RIGHT, Qt::Key_Right},
        {QVK_DOWN, Qt::Key_Down}, {QVK_A, Qt::Key_A},   {QVK_DELETE, Qt::Key_Delete},
        {QVK_S, Qt::Key_S},       {QVK_Y, Qt::Key_Y},   {QVK_Z, Qt::Key_Z}};
    for (const auto& [vk, key] : keys) {
        if (vk == virtualKey && at.window) {
            QTest_SetKeyDown(QVK_CONTROL, ctrl);
            QTest::keyClick(at.window, key, ctrl ? Qt::ControlModifier : Qt::NoModifier);
            QL_ProcessEvents();
            QTest_SetKeyDown(QVK_CONTROL, false);
        }
    }
}
