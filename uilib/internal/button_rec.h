#pragma once
// Buttons of every kind (push, radio, check, tool-bar button) share this state.

#include "uilib/internal/ele_rec.h"

class QAbstractButton;

#include <array>
#include <memory>

struct QButtonState : QEleExtra {
    HIMAGE icon = nullptr;  // kept for a button whose widget comes later
    // Made with the first image: most buttons of a layout have none.
    std::unique_ptr<std::array<std::shared_ptr<QImageRec>, QBTN_IMAGE_COUNT>> images;
    int textAlign = QTEXT_CENTER | QTEXT_VCENTER;
    int iconAlign = QICON_LEFT;
    bool alignSet = false;  // caption or icon placed by the program: the painter draws
    bool painterInstalled = false;
};

QAbstractButton* QEle_Button(HELE ele);
// Creates the widget of a button element made without one, under `host`.
void QEle_AttachButtonWidget(HELE ele, QWidget* host);
// From now on the button draws its state images, background colour and
// aligned caption itself whenever it has any of them. Installed when the
// first of them is given: the plain buttons of a layout are most.
void QBtn_InstallPainter(HELE btn);
bool QBtn_NeedsPainter(HELE btn);
