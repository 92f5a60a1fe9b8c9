// Real input for tests: toolkit events sent to the widget a user's pointer
// or keyboard would reach, at element coordinates.

#include "uilib/internal/ele_rec.h"
#include "uilib/internal/hooks.h"
#include "uilib/internal/image_rec.h"
#include "uilib/internal/test_state.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QWheelEvent>

namespace {

// A QPointer turns null by itself if handling an event deletes the widget.
QPointer<QWidget> g_pressed;  // the widget holding the mouse between press and release
// The buttons held down right now, shared by all the senders below. Qt expects a press to list its
// own button here and a release no longer to, so it is updated before the event is sent.
Qt::MouseButtons g_buttons;

Qt::KeyboardModifiers QtModifiers(unsigned modifiers) {
    Qt::KeyboardModifiers mods;
    if (modifiers & QMK_SHIFT) {
        mods |= Qt::ShiftModifier;
    }
    if (modifiers & QMK_CONTROL) {
        mods |= Qt::ControlModifier;
    }
    if (modifiers & QTEST_ALT) {
        mods |= Qt::AltModifier;
    }
    return mods;
}

// While the event is delivered, the key state agrees with its modifiers.
class HeldModifiers {
  public:
    // Only adds keys: one already marked as down stays down. The whole map is saved first and put
    // back by the destructor, so changes made to it during delivery are dropped too.
    explicit HeldModifiers(unsigned modifiers) : saved_(QTestSeams().keyDown) {
        auto& keys = QTestSeams().keyDown;
        if (modifiers & QMK_SHIFT) {
            keys[16] = true;
        }
        if (modifiers & QMK_CONTROL) {
            keys[QVK_CONTROL] = true;
        }
        if (modifiers & QTEST_ALT) {
            keys[QVK_MENU] = true;
        }
    }
    ~HeldModifiers() { QTestSeams().keyDown = saved_; }

  private:
    std::map<int, bool> saved_;
};

// The deepest widget under `pt` of the element, as the pointer would hit it.
QWidget* TargetAt(HELE ele, POINT pt, QPoint* local) {
    if (!QEle_IsAlive(ele) || !ele->widget) {
        return nullptr;
    }
    QWidget* w = ele->widget;
    const QPoint p = QEle_ShownPoint(ele, pt);
    // childAt gives null where no child lies under the point, and the element's own widget is then
    // the target. The point is already in shown, zoomed coordinates.
    QWidget* target = w->childAt(p);
    if (!target) {
        target = w;
    }
    *local = target->mapFrom(w, p);
    return target;
}

// Reads g_buttons as it stands, so callers update it first. sendEvent returns only after the event
// is handled, which is why the held modifiers and the event can live on the stack.
void SendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button,
               unsigned modifiers) {
    if (!target) {
        return;
    }
    HeldModifiers held(modifiers);
    const QPointF global = target->mapToGlobal(QPointF(local));
    QMouseEvent event(type, QPointF(local), global, button, g_buttons, QtModifiers(modifiers));
    QApplication::sendEvent(target, &event);
}

// Records the widget and the button before sending, so that moves and releases that follow, even
// from within a handler, go to the pressed widget.
void Press(HELE ele, POINT pt, unsigned modifiers, Qt::MouseButton button, bool doubleClick) {
    QPoint local;
    QWidget* target = TargetAt(ele, pt, &local);
    g_pressed = target;
    g_buttons |= button;
    SendMouse(target, doubleClick ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, local,
              button, modifiers);
}

void Release(HELE ele, POINT pt, unsigned modifiers, Qt::MouseButton button) {
    QPoint local;
    QWidget* target = TargetAt(ele, pt, &local);
    // As with a real mouse, the widget that took the press also gets the release, wherever the
    // pointer is by then. The point goes through global coordinates and may lie outside that
    // widget.
    if (g_pressed && QEle_IsAlive(ele) && ele->widget) {
        local = g_pressed->mapFromGlobal(ele->widget->mapToGlobal(QEle_ShownPoint(ele, pt)));
        target = g_pressed;
    }
    g_buttons &= ~button;
    // With two buttons down, the first release leaves the widget holding the mouse; only the last
    // one lets go.
    if (!g_buttons) {
        g_pressed = nullptr;
    }
    SendMouse(target, QEvent::MouseButtonRelease, local, button, modifiers);
}

