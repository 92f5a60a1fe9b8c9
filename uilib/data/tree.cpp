// QTree_*: the tree element over TreeView.

#include "uilib/data/image_lookup.h"
#include "uilib/data/tree_accessible.h"
#include "uilib/data/tree_view.h"
#include "uilib/internal/ele_rec.h"

#include <QHash>
#include <algorithm>
#include <functional>

using quillo::data::BoundLook;
using quillo::data::TreeBinding;
using quillo::data::TreeItem;
using quillo::data::TreeView;

namespace {

struct TreeState : QEleExtra {
    HIMAGELIST images = nullptr;
    // In order of registration; onCheckRelease asks the last one first.
    std::vector<QTreeCheckHandler> checkHandlers;
    // Rows are laid out often; an image is converted once.
    QHash<int, QPixmap> pixmaps;
};

// Null for anything but a live tree, which the functions below turn into a default result such as
// -1, or into doing nothing.
TreeView* ViewOf(HELE tree) {
    if (!QEle_IsAlive(tree) || tree->type != QOBJ_TREE) {
        return nullptr;
    }
    return qobject_cast<TreeView*>(tree->widget.data());
}

// Null for a bad tree as well as for an unknown item. Once an item is found, ViewOf(tree) cannot
// be null, so callers use it untested.
TreeItem* ItemOf(HELE tree, int item) {
    TreeView* view = ViewOf(tree);
    return view ? view->items().find(item) : nullptr;
}

// Reads the look of a bound element from its record, as such an element has no widget to ask. A
// dead element is reported as invisible, and a type other than the three below keeps the default
// kind.
BoundLook LookOf(HELE ele) {
    BoundLook look;
    if (!QEle_IsAlive(ele)) {
        look.visible = false;
        return look;
    }
    switch (ele->type) {
        case QOBJ_CHECK:
            look.kind = BoundLook::Check;
            break;
        case QOBJ_RADIO:
            look.kind = BoundLook::Radio;
            break;
        case QOBJ_BUTTON:
            look.kind = BoundLook::Button;
            break;
        default:
            break;
    }
    look.checked = ele->checked;
    look.enabled = ele->enabled;
    look.visible = ele->visible;
    look.text = QStr(ele->text);
    return look;
}

// Bound elements go with their item.
void DestroyBindings(TreeItem& item) {
    for (const TreeBinding& b : item.bindings) {
        // A binding may outlive its element, which can be destroyed on its own, so each is checked
        // first.
        if (QEle_IsAlive(b.ele)) {
            QEle_Destroy(b.ele);
        }
    }
    item.bindings.clear();
}

}  // namespace

HELE QTree_Create(int x, int y, int cx, int cy, QParent parent) {
    // Before the widget exists: an interface made for it once is kept.
    quillo::data::InstallTreeAccessibility();
    auto* view = new TreeView(QEle_ParentWidget(parent));
    HELE ele = QEle_Wrap(view, QOBJ_TREE, parent, x, y, cx, cy);
    // The state has to be in place before the view calls imageOf or onCheckRelease, which both use
    // it untested.
    ele->extra = std::make_unique<TreeState>();
    view->onUserSelect = [ele](int id) { QEle_RaiseEvent(ele, QEVENT_TREE_SELECT, id); };
    view->onRowKey = [ele](int message, QPoint pt) {
        QEle_DeliverMouse(ele, message, 0, POINT{pt.x(), pt.y()});
        return true;
    };
    view->onBindingRelease = [view](HELE bound, QPoint pt, Qt::KeyboardModifiers mods) {
        // The click may run a handler that destroys the tree, so the view is repainted only if it
        // is still there. The repaint lets a changed check or text of the bound element show.
        QPointer<TreeView> alive(view);
        QEle_ClickWidgetless(bound, QEle_KeyFlags(Qt::NoButton, mods), POINT{pt.x(), pt.y()});
        if (alive) {
            alive->update();
        }
    };
    view->lookOf = LookOf;
    view->onCheckRelease = [ele](int item, int index, bool checked) {
        // A copy: a handler may register another.
        const std::vector<QTreeCheckHandler> handlers = ele->As<TreeState>()->checkHandlers;
        // The newest handler goes first, and a result of 1 ends the round: with A registered
        // before B, B is asked first and A only if B did not return 1.
        for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
            if ((*it)(ele, item, index, checked) == 1) {
                return true;
            }
            if (!QEle_IsAlive(ele)) {
                return true;
            }
        }
        return false;
    };
    view->imageOf = [ele](int index) {
        auto* state = ele->As<TreeState>();
        if (auto it = state->pixmaps.find(index); it != state->pixmaps.end()) {
            return *it;
        }
        const QPixmap pixmap = quillo::data::ImageListPixmap(state->images, index);
        // A null pixmap is not kept, so an index without an image is looked up again at the next
        // request.
        if (!pixmap.isNull()) {
            state->pixmaps.insert(index, pixmap);
        }
        return pixmap;
    };
    return ele;
}

