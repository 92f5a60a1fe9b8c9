// Test seams that find the controls of a window the way a user or a screen
// reader does: by their texts and by the labels that name them.

#include "uilib/internal/ele_rec.h"
#include "uilib/quillo_test.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>

namespace {

bool ShownIn(HWINDOW wnd, HELE ele) {
    return ele->visible && ele->widget && ele->widget->isVisibleTo(wnd->widget);
}

template <class Match>
HELE FindEle(HWINDOW wnd, Match match) {
    if (!QWnd_IsAlive(wnd) || !wnd->widget) {
        return nullptr;
    }
    std::vector<HELE> pending(wnd->topElements.rbegin(), wnd->topElements.rend());
    while (!pending.empty()) {
        HELE ele = pending.back();
        pending.pop_back();
        if (!QEle_IsAlive(ele)) {
            continue;
        }
        if (ShownIn(wnd, ele) && match(ele)) {
            return ele;
        }
        pending.insert(pending.end(), ele->children.rbegin(), ele->children.rend());
    }
    return nullptr;
}

}  // namespace

HELE QTest_FindEle(HWINDOW wnd, const std::wstring& text) {
    return FindEle(wnd, [&](HELE ele) { return ele->text == text; });
}

HELE QTest_FindEleOfType(HWINDOW wnd, int type) {
    return FindEle(wnd, [&](HELE ele) { return ele->type == type; });
}

HELE QTest_LabelledField(HWINDOW wnd, const std::wstring& label) {
    const QString name = QStr(label);
    return FindEle(wnd, [&](HELE ele) {
        if (qobject_cast<QLabel*>(ele->widget.data())) {
            return false;
        }
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(ele->widget.data());
        if (!iface || !iface->isValid()) {
            return false;
        }
        // Fields take their name from their label, or (combo boxes on this
        // platform) are labelled by it.
        if (iface->text(QAccessible::Name) == name) {
            return true;
        }
        for (const auto& [other, relation] : iface->relations(QAccessible::Label)) {
            if (other && other->text(QAccessible::Name) == name) {
                return true;
            }
        }
        return false;
    });
}

HELE QTest_FocusEle(HWINDOW wnd) {
    if (!QWnd_IsAlive(wnd) || !wnd->widget) {
        return nullptr;
    }
    QWidget* focus = wnd->widget->focusWidget();
    return focus ? QEle_FromWidgetOrAncestor(focus) : nullptr;
}

void QTest_CloseBox(HWINDOW wnd) {
    if (QWnd_IsAlive(wnd) && wnd->widget) {
        wnd->widget->close();
    }
}
