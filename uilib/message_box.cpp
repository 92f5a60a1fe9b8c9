// Message boxes with one OK button, and questions with buttons of their own.

#include "uilib/internal/ele_rec.h"
#include "uilib/internal/focus_return.h"
#include "uilib/internal/test_state.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

QWidget* BoxParent(QParent owner) {
    QWidget* parent = QEle_ParentWidget(owner);
    return parent ? parent->window() : nullptr;
}

void* OwnerOf(QParent owner) {
    return owner.ele ? static_cast<void*>(owner.ele) : static_cast<void*>(owner.wnd);
}

// Without a window manager nobody else gives the box the keyboard. A test's
// script acts on the box once it is up; a box the script leaves open is closed
// and counted, so no test hangs.
void RunBox(class QMessageBox& box, QTestState& seams) {
    if (seams.boxScript) {
        QTimer::singleShot(0, &box, [&box, &seams] {
            QCoreApplication::processEvents();  // the box takes the keyboard
            seams.boxScript();
            if (box.isVisible()) {
                ++seams.unendedModals;
                box.reject();
            }
        });
    }
    box.show();
    box.activateWindow();
    box.exec();
}

}  // namespace

int QMessageBox(QParent owner, const std::wstring& text, const std::wstring& caption,
                int /*style*/) {
    QTestState& seams = QTestSeams();
    const bool shown = !(seams.recordBoxes || seams.testing) || seams.boxScript;
    if (seams.recordBoxes || seams.testing) {
        seams.boxes.push_back(QTestMessageBox{OwnerOf(owner), text, caption, {}});
    }
    if (!shown) {
        return 1;
    }
    QFocusReturn focusReturn;
    // The library's function hides Qt's class name here.
    class QMessageBox box(QMessageBox::Information, QStr(caption), QStr(text), QMessageBox::Ok,
                          BoxParent(owner));
    RunBox(box, seams);
    return 1;
}

int QMessageBox_Ask(QParent owner, const std::wstring& text, const std::wstring& caption,
                    const std::vector<std::wstring>& buttons) {
    QTestState& seams = QTestSeams();
    if (seams.recordBoxes || seams.testing) {
        seams.boxes.push_back(QTestMessageBox{OwnerOf(owner), text, caption, buttons});
        if (!seams.questionAnswers.empty()) {
            const int answer = seams.questionAnswers.front();
            seams.questionAnswers.pop_front();
            return answer;
        }
        if (!seams.boxScript) {
            ++seams.unansweredQuestions;
            return -1;
        }
    }
    QFocusReturn focusReturn;
    class QMessageBox box(QMessageBox::Question, QStr(caption), QStr(text), QMessageBox::NoButton,
                          BoxParent(owner));
    std::vector<QPushButton*> pushButtons;
    for (const std::wstring& label : buttons) {
        pushButtons.push_back(box.addButton(QStr(label), QMessageBox::ActionRole));
    }
    if (!pushButtons.empty()) {
        box.setDefaultButton(pushButtons.front());
    }
    // Escape and the close box answer nothing (-1): taken as the last button,
    // they threw away what "丢弃" names.
    QPushButton* closer = box.addButton(QMessageBox::Cancel);
    closer->hide();
    box.setEscapeButton(closer);
    RunBox(box, seams);
    for (std::size_t i = 0; i < pushButtons.size(); ++i) {
        if (box.clickedButton() == pushButtons[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
