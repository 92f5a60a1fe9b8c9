// Message boxes with one OK button.

#include "uilib/internal/ele_rec.h"
#include "uilib/internal/focus_return.h"
#include "uilib/internal/test_state.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

int QMessageBox(QParent owner, const std::wstring& text, const std::wstring& caption,
                int /*style*/) {
    QTestState& seams = QTestSeams();
    const bool shown = !(seams.recordBoxes || seams.testing) || seams.boxScript;
    if (seams.recordBoxes || seams.testing) {
        void* who = owner.ele ? static_cast<void*>(owner.ele) : static_cast<void*>(owner.wnd);
        seams.boxes.push_back(QTestMessageBox{who, text, caption});
    }
    if (!shown) {
        return 1;
    }
    QFocusReturn focusReturn;
    QWidget* parent = QEle_ParentWidget(owner);
    if (parent) {
        parent = parent->window();
    }
    // The library's function hides Qt's class name here.
    class QMessageBox box(QMessageBox::Information, QStr(caption), QStr(text), QMessageBox::Ok,
                          parent);
    if (seams.boxScript) {
        // A box the script leaves open is closed and counted, so no test hangs.
        QTimer::singleShot(0, &box, [&box, &seams] {
            QCoreApplication::processEvents();  // the box takes the keyboard
            seams.boxScript();
            if (box.isVisible()) {
                ++seams.unendedModals;
                box.reject();
            }
        });
    }
    // Without a window manager nobody else gives the box the keyboard.
    box.show();
    box.activateWindow();
    box.exec();
    return 1;
}
