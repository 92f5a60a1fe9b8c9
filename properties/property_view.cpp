// The layout property view: set-up and the selection it follows.

#include "properties/property_view.h"

#include "canvas/designer_view.h"
#include "canvas/relation_view.h"
#include "model/design_objects.h"
#include "properties/item_values.h"
#include "properties/layout_rows.h"
#include "properties/output_view.h"
#include "properties/style_page_view.h"

#include <algorithm>

using namespace layout_rows;

namespace {

// The mask keeps the top bit alone, which, as in the Win32 GetAsyncKeyState, means the key is down
// at this moment.
bool AltHeld() {
    return (QL_GetAsyncKeyState(QVK_MENU) & 0x8000) != 0;
}

}  // namespace

void CPropertyView::Setup(HELE propertiesPane) {
    m_hGrid = QPGrid_Create(10, 10, 200, 200, propertiesPane);
    QPane_SetView(propertiesPane, m_hGrid);
    QEle_EnableBorder(m_hGrid, false);
    QEle_RegisterEventEx(m_hGrid, QEVENT_PGRID_ITEM, this, &CPropertyView::ApplyLayoutItem);
}

// Needs Connect to have run, since m_designer is null before that.
LayoutHistory& CPropertyView::History() {
    return m_designer->History();
}

void CPropertyView::Connect(CDesignerView& designer, CRelationView& relations,
                            CHeleProView& stylePage, COutPutView& hints, HWINDOW mainWindow) {
    m_designer = &designer;
    m_relations = &relations;
    m_stylePage = &stylePage;
    m_hints = &hints;
    m_hMainWindow = mainWindow;
}

// ---------------------------------------------------------------------------
// Selection

bool CPropertyView::SelectElement(CQObject* object) {
    return Select(object, AltHeld());
}

// One pass over the objects, then the pages and handles once: page by page
// for a thousand siblings would take seconds.
void CPropertyView::SelectElements(const std::vector<CQObject*>& objects) {
    // This is the designer's own vector, so clearing and pushing here changes the selection
    // itself.
    std::vector<CTObject*>& selection = m_designer->Selection();
    selection.clear();
    HELE parent = nullptr;
    for (CQObject* object : objects) {
        if (!object->element || m_relations->IsLocked(object)) {
            continue;
        }
        HELE own = QEle_GetParentEle(object->element);
        // The first object that passes sets the parent, and objects under another one are left
        // out. With A and B under one parent and C under another, the list A, C, B selects A and
        // B, while C, A, B selects C alone.
        if (selection.empty()) {
            parent = own;
        } else if (own != parent) {
            continue;
        }
        selection.push_back(object);
    }
    if (selection.empty()) {
        ClearLayoutPage();
        RedrawAfterSelection();
        return;
    }
    ShowPages(static_cast<CQObject*>(selection.back()));
}

// Returns false only when the object was already selected and has been moved to the end of the
// selection. A click that is refused or changes nothing returns true, just as a new selection
// does.
bool CPropertyView::Select(CQObject* object, bool alt) {
    std::vector<CTObject*>& selection = m_designer->Selection();
    // Comes before the lock and sibling tests: a pane group replaces the whole selection, Alt or
    // not. Its page is built anew even if it is already selected, which ShowSelection relies on.
    if (object->kind == KIND_PANE_GROUP) {
        BeginPage(object);
        const int look = QPGrid_AddGroup(m_hGrid, L"外观");
        const int place = QPGrid_AddGroup(m_hGrid, L"位置");
        QPGrid_AddGroup(m_hGrid, L"杂项");
        QPGrid_AddItemString(m_hGrid, L"类型", L"paneGroup", look);
        const auto* group = object->As<PaneGroupRecord>();
        AddChoice(ROW_ALIGN, L"align", place,
                  {kAlignChoices[0], kAlignChoices[1], kAlignChoices[2], kAlignChoices[3],
                   kAlignChoices[4]},
                  group ? group->align : L"");
        AddText(ROW_DEST_ID, L"destID", place, group ? group->destID : L"");
        selection.assign(1, object);
        RedrawAfterSelection();
        return true;
    }
    if (m_relations->IsLocked(object)) {
        return true;
    }
    if (!alt && selection.size() == 1 && selection.front() == object) {
        return true;
    }
    if (alt && !selection.empty() &&
        QEle_GetParentEle(selection.front()->Element()) != QEle_GetParentEle(object->element)) {
        return true;
    }
    bool wasSelected = false;
    if (object->element) {
        // A selected object moves to the end, the place ShowSelection takes the shown object from.
        // With A, B, C selected, B gives A, C, B with or without Alt; an unselected D gives D
        // alone, or A, B, C, D with Alt.
        const auto at = std::find(selection.begin(), selection.end(), object);
        wasSelected = at != selection.end();
        if (wasSelected) {
            selection.erase(at);
        }
        if (!alt && !wasSelected) {
            selection.clear();
        }
        selection.push_back(object);
        ShowPages(object);
    } else {
        // An object without an element cannot be selected: the selection and the pages stay, and
        // the hint alone changes.
        m_hints->ShowHint(Object_ShownKind(*object));
    }
    return !wasSelected;
}

void CPropertyView::ShowPages(CQObject* object) {
    m_stylePage->ShowStylePage(object);
    if (!ShowLayoutPage(object)) {
        QMessageBox(nullptr, L"设置选择元素错误", L"提示");
        return;
    }
    RedrawAfterSelection();
    m_hints->ShowHint(Object_ShownKind(*object));
}

void CPropertyView::ShowSelection() {
    std::vector<CTObject*>& selection = m_designer->Selection();
    if (selection.empty()) {
        ClearLayoutPage();
        RedrawAfterSelection();
        return;
    }
    CTObject* shown = selection.back();
    // The window's parts are handled as CTObject and must be sorted out before the casts to
    // CQObject below.
    if (shown->kind == KIND_NCCLIENT || shown->kind == KIND_CLIENT) {
        ShowWindowPage(shown);
        m_hints->ShowHint(shown->kind);
    } else if (shown->kind == KIND_PANE_GROUP) {
        Select(static_cast<CQObject*>(shown), false);
    } else {
        ShowPages(static_cast<CQObject*>(shown));
    }
}

void CPropertyView::RedrawAfterSelection() {
    m_designer->SelectionChanged();
    QEle_RedrawEle(m_hGrid);
}
