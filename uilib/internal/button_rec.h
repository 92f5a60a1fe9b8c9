#pragma once
// Buttons of every kind (push, radio, check, tool-bar button) share this state.

#include "uilib/internal/ele_rec.h"

class QAbstractButton;

struct QButtonState : QEleExtra {
    HIMAGE icon = nullptr;  // kept for a button whose widget comes later
};

QAbstractButton* QEle_Button(HELE ele);
// Creates the widget of a button element made without one, under `host`.
void QEle_AttachButtonWidget(HELE ele, QWidget* host);
