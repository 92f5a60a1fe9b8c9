// Popup menus: items with ids, parents and checks; the update handler runs
// before the menu shows; a choice raises event 14 or window message 28676.

#include "uilib/internal/ele_rec.h"
#include "uilib/internal/hooks.h"
#include "uilib/internal/test_state.h"

#include <QMenu>
#include <unordered_set>

// Items form a flat list in the order added; parentId alone makes the tree, so a parent may be
// added after its children. With duplicate ids, Find returns the first.
struct QMenuRec {
    struct Item {
        int id = 0;
        std::wstring text;
        int parentId = QMENU_ROOT;
        int flags = 0;
        bool checked = false;
    };
    std::vector<Item> items;
    QMenuUpdateHandler update;
    Item* Find(int id) {
        for (Item& item : items) {
            if (item.id == id) {
                return &item;
            }
        }
        return nullptr;
    }
    bool HasChildren(int id) const {
        for (const Item& item : items) {
            if (item.parentId == id) {
                return true;
            }
        }
        return false;
    }
};

namespace {

// Handles are looked up here by address before a record is read, so a stale one is tested without
// touching freed memory.
std::unordered_set<const void*>& LiveMenus() {
    static std::unordered_set<const void*> set;
    return set;
}

// Builds one level and recurses for items with children; their own entries get no id, check or
// disabled state.
void Fill(QMenu* qmenu, HMENUX menu, int parentId) {
    for (const QMenuRec::Item& item : menu->items) {
        if (item.parentId != parentId) {
            continue;
        }
        if (menu->HasChildren(item.id)) {
            Fill(qmenu->addMenu(QStr(item.text)), menu, item.id);
            continue;
        }
        QAction* action = qmenu->addAction(QStr(item.text));
        action->setData(item.id);
        // Checkable only while checked; a click changes this temporary action, not item.checked.
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
        action->setEnabled((item.flags & QMENU_ITEM_DISABLED) == 0);
    }
}

// Blocks until the menu closes and returns the chosen id, or -1 for none. Under test no menu
// opens: the items are recorded flat, submenus included, and the chooser, if set, picks the id.
int Choose(HMENUX menu, int screenX, int screenY) {
    QTestState& seams = QTestSeams();
    if (seams.menuChooser || seams.testing) {
        QTestMenu shown;
        shown.screenPoint = POINT{screenX, screenY};
        for (const QMenuRec::Item& item : menu->items) {
            shown.items.push_back(QTestMenuItem{item.id, item.text, item.parentId, item.checked,
                                                (item.flags & QMENU_ITEM_DISABLED) == 0});
        }
        seams.poppedMenus.push_back(shown);
        return seams.menuChooser ? seams.menuChooser(shown) : -1;
    }
    QMenu qmenu;
    Fill(&qmenu, menu, QMENU_ROOT);
    QAction* chosen = qmenu.exec(QPoint(screenX, screenY));
    return chosen ? chosen->data().toInt() : -1;
}

}  // namespace

bool QMenu_IsAlive(const void* handle) {
    return handle && LiveMenus().count(handle);
}

HMENUX QMenu_Create() {
    auto* menu = new QMenuRec;
    LiveMenus().insert(menu);
    return menu;
}

void QMenu_AddItem(HMENUX menu, int id, const std::wstring& text, int parentId, int flags) {
    if (QMenu_IsAlive(menu)) {
        menu->items.push_back(QMenuRec::Item{id, text, parentId, flags, false});
    }
}

void QMenu_SetItemCheck(HMENUX menu, int id, bool check) {
    if (QMenu_IsAlive(menu)) {
        if (QMenuRec::Item* item = menu->Find(id)) {
            item->checked = check;
        }
    }
}

bool QMenu_IsItemCheck(HMENUX menu, int id) {
    QMenuRec::Item* item = QMenu_IsAlive(menu) ? menu->Find(id) : nullptr;
    return item && item->checked;
}

void QMenu_SetUserUpdateUI(HMENUX menu, QMenuUpdateHandler handler) {
    if (QMenu_IsAlive(menu)) {
        menu->update = std::move(handler);
    }
}

// Uses the menu up: after one popup the handle is dead and the record freed, whatever was chosen.
void QMenu_Popup(HMENUX menu, HWINDOW owner, int screenX, int screenY, HELE ele) {
    if (!QMenu_IsAlive(menu)) {
        return;
    }
    if (menu->update) {
        // The handler may add items and so move the vector's storage, hence the index and the size
        // read anew; added items get their turn too.
        for (size_t i = 0; i < menu->items.size(); ++i) {
            menu->update(menu, menu->items[i].id);
        }
    }
    const int id = Choose(menu, screenX, screenY);
    // The menu is gone once it closes; the choice is delivered after.
    LiveMenus().erase(menu);
    // chosen points into the record, so all is settled before the delete. A test's chooser may
    // return an unknown, disabled or submenu id, which raises nothing.
    const bool submenu = id != -1 && menu->HasChildren(id);
    const QMenuRec::Item* chosen = menu->Find(id);
    const bool known = chosen && (chosen->flags & QMENU_ITEM_DISABLED) == 0;
    delete menu;
    if (id == -1 || submenu || !known) {
        return;
    }
    // An element, when given, takes the choice alone; owner hears of it only without one.
    if (ele) {
        QEle_RaiseEvent(ele, QEVENT_MENU_SELECT, id);
    } else {
        QWnd_Deliver(owner, QWM_MENU_COMMAND, id, 0);
    }
}
