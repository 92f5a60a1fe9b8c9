// Frame and modal windows, their messages and the non-client paint layer.

#include "uilib/internal/draw_rec.h"
#include "uilib/internal/ele_rec.h"
#include "uilib/internal/focus_return.h"
#include "uilib/internal/hooks.h"
#include "uilib/internal/image_rec.h"
#include "uilib/internal/test_state.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QThread>
#include <QTimer>

namespace {

// Transparent to the mouse, above every other child: what the non-client
// paint handlers draw lies over the whole window.
class QNCOverlay : public QWidget {
  public:
    // The overlay is a child of the window it covers, so it goes when the window's widget goes. It
    // starts at the window's full size and follows it through the event filter.
    QNCOverlay(QWidget* window, HWINDOW wnd) : QWidget(window), wnd_(wnd) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(window->rect());
        // A child gets no event of its own when its parent changes size, so the overlay listens to
        // the window's events.
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Resize:
                setGeometry(parentWidget()->rect());
                break;
            case QEvent::ChildAdded:
            case QEvent::LayoutRequest:
                // Qt puts a new child on top of its siblings, which would hide the overlay's
                // drawing until it is raised again.
                raise();
                break;
            default:
                break;
        }
        // The window still has to handle these events itself, so the filter lets them pass.
        return false;
    }
    void paintEvent(QPaintEvent* event) override {
        // The widget can outlive its record for a while, because QWnd_Destroy retires the record
        // at once but deletes the widget later.
        if (!QWnd_IsAlive(wnd_)) {
            return;
        }
        // Handlers ask for the clip box to skip what lies outside the paint:
        // separate areas (a grid and a canvas corner) are painted one by one.
        constexpr int kSeparateAreas = 8;
        const QRegion& region = event->region();
        QPainter painter(this);
        // Limits the handler runs in one paint event: 8 rectangles give 8 clipped passes, while 9
        // give a single pass over the box around them.
        if (region.rectCount() > kSeparateAreas) {
            PaintHandlers(painter, region.boundingRect());
            return;
        }
        for (const QRect& area : region) {
            PaintHandlers(painter, area);
        }
    }

  private:
    void PaintHandlers(QPainter& painter, const QRect& area) {
        painter.setClipRect(area);
        QDrawRec draw{&painter};
        // Handlers run from a copy, since one of them may register another and so move the
        // elements of the window's own vector.
        const std::vector<QWndPaintHandler> handlers = wnd_->ncPaint;
        // The handler registered last runs first, and a return value of 1 keeps the earlier ones
        // from drawing. The window is checked before each call because the previous handler may
        // have destroyed it.
        for (auto h = handlers.rbegin(); h != handlers.rend(); ++h) {
            if (!QWnd_IsAlive(wnd_) || (*h)(wnd_, &draw) == 1) {
                break;
            }
        }
    }

    HWINDOW wnd_;
};

// The mask follows the window's size.
void ApplyRoundCorner(HWINDOW wnd) {
    // The widget is used unchecked, so callers must pass a live window that has one. A radius of 0
    // removes the mask and makes the window rectangular again.
    QWidget* w = wnd->widget;
    if (wnd->roundRadius <= 0) {
        w->clearMask();
        return;
    }
    QPainterPath path;
    path.addRoundedRect(QRectF(w->rect()), wnd->roundRadius, wnd->roundRadius);
    w->setMask(QRegion(path.toFillPolygon().toPolygon()));
}

// Shared by both window classes, after Qt's own resize handling. The mask is cut first, so that
// QWM_SIZE handlers find it matching the new size.
void DeliverSize(QWidget* w, HWINDOW wnd) {
    if (!QWnd_IsAlive(wnd)) {
        return;
    }
    if (wnd->roundRadius > 0) {
        ApplyRoundCorner(wnd);
    }
    // Width goes in the low 16 bits and height in the next 16: 800 by 600 becomes 600 * 65536 +
    // 800 = 39322400.
    const std::intptr_t size = (w->width() & 0xFFFF) | ((w->height() & 0xFFFF) << 16);
    QWnd_Deliver(wnd, QWM_SIZE, 0, size);
}

