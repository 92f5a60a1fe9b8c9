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
    QTest_SetKeyDown(QVK_MENU, alt);
    QTest::mouseMove(at.window, at.point);
    QTest::mouseClick(at.window, Qt::LeftButton, alt ? Qt::AltModifier : Qt::NoModifier, at.point);
    QL_ProcessEvents();
    QTest_SetKeyDown(QVK_MENU, false);
}

void Bench_WindowKey(HELE ele, int virtualKey, bool ctrl) {
    const WindowPoint at = Locate(ele, POINT{0, 0});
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
