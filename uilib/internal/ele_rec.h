#pragma once
// Records behind the opaque handles, and the one place where Qt input turns
// into element messages.
//
// Making a new element kind (e.g. uilib/data/tree.cpp):
//   1. Build the widget with QEle_ParentWidget(parent) as its Qt parent.
//   2. HELE ele = QEle_Wrap(widget, QOBJ_TREE, parent, rect);  // records it,
//      places it, installs the input filter (messages 100-107).
//      For a scroll area, also QEle_WatchWidget(ele, area->viewport()) so
//      presses on the viewport reach the element's mouse handlers.
//   3. Keep kind state in a struct derived from QEleExtra: ele->extra = ...;
//      ele->As<MyState>() gets it back.
//   4. Raise events with QEle_RaiseEvent(ele, QEVENT_TREE_SELECT, item);
//      it returns 1 when a handler dealt with it.
//   5. Elements drawn by a host without a widget of their own (check boxes
//      bound to tree rows): QEle_AdoptWidgetless(host, ele) makes them
//      children of the host; draw them from ele->text / ele->checked /
//      ele->rect, and give them clicks with QEle_ClickWidgetless.
// A destroyed element's record is freed (see record_table.h); its handle
// stays safe to pass, since liveness is looked up, never read from the record.

#include "uilib/quillo.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

class QMainWindow;
class QDialog;
class QImage;
class QPainter;
struct QImageRec;

// Kind state hung on an element by the code that made it.
struct QEleExtra {
    virtual ~QEleExtra() = default;
    // Where the children of the element go, when not the element itself
    // (a scroll view's content element).
    virtual HELE ChildHost() const { return nullptr; }
};

// Room for one more entry: a step at a time while short, then doubling.
template <class Vector>
void QGrowByStep(Vector& entries) {
    if (entries.size() == entries.capacity()) {
        entries.reserve(entries.size() < 8 ? entries.size() + 1 : entries.size() * 2);
    }
}

// An element's handlers of messages or events, in the order registered. An
// element has few, and thousands of elements are common: a flat list, grown
// a step at a time, costs a fraction of a map of lists.
template <class Handler>
class QHandlerList {
  public:
    void add(int key, Handler handler) {
        QGrowByStep(entries_);
        entries_.emplace_back(key, std::move(handler));
    }
    // A copy: a handler may register or clear others while they run.
    std::vector<Handler> of(int key) const {
        std::vector<Handler> handlers;
        for (const auto& [k, handler] : entries_) {
            if (k == key) {
                handlers.push_back(handler);
            }
        }
        return handlers;
    }
    void clear() { std::vector<std::pair<int, Handler>>().swap(entries_); }

  private:
    std::vector<std::pair<int, Handler>> entries_;
};

// An element's mouse handlers in the order registered; one handler may
// serve several messages (a placed element's in the designer serves five).
class QMouseHandlers {
  public:
    using Handler = std::variant<QMouseHandler, QMouseMessageHandler>;
    void add(int message, QMouseHandler handler) { Add(Bit(message), std::move(handler)); }
    void add(std::initializer_list<int> messages, QMouseMessageHandler handler) {
        unsigned bits = 0;
        for (int message : messages) {
            bits |= Bit(message);
        }
        Add(bits, std::move(handler));
    }
    bool contains(int message) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [message](const Entry& e) { return e.messages & Bit(message); });
    }
    // A copy: a handler may register or clear others while they run.
    std::vector<Handler> of(int message) const {
        std::vector<Handler> handlers;
        for (const Entry& e : entries_) {
            if (e.messages & Bit(message)) {
                handlers.push_back(e.handler);
            }
        }
        return handlers;
    }
    void clear() { std::vector<Entry>().swap(entries_); }

  private:
    struct Entry {
        unsigned messages;
        Handler handler;
    };
    static unsigned Bit(int message) {
        const int bit = message - QELE_MSG_PAINT;
        return bit >= 0 && bit < 32 ? 1u << bit : 0u;
    }
    void Add(unsigned messages, Handler handler) {
        QGrowByStep(entries_);
        entries_.push_back({messages, std::move(handler)});
    }
    std::vector<Entry> entries_;
};

// What few elements have, kept apart so that the thousands without it
// carry one pointer instead.
struct QEleRare {
    std::vector<HELE> goneInBatch;  // children destroyed during the batch
    std::vector<QWheelHandler> wheel;
    std::wstring toolTip;
};