void PaintBackground(QWidget* w, HWINDOW wnd) {
    if (QWnd_IsAlive(wnd) && wnd->background && !wnd->background->image.isNull()) {
        QPainter painter(w);
        QImage_Paint(painter, *wnd->background, w->rect());
    }
}

// The widget behind a frame window. It turns Qt's close, paint, resize and Tab handling into calls
// on the window record.
class QFrameWidget : public QMainWindow {
  public:
    // Null until QFrameWnd_CreateWindow has made the record, which itself needs the finished
    // widget.
    HWINDOW wnd = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override {
        // A QWM_CLOSE result of 1 is a veto: the event is ignored and the window stays open.
        if (QWnd_Deliver(wnd, QWM_CLOSE, 0, 0) == 1) {
            event->ignore();
            return;
        }
        event->accept();
        QWnd_Destroy(wnd);
    }
    void paintEvent(QPaintEvent*) override { PaintBackground(this, wnd); }
    void resizeEvent(QResizeEvent* event) override {
        QMainWindow::resizeEvent(event);
        DeliverSize(this, wnd);
    }
    bool focusNextPrevChild(bool next) override {
        // The library's own focus order is tried first; Qt's order serves when that reports no
        // move.
        return QFrame_MoveFocus(this, next) || QMainWindow::focusNextPrevChild(next);
    }
};

// The widget behind a modal window. While its loop runs, closing it or pressing Escape ends the
// loop with cancel instead of destroying the window directly.
class QModalWidget : public QDialog {
  public:
    using QDialog::QDialog;
    HWINDOW wnd = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override {
        // The record must survive until QModalWnd_DoModal has read the result from it, so
        // destruction is left to that function. Outside a loop nobody else would do it, and the
        // window is destroyed here.
        if (QWnd_IsAlive(wnd) && wnd->modalRunning) {
            QModalWnd_DoCancel(wnd);
            event->accept();
            return;
        }
        event->accept();
        QWnd_Destroy(wnd);
    }
    void paintEvent(QPaintEvent*) override { PaintBackground(this, wnd); }
    void resizeEvent(QResizeEvent* event) override {
        QDialog::resizeEvent(event);
        DeliverSize(this, wnd);
    }
    // Escape ends the loop as cancel does.
    void reject() override { QModalWnd_DoCancel(wnd); }
};

// The common way out of a modal loop for OK, cancel, close and the test script. It does nothing
// for a window without a dialog.
void EndModal(HWINDOW wnd, int result) {
    if (!QWnd_IsAlive(wnd) || !wnd->Dialog()) {
        return;
    }
    // The result is stored before done() lets exec() return, because QModalWnd_DoModal reads it
    // from the record and not from exec().
    wnd->modalResult = result;
    wnd->modalEnded = true;
    wnd->Dialog()->done(result);
}

// The test seam: the script runs inside the loop; a loop it leaves running
// is ended with cancel and counted, so that no test ever hangs.
void RunModalScript(HWINDOW wnd) {
    QTestState& seams = QTestSeams();
    // The script is copied before it runs, so it may replace itself or reset the seams without
    // destroying the function being executed. With no script set, the dialog is cancelled right
    // away and counted as unended.
    if (auto script = seams.modalScript) {
        script(wnd);
    }
    // The script may have ended the loop or destroyed the window, so both are checked before
    // cancelling.
    if (QWnd_IsAlive(wnd) && wnd->modalRunning && !wnd->modalEnded) {
        ++seams.unendedModals;
        EndModal(wnd, QMODAL_CANCEL);
    }
}

// A dead or missing owner gives null, which makes the new window a top-level one without a parent.
QWidget* OwnerWidget(HWINDOW owner) {
    return QWnd_IsAlive(owner) ? owner->widget.data() : nullptr;
}

}  // namespace

