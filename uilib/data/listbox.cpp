// QListBox_*: rows of text with an optional image from the list box's image
// list. Event 64 reports a row the user selects.

#include "uilib/data/image_lookup.h"
#include "uilib/data/selection_tint.h"
#include "uilib/internal/ele_rec.h"

#include <QListWidget>
#include <QSignalBlocker>

using quillo::data::ImageListPixmap;
using quillo::data::ImageListSize;

namespace {

// Qt::UserRole itself holds the caller's item data, so the image index takes the next role.
constexpr int kImageRole = Qt::UserRole + 1;

// The rows keep only an image index; the list it refers to is held here once for the whole box.
struct ListBoxState : QEleExtra {
    HIMAGELIST images = nullptr;
};

QListWidget* BoxOf(HELE box) {
    if (!QEle_IsAlive(box) || box->type != QOBJ_LISTBOX) {
        return nullptr;
    }
    return qobject_cast<QListWidget*>(box->widget.data());
}

// Null for a dead box, an element of another type or a row out of range.
QListWidgetItem* RowOf(HELE box, int row) {
    QListWidget* w = BoxOf(box);
    return w && row >= 0 ? w->item(row) : nullptr;
}

// Turns the row's stored index into its icon. A null pixmap clears the icon, so no picture from an
// earlier image list remains.
void ShowImage(HELE box, QListWidgetItem* item) {
    const int image = item->data(kImageRole).toInt();
    const QPixmap pixmap = ImageListPixmap(box->As<ListBoxState>()->images, image);
    item->setIcon(pixmap.isNull() ? QIcon() : QIcon(pixmap));
}

}  // namespace

HELE QListBox_Create(int x, int y, int cx, int cy, QParent parent) {
    auto* w = new QListWidget(QEle_ParentWidget(parent));
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    w->setUniformItemSizes(true);
    quillo::data::TintSelectionWhileUnfocused(w);
    HELE ele = QEle_Wrap(w, QOBJ_LISTBOX, parent, x, y, cx, cy);
    // Has to be in place before rows are added, as ShowImage uses this state without a null test.
    ele->extra = std::make_unique<ListBoxState>();
    QEle_WatchWidget(ele, w->viewport());
    QObject::connect(w, &QListWidget::currentRowChanged, w, [ele](int row) {
        // The row is -1 when nothing is current any more, for example after the last row goes;
        // that is not a selection. Clicking the row that is already current changes nothing and
        // raises no event.
        if (row >= 0) {
            QEle_RaiseEvent(ele, QEVENT_LISTBOX_SELECT, row);
        }
    });
    return ele;
}

int QListBox_AddString(HELE listBox, const std::wstring& text, int image) {
    QListWidget* w = BoxOf(listBox);
    if (!w) {
        return -1;
    }
    auto* item = new QListWidgetItem(QStr(text), w);
    // Stored before ShowImage, which reads the index back from the item.
    item->setData(kImageRole, image);
    ShowImage(listBox, item);
    return w->count() - 1;
}

void QListBox_SetItemData(HELE listBox, int row, void* data) {
    if (QListWidgetItem* item = RowOf(listBox, row)) {
        item->setData(Qt::UserRole, QVariant::fromValue(data));
    }
}

void* QListBox_GetItemData(HELE listBox, int row) {
    QListWidgetItem* item = RowOf(listBox, row);
    return item ? item->data(Qt::UserRole).value<void*>() : nullptr;
}

int QListBox_GetSelectItem(HELE listBox) {
    QListWidget* w = BoxOf(listBox);
    return w ? w->currentRow() : -1;
}

// Moves the selection without raising the select event.
void QListBox_SetSelectItem(HELE listBox, int row) {
    if (QListWidget* w = BoxOf(listBox)) {
        const QSignalBlocker quiet(w);
        // Any row out of range clears the selection: in a box of 3 rows, both 3 and -5 become -1.
        w->setCurrentRow(row >= 0 && row < w->count() ? row : -1);
        w->viewport()->update();
    }
}

std::wstring QListBox_GetItemText(HELE listBox, int row) {
    QListWidgetItem* item = RowOf(listBox, row);
    return item ? WStr(item->text()) : std::wstring();
}

int QListBox_GetCount(HELE listBox) {
    QListWidget* w = BoxOf(listBox);
    return w ? w->count() : 0;
}

void QListBox_DeleteAll(HELE listBox) {
    if (QListWidget* w = BoxOf(listBox)) {
        // Keeps the changes of current row during clearing from being reported as selections.
        const QSignalBlocker quiet(w);
        w->clear();
    }
}

// May come before or after the rows: each row remembers its index, so the icons are looked up
// again in the new list.
void QListBox_SetImageList(HELE listBox, HIMAGELIST images) {
    QListWidget* w = BoxOf(listBox);
    if (!w) {
        return;
    }
    listBox->As<ListBoxState>()->images = images;
    const QSize size = ImageListSize(images);
    // Without a list the size is empty, and the previous icon size stays.
    if (!size.isEmpty()) {
        w->setIconSize(size);
    }
    for (int row = 0; row < w->count(); ++row) {
        ShowImage(listBox, w->item(row));
    }
}
