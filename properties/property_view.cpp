#include "properties/property_view.h"

#include "canvas/designer_view.h"
#include "canvas/relation_view.h"
#include "model/design_objects.h"
#include "properties/item_values.h"
#include "properties/output_view.h"
#include "properties/style_page_view.h"

#include <algorithm>

namespace {

constexpr const wchar_t* kAlignChoices[] = {L"any", L"left", L"top", L"right", L"bottom"};

// Kinds with an element page (the pane group has its own page).
bool HasElementPage(int kind) {
    return (kind >= KIND_ELEMENT && kind <= KIND_EDIT) ||
           (kind >= KIND_COMBOBOX && kind <= KIND_CHOOSECOLOR) || kind == KIND_PANE ||
           kind == KIND_PROPERTYPAGE_LABEL;
}

// Kinds whose "值" row comes after the common rows.
bool HasValueAfterCommon(int kind) {
    switch (kind) {
        case KIND_RADIO:
        case KIND_CHECK:
        case KIND_EDIT:
        case KIND_STATIC:
        case KIND_GROUPBOX:
        case KIND_PANE:
            return true;
        default:
            return false;
    }
}

bool AltHeld() {
    return (QL_GetAsyncKeyState(QVK_MENU) & 0x8000) != 0;
}

int WindowOptions::*FlagMember(PageRow row) {
    switch (row) {
        case ROW_MIN_BUTTON:
            return &WindowOptions::bMinButton;
        case ROW_MAX_BUTTON:
            return &WindowOptions::bMaxButton;
        case ROW_CLOSE_BUTTON:
            return &WindowOptions::bCloseButton;
        case ROW_CENTER:
            return &WindowOptions::bCenter;
        case ROW_ROUND:
            return &WindowOptions::bRound;
        case ROW_DRAG_BORDER:
            return &WindowOptions::bDragBorder;
        case ROW_DRAG_WINDOW:
            return &WindowOptions::bDragWindow;
        default:
            return nullptr;
    }
}

struct FlagRow {
    PageRow row;
    const wchar_t* label;
};
constexpr FlagRow kWindowFlags[] = {
    {ROW_MIN_BUTTON, L"bMinButton"},
    {ROW_MAX_BUTTON, L"bMaxButton"},
    {ROW_CLOSE_BUTTON, L"bCloseButton"},
    {ROW_CENTER, L"bCenter"},
    {ROW_ROUND, L"bRound"},
    {ROW_DRAG_BORDER, L"bDragBorder"},
    {ROW_DRAG_WINDOW, L"bDragWindow"},
};

int* BorderMember(Borders& borders, PageRow row) {
    switch (row) {
        case ROW_BORDER_LEFT:
            return &borders.left;
        case ROW_BORDER_TOP:
            return &borders.top;
        case ROW_BORDER_RIGHT:
            return &borders.right;
        case ROW_BORDER_BOTTOM:
            return &borders.bottom;
        default:
            return nullptr;
    }
}

}  // namespace

void CPropertyView::Setup(HELE propertiesPane) {
    m_hGrid = QPGrid_Create(10, 10, 200, 200, propertiesPane);
    QPane_SetView(propertiesPane, m_hGrid);
    QEle_EnableBorder(m_hGrid, false);
    QEle_RegisterEventEx(m_hGrid, QEVENT_PGRID_ITEM, this, &CPropertyView::ApplyLayoutItem);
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
    std::vector<CTObject*>& selection = m_designer->Selection();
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
    const bool alt = AltHeld();
    if (!alt && selection.size() == 1 && selection.front() == object) {
        return true;
    }
    if (alt && !selection.empty() &&
        QEle_GetParentEle(selection.front()->Element()) != QEle_GetParentEle(object->element)) {
        return true;
    }
    bool wasSelected = false;
    if (object->element) {
        const auto at = std::find(selection.begin(), selection.end(), object);
        wasSelected = at != selection.end();
        if (wasSelected) {
            selection.erase(at);
        }
        if (!alt && !wasSelected) {
            selection.clear();
        }
        selection.push_back(object);
        m_stylePage->ShowStylePage(object);
        if (!ShowLayoutPage(object)) {
            QMessageBox(nullptr, L"设置选择元素错误", L"提示");
            return !wasSelected;
        }
        RedrawAfterSelection();
    }
    m_hints->ShowHint(object->kind);
    return !wasSelected;
}

