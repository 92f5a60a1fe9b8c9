// The keyboard's way through a frame window. Qt's own Tab order follows
// the order widgets were made in, so controls made later (a grid's editors)
// would come at the very end and panes behind another tab would still be
// stops. Here the order is worked out from what the screen shows.

#include "uilib/internal/ele_rec.h"
#include "uilib/internal/hooks.h"

#include <QApplication>
#include <QDockWidget>
#include <QTabBar>

#include <algorithm>
#include <vector>

namespace {

bool IsStop(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->focusProxy();
}

QPoint ScreenCorner(const QWidget* w) {
    return w->mapToGlobal(QPoint(0, 0));
}

// Top to bottom, then left to right.
bool ReadsBefore(const QWidget* a, const QWidget* b) {
    const QPoint pa = ScreenCorner(a);
    const QPoint pb = ScreenCorner(b);
    return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
}

std::vector<QWidget*> ShownChildren(const QWidget* w) {
    std::vector<QWidget*> children;
    for (QObject* o : w->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        if (child && !child->isWindow() && child->isVisible()) {
            children.push_back(child);
        }
    }
    std::stable_sort(children.begin(), children.end(), ReadsBefore);
    return children;
}

// A control first, then what lies inside it, so that its parts stay with it.
void CollectStops(QWidget* w, std::vector<QWidget*>& stops) {
    if (IsStop(w)) {
        stops.push_back(w);
    }
    for (QWidget* child : ShownChildren(w)) {
        CollectStops(child, stops);
    }
}

struct Section {
    QWidget* root;
    HELE pane;  // none for the tool bar
};

// The parts of the frame the keyboard visits, in screen order: its tool bar
// and its panes shown in place (with `floating`, floating ones too).
std::vector<Section> Sections(QWidget* frame, bool panesOnly, bool floating) {
    std::vector<Section> sections;
    for (QObject* o : frame->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child || qobject_cast<QTabBar*>(child)) {
            continue;
        }
        if (HELE pane = QPane_OfDock(child)) {
            const int state = QPane_GetState(pane);
            if (state == QPANE_STATE_DOCKED || (floating && state == QPANE_STATE_FLOAT)) {
                sections.push_back({child, pane});
            }
        } else if (!panesOnly && !child->isWindow() && child->isVisible()) {
            sections.push_back({child, nullptr});
        }
    }
    std::stable_sort(sections.begin(), sections.end(), [](const Section& a, const Section& b) {
        return ReadsBefore(a.root, b.root);
    });
    return sections;
}

// Where `stops` holds the focus widget, or the stop it is a part of; -1 when none.
int FocusIndex(const std::vector<QWidget*>& stops) {
    for (const QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        auto it = std::find(stops.begin(), stops.end(), w);
        if (it != stops.end()) {
            return static_cast<int>(it - stops.begin());
        }
    }
    return -1;
}

// The stop F6 lands on: the pane's view when it takes the focus, else the
// pane's first control.
QWidget* PaneLanding(const Section& section) {
    std::vector<QWidget*> stops;
    HELE view = QPane_View(section.pane);
    if (view && view->widget && view->widget->isVisible()) {
        CollectStops(view->widget, stops);
    }
    if (stops.empty()) {
        CollectStops(section.root, stops);
    }
    return stops.empty() ? nullptr : stops.front();
}

}  // namespace

bool QFrame_MoveFocus(QWidget* frame, bool next) {
    std::vector<QWidget*> stops;
    for (const Section& section : Sections(frame, false, false)) {
        CollectStops(section.root, stops);
    }
    if (stops.empty()) {
        return false;
    }
    const int count = static_cast<int>(stops.size());
    const int at = FocusIndex(stops);
    const int to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    stops[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void QFrame_FocusNextPane(HWINDOW frame, bool next) {
    if (!QWnd_IsAlive(frame) || !frame->widget) {
        return;
    }
    std::vector<QWidget*> landings;
    int at = -1;
    const QWidget* focus = QApplication::focusWidget();
    for (const Section& section : Sections(frame->widget, true, true)) {
        if (QWidget* landing = PaneLanding(section)) {
            if (focus && section.root->isAncestorOf(focus)) {
                at = static_cast<int>(landings.size());
            }
            landings.push_back(landing);
        }
    }
    if (landings.empty()) {
        return;
    }
    const int count = static_cast<int>(landings.size());
    const int to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    QWidget* target = landings[to];
    target->window()->activateWindow();
    target->setFocus(Qt::OtherFocusReason);
}