// The element's widget comes first, or the widget it hands its focus to. Without an element it is
// the window's focus widget, and failing that the window itself.
QWidget* KeyTarget(HWINDOW wnd, HELE ele) {
    if (QEle_IsAlive(ele) && ele->widget) {
        QWidget* w = ele->widget;
        return w->focusProxy() ? w->focusProxy() : w;
    }
    if (!QWnd_IsAlive(wnd) || !wnd->widget) {
        return nullptr;
    }
    // The window's own record of its focus child, which holds even while the window is not the
    // active one.
    QWidget* focus = wnd->widget->focusWidget();
    return focus ? focus : wnd->widget.data();
}

}  // namespace

// Qt's own entry to the shortcut map (QtTest's key clicks use it too).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods,
                                               const QString& text = QString(),
                                               bool autorep = false, ushort count = 1);

namespace {

// As a keyboard's key: shortcuts (mnemonics such as Alt+S) come first.
void SendKey(QWidget* target, int qtKey, Qt::KeyboardModifiers mods, const QString& text) {
    // A key taken by a shortcut ends here: the target sees neither its press nor its release.
    if (qt_sendShortcutOverrideEvent(target, 0, qtKey, mods, text)) {
        return;
    }
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
    QApplication::sendEvent(target, &release);
}

}  // namespace

void QTest_MousePress(HELE ele, POINT pt, unsigned modifiers, bool right) {
    Press(ele, pt, modifiers, right ? Qt::RightButton : Qt::LeftButton, false);
}

// While a button is down the widget that took the press gets the moves, in its own coordinates,
// even when the pointer is over another one. A move has no button of its own; the held ones come
// from g_buttons.
void QTest_MouseMove(HELE ele, POINT pt, unsigned modifiers) {
    QPoint local;
    QWidget* target = TargetAt(ele, pt, &local);
    if (g_pressed && target) {
        local = g_pressed->mapFromGlobal(target->mapToGlobal(local));
        target = g_pressed;
    }
    SendMouse(target, QEvent::MouseMove, local, Qt::NoButton, modifiers);
}

void QTest_MouseRelease(HELE ele, POINT pt, unsigned modifiers, bool right) {
    Release(ele, pt, modifiers, right ? Qt::RightButton : Qt::LeftButton);
}

void QTest_Click(HELE ele, POINT pt, unsigned modifiers) {
    // An element without a widget has nothing to receive Qt events, so the click is handed to it
    // directly, with the same modifiers held.
    if (QEle_IsAlive(ele) && !ele->widget) {
        HeldModifiers held(modifiers);
        QEle_ClickWidgetless(ele, QEle_KeyFlags(Qt::NoButton, QtModifiers(modifiers)), pt);
        return;
    }
    QTest_MousePress(ele, pt, modifiers);
    QTest_MouseRelease(ele, pt, modifiers);
}

void QTest_RightClick(HELE ele, POINT pt, unsigned modifiers) {
    QTest_MousePress(ele, pt, modifiers, true);
    QTest_MouseRelease(ele, pt, modifiers, true);
}

// Follows Qt's order for a double click: press, release, double-click press, release. The second
// press arrives as a double click instead of a plain press.
void QTest_DoubleClick(HELE ele, POINT pt, unsigned modifiers) {
    QTest_Click(ele, pt, modifiers);
    Press(ele, pt, modifiers, Qt::LeftButton, true);
    QTest_MouseRelease(ele, pt, modifiers);
}

void QTest_Drag(HELE ele, POINT from, POINT to, unsigned modifiers) {
    QTest_MousePress(ele, from, modifiers);
    constexpr int kSteps = 5;
    for (int i = 1; i <= kSteps; ++i) {
        // Multiplying before dividing keeps the steps even in whole numbers: from 0 to 12 they are
        // 2, 4, 7, 9 and 12. The last step is exactly `to`, so the release happens where the
        // pointer already is.
        POINT p{from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps};
        QTest_MouseMove(ele, p, modifiers);
    }
    QTest_MouseRelease(ele, to, modifiers);
}

namespace {

// The widget a pointer at the window's client point `pt` reaches, and the
// point in it; the widget holding the mouse while a button is down.
QWidget* WindowTarget(HWINDOW wnd, POINT pt, QPoint* local) {
    if (!QWnd_IsAlive(wnd) || !wnd->widget) {
        return nullptr;
    }
    QWidget* top = wnd->widget;
    const QPoint p(pt.x, pt.y);
    QWidget* target = g_pressed ? g_pressed.data() : top->childAt(p);
    if (!target) {
        target = top;
    }
    *local = target->mapFrom(top, p);
    return target;
}

// The target is worked out before the release clears g_pressed, so the release still reaches the
// widget that was pressed. Only the left button is used here.
void SendInWindow(HWINDOW wnd, POINT pt, QEvent::Type type, unsigned modifiers) {
    QPoint local;
    QWidget* target = WindowTarget(wnd, pt, &local);
    if (type == QEvent::MouseButtonPress) {
        g_pressed = target;
        g_buttons |= Qt::LeftButton;
    } else if (type == QEvent::MouseButtonRelease) {
        g_buttons &= ~Qt::LeftButton;
        g_pressed = nullptr;
    }
    SendMouse(target, type, local, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
              modifiers);
}

}  // namespace

