#include "uilib/internal/ele_rec.h"

#include "uilib/internal/draw_rec.h"
#include "uilib/internal/ele_widget.h"
#include "uilib/internal/hooks.h"
#include "uilib/internal/record_table.h"
#include "uilib/internal/test_state.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QWheelEvent>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

QRecordTable<QEleRec>& Elements() {
    return QRecordTable<QEleRec>::Instance();
}
QRecordTable<QWndRec>& Windows() {
    return QRecordTable<QWndRec>::Instance();
}
// Every widget whose input belongs to an element: its own widget and parts
// such as viewports. The guard tells a widget deleted on its own (with a
// stranger later at its address) without a connection per widget.
struct WatchedWidget {
    HELE ele = nullptr;
    QPointer<const QWidget> guard;
};
QHash<const QWidget*, WatchedWidget>& WidgetElements() {
    static QHash<const QWidget*, WatchedWidget> map;
    return map;
}

HELE ElementOfWidget(const QWidget* w) {
    const auto it = WidgetElements().constFind(w);
    return it != WidgetElements().constEnd() && it->guard ? it->ele : nullptr;
}

void ForgetWidget(const QWidget* w, HELE ele) {
    if (const auto it = WidgetElements().find(w); it != WidgetElements().end() && it->ele == ele) {
        WidgetElements().erase(it);
    }
}

HELE g_capture = nullptr;