void CPropertyView::RedrawAfterSelection() {
    m_designer->RecomputeHandles();
    QEle_RedrawEle(m_designer->Canvas());
    QEle_RedrawEle(m_hGrid);
}

// ---------------------------------------------------------------------------
// Pages

void CPropertyView::BeginPage(CTObject* object) {
    QPGrid_DeleteAll(m_hGrid);
    m_items.fill(0);
    m_pageObject = object;
}

void CPropertyView::ClearLayoutPage() {
    BeginPage(nullptr);
}

int CPropertyView::AddText(PageRow row, const wchar_t* label, int group,
                           const std::wstring& value) {
    const int item = QPGrid_AddItem(m_hGrid, label, QPGRID_TEXT, group);
    m_items[row] = item;
    if (!value.empty()) {
        QPGrid_SetItemString(m_hGrid, item, value);
    }
    return item;
}

int CPropertyView::AddNumber(PageRow row, const wchar_t* label, int group, int value) {
    return AddText(row, label, group, std::to_wstring(value));
}

int CPropertyView::AddChoice(PageRow row, const wchar_t* label, int group,
                             std::initializer_list<const wchar_t*> choices,
                             const std::wstring& value) {
    const int item = QPGrid_AddItem(m_hGrid, label, QPGRID_LIST, group);
    m_items[row] = item;
    HELE combo = QPGrid_GetItemHEle(m_hGrid, item);
    for (const wchar_t* choice : choices) {
        QComboBox_AddString(combo, choice);
    }
    QComboBox_EnableEdit(combo, false);
    if (!value.empty()) {
        QComboBox_SetText(combo, value);
    }
    return item;
}

int CPropertyView::AddFlag(PageRow row, const wchar_t* label, int group, int value) {
    const int item = AddChoice(row, label, group, {L"true", L"false"}, L"");
    QComboBox_SetSelectItem(QPGrid_GetItemHEle(m_hGrid, item), ItemText_FlagIndex(value));
    return item;
}

// A style row offers only "编辑", which asks the main window for the style
// chooser; the row goes on showing the style name.
void CPropertyView::AddStyleRow(PageRow row, const wchar_t* label, int group,
                                const std::wstring& name, int chooserKind) {
    const int item = AddChoice(row, label, group, {L"编辑"}, name);
    HELE combo = QPGrid_GetItemHEle(m_hGrid, item);
    QEle_RegisterEvent(combo, QEVENT_COMBOBOX_SELECT_BEFORE, [this](HELE ele, HELE, int) {
        m_rememberedStyle = QComboBox_GetText(ele);
        return 0;
    });
    QEle_RegisterEvent(combo, QEVENT_COMBOBOX_SELECT, [this, chooserKind](HELE ele, HELE, int) {
        QWnd_PostMessage(QWnd_GetHWnd(m_hMainWindow), QWM_STYLE_CHOOSER, 0, chooserKind);
        QComboBox_SetText(ele, m_rememberedStyle);
        return 1;
    });
}