// Takes window coordinates, so a drag can start on any widget in the window, with no need for an
// element to name it.
void QTest_DragInWindow(HWINDOW wnd, POINT from, POINT to, unsigned modifiers) {
    SendInWindow(wnd, from, QEvent::MouseButtonPress, modifiers);
    constexpr int kSteps = 5;
    for (int i = 1; i <= kSteps; ++i) {
        SendInWindow(
            wnd,
            POINT{from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps},
            QEvent::MouseMove, modifiers);
    }
    SendInWindow(wnd, to, QEvent::MouseButtonRelease, modifiers);
}

// The wheel goes to the widget under the point, even while another one holds the mouse. Qt counts
// `delta` in eighths of a degree, so 120 is one notch of a common wheel; a positive value turns it
// away from the user.
void QTest_Wheel(HELE ele, POINT pt, int delta, unsigned modifiers) {
    QPoint local;
    QWidget* target = TargetAt(ele, pt, &local);
    if (!target) {
        return;
    }
    HeldModifiers held(modifiers);
    QWheelEvent event(QPointF(local), target->mapToGlobal(QPointF(local)), QPoint(0, 0),
                      QPoint(0, delta), g_buttons, QtModifiers(modifiers), Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(target, &event);
}

void QTest_ClickPaneTitle(HELE pane) {
    if (!QEle_IsAlive(pane) || !pane->widget) {
        return;
    }
    // A dock widget is the parent of the content set on it, so the title bar is found one step up
    // from the pane's widget.
    auto* dock = qobject_cast<QDockWidget*>(pane->widget->parentWidget());
    QWidget* bar = dock ? dock->titleBarWidget() : nullptr;
    if (!bar) {
        return;
    }
    // The title text, left of the close button.
    const QPoint at(bar->width() / 4, bar->height() / 2);
    // The bar may be made of several widgets, and the press has to reach the one at the point. In
    // a bar of 200 by 20 that point is (50, 10).
    QWidget* target = bar->childAt(at) ? bar->childAt(at) : bar;
    const QPoint local = target->mapFrom(bar, at);
    g_buttons |= Qt::LeftButton;
    SendMouse(target, QEvent::MouseButtonPress, local, Qt::LeftButton, 0);
    g_buttons &= ~Qt::LeftButton;
    SendMouse(target, QEvent::MouseButtonRelease, local, Qt::LeftButton, 0);
}

void QTest_KeyClick(HWINDOW wnd, int vk, unsigned modifiers, HELE ele) {
    QWidget* target = KeyTarget(wnd, ele);
    const int qtKey = QtKey_FromVk(vk);
    if (!target || qtKey == 0) {
        return;
    }
    HeldModifiers held(modifiers);
    const Qt::KeyboardModifiers mods = QtModifiers(modifiers);
    QString text;
    // Only letters carry text: 'A' types "a", or "A" with Shift. With Control or Alt the text
    // stays empty, so that the key acts as a command and is not typed.
    if (vk >= 'A' && vk <= 'Z' && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
        text = (mods & Qt::ShiftModifier) ? QString(QChar(vk)) : QString(QChar(vk)).toLower();
    }
    SendKey(target, qtKey, mods, text);
}

// Goes by the application's real focus instead of a given window, then by the open modal dialog,
// then by the active window. No text is sent, so this suits keys that act rather than type.
void QTest_KeyClickFocus(int vk, unsigned modifiers) {
    QWidget* target = QApplication::focusWidget();
    if (!target) {
        target = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                   : QApplication::activeWindow();
    }
    const int qtKey = QtKey_FromVk(vk);
    if (!target || qtKey == 0) {
        return;
    }
    HeldModifiers held(modifiers);
    SendKey(target, qtKey, QtModifiers(modifiers), QString());
}

HELE QTest_FocusElement() {
    for (const QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        // Parts inside an element have none of their own, so the walk climbs until a widget
        // belongs to one. It passes through a dock widget even when that floats as a window.
        if (HELE ele = QEle_FromWidget(w)) {
            return ele;
        }
        if (w->isWindow() && !qobject_cast<const QDockWidget*>(w)) {
            return nullptr;  // a window of its own, such as a message box
        }
    }
    return nullptr;
}

void QTest_TypeText(HELE ele, const std::wstring& text, bool commit) {
    if (!QEle_IsAlive(ele) || !ele->widget) {
        return;
    }
    QWidget* target = ele->widget;
    // Typing has to reach the inner editor: the line edit of an editable combo box, or the widget
    // the element hands its focus to.
    if (auto* combo = qobject_cast<QComboBox*>(target); combo && combo->lineEdit()) {
        target = combo->lineEdit();
    } else if (target->focusProxy()) {
        target = target->focusProxy();
    }
    target->setFocus(Qt::OtherFocusReason);
    auto* multi = qobject_cast<QPlainTextEdit*>(target);
    if (auto* line = qobject_cast<QLineEdit*>(target)) {
        // With everything selected, the first character typed replaces the old text.
        line->selectAll();
    } else if (multi) {
        multi->selectAll();
    }
    if (text.empty()) {
        SendKey(target, Qt::Key_Backspace, Qt::NoModifier, QString());  // clears the selection
    }
    for (QChar c : QStr(text)) {
        // Key 0 names no key; an edit inserts the text the event carries.
        SendKey(target, 0, Qt::NoModifier, QString(c));
    }
    // Enter would be one more line of a multi-line edit.
    if (commit && !multi) {
        SendKey(target, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    }
}

std::wstring QTest_ToolTip(HELE ele) {
    if (!QEle_IsAlive(ele)) {
        return std::wstring();
    }
    // An element without a widget has no Qt tooltip and answers for itself.
    return ele->widget ? WStr(ele->widget->toolTip()) : ele->ToolTip();
}

bool QTest_GrabWindow(HWINDOW wnd, const std::wstring& pngPath) {
    return QWnd_SaveImage(wnd, pngPath);
}

// Asks `pixel` once for each point, row by row from the top left, and packs the result as a PNG in
// memory. The format has no alpha, so the picture is opaque.
std::string QTest_PngBytes(int cx, int cy, const std::function<COLORREF(int x, int y)>& pixel) {
    QImage image(cx, cy, QImage::Format_RGB32);
    for (int y = 0; y < cy; ++y) {
        for (int x = 0; x < cx; ++x) {
            image.setPixelColor(x, y, QColorFrom(pixel(x, y)));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// A dead image or a point outside it gives black, the same as a pixel that is black.
COLORREF QTest_ImagePixel(HIMAGE image, int x, int y) {
    if (!QImage_IsAlive(image) || !image->image.valid(x, y)) {
        return RGB(0, 0, 0);
    }
    return ColorRefFrom(image->image.pixelColor(x, y));
}

void QTest_ResizeWindow(HWINDOW wnd, int cx, int cy) {
    if (QWnd_IsAlive(wnd) && wnd->widget) {
        wnd->widget->resize(cx, cy);
        // Lets the resize and what follows from it be handled before the caller looks at the
        // window.
        QL_ProcessEvents();
    }
}

bool QTest_GrabScreen(HWINDOW wnd, const std::wstring& pngPath) {
    if (!QWnd_IsAlive(wnd) || !wnd->widget) {
        return false;
    }
    // Pending repaints have to be done first, since the picture is taken from the screen and not
    // drawn anew.
    QL_ProcessEvents();
    QScreen* screen = wnd->widget->screen();
    return screen && screen->grabWindow(wnd->widget->winId()).save(QStr(pngPath), "PNG");
}

HELE QTest_ElementAt(HWINDOW wnd, POINT pt) {
    if (!QWnd_IsAlive(wnd) || !wnd->widget) {
        return nullptr;
    }
    // Kept in global coordinates, so that each element on the way down can map the point into its
    // own widget.
    const QPoint global = wnd->widget->mapToGlobal(QPoint(pt.x, pt.y));
    HELE hit = nullptr;
    // Later elements lie above earlier ones.
    for (auto it = wnd->topElements.rbegin(); it != wnd->topElements.rend() && !hit; ++it) {
        QWidget* w = (*it)->widget;
        // Visibility is asked relative to the window, so the search also works while the window
        // itself is not shown.
        if (w && w->isVisibleTo(wnd->widget) && w->rect().contains(w->mapFromGlobal(global))) {
            hit = *it;
        }
    }
    // Goes one level deeper each round until no child is hit, so the innermost element is
    // returned, or null when no top element was hit.
    while (hit) {
        const QPoint local = hit->widget->mapFromGlobal(global);
        const double scale = QEle_Scale(hit);
        // From shown pixels back to the element's unscaled coordinates: 30 at a scale of 1.5 is
        // 20.
        POINT p{QPlacedCoord(local.x(), scale), QPlacedCoord(local.y(), scale)};
        HELE child = QEle_HitChildEle(hit, &p);
        if (!child) {
            break;
        }
        hit = child;
    }
    return hit;
}