// Turns Qt input on element widgets into element messages 100-107.
class QEleInputFilter : public QObject {
  public:
    bool eventFilter(QObject* obj, QEvent* event) override {
        // Every event of every element widget passes here (thousands while a
        // layout is built): the others leave before any look-up.
        if (!Concerns(event->type()) || !obj->isWidgetType()) {
            return false;
        }
        auto* w = static_cast<QWidget*>(obj);
        HELE ele = ElementOfWidget(w);
        if (!QEle_IsAlive(ele) || !ele->widget) {
            return false;
        }
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
                return Mouse(ele, w, static_cast<QMouseEvent*>(event));
            case QEvent::Wheel:
                return Wheel(ele, w, static_cast<QWheelEvent*>(event));
            case QEvent::Paint:
                return Paint(ele, w, static_cast<QPaintEvent*>(event));
            case QEvent::HoverEnter:
            case QEvent::HoverLeave:
                return Hover(ele, w);
            case QEvent::PolishRequest:
                return Polish(w);
            case QEvent::Resize:
                if (w == ele->widget) {
                    if (ele->bkImage) {
                        QEle_ApplyBkImage(ele);
                    }
                    QEle_RaiseEvent(ele, QEVENT_SIZE, 0);
                }
                return false;
            default:
                return false;
        }
    }

  private:
    static bool Concerns(QEvent::Type type) {
        switch (type) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::Paint:
            case QEvent::HoverEnter:
            case QEvent::HoverLeave:
            case QEvent::PolishRequest:
            case QEvent::Resize:
                return true;
            default:
                return false;
        }
    }

    static int MessageOf(const QMouseEvent* e) {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
                return e->button() == Qt::RightButton  ? QELE_MSG_RBUTTON_DOWN
                       : e->button() == Qt::LeftButton ? QELE_MSG_LBUTTON_DOWN
                                                       : 0;
            case QEvent::MouseButtonRelease:
                return e->button() == Qt::RightButton  ? QELE_MSG_RBUTTON_UP
                       : e->button() == Qt::LeftButton ? QELE_MSG_LBUTTON_UP
                                                       : 0;
            case QEvent::MouseButtonDblClick:
                return e->button() == Qt::LeftButton ? QELE_MSG_LBUTTON_DBCLICK : 0;
            default:
                return QELE_MSG_MOUSEMOVE;
        }
    }

    static bool Mouse(HELE ele, QWidget* w, QMouseEvent* e) {
        int message = MessageOf(e);
        if (message == 0) {
            return false;
        }
        QCursor_NoteMouseMove(w);
        const bool captured = QEle_IsAlive(g_capture) && g_capture->widget && g_capture != ele;
        const HELE target = captured ? g_capture : InputOwner(ele, message);
        const POINT pt = PlacedPoint(target, w, e->position().toPoint());
        unsigned flags = QEle_KeyFlags(e->buttons(), e->modifiers());
        // A release carries the button that went up; the flag shows it held before.
        if (message == QELE_MSG_LBUTTON_UP) {
            flags &= ~QMK_LBUTTON;
        }
        const int result = QEle_DeliverMouse(target, message, flags, pt);
        // A widget never given the press is not given its release either: it
        // would only repaint (with Qt searching every sibling above it, on a
        // canvas thousands) or act on a press it never had.
        static QPointer<QWidget> pressTaken;
        if (message == QELE_MSG_LBUTTON_DOWN || message == QELE_MSG_RBUTTON_DOWN) {
            pressTaken = result == 1 || captured ? w : nullptr;
        } else if ((message == QELE_MSG_LBUTTON_UP || message == QELE_MSG_RBUTTON_UP) &&
                   pressTaken == w) {
            pressTaken = nullptr;
            return true;
        }
        // While captured, input belongs to the capturing element alone.
        return result == 1 || captured;
    }

    // A scroll view's content is part of the scroll view: what the content
    // does not handle itself is the scroll view's, which covers it whole.
    static HELE InputOwner(HELE ele, int message) {
        if (ele->type == QOBJ_SCROLLVIEW_VIEW && !ele->mouse.contains(message) &&
            QEle_IsAlive(ele->parent) && ele->parent->widget) {
            return ele->parent;
        }
        return ele;
    }

    // The point `local` of widget `w` in the element's own coordinates.
    static POINT PlacedPoint(HELE ele, const QWidget* w, QPoint local) {
        const QPoint p = ele->widget->mapFromGlobal(w->mapToGlobal(local));
        const double scale = QEle_Scale(ele);
        return POINT{QPlacedCoord(p.x(), scale), QPlacedCoord(p.y(), scale)};
    }

    // The element under the pointer first, then its ancestors; then the
    // widget itself and, when it leaves the turn, its parent widget.
    static bool Wheel(HELE ele, QWidget* w, QWheelEvent* e) {
        if (e == WidgetsOwnTurn()) {
            return false;
        }
        if (WheelHandled(ele, w, e)) {
            return true;
        }
        PassWheelOn(w, e);
        return true;
    }

    // The wheel event being given to its widget's own handling.
    static QWheelEvent*& WidgetsOwnTurn() {
        static QWheelEvent* event = nullptr;
        return event;
    }

    static bool WheelHandled(HELE ele, QWidget* w, QWheelEvent* e) {
        const unsigned flags = QEle_KeyFlags(e->buttons(), e->modifiers());
        const int delta = e->angleDelta().y();
        for (HELE target = ele; QEle_IsAlive(target); target = target->parent) {
            if (!target->rare || target->rare->wheel.empty() || !target->widget) {
                continue;
            }
            const POINT pt = PlacedPoint(target, w, e->position().toPoint());
            const std::vector<QWheelHandler> handlers = target->rare->wheel;
            for (auto h = handlers.rbegin(); h != handlers.rend(); ++h) {
                if ((*h)(target, flags, delta, pt) == 1 || !QEle_IsAlive(target)) {
                    return true;
                }
            }
        }
        return false;
    }

    // Element widgets keep mouse input to themselves, which would stop the
    // wheel too: a canvas could not be scrolled over the elements it shows.
    // A wheel that the widget leaves goes on up, as Qt passes it by default.
    static void PassWheelOn(QWidget* w, QWheelEvent* e) {
        QPointer<QWidget> guard(w);
        QWheelEvent*& ownTurn = WidgetsOwnTurn();
        QWheelEvent* outer = ownTurn;
        ownTurn = e;
        e->setAccepted(true);
        QCoreApplication::sendEvent(w, e);
        ownTurn = outer;
        QWidget* parent = guard ? guard->parentWidget() : nullptr;
        if (e->isAccepted() || !parent || guard->isWindow()) {
            return;
        }
        const QPointF at = guard->mapTo(parent, e->position());
        QWheelEvent up(at, e->globalPosition(), e->pixelDelta(), e->angleDelta(), e->buttons(),
                       e->modifiers(), e->phase(), e->inverted(), e->source(), e->pointingDevice());
        QCoreApplication::sendEvent(parent, &up);
        e->setAccepted(up.isAccepted());
    }

    // All a hover changes of a push button is how it is painted. Qt would
    // repaint the button itself, first searching its siblings above it for
    // opaque ones, one by one: on a canvas of thousands of elements that
    // search cost more than the painting. The same area asked of the window's
    // paint layer, which has no siblings above it, paints the same.
    static bool Hover(HELE ele, QWidget* w) {
        if (w != ele->widget || !qobject_cast<QPushButton*>(w)) {
            return false;
        }
        // The frame the button shows in; a canvas's elements are no window's own.
        HWINDOW frame = QWnd_FromWidget(w->window());
        QWidget* layer = frame ? frame->overlay.data() : nullptr;
        if (!layer || layer->parentWidget() != w->window()) {
            return false;
        }
        QRect area = w->rect();
        for (const QWidget* at = w; at != layer->parentWidget(); at = at->parentWidget()) {
            area = area.translated(at->pos()).intersected(at->parentWidget()->rect());
        }
        layer->update(area);
        return true;
    }

    // Qt queues a polish request for every new widget; a button handling it
    // queues a layout request for its parent, and each queuing scans the
    // whole queue, so showing thousands of new elements took quadratic time.
    // The request is dealt with here unless a Qt layout needs the news.
    static bool Polish(QWidget* w) {
        w->ensurePolished();
        return !w->parentWidget() || !w->parentWidget()->layout();
    }

    static bool Paint(HELE ele, QWidget* w, QPaintEvent* e) {
        if (w != ele->widget || ele->paint.empty() || qobject_cast<QEleWidget*>(w)) {
            return false;  // plain elements paint their handlers in paintEvent
        }
        // The widget paints itself first, the handlers over it.
        static QWidget* inPaint = nullptr;
        if (inPaint == w) {
            return false;
        }
        QWidget* outer = inPaint;
        inPaint = w;
        static_cast<QObject*>(w)->event(e);  // public in QObject
        inPaint = outer;
        QPainter painter(w);
        QEle_ScalePainter(ele, painter);
        QDrawRec draw{&painter};
        QEle_DeliverPaint(ele, &draw);
        return true;
    }
};