void CPropertyView::AddKindRows(CQObject& object, bool beforeCommon, int look, int place) {
    if (beforeCommon) {
        if (object.kind == KIND_BUTTON) {
            AddText(ROW_VALUE, L"值", look, object.As<TextRecord>()->text);
        } else if (const auto* label = object.As<LabelRecord>()) {
            AddText(ROW_VALUE, L"值", look, label->text);
            AddText(ROW_LABEL_WIDTH, L"labelWidth", look,
                    label->labelWidth > 0 ? std::to_wstring(label->labelWidth) : L"");
        }
        return;
    }
    if (HasValueAfterCommon(object.kind)) {
        if (const auto* pane = object.As<PaneRecord>()) {
            AddText(ROW_VALUE, L"值", look, pane->title);
            AddChoice(ROW_ALIGN, L"align", place,
                      {kAlignChoices[0], kAlignChoices[1], kAlignChoices[2], kAlignChoices[3],
                       kAlignChoices[4]},
                      pane->align);
            AddText(ROW_DEST_ID, L"destID", place, pane->destID);
            AddChoice(ROW_FIXED_SIZE, L"fixedSize", place, {L"true", L"false"}, pane->fixedSize);
        } else if (const auto* text = object.As<TextRecord>()) {
            AddText(ROW_VALUE, L"值", look, text->text);
        }
    } else if (const auto* page = object.As<PropertyPageRecord>()) {
        AddNumber(ROW_LABEL_HEIGHT, L"标签高度", look, page->labelHeight);
        AddNumber(ROW_LABEL_SPACING, L"标签间隔", look, page->labelSpacing);
        AddFlag(ROW_SCROLL_BUTTON, L"标签滚动按钮", look, page->scrollButton);
    }
}

bool CPropertyView::ShowLayoutPage(CQObject* object) {
    BeginPage(nullptr);
    if (!object || !HasElementPage(object->kind)) {
        return false;
    }
    m_pageObject = object;
    const int look = QPGrid_AddGroup(m_hGrid, L"外观");
    const int place = QPGrid_AddGroup(m_hGrid, L"位置");
    const int misc = QPGrid_AddGroup(m_hGrid, L"杂项");
    QPGrid_AddItemString(m_hGrid, L"类型", Kind_StyleName(object->kind), look);
    AddKindRows(*object, true, look, place);
    AddStyleRow(ROW_STYLE_ID, L"指定样式", look, object->idStyle, 1);
    AddStyleRow(ROW_STYLE_CLASS, L"套用样式", look, object->styleClass, 2);
    AddStyleRow(ROW_STYLE_ALL, L"全局样式", look, object->styleAll, 3);
    AddNumber(ROW_LEFT, L"left", place, object->left);
    AddNumber(ROW_TOP, L"top", place, object->top);
    AddNumber(ROW_WIDTH, L"width", place, object->width);
    AddNumber(ROW_HEIGHT, L"height", place, object->height);
    if (object->label) {
        for (PageRow row : {ROW_LEFT, ROW_TOP, ROW_WIDTH, ROW_HEIGHT}) {
            QEdit_SetReadOnly(QPGrid_GetItemHEle(m_hGrid, m_items[row]), true);
        }
    }
    AddText(ROW_ID, L"ID", misc, object->id);
    AddKindRows(*object, false, look, place);
    return true;
}

void CPropertyView::ShowWindowPage(CTObject* part) {
    CQWindow* window = m_designer->Window();
    BeginPage(part);
    const int look = QPGrid_AddGroup(m_hGrid, L"外观");
    const int border = QPGrid_AddGroup(m_hGrid, L"边框");
    const int place = QPGrid_AddGroup(m_hGrid, L"位置");
    const int misc = QPGrid_AddGroup(m_hGrid, L"杂项");
    QPGrid_AddItemString(m_hGrid, L"类型", L"window", look);
    AddText(ROW_VALUE, L"值", look, window->title);
    AddNumber(ROW_CAPTION_HEIGHT, L"captionHeight", look, window->savedCaptionHeight);
    for (const FlagRow& flag : kWindowFlags) {
        AddFlag(flag.row, flag.label, look, window->options.*FlagMember(flag.row));
    }
    AddNumber(ROW_BORDER_LEFT, L"borderLeft", border, window->savedBorders.left);
    AddNumber(ROW_BORDER_TOP, L"borderTop", border, window->savedBorders.top);
    AddNumber(ROW_BORDER_RIGHT, L"borderRight", border, window->savedBorders.right);
    AddNumber(ROW_BORDER_BOTTOM, L"borderBottom", border, window->savedBorders.bottom);
    AddNumber(ROW_LEFT, L"left", place, window->savedLeft);
    AddNumber(ROW_TOP, L"top", place, window->savedTop);
    AddNumber(ROW_WIDTH, L"width", place, window->savedWidth);
    AddNumber(ROW_HEIGHT, L"height", place, window->savedHeight);
    AddText(ROW_FILE, L"文件位置", misc, window->file);
    m_designer->Selection().assign(1, part);
    RedrawAfterSelection();
}