int QTree_InsertItem(HELE tree, const std::wstring& text, int parent, int image, int selectImage,
                     int insertAfter, bool expand) {
    TreeView* view = ViewOf(tree);
    if (!view) {
        return -1;
    }
    const int id = view->items().insert(QStr(text), parent, insertAfter);
    // The images and the expanded state are set before itemsChanged(), so the view learns of the
    // finished item. If no item has this id, nothing is set and the id is returned as insert()
    // gave it.
    if (TreeItem* item = view->items().find(id)) {
        item->image = image;
        item->selectImage = selectImage;
        item->expanded = expand;
        view->itemsChanged();
    }
    return id;
}

void QTree_SetItemData(HELE tree, int item, void* data) {
    if (TreeItem* it = ItemOf(tree, item)) {
        it->data = data;
    }
}

void* QTree_GetItemData(HELE tree, int item) {
    const TreeItem* it = ItemOf(tree, item);
    return it ? it->data : nullptr;
}

void QTree_SetItemText(HELE tree, int item, const std::wstring& text) {
    if (TreeItem* it = ItemOf(tree, item)) {
        it->text = QStr(text);
        // The width stored for the old text no longer holds.
        it->textWidth = -1;
        ViewOf(tree)->itemsChanged();
    }
}

std::wstring QTree_GetItemText(HELE tree, int item) {
    const TreeItem* it = ItemOf(tree, item);
    return it ? WStr(it->text) : std::wstring();
}

void QTree_SetItemImage(HELE tree, int item, int image) {
    if (TreeItem* it = ItemOf(tree, item)) {
        it->image = image;
        ViewOf(tree)->itemsChanged();
    }
}

int QTree_GetItemImage(HELE tree, int item) {
    const TreeItem* it = ItemOf(tree, item);
    return it ? it->image : -1;
}

void QTree_Expand(HELE tree, int item, bool expand) {
    if (TreeView* view = ViewOf(tree)) {
        view->setExpanded(item, expand);
    }
}

bool QTree_DeleteItem(HELE tree, int item) {
    TreeView* view = ViewOf(tree);
    if (!view) {
        return false;
    }
    // The loss of the selection is only noted during the removal; select(-1) waits until the items
    // are gone, so it does not run in the middle of the change.
    bool selectionGone = false;
    bool removed = false;
    QEle_DestroyChildrenTogether(tree, [&] {
        removed = view->items().remove(item, [&](TreeItem& it) {
            // Goes out first, while the item and its bound elements can still be reached.
            emit view->itemRemoved(it.id);
            DestroyBindings(it);
            // The callback may run for several items, so a hit must not be overwritten by a later
            // item that was not selected.
            selectionGone = selectionGone || it.id == view->selected();
        });
    });
    if (selectionGone) {
        view->select(-1);
    }
    view->itemsChanged();
    return removed;
}

void QTree_DeleteAllItems(HELE tree) {
    if (TreeView* view = ViewOf(tree)) {
        // DestroyBindings goes along as the callback of clear(), so that bound elements do not
        // outlive their items.
        QEle_DestroyChildrenTogether(tree, [view] { view->items().clear(DestroyBindings); });
        emit view->itemsCleared();
        // The selected id no longer names an item.
        view->select(-1);
        view->itemsChanged();
    }
}

int QTree_GetSelectItem(HELE tree) {
    TreeView* view = ViewOf(tree);
    return view ? view->selected() : -1;
}

void QTree_SelectItem(HELE tree, int item) {
    TreeView* view = ViewOf(tree);
    // -1 is let through to clear the selection. An id that names no item changes neither the
    // selection nor the scroll position.
    if (view && (item == -1 || view->items().find(item))) {
        view->select(item);
        view->scrollTo(item);
    }
}

void QTree_SetItemSelected(HELE tree, int item, bool selected) {
    if (TreeView* view = ViewOf(tree)) {
        view->setMarked(item, selected);
    }
}

int QTree_HitTest(HELE tree, const POINT* pt) {
    TreeView* view = ViewOf(tree);
    return view && pt ? view->itemAt(QPoint(pt->x, pt->y)) : -1;
}

// A walk through the tree starts here and goes on with QTree_GetChildItem and
// QTree_GetNextSiblingItem, which read the links stored in the item. Both give -1 for an id that
// names no item.
int QTree_GetFirstItem(HELE tree) {
    TreeView* view = ViewOf(tree);
    return view ? view->items().firstTop() : -1;
}