QEleInputFilter& InputFilter() {
    static QEleInputFilter* filter = new QEleInputFilter;
    return *filter;
}

}  // namespace

QMainWindow* QWndRec::Frame() const {
    return qobject_cast<QMainWindow*>(widget.data());
}
QDialog* QWndRec::Dialog() const {
    return qobject_cast<QDialog*>(widget.data());
}

bool QEle_IsAlive(const void* handle) {
    return Elements().IsLive(handle);
}

bool QWnd_IsAlive(const void* handle) {
    return Windows().IsLive(handle);
}

void QEle_RetireRecord(HELE ele) {
    // Input reaching the widgets before they are deleted finds no element.
    for (const QWidget* w : ele->watched) {
        ForgetWidget(w, ele);
    }
    Elements().Retire(ele);
}

void QWnd_RetireRecord(HWINDOW wnd) {
    Windows().Retire(wnd);
}

std::size_t QTest_ElementRecordCount() {
    return Elements().RecordCount();
}

std::size_t QTest_WindowRecordCount() {
    return Windows().RecordCount();
}

HELE QEle_FromWidget(const QWidget* w) {
    HELE ele = ElementOfWidget(w);
    return QEle_IsAlive(ele) ? ele : nullptr;
}

HELE QEle_FromWidgetOrAncestor(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (HELE ele = QEle_FromWidget(w)) {
            return ele;
        }
    }
    return nullptr;
}

HWINDOW QWnd_FromWidget(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        QVariant v = w->property("quilloWnd");
        if (v.isValid()) {
            auto* wnd = static_cast<HWINDOW>(v.value<void*>());
            return QWnd_IsAlive(wnd) ? wnd : nullptr;
        }
    }
    return nullptr;
}

