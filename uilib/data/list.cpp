// QList_*: the report list with columns (a QTreeWidget without branches).
// Event 50 reports a row the user selects; the program's own selections raise nothing.

#include "uilib/data/selection_tint.h"
#include "uilib/internal/ele_rec.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

// A type of its own, so that ListOf can tell this list from other tree widgets.
class ReportList : public QTreeWidget {
  public:
    explicit ReportList(QWidget* parent) : QTreeWidget(parent) {
        setRootIsDecorated(false);
        // Lets the view measure one row and use that height for the rest, which keeps long lists
        // quick.
        setUniformRowHeights(true);
        setItemsExpandable(false);
        setAllColumnsShowFocus(true);
        setSelectionMode(QAbstractItemView::SingleSelection);
        // A new QTreeWidget already has one column; without this the first QList_AddColumn would
        // return 1 instead of 0.
        setColumnCount(0);
        header()->setStretchLastSection(false);
    }
};

ReportList* ListOf(HELE list) {
    if (!QEle_IsAlive(list) || list->type != QOBJ_LIST) {
        return nullptr;
    }
    // ReportList has no Q_OBJECT macro, so qobject_cast could not tell it from a plain
    // QTreeWidget.
    return dynamic_cast<ReportList*>(list->widget.data());
}

// Null for a dead list or a row out of range, since topLevelItem itself returns null past the end.
QTreeWidgetItem* RowOf(HELE list, int row) {
    ReportList* w = ListOf(list);
    return w && row >= 0 ? w->topLevelItem(row) : nullptr;
}

}  // namespace

HELE QList_Create(int x, int y, int cx, int cy, QParent parent) {
    auto* w = new ReportList(QEle_ParentWidget(parent));
    quillo::data::TintSelectionWhileUnfocused(w);
    HELE ele = QEle_Wrap(w, QOBJ_LIST, parent, x, y, cx, cy);
    // Mouse input arrives at the viewport, not at the tree widget around it, so the viewport is
    // watched too.
    QEle_WatchWidget(ele, w->viewport());
    QObject::connect(w, &QTreeWidget::itemSelectionChanged, w, [ele, w] {
        // The signal also comes when a selection is cleared. The current row can outlive its
        // selection, so it is reported only while still selected.
        if (QTreeWidgetItem* current = w->currentItem(); current && current->isSelected()) {
            QEle_RaiseEvent(ele, QEVENT_LIST_SELECT, w->indexOfTopLevelItem(current));
        }
    });
    return ele;
}

// Appends a column and returns its index, counted from 0, or -1 without a list. The image argument
// is ignored.
int QList_AddColumn(HELE list, int width, const std::wstring& title, int /*image*/) {
    ReportList* w = ListOf(list);
    if (!w) {
        return -1;
    }
    const int column = w->columnCount();
    w->setColumnCount(column + 1);
    w->headerItem()->setText(column, QStr(title));
    w->setColumnWidth(column, width);
    return column;
}

int QList_AddItem(HELE list, const std::wstring& text, int /*image*/) {
    ReportList* w = ListOf(list);
    if (!w) {
        return -1;
    }
    // Constructing the item with the widget as parent appends it and gives the widget ownership,
    // so the new row is the last one.
    auto* item = new QTreeWidgetItem(w);
    item->setText(0, QStr(text));
    return w->topLevelItemCount() - 1;
}

void QList_SetItemText(HELE list, int row, int column, const std::wstring& text, int /*image*/) {
    QTreeWidgetItem* item = RowOf(list, row);
    // RowOf has already proved the list alive. The column is checked here because an item would
    // accept text for a column the list does not have.
    if (item && column >= 0 && column < ListOf(list)->columnCount()) {
        item->setText(column, QStr(text));
    }
}

std::wstring QList_GetItemText(HELE list, int row, int column) {
    QTreeWidgetItem* item = RowOf(list, row);
    return item ? WStr(item->text(column)) : std::wstring();
}

void QList_SetItemData(HELE list, int row, void* data) {
    if (QTreeWidgetItem* item = RowOf(list, row)) {
        // Kept on column 0 of the row, so it moves with the row when others are deleted. Only the
        // pointer is stored; what it points to is not freed with the row.
        item->setData(0, Qt::UserRole, QVariant::fromValue(data));
    }
}

void* QList_GetItemData(HELE list, int row) {
    QTreeWidgetItem* item = RowOf(list, row);
    return item ? item->data(0, Qt::UserRole).value<void*>() : nullptr;
}

int QList_GetSelectItem(HELE list) {
    ReportList* w = ListOf(list);
    if (!w) {
        return -1;
    }
    // With several rows selected the current one wins; if it is not selected itself, the first
    // entry of the selection is returned.
    if (QTreeWidgetItem* current = w->currentItem(); current && current->isSelected()) {
        return w->indexOfTopLevelItem(current);
    }
    const auto selected = w->selectedItems();
    return selected.isEmpty() ? -1 : w->indexOfTopLevelItem(selected.front());
}

// Selects one row and scrolls to it without raising the select event. A row out of range just
// clears the selection.
void QList_SetSelectItem(HELE list, int row) {
    ReportList* w = ListOf(list);
    if (!w) {
        return;
    }
    const QSignalBlocker quiet(w);
    // This leaves the current row in place, which is why QList_GetSelectItem also asks whether
    // that row is selected.
    w->clearSelection();
    if (QTreeWidgetItem* item = w->topLevelItem(row)) {
        w->setCurrentItem(item);
        item->setSelected(true);
        w->scrollToItem(item);
    }
    w->viewport()->update();
}

bool QList_DeleteItem(HELE list, int row) {
    ReportList* w = ListOf(list);
    if (!w || row < 0 || row >= w->topLevelItemCount()) {
        return false;
    }
    const QSignalBlocker quiet(w);
    // takeTopLevelItem hands ownership to the caller, so the item is deleted here. Later rows move
    // up: after row 1 is deleted, the old row 2 is row 1.
    delete w->takeTopLevelItem(row);
    return true;
}

void QList_DeleteAllItems(HELE list) {
    if (ReportList* w = ListOf(list)) {
        // Emptying a list with a selected row would otherwise signal a selection change.
        const QSignalBlocker quiet(w);
        w->clear();
    }
}

int QList_GetItemCount(HELE list) {
    ReportList* w = ListOf(list);
    return w ? w->topLevelItemCount() : 0;
}

void QList_EnableMultilineSelect(HELE list, bool enable) {
    if (ReportList* w = ListOf(list)) {
        w->setSelectionMode(enable ? QAbstractItemView::ExtendedSelection
                                   : QAbstractItemView::SingleSelection);
    }
}

void QList_EnableHeader(HELE list, bool enable) {
    if (ReportList* w = ListOf(list)) {
        w->setHeaderHidden(!enable);
    }
}
