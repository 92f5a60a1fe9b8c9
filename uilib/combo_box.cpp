// Combo boxes. A choice from the list raises 56 while the old text still
// shows, then replaces the text and raises 55.

#include "uilib/internal/ele_rec.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

namespace {

struct ComboState : QEleExtra {
    // Null when the element was made without a parent; StateOf then finds nothing to work on.
    QComboBox* combo = nullptr;
    QString shown;  // the text as the element reports it
};

// Null for a dead element, a foreign record or a box without a widget, so callers need just this
// one test before they touch the combo.
ComboState* StateOf(HELE ele) {
    auto* st = QEle_IsAlive(ele) ? ele->As<ComboState>() : nullptr;
    return st && st->combo ? st : nullptr;
}

// Runs for a choice made in the list. GetText still gives the old text during the first event and
// the new one during the second.
void Choose(HELE ele, int index) {
    ComboState* st = StateOf(ele);
    if (!st || index < 0 || index >= st->combo->count()) {
        return;
    }
    // Copied before the event, because a handler may change or empty the list.
    const QString chosen = st->combo->itemText(index);
    QEle_RaiseEvent(ele, QEVENT_COMBOBOX_SELECT_BEFORE, index);
    // The handler may have destroyed the element, so the state is looked up again before it is
    // written.
    if (!(st = StateOf(ele))) {
        return;
    }
    st->shown = chosen;
    QEle_RaiseEvent(ele, QEVENT_COMBOBOX_SELECT, index);
}

// Follows the user's typing only: textEdited stays silent when the program sets the text. The
// connection belongs to the current line edit, so it has to be made again each time editing is
// switched on.
void WatchTyping(HELE ele) {
    ComboState* st = StateOf(ele);
    if (st && st->combo->lineEdit()) {
        QObject::connect(st->combo->lineEdit(), &QLineEdit::textEdited, [ele](const QString& text) {
            if (ComboState* s = StateOf(ele)) {
                s->shown = text;
            }
        });
    }
}

}  // namespace

HELE QComboBox_Create(int x, int y, int cx, int cy, QParent parent) {
    QWidget* host = QEle_ParentWidget(parent);
    auto* combo = host ? new QComboBox(host) : nullptr;
    HELE ele = QEle_Wrap(combo, QOBJ_COMBOBOX, parent, x, y, cx, cy);
    auto st = std::make_unique<ComboState>();
    st->combo = combo;
    ele->extra = std::move(st);
    if (combo) {
        // Qt emits activated for a user's choice and not for setCurrentIndex, so selections made
        // by the program raise no events.
        QObject::connect(combo, &QComboBox::activated, [ele](int index) { Choose(ele, index); });
    }
    return ele;
}

int QComboBox_AddString(HELE combo, const std::wstring& text, int data) {
    ComboState* st = StateOf(combo);
    if (!st) {
        return -1;
    }
    // Adding an entry chooses nothing: the box keeps showing what it showed.
    const bool nothingChosen = st->combo->currentIndex() < 0;
    // Qt can make the first entry of an empty box current by itself; signals stay blocked while
    // that is undone below.
    const QSignalBlocker quiet(st->combo);
    st->combo->addItem(QStr(text), data);
    if (nothingChosen) {
        st->combo->setCurrentIndex(-1);
        if (st->combo->isEditable()) {
            // Setting index -1 blanks the line edit, so the text is put back.
            st->combo->setEditText(st->shown);
        }
    }
    return st->combo->count() - 1;
}

void QComboBox_EnableEdit(HELE combo, bool enable) {
    ComboState* st = StateOf(combo);
    if (!st || st->combo->isEditable() == enable) {
        return;
    }
    st->combo->setEditable(enable);
    // Otherwise Enter would add the typed text to the list as a new entry.
    st->combo->setInsertPolicy(QComboBox::NoInsert);
    if (enable) {
        st->combo->setEditText(st->shown);
        WatchTyping(combo);
    }
}

int QComboBox_GetSelectItem(HELE combo) {
    ComboState* st = StateOf(combo);
    return st ? st->combo->currentIndex() : -1;
}

void QComboBox_SetSelectItem(HELE combo, int index) {
    ComboState* st = StateOf(combo);
    if (!st) {
        return;
    }
    // An index outside the list leaves nothing chosen, and the text read back is then empty.
    st->combo->setCurrentIndex(index);
    st->shown = st->combo->currentText();
}

std::wstring QComboBox_GetText(HELE combo) {
    ComboState* st = StateOf(combo);
    return st ? WStr(st->shown) : std::wstring();
}

void QComboBox_SetText(HELE combo, const std::wstring& text) {
    ComboState* st = StateOf(combo);
    if (!st) {
        return;
    }
    st->shown = QStr(text);
    if (st->combo->isEditable()) {
        st->combo->setEditText(st->shown);
    } else {
        // A list box shows any text it is given, an entry of its list or not.
        st->combo->setPlaceholderText(st->shown);
        // With entries "A" and "B", the text "B" selects index 1; "C" gives -1, and the
        // placeholder set above shows "C".
        st->combo->setCurrentIndex(st->combo->findText(st->shown));
    }
}

int QComboBox_GetCount(HELE combo) {
    ComboState* st = StateOf(combo);
    return st ? st->combo->count() : 0;
}

void QComboBox_DeleteAll(HELE combo) {
    if (ComboState* st = StateOf(combo)) {
        st->combo->clear();
        if (!st->combo->isEditable()) {
            st->shown.clear();
        }
    }
}

void QTest_ChooseComboItem(HELE combo, int index) {
    ComboState* st = StateOf(combo);
    if (!st || index < 0 || index >= st->combo->count()) {
        return;
    }
    // What the list popup does when an entry is clicked.
    st->combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, so it is emitted here to reach Choose.
    emit st->combo->activated(index);
}

void QComboBox_SetDropDownHeight(HELE combo, int height) {
    ComboState* st = StateOf(combo);
    if (!st) {
        return;
    }
    // The list shows as many whole rows as fit in the height.
    const int row = std::max(1, st->combo->fontMetrics().height() + 4);
    // With a font height of 16 a row counts as 20, so a height of 150 shows 7 rows; a height below
    // one row still shows 1.
    st->combo->setMaxVisibleItems(std::max(1, height / row));
}
