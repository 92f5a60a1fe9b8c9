// Edits (one line or several) and the file edit with its chooser button.
// Event 82 is raised when the user commits a changed value (Enter or
// leaving the field), not on every keystroke; event 83 on every change the
// user types, for what must follow the text live.

#include "uilib/internal/ele_rec.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

// At most one of line and multi is set; with neither, the text lives in the record's own text
// field. committed is the text last reported by event 82 or set by code, and it decides whether a
// commit counts as a change.
struct EditState : QEleExtra {
    QLineEdit* line = nullptr;
    QPlainTextEdit* multi = nullptr;
    QString committed;
    std::wstring filter;       // file edit
    std::wstring relativeDir;  // file edit
};

// Null for a dead handle, which makes the functions below do nothing on one.
EditState* StateOf(HELE ele) {
    return QEle_IsAlive(ele) ? ele->As<EditState>() : nullptr;
}

// The handlers capture the element, not its state, and look the state up on each signal, so a
// signal for a dead element is dropped. textEdited is emitted for typing but not for setText, so
// text set by code raises no event 83.
void WatchCommits(HELE ele, QLineEdit* line) {
    QObject::connect(line, &QLineEdit::textEdited, [ele] {
        if (StateOf(ele)) {
            QEle_RaiseEvent(ele, QEVENT_EDIT_TYPED, 0);
        }
    });
    QObject::connect(line, &QLineEdit::editingFinished, [ele, line] {
        EditState* st = StateOf(ele);
        if (st && line->text() != st->committed) {
            // Stored before the event is raised: if a handler moves the focus and editingFinished
            // comes again, the texts are equal and no second event follows. With "5" committed,
            // typing "57" and pressing Enter raises event 82 once.
            st->committed = line->text();
            QEle_RaiseEvent(ele, QEVENT_EDIT_CHANGE, 0);
        }
    });
}

void ChooseFile(HELE ele) {
    EditState* st = StateOf(ele);
    if (!st) {
        return;
    }
    std::wstring chosen = QL_ChooseOpenFile(QEle_GetHWindow(ele), st->filter, st->relativeDir);
    // The state is looked up again because st would dangle if the element went while the chooser
    // was open. An empty path changes nothing.
    if (chosen.empty() || !StateOf(ele)) {
        return;
    }
    QString path = QStr(chosen);
    // With relativeDir /work/app, /work/app/img/a.png becomes img\a.png and /work/b.png becomes
    // ..\b.png. Without a relativeDir the chosen path is kept as it is.
    if (!st->relativeDir.empty()) {
        // Written as the Windows programs write relative paths, so that a file
        // saved here and there holds the same bytes.
        path = QDir(QStr(st->relativeDir)).relativeFilePath(path).replace(u'/', u'\\');
    }
    st->line->setText(path);
    // Marked as committed, so that leaving the field later does not report the same path again.
    st->committed = path;
    QEle_RaiseEvent(ele, QEVENT_EDIT_CHANGE, 0);
}

}  // namespace

HELE QEdit_Create(int x, int y, int cx, int cy, QParent parent, bool multiLine) {
    QWidget* host = QEle_ParentWidget(parent);
    auto st = std::make_unique<EditState>();
    QWidget* w = nullptr;
    if (host && multiLine) {
        st->multi = new QPlainTextEdit(host);
        w = st->multi;
    } else if (host) {
        st->line = new QLineEdit(host);
        w = st->line;
    }
    HELE ele = QEle_Wrap(w, QOBJ_EDIT, parent, x, y, cx, cy);
    // st is empty after the move, so the state is reached through the element from here on. It
    // must be attached before WatchCommits, whose handlers look for it there.
    ele->extra = std::move(st);
    if (auto* line = StateOf(ele)->line) {
        WatchCommits(ele, line);
    }
    return ele;
}

