// Push, radio and check buttons. Made without a parent they have no widget:
// text, check state and rectangle live in the record, and the host that
// shows them (a tree row) delivers their clicks.

#include "uilib/internal/button_rec.h"
#include "uilib/internal/ele_rec.h"
#include "uilib/internal/image_rec.h"

#include <QApplication>
#include <QCheckBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QToolBar>
#include <cmath>

namespace {

// The box of a check or radio is the style's own size; on a zoomed canvas it
// grows with the text beside it.
class QZoomedMarkStyle : public QProxyStyle {
  public:
    QZoomedMarkStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
            case PM_CheckBoxLabelSpacing:
            case PM_RadioButtonLabelSpacing:
                break;
            default:
                return size;
        }
        HELE ele = widget ? QEle_FromWidget(widget) : nullptr;
        const double scale = ele ? QEle_Scale(ele) : 1.0;
        return scale == 1.0 ? size : static_cast<int>(std::lround(size * scale));
    }
};

QStyle* ZoomedMarkStyle() {
    static QZoomedMarkStyle* style = new QZoomedMarkStyle;  // lives with the application
    return style;
}

HELE MakeButton(int type, int x, int y, int cx, int cy, const std::wstring& text, QParent parent) {
    HELE ele = QEle_Wrap(nullptr, type, parent, x, y, cx, cy);
    ele->text = text;
    ele->extra = std::make_unique<QButtonState>();
    if (QWidget* host = QEle_ParentWidget(parent)) {
        QEle_AttachButtonWidget(ele, host);
    }
    return ele;
}

// The record follows the check state the user gives; a button that cannot
// be checked (most push buttons of a layout) needs no connection for it.
void MirrorChecked(HELE ele, QAbstractButton* button) {
    QObject::connect(button, &QAbstractButton::toggled, [ele](bool on) {
        if (QEle_IsAlive(ele)) {
            ele->checked = on;
        }
    });
}

}  // namespace

QAbstractButton* QEle_Button(HELE ele) {
    return QEle_IsAlive(ele) ? qobject_cast<QAbstractButton*>(ele->widget.data()) : nullptr;
}

void QEle_AttachButtonWidget(HELE ele, QWidget* host) {
    QAbstractButton* button = nullptr;
    switch (ele->type) {
        case QOBJ_RADIO:
            button = new QRadioButton(host);
            button->setStyle(ZoomedMarkStyle());
            break;
        case QOBJ_CHECK:
            button = new QCheckBox(host);
            button->setStyle(ZoomedMarkStyle());
            break;
        default: {
            // Enter in a dialog's edit commits the edit; it presses no button.
            auto* push = new QPushButton(host);
            push->setAutoDefault(false);
            button = push;
            break;
        }
    }
    // On a tool bar, as its own buttons do, it is reached by Tab but takes no
    // focus from a click: the keyboard stays where the user works (a canvas).
    if (qobject_cast<QToolBar*>(host)) {
        button->setFocusPolicy(Qt::TabFocus);
    }
    button->setText(QStr(ele->text));
    if (ele->type == QOBJ_RADIO || ele->type == QOBJ_CHECK) {
        button->setChecked(ele->checked);
    }
    QEle_AttachWidget(ele, button);
    if (QBtn_NeedsPainter(ele)) {
        QBtn_InstallPainter(ele);
    }
    if (button->isCheckable()) {
        MirrorChecked(ele, button);
    }
    QObject::connect(button, &QAbstractButton::clicked,
                     [ele] { QEle_RaiseEvent(ele, QEVENT_BUTTON_CLICK, 0); });
    if (auto* st = ele->As<QButtonState>(); st && st->icon) {
        QBtn_SetIcon(ele, st->icon);
    }
}

HELE QBtn_Create(int x, int y, int cx, int cy, const std::wstring& text, QParent parent) {
    return MakeButton(QOBJ_BUTTON, x, y, cx, cy, text, parent);
}

HELE QRadio_Create(int x, int y, int cx, int cy, const std::wstring& text, QParent parent) {
    return MakeButton(QOBJ_RADIO, x, y, cx, cy, text, parent);
}

HELE QCheck_Create(int x, int y, int cx, int cy, const std::wstring& text, QParent parent) {
    return MakeButton(QOBJ_CHECK, x, y, cx, cy, text, parent);
}

void QBtn_SetText(HELE btn, const std::wstring& text) {
    if (!QEle_IsAlive(btn)) {
        return;
    }
    btn->text = text;
    if (QAbstractButton* b = QEle_Button(btn)) {
        b->setText(QStr(text));
    }
}

std::wstring QBtn_GetText(HELE btn) {
    return QEle_IsAlive(btn) ? btn->text : std::wstring();
}

void QBtn_SetDefault(HELE btn, bool isDefault) {
    if (auto* push = qobject_cast<QPushButton*>(QEle_Button(btn))) {
        push->setDefault(isDefault);
    }
}

void QBtn_SetIcon(HELE btn, HIMAGE icon) {
    auto* st = QEle_IsAlive(btn) ? btn->As<QButtonState>() : nullptr;
    if (!st) {
        return;
    }
    st->icon = icon;
    if (QAbstractButton* b = QEle_Button(btn)) {
        if (icon) {
            QPixmap pixmap = QPixmap::fromImage(icon->image);
            b->setIcon(QIcon(pixmap));
            b->setIconSize(pixmap.size().boundedTo(QSize(32, 32)));
        } else {
            b->setIcon(QIcon());
        }
    }
}

void QBtn_SetCheck(HELE btn, bool check) {
    if (!QEle_IsAlive(btn)) {
        return;
    }
    btn->checked = check;
    if (QAbstractButton* b = QEle_Button(btn)) {
        if (!b->isCheckable()) {
            b->setCheckable(true);
            MirrorChecked(btn, b);
        }
        // A checked radio of a group unchecks only with its grouping off.
        const bool exclusive = b->autoExclusive();
        b->setAutoExclusive(exclusive && check);
        b->setChecked(check);
        b->setAutoExclusive(exclusive);
    }
}

bool QBtn_IsCheck(HELE btn) {
    return QEle_IsAlive(btn) && btn->checked;
}

bool QTest_HasIcon(HELE btn) {
    auto* st = QEle_IsAlive(btn) ? btn->As<QButtonState>() : nullptr;
    return st && st->icon && !st->icon->image.isNull();
}