HWINDOW QWnd_NewRecord(QWidget* widget, int type) {
    auto* wnd = new QWndRec;
    wnd->widget = widget;
    wnd->type = type;
    widget->setProperty("quilloWnd", QVariant::fromValue<void*>(wnd));
    Windows().Add(wnd);
    return wnd;
}

namespace {
QParent ChildHost(QParent parent) {
    if (QEle_IsAlive(parent.ele) && parent.ele->extra) {
        if (HELE host = parent.ele->extra->ChildHost()) {
            return QParent(host);
        }
    }
    return parent;
}
}  // namespace

QWidget* QEle_ParentWidget(QParent parent) {
    parent = ChildHost(parent);
    if (parent.ele) {
        return QEle_IsAlive(parent.ele) ? parent.ele->widget.data() : nullptr;
    }
    if (parent.wnd && QWnd_IsAlive(parent.wnd)) {
        return parent.wnd->widget.data();
    }
    return nullptr;
}

HELE QEle_Wrap(QWidget* w, int type, QParent parent, int x, int y, int cx, int cy) {
    auto end = [](int from, int size) {
        return static_cast<int>(std::min<long long>(static_cast<long long>(from) + size, INT_MAX));
    };
    return QEle_Wrap(w, type, parent, RECT{x, y, end(x, cx), end(y, cy)});
}

HELE QEle_Wrap(QWidget* w, int type, QParent parent, RECT rect) {
    parent = ChildHost(parent);
    // Resolved before the new record exists, which must never be its own parent.
    HELE parentEle = QEle_IsAlive(parent.ele) ? parent.ele : nullptr;
    HWINDOW parentWnd = !parentEle && QWnd_IsAlive(parent.wnd) ? parent.wnd : nullptr;
    auto* ele = Elements().Add(new QEleRec);
    ele->type = type;
    ele->rect = rect;
    if (parentEle) {
        ele->parent = parentEle;
        ele->window = parentEle->window;
        parentEle->children.push_back(ele);
    } else if (parentWnd) {
        ele->window = parentWnd;
        parentWnd->topElements.push_back(ele);
    }
    if (w) {
        QEle_AttachWidget(ele, w);
        QPane_NameControl(ele);
    }
    return ele;
}

void QEle_WatchWidget(HELE ele, QWidget* w) {
    WidgetElements().insert(w, {ele, w});
    ele->watched.push_back(w);
    w->installEventFilter(&InputFilter());
    w->setMouseTracking(true);
    // An input goes to the element under the pointer alone, never on to the
    // elements around it.
    w->setAttribute(Qt::WA_NoMousePropagation);
}

void QEle_UnwatchWidget(HELE ele, const QWidget* w) {
    std::erase(ele->watched, w);
    ForgetWidget(w, ele);
}

void QEle_AttachWidget(HELE ele, QWidget* w) {
    ele->widget = w;
    QEle_WatchWidget(ele, w);
    w->setGeometry(QEle_ShownRect(ele, ele->rect));
    w->setEnabled(ele->enabled);
    if (!ele->ToolTip().empty() && ele->toolTipsOn) {
        w->setToolTip(QStr(ele->ToolTip()));
    }
    // A widget not hidden shows with its hidden parent: showing it ahead of
    // the parent only sends events through every filter.
    QWidget* parent = w->parentWidget();
    if (parent && (!ele->visible || w->isHidden() || parent->isVisible())) {
        w->setVisible(ele->visible);
    }
    QEle_KeepOutOfFocusIfInside(w);
}

void QEle_AdoptWidgetless(HELE host, HELE ele) {
    if (!QEle_IsAlive(host) || !QEle_IsAlive(ele) || ele->parent == host) {
        return;
    }
    if (ele->parent) {
        auto& siblings = ele->parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), ele), siblings.end());
    }
    ele->parent = host;
    ele->window = host->window;
    host->children.push_back(ele);
}

