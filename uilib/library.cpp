// Library start, message loop and the application-wide input rules.

#include "uilib/internal/ele_rec.h"
#include "uilib/internal/hooks.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTextEdit>
#include <cstdio>

namespace {

bool AcceptsTyping(const QWidget* w) {
    if (auto* combo = qobject_cast<const QComboBox*>(w)) {
        return combo->isEditable();
    }
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

// The window a key is typed in. A message box, a menu or any other window of
// its own keeps its keys from the window that owns it; a floating pane
// belongs to its frame.
HWINDOW KeyWindow(QWidget* w) {
    for (QWidget* at = w; at; at = at->parentWidget()) {
        if (at->property("quilloWnd").isValid()) {
            return QWnd_FromWidget(at);
        }
        if (at->isWindow() && !qobject_cast<QDockWidget*>(at)) {
            return nullptr;
        }
    }
    return nullptr;
}

// The focus given back after a commit (QL_CommitTyping) is no new activity:
// the pane that was active stays so.
bool givingFocusBack = false;

// Key presses anywhere in a window become its message 256; presses and focus
// inside a pane make it the active pane.
class QAppInputFilter : public QObject {
  public:
    bool eventFilter(QObject* obj, QEvent* event) override {
        // Every event of the program passes here: most leave before any work.
        const QEvent::Type type = event->type();
        if ((type != QEvent::MouseButtonPress && type != QEvent::FocusIn &&
             type != QEvent::KeyPress) ||
            !obj->isWidgetType()) {
            return false;
        }
        auto* w = static_cast<QWidget*>(obj);
        switch (type) {
            case QEvent::MouseButtonPress:
                QPane_NoteTabPress(w, static_cast<QMouseEvent*>(event)->position().toPoint());
                QPane_NoteActivity(w);
                return false;
            case QEvent::FocusIn:
                if (!givingFocusBack) {
                    QPane_NoteActivity(w);
                }
                return false;
            case QEvent::KeyPress:
                return KeyPress(w, static_cast<QKeyEvent*>(event));
            default:
                return false;
        }
    }

  private:
    bool KeyPress(QWidget* w, QKeyEvent* e) {
        if (delivering_) {
            return false;
        }
        HWINDOW wnd = KeyWindow(w);
        int vk = QVk_FromQtKey(e->key());
        if (!wnd || vk == 0) {
            return false;
        }
        int result = QWnd_Deliver(wnd, QWM_KEYDOWN, vk, 0);
        // F6 goes from pane to pane, as in the system's frame windows.
        if (result != 1 && vk == QVK_F6 && wnd->type == QOBJ_FRAMEWINDOW &&
            !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            QFrame_FocusNextPane(wnd, !(e->modifiers() & Qt::ShiftModifier));
            return true;
        }
        // Text fields keep their typing whatever the window's handler says.
        if (result == 1 && !AcceptsTyping(w)) {
            return true;
        }
        // Deliver the key ourselves so that its way up the parents does not
        // raise the message again.
        delivering_ = true;
        QCoreApplication::sendEvent(w, e);
        delivering_ = false;
        // It has been up the parents already: a key the field ignored must
        // not go up again from here and reach the window a second time.
        e->accept();
        return true;
    }
    bool delivering_ = false;
};

// Drawing into memory, the platform's complaints about what a screen would
// do (masks, size hints, the runtime folder) say nothing to the user.
void QuietNoDisplay(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        fprintf(stderr, "%s\n", qPrintable(message));
    }
}

}  // namespace

bool QInitQuillo(int flags) {
    if (!QApplication::instance()) {
        if (flags & QINIT_NO_DISPLAY) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            qInstallMessageHandler(QuietNoDisplay);
        }
        static int argc = 1;
        static char name[] = "quillo";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        // Calendars and date fields speak the language of the interface.
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    }
    static bool filterInstalled = false;
    if (!filterInstalled) {
        qApp->installEventFilter(new QAppInputFilter);
        filterInstalled = true;
    }
    return qobject_cast<QApplication*>(QApplication::instance()) != nullptr;
}

void QRunQuillo() {
    if (QApplication::topLevelWidgets().isEmpty()) {
        return;
    }
    QApplication::exec();
}

void QL_ProcessEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void QL_SyncDisplay() {
    QL_ProcessEvents();
    // The server answers a request only after every request sent before it:
    // a one-pixel grab is that round trip. Without a server there is nothing to wait for.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            screen->grabWindow(0, 0, 0, 1, 1);
        }
    }
}

void QL_CommitTyping() {
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !AcceptsTyping(focused)) {
        return;
    }
    // The commit may close the file and its fields with it.
    const QPointer<QWidget> field(focused);
    field->clearFocus();
    if (field && field->isVisible()) {
        givingFocusBack = true;
        field->setFocus(Qt::OtherFocusReason);
        givingFocusBack = false;
    }
}

int QL_GetObjectType(const void* handle) {
    if (QEle_IsAlive(handle)) {
        return static_cast<const QEleRec*>(handle)->type;
    }
    if (QWnd_IsAlive(handle)) {
        return static_cast<const QWndRec*>(handle)->type;
    }
    if (QMenu_IsAlive(handle)) {
        return QOBJ_MENU;
    }
    if (QImage_IsAlive(handle)) {
        return QOBJ_IMAGE;
    }
    return QOBJ_ERROR;
}