void CPropertyView::SetItem(PageRow row, const std::wstring& value) {
    if (m_items[row] > 0) {
        QPGrid_SetItemString(m_hGrid, m_items[row], value);
    }
}

void CPropertyView::WritePositionItems(int left, int top, int width, int height) {
    SetItem(ROW_LEFT, std::to_wstring(left));
    SetItem(ROW_TOP, std::to_wstring(top));
    SetItem(ROW_WIDTH, std::to_wstring(width));
    SetItem(ROW_HEIGHT, std::to_wstring(height));
    QEle_RedrawEle(m_hGrid);
}

// ---------------------------------------------------------------------------
// Edits

// Edits go to the object the page shows: with several objects selected that
// is the last one, not the first.
int CPropertyView::ApplyLayoutItem(HELE grid, HELE eventEle, int item) {
    if (grid != eventEle) {
        return 0;
    }
    const auto at = std::find(m_items.begin(), m_items.end(), item);
    if (item == -1 || item == 0 || at == m_items.end() || !m_pageObject) {
        return 1;
    }
    const std::vector<CTObject*>& selection = m_designer->Selection();
    if (std::find(selection.begin(), selection.end(), m_pageObject) == selection.end()) {
        return 1;
    }
    const auto row = static_cast<PageRow>(at - m_items.begin());
    const std::wstring value = QPGrid_GetItemValue(m_hGrid, item);
    CQWindow* window = m_designer->Window();
    if (!m_designer->PageMode() && window &&
        (m_pageObject == &window->ncClient || m_pageObject == &window->clientPart)) {
        ApplyWindowItem(*window, row, value);
        return 1;
    }
    auto* object = static_cast<CQObject*>(m_pageObject);
    if (object->kind == KIND_PANE_GROUP || !ApplyCommonItem(*object, row, value)) {
        ApplyKindItem(*object, row, value);
    }
    return 1;
}

void CPropertyView::GeometryChanged() {
    m_designer->RecomputeHandles();
    QEle_RedrawEle(m_designer->Canvas());
}

void CPropertyView::ApplyWindowItem(CQWindow& window, PageRow row, const std::wstring& value) {
    const int number = ItemText_ToInt(value);
    switch (row) {
        case ROW_LEFT:
            window.savedLeft = number;
            return;
        case ROW_TOP:
            window.savedTop = number;
            return;
        case ROW_WIDTH:
        case ROW_HEIGHT: {
            int& saved = row == ROW_WIDTH ? window.savedWidth : window.savedHeight;
            if (saved == number) {
                return;
            }
            saved = number;
            (row == ROW_WIDTH ? window.width : window.height) = number;
            const RECT frame{10, 10, 10 + window.width, 10 + window.height};
            QEle_SetRect(window.ncClient.element, &frame);
            GeometryChanged();
            return;
        }
        case ROW_VALUE:
            if (window.title != value) {
                window.title = value;
                window.caption = value;
                QEle_RedrawEle(window.ncClient.element);
            }
            return;
        case ROW_CAPTION_HEIGHT:
        case ROW_BORDER_LEFT:
        case ROW_BORDER_TOP:
        case ROW_BORDER_RIGHT:
        case ROW_BORDER_BOTTOM: {
            int* saved = row == ROW_CAPTION_HEIGHT ? &window.savedCaptionHeight
                                                   : BorderMember(window.savedBorders, row);
            int* current = row == ROW_CAPTION_HEIGHT ? &window.captionHeight
                                                     : BorderMember(window.borders, row);
            if (*saved == number) {
                return;
            }
            *saved = number;
            *current = number;
            m_designer->RelayoutWindow();
            QEle_RedrawEle(window.ncClient.element);
            return;
        }
        default:
            if (auto flag = FlagMember(row)) {
                window.options.*flag = ItemText_ToFlag(value);
            }
            return;
    }
}

