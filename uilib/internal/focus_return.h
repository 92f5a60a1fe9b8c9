#pragma once
// The keyboard focus goes back to where it was when a message box or a
// dialog closes: without a window manager nobody else gives it back, and
// it would be lost to the root window.

#include <QApplication>
#include <QPointer>
#include <QWidget>

class QFocusReturn {
  public:
    QFocusReturn() : focus_(QApplication::focusWidget()) {}
    QFocusReturn(const QFocusReturn&) = delete;
    QFocusReturn& operator=(const QFocusReturn&) = delete;
    ~QFocusReturn() {
        if (focus_ && focus_->isVisible()) {
            focus_->window()->activateWindow();
            focus_->setFocus(Qt::OtherFocusReason);
        }
    }

  private:
    QPointer<QWidget> focus_;
};