int QEle_RaiseEvent(HELE ele, int event, int arg, HELE eventEle) {
    if (!eventEle) {
        eventEle = ele;
    }
    // A window being destroyed has had its message 2: its elements hear of
    // nothing but their own destruction, so that focus moving out of a
    // vanishing editor commits nothing into objects already gone.
    if (event != QEVENT_DESTROY && QEle_IsAlive(ele) && QWnd_IsAlive(ele->window) &&
        ele->window->destroying) {
        return 0;
    }
    // Events travel up to the ancestors until one deals with them; the
    // destroy and size events concern their own element only.
    const bool bubbles = event != QEVENT_DESTROY && event != QEVENT_SIZE;
    for (HELE target = ele; QEle_IsAlive(target); target = bubbles ? target->parent : nullptr) {
        const std::vector<QEventHandler> handlers = target->events.of(event);
        for (auto h = handlers.rbegin(); h != handlers.rend(); ++h) {
            if ((*h)(target, eventEle, arg) == 1) {
                return 1;
            }
            if (!QEle_IsAlive(target)) {
                return 0;
            }
        }
        if (!target->parent) {
            break;
        }
    }
    return 0;
}

int QEle_DeliverMouse(HELE ele, int message, unsigned flags, POINT pt) {
    if (!QEle_IsAlive(ele)) {
        return 0;
    }
    const std::vector<QMouseHandlers::Handler> handlers = ele->mouse.of(message);
    for (auto h = handlers.rbegin(); h != handlers.rend(); ++h) {
        const int result = h->index() == 0 ? std::get<0>(*h)(ele, flags, pt)
                                           : std::get<1>(*h)(ele, message, flags, pt);
        if (result == 1) {
            return 1;
        }
        if (!QEle_IsAlive(ele)) {
            return 1;  // the element is gone: nothing more may touch its widget
        }
    }
    return 0;
}

int QEle_DeliverPaint(HELE ele, HDRAW draw) {
    if (!QEle_IsAlive(ele)) {
        return 0;
    }
    const std::vector<QPaintHandler> handlers = ele->paint;
    for (auto h = handlers.rbegin(); h != handlers.rend(); ++h) {
        if ((*h)(ele, draw) == 1 || !QEle_IsAlive(ele)) {
            return 1;
        }
    }
    return 0;
}

int QWnd_Deliver(HWINDOW wnd, int message, std::intptr_t wParam, std::intptr_t lParam) {
    if (!QWnd_IsAlive(wnd)) {
        return 0;
    }
    auto it = wnd->messages.find(message);
    if (it == wnd->messages.end()) {
        return 0;
    }
    const std::vector<QWndHandler> handlers = it->second;
    for (auto h = handlers.rbegin(); h != handlers.rend(); ++h) {
        if ((*h)(wnd, wParam, lParam) == 1) {
            return 1;
        }
        if (!QWnd_IsAlive(wnd)) {
            return 1;
        }
    }
    return 0;
}

void QEle_ClickWidgetless(HELE ele, unsigned flags, POINT pt) {
    if (QEle_DeliverMouse(ele, QELE_MSG_LBUTTON_DOWN, flags | QMK_LBUTTON, pt) == 1 ||
        !QEle_IsAlive(ele)) {
        return;
    }
    if (QEle_DeliverMouse(ele, QELE_MSG_LBUTTON_UP, flags, pt) == 1 || !QEle_IsAlive(ele) ||
        !ele->enabled) {
        return;
    }
    if (ele->type == QOBJ_CHECK) {
        ele->checked = !ele->checked;
    } else if (ele->type == QOBJ_RADIO) {
        ele->checked = true;
    }
    QEle_RaiseEvent(ele, QEVENT_BUTTON_CLICK, 0);
}

unsigned QEle_KeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    unsigned flags = 0;
    if (buttons & Qt::LeftButton) {
        flags |= QMK_LBUTTON;
    }
    if (buttons & Qt::RightButton) {
        flags |= QMK_RBUTTON;
    }
    if ((mods & Qt::ShiftModifier) || (QL_GetAsyncKeyState(16) & 0x8000)) {
        flags |= QMK_SHIFT;
    }
    if ((mods & Qt::ControlModifier) || (QL_GetAsyncKeyState(QVK_CONTROL) & 0x8000)) {
        flags |= QMK_CONTROL;
    }
    return flags;
}

