// Test seams of the data widgets: real mouse and key input into rows and
// grid editors, as a user gives it.

#include "uilib/data/pgrid_widget.h"
#include "uilib/data/tree_view.h"
#include "uilib/internal/ele_rec.h"
#include "uilib/quillo_test.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolTip>
#include <QTreeWidget>
#include <vector>

using quillo::data::PGridRow;
using quillo::data::PGridWidget;
using quillo::data::TreeView;

namespace {

// Delivers the event before it returns, so callers can look at the result at once. `buttons` is
// what is held after the event: the left button for a press, none for a release.
void SendMouse(QWidget* w, QEvent::Type type, QPoint pt, Qt::MouseButtons buttons) {
    const QPointF local(pt);
    QMouseEvent event(type, local, local, QPointF(w->mapToGlobal(pt)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// A double click follows Qt's own order: press, release, double-click, release. The second press
// is replaced by the double-click event.
void Click(QWidget* w, QPoint pt, bool twice = false) {
    SendMouse(w, QEvent::MouseButtonPress, pt, Qt::LeftButton);
    SendMouse(w, QEvent::MouseButtonRelease, pt, Qt::NoButton);
    if (twice) {
        SendMouse(w, QEvent::MouseButtonDblClick, pt, Qt::LeftButton);
        SendMouse(w, QEvent::MouseButtonRelease, pt, Qt::NoButton);
    }
}

void SendKey(QWidget* w, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

TreeView* TreeOf(HELE tree) {
    return QEle_IsAlive(tree) ? qobject_cast<TreeView*>(tree->widget.data()) : nullptr;
}

// The row is scrolled in first because visualRect is relative to the visible part. The click goes
// to the viewport, which is the widget that receives an item view's mouse input.
void ClickView(QAbstractItemView* view, const QModelIndex& index) {
    if (!view || !index.isValid()) {
        return;
    }
    view->scrollTo(index);
    Click(view->viewport(), view->visualRect(index).center());
}

// Types `value` over the editor's text as a user does, then Enter.
void Retype(QLineEdit* edit, const QString& value) {
    edit->setFocus(Qt::OtherFocusReason);
    // With everything selected, the first typed character replaces the old text. An empty value
    // types none, so Delete removes the selection instead.
    edit->selectAll();
    if (value.isEmpty()) {
        SendKey(edit, Qt::Key_Delete);
    }
    for (QChar c : value) {
        // Key code 0 is enough here, since a line edit inserts the event's text.
        SendKey(edit, 0, QString(c));
    }
    SendKey(edit, Qt::Key_Return);
}

}  // namespace

// The centre of the item's text in the tree widget's coordinates, after scrolling to it. {-1, -1}
// stands for no tree or no text area, and the click functions test x for it.
POINT QTest_TreeItemPoint(HELE tree, int item) {
    TreeView* view = TreeOf(tree);
    if (!view) {
        return POINT{-1, -1};
    }
    view->scrollTo(item);
    const QRect text = view->textRect(item);
    return text.isEmpty() ? POINT{-1, -1} : POINT{text.center().x(), text.center().y()};
}

void QTest_ClickTreeItem(HELE tree, int item) {
    const POINT pt = QTest_TreeItemPoint(tree, item);
    if (pt.x >= 0) {
        Click(TreeOf(tree), QPoint(pt.x, pt.y));
    }
}

// Clicks the area of the item's binding at `index`; a missing tree, item or binding sends no
// click.
void QTest_ClickTreeItemBox(HELE tree, int item, int index) {
    TreeView* view = TreeOf(tree);
    const quillo::data::TreeItem* it = view ? view->items().find(item) : nullptr;
    const quillo::data::TreeBinding* b = it ? it->binding(index) : nullptr;
    if (!b) {
        return;
    }
    view->scrollTo(item);
    Click(view, view->bindingRect(item, *b).center());
}

void QTest_DoubleClickTreeItem(HELE tree, int item) {
    const POINT pt = QTest_TreeItemPoint(tree, item);
    if (pt.x >= 0) {
        Click(TreeOf(tree), QPoint(pt.x, pt.y), true);
    }
}

void QTest_ClickListBoxRow(HELE listBox, int row) {
    auto* view =
        QEle_IsAlive(listBox) ? qobject_cast<QListWidget*>(listBox->widget.data()) : nullptr;
    if (view) {
        // A row outside the list gives an invalid index, which ClickView ignores.
        ClickView(view, view->model()->index(row, 0));
    }
}

void QTest_ClickListRow(HELE list, int row) {
    auto* view = QEle_IsAlive(list) ? qobject_cast<QTreeWidget*>(list->widget.data()) : nullptr;
    if (view) {
        ClickView(view, view->model()->index(row, 0));
    }
}

namespace {

// A click on the item's name, which selects it and makes its editor; the
// row after it, none for no item or one hidden in a collapsed group.
PGridRow* ClickGridRow(HELE grid, int item) {
    auto* w = QEle_IsAlive(grid) ? qobject_cast<PGridWidget*>(grid->widget.data()) : nullptr;
    if (w) {
        // Brings the row positions up to date before `top` is read; a negative `top` marks a row
        // that is not shown.
        w->relayout();
    }
    PGridRow* row = w ? w->find(item) : nullptr;
    if (!row || row->top < 0) {
        return nullptr;
    }
    w->ensureVisible(0, row->top + w->rowHeight() / 2);
    // Aims at the middle of the name cell: with a name width of 100, a top of 40 and a row height
    // of 20, the click lands at (50, 50).
    Click(w->content(), QPoint(w->nameWidth() / 2, row->top + w->rowHeight() / 2));
    // Looked up again because the click may have changed the rows, which could leave the earlier
    // pointer stale.
    return w->find(item);
}

}  // namespace

// Sends the help event directly, so there is no hover delay to wait for. An empty result means
// that the row is not shown or that no tip came up.
std::wstring QTest_GridItemToolTip(HELE grid, int item) {
    auto* w = QEle_IsAlive(grid) ? qobject_cast<PGridWidget*>(grid->widget.data()) : nullptr;
    if (w) {
        w->relayout();
    }
    const PGridRow* row = w ? w->find(item) : nullptr;
    if (!row || row->top < 0) {
        return {};
    }
    w->ensureVisible(0, row->top + w->rowHeight() / 2);
    const QPoint at(w->nameWidth() / 2, row->top + w->rowHeight() / 2);
    QHelpEvent help(QEvent::ToolTip, at, w->content()->mapToGlobal(at));
    QApplication::sendEvent(w->content(), &help);
    const std::wstring tip = QToolTip::isVisible() ? QToolTip::text().toStdWString() : L"";
    // Gone at once, as when the pointer moves on, so that the next look starts afresh.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // Qt gives its tip label this object name. Deleting inside the loop is possible because
        // topLevelWidgets returns a list of its own.
        if (top->objectName() == QLatin1String("qtooltip_label")) {
            delete top;
        }
    }
    return tip;
}

bool QTest_ClickGridItem(HELE grid, int item) {
    return ClickGridRow(grid, item) != nullptr;
}

// Clicks the row to get its editor, then works it by kind: a fixed combo box gets a choice from
// its list, anything else with a line edit gets typed text.
void QTest_EditGridItem(HELE grid, int item, const std::wstring& value) {
    PGridRow* row = ClickGridRow(grid, item);
    if (!row || !QEle_IsAlive(row->editor) || !row->editor->widget) {
        return;
    }
    QWidget* editor = row->editor->widget;
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo) {
        // The editor's widget may be the combo box itself or a container around it; the line edit
        // below is sought the same way.
        combo = editor->findChild<QComboBox*>();
    }
    if (combo && !combo->isEditable()) {
        // A value that is not in the list leaves the item as it was.
        const int index = combo->findText(QStr(value));
        if (index >= 0) {
            combo->setFocus(Qt::OtherFocusReason);
            QTest_ChooseComboItem(row->editor, index);
        }
        return;
    }
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit) {
        edit = editor->findChild<QLineEdit*>();
    }
    if (edit) {
        Retype(edit, QStr(value));
    }
}

// Searches depth first and returns the first item whose text matches exactly, or -1.
int QTest_FindTreeItem(HELE tree, const std::wstring& text) {
    std::vector<int> pending{QTree_GetFirstItem(tree)};
    while (!pending.empty()) {
        const int item = pending.back();
        pending.pop_back();
        if (item <= 0) {
            continue;
        }
        if (QTree_GetItemText(tree, item) == text) {
            return item;
        }
        pending.push_back(QTree_GetNextSiblingItem(tree, item));
        // Pushed last and so taken first: an item's children are searched before its next sibling.
        // For A with child A1 and sibling B the order is A, A1, B.
        pending.push_back(QTree_GetChildItem(tree, item));
    }
    return -1;
}