// Tears a window down in a fixed order: handlers are told first, then the elements go, then the
// record is retired, and last the widget is hidden and deleted.
void QWnd_Destroy(HWINDOW wnd) {
    if (!QWnd_IsAlive(wnd) || wnd->destroying) {
        return;
    }
    // Set before the handlers run, so that a QWM_DESTROY handler that closes the window again does
    // not start a second teardown.
    wnd->destroying = true;
    QWnd_Deliver(wnd, QWM_DESTROY, 0, 0);
    // Panes and top elements are gathered in a separate list, so the loop does not walk the
    // window's own lists while elements are being destroyed.
    std::vector<HELE> elements = wnd->panes;
    elements.insert(elements.end(), wnd->topElements.begin(), wnd->topElements.end());
    for (HELE ele : elements) {
        QEle_Destroy(ele);
    }
    // The type and widget are still read from the record below, so retiring must not free it.
    QWnd_RetireRecord(wnd);
    // A frame without a parent widget counts as a main window. Closing an owned frame or a dialog
    // therefore leaves the message loop running.
    const bool mainWindow =
        wnd->type == QOBJ_FRAMEWINDOW && wnd->widget && wnd->widget->parentWidget() == nullptr;
    if (QWidget* w = wnd->widget) {
        w->hide();
        // This may be running inside the widget's own closeEvent, so deletion has to wait until
        // that call has returned.
        w->deleteLater();
    }
    // The message loop runs until the main window is closed. With no loop
    // running, exit would instead make every later loop (a dialog's) return
    // at once.
    if (mainWindow && QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::exit(0);
    }
}

HWINDOW QFrameWnd_CreateWindow(int x, int y, int cx, int cy, const std::wstring& title,
                               HWINDOW parent, int /*style*/) {
    auto* w = new QFrameWidget;
    if (QWidget* owner = OwnerWidget(parent)) {
        // Qt::Window keeps the frame a separate window although it has a parent. The parent also
        // decides that closing this frame does not quit the program.
        w->setParent(owner, Qt::Window);
    }
    w->setWindowTitle(QStr(title));
    w->setGeometry(x, y, cx, cy);
    w->setDockNestingEnabled(true);
    w->setDockOptions(QMainWindow::AllowTabbedDocks | QMainWindow::AllowNestedDocks);
    w->setAccessibleName(QStr(title));
    // The record comes before the back pointer and the overlay, as both store it.
    HWINDOW wnd = QWnd_NewRecord(w, QOBJ_FRAMEWINDOW);
    w->wnd = wnd;
    wnd->overlay = new QNCOverlay(w, wnd);
    return wnd;
}

HWINDOW QModalWnd_CreateWindow(int cx, int cy, const std::wstring& title, HWINDOW owner,
                               int /*style*/) {
    auto* w = new QModalWidget(OwnerWidget(owner));
    w->setWindowTitle(QStr(title));
    w->resize(cx, cy);
    w->setAccessibleName(QStr(title));
    HWINDOW wnd = QWnd_NewRecord(w, QOBJ_MODALWINDOW);
    w->wnd = wnd;
    wnd->overlay = new QNCOverlay(w, wnd);
    return wnd;
}

// Shows the dialog, blocks until its loop ends and returns the result. The window is destroyed on
// the way out, so the caller must read its controls earlier, for instance in the handler that ends
// the loop. A dead window, or one already in its loop, gives cancel at once.
int QModalWnd_DoModal(HWINDOW wnd) {
    if (!QWnd_IsAlive(wnd) || !wnd->Dialog() || wnd->modalRunning) {
        return QMODAL_CANCEL;
    }
    QDialog* dialog = wnd->Dialog();
    wnd->modalRunning = true;
    wnd->modalEnded = false;
    // Cancel is the preset, so a loop that ends without EndModal does not count as OK.
    wnd->modalResult = QMODAL_CANCEL;
    if (QTestSeams().testing) {
        // A zero timer fires once events are processed, which puts the script inside exec()
        // although it is queued before it. With the dialog as context, the call is dropped if the
        // dialog is deleted first.
        QTimer::singleShot(0, dialog, [wnd] { RunModalScript(wnd); });
    }
    {
        // The inner block ends this object's life before the window is destroyed below.
        QFocusReturn focusReturn;
        // Without a window manager nobody else gives the dialog the keyboard.
        dialog->show();
        dialog->activateWindow();
        dialog->exec();
    }
    // Copied out before QWnd_Destroy retires the record.
    const int result = wnd->modalResult;
    wnd->modalRunning = false;
    // The window lives for its modal loop only.
    QWnd_Destroy(wnd);
    return result;
}

