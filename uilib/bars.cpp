// Scroll bars, sliders and progress bars.

#include "uilib/internal/ele_rec.h"

#include <QProgressBar>
#include <QScrollBar>
#include <QSlider>
#include <algorithm>

namespace {

// Without a host widget no bar is made, and QEle_Wrap is handed a null pointer together with the
// requested type and place.
template <class Bar>
HELE MakeBar(int type, int x, int y, int cx, int cy, bool horizon, QParent parent) {
    QWidget* host = QEle_ParentWidget(parent);
    Bar* bar = host ? new Bar(host) : nullptr;
    if (bar) {
        bar->setOrientation(horizon ? Qt::Horizontal : Qt::Vertical);
    }
    return QEle_Wrap(bar, type, parent, x, y, cx, cy);
}

}  // namespace

HELE QSBar_Create(int x, int y, int cx, int cy, bool horizon, QParent parent) {
    return MakeBar<QScrollBar>(QOBJ_SCROLLBAR, x, y, cx, cy, horizon, parent);
}

HELE QSliderBar_Create(int x, int y, int cx, int cy, bool horizon, QParent parent) {
    return MakeBar<QSlider>(QOBJ_SLIDERBAR, x, y, cx, cy, horizon, parent);
}

HELE QProgBar_Create(int x, int y, int cx, int cy, bool horizon, QParent parent) {
    HELE ele = MakeBar<QProgressBar>(QOBJ_PROGRESSBAR, x, y, cx, cy, horizon, parent);
    if (auto* bar = qobject_cast<QProgressBar*>(ele->widget.data())) {
        // A new QProgressBar starts at -1, meaning no progress yet, so it is moved to the start of
        // its range.
        bar->setValue(0);
    }
    return ele;
}

namespace {

void SetRange(HELE ele, int type, int range) {
    // The type check keeps each public setter to its own kind: QScrollBar and QSlider are both
    // QAbstractSlider, so the cast alone would let QSBar_SetRange change a slider.
    if (!QEle_IsAlive(ele) || ele->type != type) {
        return;
    }
    if (auto* slider = qobject_cast<QAbstractSlider*>(ele->widget.data())) {
        // Ranges start at 0 and a negative one counts as 0, so -5 gives 0 to 0.
        slider->setRange(0, std::max(0, range));
    } else if (auto* progress = qobject_cast<QProgressBar*>(ele->widget.data())) {
        // With 0 to 0 Qt shows a busy indicator instead of a share of progress.
        progress->setRange(0, std::max(0, range));
    }
}

}  // namespace

void QSBar_SetRange(HELE bar, int range) {
    SetRange(bar, QOBJ_SCROLLBAR, range);
}
void QSliderBar_SetRange(HELE slider, int range) {
    SetRange(slider, QOBJ_SLIDERBAR, range);
}
void QProgBar_SetRange(HELE progress, int range) {
    SetRange(progress, QOBJ_PROGRESSBAR, range);
}

// Goes by the widget's class, not the element's type, so one function serves all three bars; other
// elements are left as they are.
void QBar_EnableHorizon(HELE bar, bool horizon) {
    if (!QEle_IsAlive(bar)) {
        return;
    }
    const Qt::Orientation orientation = horizon ? Qt::Horizontal : Qt::Vertical;
    if (auto* slider = qobject_cast<QAbstractSlider*>(bar->widget.data())) {
        slider->setOrientation(orientation);
    } else if (auto* progress = qobject_cast<QProgressBar*>(bar->widget.data())) {
        progress->setOrientation(orientation);
    }
}
