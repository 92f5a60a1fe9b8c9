/*
 * Creates a new element inside the one selected container and returns it, or null when it cannot
 * go there. Place picks the route by kind: window bars, panes and pane groups have rules of their
 * own, while the other kinds must pass IsPlaceable and fit the visible canvas. NewObject sets the
 * starting text and orientation, and Object_Attach puts the object into the design. A pane group
 * has no element, so Place inserts its tree row itself and hands it to m_keepPaneGroup.
 */
#include "canvas/placement.h"

#include "canvas/designer_view.h"
#include "canvas/relation_view.h"
#include "model/attach.h"

namespace {

constexpr const wchar_t* kMessageCaption = L"Quillo界面库-提示框";

// Three ranges of kind codes, so the test depends on the order of the KIND_ constants: one added
// inside a range becomes placeable with no change here.
bool IsPlaceable(int kind) {
    return (kind >= KIND_ELEMENT && kind <= KIND_EDIT) ||
           (kind >= KIND_COMBOBOX && kind <= KIND_CHOOSECOLOR) ||
           (kind >= KIND_VSCROLLBAR && kind <= KIND_VPROGRESSBAR);
}

std::unique_ptr<CQObject> NewObject(const ElementKind& kind) {
    auto object = std::make_unique<CQEleObject>(kind.objectCode);
    if (auto* text = object->As<TextRecord>()) {
        switch (kind.objectCode) {
            case KIND_BUTTON:
                text->text = L"button";
                break;
            case KIND_RADIO:
                text->text = L"radio";
                break;
            case KIND_CHECK:
                text->text = L"check";
                break;
            default:
                break;
        }
    }
    if (auto* bar = object->As<OrientationRecord>()) {
        bar->horizon = kind.vertical ? 0 : 1;
    }
    return object;
}

}  // namespace

// With right at 500 and w at 100, a pt.x of 450 becomes 400. With w at 600 it becomes -100 and the
// placement is refused; pt stays changed even then.
bool Placement::FitOnCanvas(POINT& pt, int w, int h) {
    HELE canvas = m_designer.Canvas();
    RECT view;
    QSView_GetViewRect(canvas, &view);
    const int right = view.right - QSView_GetHViewPos(canvas);
    const int bottom = view.bottom - QSView_GetVViewPos(canvas);
    if (pt.x + w > right) {
        pt.x = right - w;
    }
    if (pt.y + h > bottom) {
        pt.y = bottom - h;
    }
    if (pt.x < 0 || pt.y < 0) {
        QMessageBox(m_designer.Host().MainWindow(), L"空间不足", kMessageCaption);
        return false;
    }
    return true;
}

CQObject* Placement::Place(int kind, int treeParent, POINT pt, int client) {
    const std::vector<CTObject*>& selection = m_designer.Selection();
    const ElementKind* entry = Kind_Find(kind);
    if (selection.size() != 1 || !entry) {
        return nullptr;
    }
    HELE parent = selection.front()->Element();
    CQWindow* window = m_designer.Window();
    const bool frameWindow = !m_designer.PageMode() && window && window->windowKind == 2;
    // Comes before the checks on parent, because the bar goes into the window's ncClient, not the
    // selected element. With another client value these kinds go on to the ordinary checks below.
    if ((kind == KIND_MENUBAR || kind == KIND_TOOLBAR) && client == 0) {
        return window ? PlaceWindowBar(kind, treeParent, pt) : nullptr;
    }
    if (kind == KIND_PANE) {
        if (!frameWindow) {
            return nullptr;
        }
        RECT area;
        QEle_GetClientRect(window->clientPart.element, &area);
        return Object_Attach(
            m_designer, NewObject(*entry),
            {treeParent, parent, 0, 0, area.right - area.left, area.bottom - area.top, client});
    }
    if (kind == KIND_PANE_GROUP) {
        if (!frameWindow) {
            return nullptr;
        }
        auto group = std::make_unique<CQObject>(KIND_PANE_GROUP);
        group->client = client;
        // Taken before the move, which leaves group empty once the keeper owns the object.
        CQObject* placed = group.get();
        placed->treeItem =
            m_designer.InsertTreeItem(m_designer.Host().RelationView().ClientRootItem(), placed);
        m_keepPaneGroup(std::move(group));
        m_designer.MarkModified();
        return placed;
    }
    // FitOnCanvas is tested last, since it may move pt and show a message; the other refusals here
    // are silent.
    if (!IsPlaceable(kind) || !parent || !FitOnCanvas(pt, entry->width, entry->height)) {
        return nullptr;
    }
    return Object_Attach(m_designer, NewObject(*entry),
                         {treeParent, parent, pt.x, pt.y, entry->width, entry->height, client});
}

// The window's own menu bar or tool bar, laid out across the top.
CQObject* Placement::PlaceWindowBar(int kind, int treeParent, POINT pt) {
    CQWindow& window = *m_designer.Window();
    const bool menu = kind == KIND_MENUBAR;
    // A window holds at most one bar of either sort, so a second is refused before anything is
    // created.
    if (menu ? window.menuBar != nullptr : window.toolBar != nullptr) {
        QMessageBox(m_designer.Host().MainWindow(),
                    menu ? L"非客户区已经有一个菜单条" : L"非客户区已经有一个工具条", L"提示");
        return nullptr;
    }
    const ElementKind& entry = *Kind_Find(kind);
    CQObject* bar =
        Object_Attach(m_designer, NewObject(entry),
                      {treeParent, window.ncClient.element, pt.x, pt.y, 100, menu ? 26 : 28, 0});
    if (!bar) {
        return nullptr;
    }
    (menu ? window.menuBar : window.toolBar) = bar->element;
    (menu ? window.menuBarObject : window.toolBarObject) = bar;
    m_designer.RelayoutWindow();
    return bar;
}