void QModalWnd_DoOk(HWINDOW wnd) {
    EndModal(wnd, QMODAL_OK);
}
void QModalWnd_DoCancel(HWINDOW wnd) {
    EndModal(wnd, QMODAL_CANCEL);
}

void QWnd_ShowWindow(HWINDOW wnd, int cmdShow) {
    if (!QWnd_IsAlive(wnd) || !wnd->widget) {
        return;
    }
    QWidget* w = wnd->widget;
    switch (cmdShow) {
        case QSW_HIDE:
            w->hide();
            break;
        case QSW_MAXIMIZE:
            w->showMaximized();
            break;
        case QSW_MINIMIZE:
            w->showMinimized();
            break;
        case QSW_RESTORE:
            w->showNormal();
            break;
        default:
            w->show();
            break;
    }
    // A shown window takes the keyboard, as the system gives it on Windows;
    // without a window manager nobody else would.
    if (cmdShow != QSW_HIDE && cmdShow != QSW_MINIMIZE) {
        w->activateWindow();
    }
}

bool QWnd_IsMaximized(HWINDOW wnd) {
    return QWnd_IsAlive(wnd) && wnd->widget && wnd->widget->isMaximized();
}

void QWnd_EnableSystemFrame(HWINDOW wnd, bool enable) {
    if (QWnd_IsAlive(wnd) && wnd->widget) {
        // Qt hides a visible window when this flag changes, so it has to be shown again
        // afterwards. QWnd_SetBorderSize takes effect only once the system frame is off.
        wnd->widget->setWindowFlag(Qt::FramelessWindowHint, !enable);
    }
}

void QWnd_MoveWindow(HWINDOW wnd, int x, int y, int cx, int cy) {
    if (QWnd_IsAlive(wnd) && wnd->widget) {
        // Position and size describe the area inside the system frame, while QWnd_GetRect reports
        // the outer one.
        wnd->widget->setGeometry(QRectFrom(RECT{x, y, x + cx, y + cy}));
    }
}

void QWnd_CenterWindow(HWINDOW wnd) {
    if (!QWnd_IsAlive(wnd) || !wnd->widget) {
        return;
    }
    QWidget* w = wnd->widget;
    if (const QScreen* screen = w->screen()) {
        // The outer frame is centred, caption included, within the part of the screen that panels
        // leave free. move() also takes the frame's corner, so the two agree.
        QRect frame = w->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        w->move(frame.topLeft());
    }
}

void QWnd_SetRoundCorner(HWINDOW wnd, int radius) {
    if (!QWnd_IsAlive(wnd) || !wnd->widget) {
        return;
    }
    // A negative radius counts as 0. The value is kept because each resize cuts the mask again
    // from it.
    wnd->roundRadius = std::max(0, radius);
    ApplyRoundCorner(wnd);
}

