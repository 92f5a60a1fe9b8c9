/*
 * Hands accessibility events on to Qt and, while a test records, also keeps each as a kind and a
 * name. The switch and the list live in the shared QTestSeams() state. QAccess_Listening tells
 * whether an event would reach anyone, be it an active accessibility client or the recorder.
 */
#include "uilib/internal/access_notify.h"

#include "uilib/internal/ele_rec.h"
#include "uilib/internal/test_state.h"

namespace {

std::wstring KindOf(QAccessibleEvent* event, QAccessibleInterface* iface) {
    switch (event->type()) {
        case QAccessible::Focus:
            return L"focus";
        case QAccessible::Selection:
            return L"selection";
        case QAccessible::SelectionAdd:
            return L"selection add";
        case QAccessible::SelectionRemove:
            return L"selection remove";
        case QAccessible::StateChanged: {
            const auto* change = static_cast<QAccessibleStateChangeEvent*>(event);
            const QAccessible::State now = iface->state();
            // The event says only which states changed, so the new value is read from the
            // interface. Expansion is looked at first and wins if the checked state changed too.
            if (change->changedStates().expanded || change->changedStates().collapsed) {
                return now.expanded ? L"expanded" : L"collapsed";
            }
            if (change->changedStates().checked) {
                return now.checked ? L"checked" : L"unchecked";
            }
            return L"state";
        }
        default:
            return L"other";
    }
}

}  // namespace

bool QAccess_Listening() {
    return QAccessible::isActive() || QTestSeams().recordAccess;
}

void QAccess_Notify(QAccessibleEvent* event) {
    QTestState& seams = QTestSeams();
    if (seams.recordAccess) {
        // An event without an interface is not recorded, but still goes to Qt below.
        if (QAccessibleInterface* iface = event->accessibleInterface()) {
            seams.accessEvents.push_back(
                {KindOf(event, iface), WStr(iface->text(QAccessible::Name))});
        }
    }
    QAccessible::updateAccessibility(event);
}

void QTest_RecordAccessEvents(bool on) {
    // Switching off keeps the events recorded so far.
    QTestSeams().recordAccess = on;
}

const std::vector<QTestAccessEvent>& QTest_AccessEvents() {
    return QTestSeams().accessEvents;
}