bool CPropertyView::ApplyCommonItem(CQObject& object, PageRow row, const std::wstring& value) {
    switch (row) {
        case ROW_LEFT:
        case ROW_TOP:
        case ROW_WIDTH:
        case ROW_HEIGHT: {
            int& stored = row == ROW_LEFT    ? object.left
                          : row == ROW_TOP   ? object.top
                          : row == ROW_WIDTH ? object.width
                                             : object.height;
            const int number = ItemText_ToInt(value);
            if (stored != number) {
                stored = number;
                const RECT rect{object.left, object.top, object.left + object.width,
                                object.top + object.height};
                QEle_SetRect(object.element, &rect);
                GeometryChanged();
            }
            return true;
        }
        case ROW_ID:
            object.id = value;
            QTree_SetItemText(m_relations->Tree(), object.treeItem,
                              Kind_TreeLabel(object.kind, object.id));
            return true;
        case ROW_STYLE_CLASS:
            object.styleClass = value;
            return true;
        default:
            return false;
    }
}

void CPropertyView::ApplyKindItem(CQObject& object, PageRow row, const std::wstring& value) {
    if (auto* text = object.As<TextRecord>(); text && row == ROW_VALUE) {
        if (text->text == value) {
            return;
        }
        text->text = value;
        switch (object.kind) {
            case KIND_STATIC:
                QStatic_SetText(object.element, value.empty() ? L"static" : value);
                break;
            case KIND_GROUPBOX:
                QGBox_SetText(object.element, value);
                break;
            case KIND_EDIT:
                QEdit_SetText(object.element, value);
                break;
            default:
                QBtn_SetText(object.element, value);
                break;
        }
        QEle_RedrawEle(object.element);
    } else if (auto* label = object.As<LabelRecord>()) {
        HELE page = QEle_GetParentEle(object.element);
        if (row == ROW_VALUE && label->text != value) {
            label->text = value;
            QBtn_SetText(object.element, value);
            QEle_RedrawEle(object.element);
        } else if (row == ROW_LABEL_WIDTH) {
            const int width = std::max(0, ItemText_ToInt(value));
            if (width != label->labelWidth) {
                label->labelWidth = width;
                QPPage_SetLabelWidth(page, QPPage_GetLabelIndex(page, object.element), width);
                QPPage_Adjust(page);
                GeometryChanged();
            }
        }
    } else if (auto* page = object.As<PropertyPageRecord>()) {
        if (row == ROW_LABEL_HEIGHT || row == ROW_LABEL_SPACING) {
            int& stored = row == ROW_LABEL_HEIGHT ? page->labelHeight : page->labelSpacing;
            const int number = ItemText_ToInt(value);
            if (stored == number) {
                return;
            }
            stored = number;
            if (row == ROW_LABEL_HEIGHT) {
                QPPage_SetLabelHeight(object.element, number);
            } else {
                QPPage_SetLabelSpacing(object.element, number);
            }
            QPPage_Adjust(object.element);
            m_designer->RecomputeHandles();
        } else if (row == ROW_SCROLL_BUTTON) {
            const int flag = ItemText_ToFlag(value);
            if (flag == page->scrollButton) {
                return;
            }
            page->scrollButton = flag;
            QPPage_EnableScrollButton(object.element, flag != 0);
        }
        QEle_RedrawEle(object.element);
    } else if (auto* pane = object.As<PaneRecord>()) {
        std::wstring* stored = row == ROW_VALUE        ? &pane->title
                               : row == ROW_ALIGN      ? &pane->align
                               : row == ROW_DEST_ID    ? &pane->destID
                               : row == ROW_FIXED_SIZE ? &pane->fixedSize
                                                       : nullptr;
        if (stored) {
            *stored = value;
        }
    } else if (auto* group = object.As<PaneGroupRecord>()) {
        if (row == ROW_ALIGN) {
            group->align = value;
        } else if (row == ROW_DEST_ID) {
            group->destID = value;
        }
    }
}