void QEle_SetCapture(HELE ele) {
    g_capture = QEle_IsAlive(ele) ? ele : nullptr;
}

void QEle_ReleaseCapture(HELE ele) {
    // nullptr releases whatever holds the mouse.
    if (!ele || g_capture == ele || !QEle_IsAlive(g_capture)) {
        g_capture = nullptr;
    }
}

QColor QColorFrom(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
COLORREF ColorRefFrom(const QColor& c) {
    return RGB(c.red(), c.green(), c.blue());
}

// A live element's ancestors are live: an element's children go before it.
double QEle_Scale(HELE ele) {
    double scale = 1.0;
    for (ele = QEle_IsAlive(ele) ? ele : nullptr; ele; ele = ele->parent) {
        scale *= ele->zoom;
    }
    return scale;
}

// A hair below whole numbers, so that 2.9999999 still counts as 3.
constexpr double kRoundingSlack = 1e-9;

int QShownCoord(int value, double scale) {
    if (scale == 1.0) {
        return value;
    }
    const double shown = std::ceil(value * scale - kRoundingSlack);
    return static_cast<int>(std::clamp<double>(shown, INT_MIN, INT_MAX));
}

int QPlacedCoord(int pixels, double scale) {
    if (scale == 1.0) {
        return pixels;
    }
    const double placed = std::floor(pixels / scale + kRoundingSlack);
    return static_cast<int>(std::clamp<double>(placed, INT_MIN, INT_MAX));
}

namespace {
double ParentScale(HELE ele) {
    return QEle_IsAlive(ele->parent) ? QEle_Scale(ele->parent) : 1.0;
}
}  // namespace

QRect QEle_ShownRect(HELE ele, const RECT& rect) {
    return QEle_ShownRectIn(rect, ParentScale(ele));
}

QRect QEle_ShownRectIn(const RECT& rect, double scale) {
    return QRectFrom(RECT{QShownCoord(rect.left, scale), QShownCoord(rect.top, scale),
                          QShownCoord(rect.right, scale), QShownCoord(rect.bottom, scale)});
}

QPoint QEle_ShownPoint(HELE ele, POINT pt) {
    const double scale = QEle_Scale(ele);
    return QPoint(QShownCoord(pt.x, scale), QShownCoord(pt.y, scale));
}

namespace {
// The widget of the parent element that the element's rectangle refers to.
QWidget* ReferenceWidget(HELE ele) {
    if (ele->parent && ele->parent->widget) {
        return ele->parent->widget;
    }
    return ele->widget ? ele->widget->parentWidget() : nullptr;
}
}  // namespace

RECT QEle_PlacedRect(HELE ele) {
    return QEle_PlacedRectIn(ele, ParentScale(ele));
}

RECT QEle_PlacedRectIn(HELE ele, double parentScale) {
    QWidget* w = ele->widget;
    if (!w) {
        return ele->rect;
    }
    QPoint topLeft = w->pos();
    if (QWidget* ref = ReferenceWidget(ele); ref && ref != w->parentWidget()) {
        topLeft = ref->mapFromGlobal(w->mapToGlobal(QPoint(0, 0)));
    }
    const QRect shown(topLeft, w->size());
    const double scale = parentScale;
    if (scale == 1.0) {
        return RectFrom(shown);
    }
    if (shown == QEle_ShownRect(ele, ele->rect)) {
        return ele->rect;  // the pixels would lose what the scale rounded away
    }
    const RECT r = RectFrom(shown);
    return RECT{QPlacedCoord(r.left, scale), QPlacedCoord(r.top, scale),
                QPlacedCoord(r.right, scale), QPlacedCoord(r.bottom, scale)};
}

void QEle_ScalePainter(HELE ele, QPainter& painter) {
    const double scale = QEle_Scale(ele);
    if (scale == 1.0) {
        return;
    }
    // The widget's font is already shown at the scale.
    QFont font = painter.font();
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() / scale);
    } else if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() / scale))));
    }
    painter.setFont(font);
    painter.scale(scale, scale);
}