int QTree_GetChildItem(HELE tree, int item) {
    const TreeItem* it = ItemOf(tree, item);
    return it ? it->first : -1;
}

int QTree_GetNextSiblingItem(HELE tree, int item) {
    const TreeItem* it = ItemOf(tree, item);
    return it ? it->next : -1;
}

int QTree_GetParentItem(HELE tree, int item) {
    const TreeItem* it = ItemOf(tree, item);
    return it ? it->parent : -1;
}

void QTree_SetImageList(HELE tree, HIMAGELIST images) {
    if (TreeView* view = ViewOf(tree)) {
        tree->As<TreeState>()->images = images;
        // The cache is keyed by index alone, so without this index 3 would keep showing the old
        // list's image. Setting the same list again also empties it, which is needed after an
        // image inside it was replaced.
        tree->As<TreeState>()->pixmaps.clear();
        view->itemsChanged();
    }
}

void QTree_SetItemBindEle(HELE tree, int item, HELE ele, int x, int y, int cx, int cy) {
    TreeItem* it = ItemOf(tree, item);
    // Only an element without a widget can be bound: its look comes from LookOf and its clicks
    // arrive through onBindingRelease. Others are ignored without a report.
    if (!it || !QEle_IsAlive(ele) || ele->widget) {
        return;
    }
    QEle_AdoptWidgetless(tree, ele);
    // The record holds edges, the binding position and size: x 10, y 2, cx 50 and cy 16 give the
    // edges 10, 2, 60 and 18.
    ele->rect = RECT{x, y, x + cx, y + cy};
    it->bindings.push_back({ele, QRect(x, y, cx, cy)});
    ViewOf(tree)->itemsChanged();
}

int QTree_AddItemCheck(HELE tree, int item, const std::wstring& text, int x, int y, int cx, int cy,
                       bool checked) {
    TreeView* view = ViewOf(tree);
    return view ? view->addCheck(item, text, QRect(x, y, cx, cy), checked) : -1;
}

namespace {

// A binding with an element is not the item's own check, as its state lives in the element's
// record. The two functions below treat it like a missing one.
TreeBinding* OwnCheck(HELE tree, int item, int index) {
    TreeItem* it = ItemOf(tree, item);
    TreeBinding* b = it ? it->binding(index) : nullptr;
    return b && !b->ele ? b : nullptr;
}

}  // namespace

// False also stands for a bad tree, item or index, so the result alone does not prove that a check
// exists.
bool QTree_GetItemCheck(HELE tree, int item, int index) {
    const TreeBinding* b = OwnCheck(tree, item, index);
    return b && b->checked;
}

void QTree_SetItemCheck(HELE tree, int item, int index, bool checked) {
    // Repaints without a new layout, and only on a real change. The handlers from
    // QTree_RegisterCheck are not called from here.
    if (TreeBinding* b = OwnCheck(tree, item, index); b && b->checked != checked) {
        b->checked = checked;
        ViewOf(tree)->update();
    }
}

void QTree_RegisterCheck(HELE tree, QTreeCheckHandler handler) {
    if (ViewOf(tree)) {
        // Handlers add up, none replaces another. One registered while a release is being handled
        // is first asked at the next release.
        tree->As<TreeState>()->checkHandlers.push_back(std::move(handler));
    }
}

int QTree_GetItemCount(HELE tree) {
    TreeView* view = ViewOf(tree);
    return view ? view->items().count() : 0;
}

namespace {

// Changes a copy and hands it back whole through setLooks(), so that the view learns of it and the
// other settings keep their values. For a bad tree, change is not called.
void ChangeLooks(HELE tree, const std::function<void(TreeView::Looks&)>& change) {
    if (TreeView* view = ViewOf(tree)) {
        TreeView::Looks looks = view->looks();
        change(looks);
        view->setLooks(looks);
    }
}

}  // namespace

void QTree_EnableButton(HELE tree, bool enable) {
    ChangeLooks(tree, [enable](TreeView::Looks& l) { l.buttons = enable; });
}

void QTree_EnableLine(HELE tree, bool enable) {
    ChangeLooks(tree, [enable](TreeView::Looks& l) { l.lines = enable; });
}

void QTree_EnableRootLine(HELE tree, bool enable) {
    ChangeLooks(tree, [enable](TreeView::Looks& l) { l.rootLines = enable; });
}

void QTree_SetItemHeight(HELE tree, int height) {
    // A negative height such as -4 is stored as 0.
    ChangeLooks(tree, [height](TreeView::Looks& l) { l.itemHeight = std::max(0, height); });
}