struct QEleRec {
    QPointer<QWidget> widget;             // none for a widgetless element
    std::vector<const QWidget*> watched;  // widgets whose input is the element's
    int type = QOBJ_ELE;
    bool destroying = false;
    bool childrenInBatch = false;  // see QEle_DestroyChildrenTogether
    void* userData = nullptr;
    int id = 0;
    HELE parent = nullptr;
    HWINDOW window = nullptr;
    std::vector<HELE> children;
    QHandlerList<QEventHandler> events;
    QMouseHandlers mouse;
    std::vector<QPaintHandler> paint;
    // The scale of the element's own coordinates against its parent's: not
    // 1 only for a zoomed scroll view's content element.
    double zoom = 1.0;

    // State kept by the record itself, mirrored into the widget when there is one;
    // a widgetless element has only this.
    std::wstring text;
    bool checked = false;
    RECT rect;
    bool visible = true;
    bool enabled = true;
    bool border = true;
    bool transparent = false;
    COLORREF bkColor = RGB(255, 255, 255);
    bool hasBkColor = false;
    COLORREF textColor = RGB(0, 0, 0);
    std::shared_ptr<QImageRec> bkImage;  // drawn under the content
    bool toolTipsOn = true;

    std::unique_ptr<QEleExtra> extra;
    std::unique_ptr<QEleRare> rare;
    QEleRare& Rare() {
        if (!rare) {
            rare = std::make_unique<QEleRare>();
        }
        return *rare;
    }
    const std::wstring& ToolTip() const {
        static const std::wstring none;
        return rare ? rare->toolTip : none;
    }
    template <class T>
    T* As() const {
        return dynamic_cast<T*>(extra.get());
    }
};

// A pane group, or any window-level grouping, needs no widget; see panes.cpp.
struct QWndRec {
    QPointer<QWidget> widget;  // QMainWindow (frame) or QDialog (modal)
    int type = QOBJ_FRAMEWINDOW;
    bool destroying = false;
    std::map<int, std::vector<QWndHandler>> messages;
    std::vector<QWndPaintHandler> ncPaint;
    std::vector<HELE> topElements;  // elements whose parent is this window
    QPointer<QWidget> overlay;      // non-client paint layer (frames)
    HELE toolBar = nullptr;         // frame tool bar
    std::vector<HELE> panes;
    HELE activePane = nullptr;
    bool modalRunning = false;
    bool modalEnded = false;
    int modalResult = QMODAL_CANCEL;
    std::shared_ptr<QImageRec> background;
    int roundRadius = 0;
    std::map<int, QPointer<QObject>> timers;  // QTimer by id, children of the widget
    QMainWindow* Frame() const;
    QDialog* Dialog() const;
};

// --- records and lookup
// Destroys a window: message 2 first, then its elements (event -1), then the widget.
void QWnd_Destroy(HWINDOW wnd);
bool QEle_IsAlive(const void* handle);
bool QWnd_IsAlive(const void* handle);
// The handle is no longer live; the record is freed once the message loop runs.
void QEle_RetireRecord(HELE ele);
void QWnd_RetireRecord(HWINDOW wnd);
HELE QEle_FromWidget(const QWidget* w);  // the element recorded for w, or none
HELE QEle_FromWidgetOrAncestor(const QWidget* w);
HWINDOW QWnd_FromWidget(const QWidget* w);  // the window of w (walks up), or none
HWINDOW QWnd_NewRecord(QWidget* widget, int type);

// The Qt parent for a new element's widget; none for a parentless element.
QWidget* QEle_ParentWidget(QParent parent);
// Records `w` as an element of `type` under `parent`, places it at `rect` and
// installs the input filter. `w` may be null (widgetless element).
HELE QEle_Wrap(QWidget* w, int type, QParent parent, RECT rect);
HELE QEle_Wrap(QWidget* w, int type, QParent parent, int x, int y, int cx, int cy);
// Input on `w` (a part of ele's widget, e.g. a viewport) reaches ele's handlers.
void QEle_WatchWidget(HELE ele, QWidget* w);
// Input on `w` is no longer ele's (a part replaced by another).
void QEle_UnwatchWidget(HELE ele, const QWidget* w);
// Takes the record out of its parent's (or window's) list of children.
void QEle_DetachRecord(HELE ele);
// Runs `destroy`, which destroys children of `host`, and then drops them from
// its list of children at once.
void QEle_DestroyChildrenTogether(HELE host, const std::function<void()>& destroy);
// Makes a widgetless element a child of `host`, which draws it.
void QEle_AdoptWidgetless(HELE host, HELE ele);
// Called after a widget is created for an element made without one (tool-bar
// buttons inserted into a tool bar); copies the record's state into it.
void QEle_AttachWidget(HELE ele, QWidget* w);

