// Message boxes with one OK button.

#include "uilib/internal/ele_rec.h"
#include "uilib/internal/test_state.h"

#include <QMessageBox>

int QMessageBox(QParent owner, const std::wstring& text, const std::wstring& caption,
                int /*style*/) {
    QTestState& seams = QTestSeams();
    if (seams.recordBoxes || seams.testing) {
        void* who = owner.ele ? static_cast<void*>(owner.ele) : static_cast<void*>(owner.wnd);
        seams.boxes.push_back(QTestMessageBox{who, text, caption});
        return 1;
    }
    QWidget* parent = QEle_ParentWidget(owner);
    if (parent) {
        parent = parent->window();
    }
    // The library's function hides Qt's class name here.
    class QMessageBox box(QMessageBox::Information, QStr(caption), QStr(text), QMessageBox::Ok,
                          parent);
    box.exec();
    return 1;
}
