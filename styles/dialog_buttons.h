#pragma once
// The "取消" button of the style view's small dialogs.

#include "uilib/quillo.h"

// A click on `button` ends `dialog` as cancelled.
inline void CancelOnClick(HELE button, HWINDOW dialog) {
    QEle_RegisterEvent(button, QEVENT_BUTTON_CLICK, [dialog](HELE, HELE, int) {
        QModalWnd_DoCancel(dialog);
        return 1;
    });
}