bool QWnd_SaveImage(HWINDOW wnd, const std::wstring& pngPath) {
    if (!QWnd_IsAlive(wnd) || !wnd->widget) {
        return false;
    }
    // Pending events run first, so that outstanding layout and size changes show in the picture.
    QL_ProcessEvents();
    QWidget* w = wnd->widget;
    QImage image = w->grab().toImage();
    if (wnd->roundRadius > 0) {
        // Outside the rounded corners nothing of the window is seen. Straight
        // alpha, as the file keeps it: premultiplied pixels would each be
        // divided out again on the way into the file.
        image.convertTo(QImage::Format_ARGB32);
        const QRegion outside = QRegion(image.rect()) - w->mask();
        for (const QRect& area : outside) {
            for (int y = area.top(); y <= area.bottom(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                // QRect's right() and bottom() are the last pixels inside, hence the + 1 here and
                // the <= above: left 0 and right 9 clear 10 pixels.
                std::fill(line + area.left(), line + area.right() + 1, qRgba(0, 0, 0, 0));
            }
        }
    }
    return image.save(QStr(pngPath), "PNG");
}

// A running modal loop is ended with cancel, without QWM_CLOSE, and QModalWnd_DoModal then
// destroys the window. Otherwise the handlers may keep the window open by returning 1, as in the
// frame's closeEvent.
void QWnd_CloseWindow(HWINDOW wnd) {
    if (!QWnd_IsAlive(wnd)) {
        return;
    }
    if (wnd->modalRunning) {
        EndModal(wnd, QMODAL_CANCEL);
        return;
    }
    if (QWnd_Deliver(wnd, QWM_CLOSE, 0, 0) == 1) {
        return;
    }
    QWnd_Destroy(wnd);
}

void QWnd_RedrawWnd(HWINDOW wnd, bool immediate) {
    if (!QWnd_IsAlive(wnd) || !wnd->widget) {
        return;
    }
    QWidget* w = wnd->widget;
    // The search goes through the whole tree of children, the overlay included. They are marked
    // here because updating the window alone need not repaint them.
    for (QWidget* child : w->findChildren<QWidget*>()) {
        child->update();
    }
    if (immediate) {
        // repaint() draws before it returns; update() waits for the event loop and merges with
        // other requests.
        w->repaint();
    } else {
        w->update();
    }
}

void QWnd_RedrawRect(HWINDOW wnd, const RECT* rect) {
    if (!rect || !QWnd_IsAlive(wnd) || !wnd->widget) {
        return;
    }
    // The layer is see-through: what lies under the rectangle is painted again too.
    QWidget* target = wnd->overlay ? wnd->overlay.data() : wnd->widget.data();
    target->update(QRectFrom(*rect));
}

void QWnd_RedrawRects(HWINDOW wnd, const RECT* rects, std::size_t count) {
    if (!rects || !QWnd_IsAlive(wnd) || !wnd->widget) {
        return;
    }
    constexpr std::size_t kFewAreas = 8;
    QRect span;
    double covered = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const QRect r = QRectFrom(rects[i]);
        if (!r.isEmpty()) {
            span |= r;
            // Overlapping rectangles are counted twice, so this is an upper estimate of the
            // covered area. Double keeps large products from overflowing an int.
            covered += static_cast<double>(r.width()) * r.height();
        }
    }
    // Many rectangles that fill at least half of their common box are cheaper as one. Nine 10 by
    // 10 tiles in a 3 by 3 block cover 900 of 900, so the box is redrawn once; scattered over 100
    // by 100 they give 1800 against 10000 and stay separate.
    if (count > kFewAreas && 2 * covered >= static_cast<double>(span.width()) * span.height()) {
        const RECT whole = RectFrom(span);
        QWnd_RedrawRect(wnd, &whole);
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        QWnd_RedrawRect(wnd, &rects[i]);
    }
}

HWINDOW QWnd_GetHWnd(HWINDOW wnd) {
    return QWnd_IsAlive(wnd) ? wnd : nullptr;
}

void QWnd_SetTitle(HWINDOW wnd, const std::wstring& title) {
    if (QWnd_IsAlive(wnd) && wnd->widget) {
        wnd->widget->setWindowTitle(QStr(title));
        // The accessible name follows the title, as it does at creation, so that a screen reader
        // announces the same text.
        wnd->widget->setAccessibleName(QStr(title));
    }
}

std::wstring QWnd_GetTitle(HWINDOW wnd) {
    return QWnd_IsAlive(wnd) && wnd->widget ? WStr(wnd->widget->windowTitle()) : std::wstring();
}

void QWnd_GetClientRect(HWINDOW wnd, RECT* rect) {
    // For a dead window the caller's rectangle is left as it was, so set it beforehand if that can
    // happen.
    if (rect && QWnd_IsAlive(wnd) && wnd->widget) {
        *rect = RECT{0, 0, wnd->widget->width(), wnd->widget->height()};
    }
}

void QWnd_GetRect(HWINDOW wnd, RECT* rect) {
    if (rect && QWnd_IsAlive(wnd) && wnd->widget) {
        *rect = RectFrom(wnd->widget->frameGeometry());
    }
}

// With the system frame the window system draws the border and the caption,
// and the client area is the whole widget.
void QWnd_SetBorderSize(HWINDOW wnd, int left, int top, int right, int bottom) {
    if (QWnd_IsAlive(wnd) && wnd->widget &&
        wnd->widget->windowFlags().testFlag(Qt::FramelessWindowHint)) {
        wnd->widget->setContentsMargins(left, top, right, bottom);
    }
}
int QWnd_GetCaptionHeight(HWINDOW) {
    // A system caption lies outside the widget, so client coordinates start below it and there is
    // nothing to add.
    return 0;
}

