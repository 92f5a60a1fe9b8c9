// Tool bars (the frame's own, or an element in a pane), tool-bar buttons
// and menu bars.

#include "uilib/internal/button_rec.h"
#include "uilib/internal/ele_rec.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QShortcutEvent>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

namespace {

struct ToolBarState : QEleExtra {
    std::vector<QAction*> actions;  // one per inserted element or separator
    std::vector<HELE> items;        // the element of each slot, none for a separator
};

ToolBarState* StateOf(HELE bar) {
    return QEle_IsAlive(bar) && bar->type == QOBJ_TOOLBAR ? bar->As<ToolBarState>() : nullptr;
}

QToolBar* BarOf(HELE bar) {
    return StateOf(bar) ? qobject_cast<QToolBar*>(bar->widget.data()) : nullptr;
}

// Alt plus the underlined letter clicks at once (Qt animates the press for
// a tenth of a second first); a letter two buttons share moves the focus.
class MnemonicToolButton : public QToolButton {
  public:
    using QToolButton::QToolButton;

  protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(e)->isAmbiguous()) {
            click();
            return true;
        }
        return QToolButton::event(e);
    }
};

// A tool-bar button gets its widget when it joins a tool bar.
void MakeToolButton(HELE btn, QToolBar* bar) {
    auto* button = new MnemonicToolButton(bar);
    button->setText(QStr(btn->text));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    QEle_AttachWidget(btn, button);
    QObject::connect(button, &QToolButton::clicked,
                     [btn] { QEle_RaiseEvent(btn, QEVENT_BUTTON_CLICK, 0); });
    if (auto* st = btn->As<QButtonState>(); st && st->icon) {
        QBtn_SetIcon(btn, st->icon);
    }
}

int SlotIndex(ToolBarState* st, int index) {
    const int count = static_cast<int>(st->actions.size());
    return index < 0 || index > count ? count : index;
}

int Insert(HELE toolBar, QWidget* w, HELE ele, int index) {
    ToolBarState* st = StateOf(toolBar);
    QToolBar* bar = BarOf(toolBar);
    if (!st || !bar) {
        return -1;
    }
    const int at = SlotIndex(st, index);
    QAction* before = at < static_cast<int>(st->actions.size()) ? st->actions[at] : nullptr;
    QAction* action = w ? bar->insertWidget(before, w) : bar->insertSeparator(before);
    st->actions.insert(st->actions.begin() + at, action);
    st->items.insert(st->items.begin() + at, ele);
    return at;
}

}  // namespace

HELE QToolBar_Create(int x, int y, int cx, int cy, QParent parent) {
    QMainWindow* frame = QWnd_IsAlive(parent.wnd) ? parent.wnd->Frame() : nullptr;
    QWidget* host = frame ? frame : QEle_ParentWidget(parent);
    QToolBar* bar = host ? new QToolBar(host) : nullptr;
    if (bar) {
        bar->setMovable(false);
        bar->setFloatable(false);
    }
    if (frame) {
        frame->addToolBar(Qt::TopToolBarArea, bar);  // the frame's own tool bar
    } else if (bar) {
        // A tool bar placed inside a window stands out from what it lies on.
        bar->setStyleSheet(
            QStringLiteral("QToolBar { background: #F4F5F7; border: 1px solid #B4B8BE; }"));
    }
    HELE ele = QEle_Wrap(bar, QOBJ_TOOLBAR, parent, x, y, cx, cy);
    ele->extra = std::make_unique<ToolBarState>();
    if (frame) {
        parent.wnd->toolBar = ele;
    }
    return ele;
}

HELE QToolBarBtn_Create(int cx, int cy, const std::wstring& text) {
    HELE btn = QEle_Wrap(nullptr, QOBJ_TOOLBAR_BUTTON, nullptr, 0, 0, cx, cy);
    btn->text = text;
    btn->extra = std::make_unique<QButtonState>();
    return btn;
}

void QToolBarBtn_Adjust(HELE btn) {
    if (QEle_IsAlive(btn) && btn->widget) {
        btn->widget->adjustSize();
        btn->rect = RectFrom(btn->widget->geometry());
    }
}

int QToolBar_InsertEle(HELE toolBar, HELE ele, int index) {
    QToolBar* bar = BarOf(toolBar);
    if (!bar || !QEle_IsAlive(ele) || ele == toolBar) {
        return -1;
    }
    if (!ele->widget) {
        if (ele->type == QOBJ_TOOLBAR_BUTTON) {
            MakeToolButton(ele, bar);
        } else if (ele->As<QButtonState>()) {
            QEle_AttachButtonWidget(ele, bar);
        } else {
            return -1;
        }
    }
    QEle_AdoptWidgetless(toolBar, ele);
    return Insert(toolBar, ele->widget, ele, index);
}

int QToolBar_InsertSeparator(HELE toolBar, int index) {
    return Insert(toolBar, nullptr, nullptr, index);
}

std::vector<HELE> QTest_ToolBarButtons(HELE toolBar) {
    std::vector<HELE> buttons;
    ToolBarState* st = StateOf(toolBar);
    if (!st) {
        return buttons;
    }
    for (HELE item : st->items) {
        if (QEle_IsAlive(item)) {
            buttons.push_back(item);
        }
    }
    // Elements placed on the bar by position follow the inserted ones.
    for (HELE child : toolBar->children) {
        if (std::find(buttons.begin(), buttons.end(), child) == buttons.end()) {
            buttons.push_back(child);
        }
    }
    return buttons;
}

HELE QTest_FrameToolBar(HWINDOW frame) {
    return QWnd_IsAlive(frame) && QEle_IsAlive(frame->toolBar) ? frame->toolBar : nullptr;
}

HELE QMenuBar_Create(int x, int y, int cx, int cy, QParent parent) {
    QWidget* host = QEle_ParentWidget(parent);
    return QEle_Wrap(host ? new QMenuBar(host) : nullptr, QOBJ_MENUBAR, parent, x, y, cx, cy);
}