HELE QEditFile_Create(int x, int y, int cx, int cy, QParent parent) {
    QWidget* host = QEle_ParentWidget(parent);
    auto st = std::make_unique<EditState>();
    QWidget* box = nullptr;
    QToolButton* browse = nullptr;
    if (host) {
        box = new QWidget(host);
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(1);
        st->line = new QLineEdit(box);
        browse = new QToolButton(box);
        browse->setText(QStringLiteral("..."));
        browse->setAccessibleName(QStringLiteral("browse"));
        row->addWidget(st->line, 1);
        row->addWidget(browse);
        // The element's widget is the box; focus given to it goes on to the text field.
        box->setFocusProxy(st->line);
    }
    HELE ele = QEle_Wrap(box, QOBJ_EDITFILE, parent, x, y, cx, cy);
    ele->extra = std::move(st);
    if (browse) {
        WatchCommits(ele, StateOf(ele)->line);
        QObject::connect(browse, &QToolButton::clicked, [ele] { ChooseFile(ele); });
    }
    return ele;
}

void QEdit_SetText(HELE edit, const std::wstring& text) {
    EditState* st = StateOf(edit);
    if (!st) {
        return;
    }
    edit->text = text;
    // Text set by code counts as committed: leaving the field afterwards raises no event 82.
    st->committed = QStr(text);
    if (st->line) {
        st->line->setText(QStr(text));
    } else if (st->multi) {
        st->multi->setPlainText(QStr(text));
    }
}

std::wstring QEdit_GetText(HELE edit) {
    EditState* st = StateOf(edit);
    if (!st) {
        return std::wstring();
    }
    // Typing does not update the record's text, so a widget, where there is one, is asked first.
    if (st->line) {
        return WStr(st->line->text());
    }
    return st->multi ? WStr(st->multi->toPlainText()) : edit->text;
}

void QEdit_EnablePassword(HELE edit, bool enable) {
    EditState* st = StateOf(edit);
    if (st && st->line) {
        st->line->setEchoMode(enable ? QLineEdit::Password : QLineEdit::Normal);
    }
}

void QEdit_SetReadOnly(HELE edit, bool readOnly) {
    EditState* st = StateOf(edit);
    if (st && st->line) {
        st->line->setReadOnly(readOnly);
    } else if (st && st->multi) {
        st->multi->setReadOnly(readOnly);
    }
}

void QEditFile_SetOpenFileType(HELE edit, const std::wstring& filter) {
    if (EditState* st = StateOf(edit)) {
        st->filter = filter;
    }
}

void QEditFile_SetRelativeDir(HELE edit, const std::wstring& dir) {
    if (EditState* st = StateOf(edit)) {
        st->relativeDir = dir;
    }
}

void QEdit_EnableNumber(HELE edit, bool enable) {
    EditState* st = StateOf(edit);
    if (st && st->line) {
        static const QRegularExpression digits(QStringLiteral("[0-9]*"));
        // The line edit is the validator's parent and deletes it in the end. The pattern also
        // accepts an empty field, and it limits typing, not text set by code.
        st->line->setValidator(enable ? new QRegularExpressionValidator(digits, st->line)
                                      : nullptr);
    }
}

void QEdit_EnableMultiLine(HELE edit, bool enable) {
    EditState* st = StateOf(edit);
    if (!st || !edit->widget || (st->multi != nullptr) == enable) {
        return;
    }
    // One widget takes the other's place, with the element's text and look.
    QWidget* old = edit->widget;
    // Read before st is changed, while it still points at the old widget.
    const QString text = QStr(QEdit_GetText(edit));
    const bool readOnly = st->line ? st->line->isReadOnly() : st->multi->isReadOnly();
    QWidget* host = old->parentWidget();
    if (enable) {
        st->multi = new QPlainTextEdit(host);
        st->multi->setPlainText(text);
        st->multi->setReadOnly(readOnly);
        st->line = nullptr;
    } else {
        st->line = new QLineEdit(host);
        st->line->setText(text);
        st->line->setReadOnly(readOnly);
        st->multi = nullptr;
    }
    QWidget* now = st->multi ? static_cast<QWidget*>(st->multi) : st->line;
    now->stackUnder(old);
    now->setFocusPolicy(old->focusPolicy());
    now->setFont(old->font());
    now->setAccessibleName(old->accessibleName());
    QEle_UnwatchWidget(edit, old);
    QEle_AttachWidget(edit, now);
    QEle_ApplyLook(edit);
    // The connections of an earlier line edit went with it, so the new one needs its own.
    // committed is left alone: text typed before the switch and not yet reported still counts as a
    // change.
    if (st->line) {
        WatchCommits(edit, st->line);
    }
    // Asked before the deletion, which would take the focus away.
    const bool focused = old->hasFocus();
    delete old;
    if (focused) {
        now->setFocus();
    }
}