// --- dispatch. Handlers run latest first until one returns 1; each returns
// the result (1 dealt with). Safe when a handler destroys the element.
int QEle_RaiseEvent(HELE ele, int event, int arg, HELE eventEle = nullptr);
int QEle_DeliverMouse(HELE ele, int message, unsigned flags, POINT pt);
int QEle_DeliverPaint(HELE ele, HDRAW draw);
int QWnd_Deliver(HWINDOW wnd, int message, std::intptr_t wParam, std::intptr_t lParam);
// A click on a widgetless check/radio/button at pt: 104, then 105 with the
// state before toggling; when 105 is not dealt with, the check toggles (a
// radio becomes checked) and event 0 is raised.
void QEle_ClickWidgetless(HELE ele, unsigned flags, POINT pt);

// Gives a widget that paints itself the element's background image, drawn
// at the widget's present size (again after each resize).
void QEle_ApplyBkImage(HELE ele);
// Gives a new widget of an element the record's colours, border and image.
void QEle_ApplyLook(HELE ele);

// Zoom. An element's rectangle is in its parent's coordinates, unscaled;
// its widget shows it at the parent's scale.
// The scale at which the element's own coordinates are shown: its zoom
// times its ancestors'.
double QEle_Scale(HELE ele);
// A coordinate at `scale` in pixels, and back (the pixels a coordinate covers
// map back to it).
int QShownCoord(int value, double scale);
int QPlacedCoord(int pixels, double scale);
// The widget geometry that shows `rect` (in the parent's coordinates).
QRect QEle_ShownRect(HELE ele, const RECT& rect);
QRect QEle_ShownRectIn(const RECT& rect, double parentScale);  // given the parent's scale
// The element's rectangle in its parent's coordinates: the one recorded
// while the widget shows it, else the widget's own, unscaled.
RECT QEle_PlacedRect(HELE ele);
// The same, given the scale of the element's parent (for many siblings at once).
RECT QEle_PlacedRectIn(HELE ele, double parentScale);
// Element coordinates to the widget's pixels.
QPoint QEle_ShownPoint(HELE ele, POINT pt);
// A paint handler of the element draws in its own coordinates.
void QEle_ScalePainter(HELE ele, QPainter& painter);

// Current key flags (QMK_*) from Qt's state and the test override.
unsigned QEle_KeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods);

// Conversions
// Coordinates from files may be absurd. A live widget is no larger than a
// screen can show (X coordinates are 16-bit), so that what it costs never
// follows the numbers (a style paints some widgets whole into one pixmap),
// and lies no further out than its far edge can be reached without
// overflowing. Differences saturate. The record keeps the values it was given.
constexpr int kQMaxExtent = 32767;
constexpr int kQMaxPosition = QWIDGETSIZE_MAX;
inline int QBoundExtent(long long size) {
    return static_cast<int>(std::clamp<long long>(size, 0, kQMaxExtent));
}
inline int QSizeBetween(int from, int to) {
    return QBoundExtent(static_cast<long long>(to) - from);
}
inline QRect QRectFrom(const RECT& r) {
    auto place = [](int v) { return std::clamp(v, -kQMaxPosition, kQMaxPosition); };
    return QRect(place(r.left), place(r.top), QSizeBetween(r.left, r.right),
                 QSizeBetween(r.top, r.bottom));
}
inline RECT RectFrom(const QRect& r) {
    return RECT{r.left(), r.top(), r.x() + r.width(), r.y() + r.height()};
}
// Text of the basic plane copied straight across: the general conversion
// sets up a decoder for every string, which creating many widgets feels.
inline QString QStr(const std::wstring& s) {
    if (s.empty()) {
        return QString::fromStdWString(s);
    }
    QString out(static_cast<qsizetype>(s.size()), Qt::Uninitialized);
    QChar* to = out.data();
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<std::uint32_t>(s[i]);
        if (c >= 0xD800 && (c < 0xE000 || c > 0xFFFF)) {
            return QString::fromStdWString(s);  // surrogates, and beyond the basic plane
        }
        to[i] = QChar(static_cast<char16_t>(c));
    }
    return out;
}
inline std::wstring WStr(const QString& s) {
    return s.toStdWString();
}
QColor QColorFrom(COLORREF c);
COLORREF ColorRefFrom(const QColor& c);