void QWnd_EnableDragBorder(HWINDOW wnd, bool enable) {
    if (QWnd_IsAlive(wnd) && wnd->widget && !enable) {
        // A fixed size sets minimum and maximum to the current size, so it also holds back later
        // size changes from code.
        wnd->widget->setFixedSize(wnd->widget->size());
    } else if (QWnd_IsAlive(wnd) && wnd->widget) {
        // Both limits must be lifted to undo the fixed size; other limits set on the window are
        // lost too.
        wnd->widget->setMinimumSize(0, 0);
        wnd->widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void QWnd_SetTransparentFlag(HWINDOW, int) {}

void QWnd_SetTimer(HWINDOW wnd, int id, int ms) {
    if (!QWnd_IsAlive(wnd) || !wnd->widget) {
        return;
    }
    // Looking up a new id adds an empty entry, which is filled below. An id already in use keeps
    // its timer and restarts with the new interval, so its message is not connected twice.
    auto* timer = qobject_cast<QTimer*>(wnd->timers[id].data());
    if (!timer) {
        // The widget owns the timer, so it stops when the widget is deleted.
        timer = new QTimer(wnd->widget);
        QObject::connect(timer, &QTimer::timeout, timer,
                         [wnd, id] { QWnd_Deliver(wnd, QWM_TIMER, id, 0); });
        wnd->timers[id] = timer;
    }
    timer->start(ms);
}

void QWnd_KillTimer(HWINDOW wnd, int id) {
    if (!QWnd_IsAlive(wnd)) {
        return;
    }
    if (auto it = wnd->timers.find(id); it != wnd->timers.end()) {
        // Deleting the timer also drops its connection; the next QWnd_SetTimer with this id builds
        // a new one.
        delete it->second.data();
        wnd->timers.erase(it);
    }
}

void QTest_FireTimers(HWINDOW wnd) {
    if (!QWnd_IsAlive(wnd)) {
        return;
    }
    // The ids are collected first, because a handler may set or kill timers and so change the map
    // during the walk. Stopped timers are left out.
    std::vector<int> ids;
    for (const auto& [id, timer] : wnd->timers) {
        if (auto* t = qobject_cast<QTimer*>(timer.data()); t && t->isActive()) {
            ids.push_back(id);
        }
    }
    for (int id : ids) {
        QWnd_Deliver(wnd, QWM_TIMER, id, 0);
    }
}

void QWnd_PostMessage(HWINDOW wnd, int message, std::intptr_t wParam, std::intptr_t lParam) {
    // The message is delivered on a later pass of the event loop, after the sender's code has
    // returned. The timer hangs on the application, so the window's widget may be gone by then.
    QTimer::singleShot(
        0, qApp, [wnd, message, wParam, lParam] { QWnd_Deliver(wnd, message, wParam, lParam); });
}

void QWnd_ClientToScreen(HWINDOW wnd, POINT* pt) {
    if (pt && QWnd_IsAlive(wnd) && wnd->widget) {
        QPoint p = wnd->widget->mapToGlobal(QPoint(pt->x, pt->y));
        *pt = POINT{p.x(), p.y()};
    }
}

bool QWnd_IsWindow(HWINDOW wnd) {
    return QWnd_IsAlive(wnd);
}

void QWnd_RegisterMessage(HWINDOW wnd, int message, QWndHandler handler) {
    if (QWnd_IsAlive(wnd) && handler) {
        // Handlers for the same message add up; a new one does not replace those before it.
        wnd->messages[message].push_back(std::move(handler));
    }
}

void QWnd_RegisterNCPaint(HWINDOW wnd, QWndPaintHandler handler) {
    if (QWnd_IsAlive(wnd) && handler) {
        wnd->ncPaint.push_back(std::move(handler));
        if (wnd->overlay) {
            // Repaints the layer so that the new handler's drawing appears without waiting for
            // another change.
            wnd->overlay->update();
        }
    }
}
