// The pages of the layout property view: what the selected element, pane
// group or window shows.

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

// Kinds with an element page (the pane group has its own page).
bool HasElementPage(int kind) {
    // Relies on the order of the kind values: a kind added inside either range gets an element
    // page without further change, and those between KIND_EDIT and KIND_COMBOBOX have none unless
    // named here.
    return (kind >= KIND_ELEMENT && kind <= KIND_EDIT) ||
           (kind >= KIND_COMBOBOX && kind <= KIND_CHOOSECOLOR) || kind == KIND_PANE ||
           kind == KIND_PROPERTYPAGE_LABEL;
}

// Kinds whose "值" row comes after the common rows.
bool HasValueAfterCommon(int kind) {
    // Buttons and labels are missing because AddKindRows puts their value row before the common
    // rows.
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

}  // namespace

// ---------------------------------------------------------------------------
// Pages

void CPropertyView::BeginPage(CTObject* object) {
    // Once the grid is emptied, the stored items, mixed marks and labels describe rows that no
    // longer exist, so they are reset with it. Any page must start here, or a later commit could
    // be matched to a row of the previous page.
    QPGrid_DeleteAll(m_hGrid);
    m_items.fill(0);
    m_mixed.fill(false);
    m_labels.fill(nullptr);
    m_pageObject = object;
}

// Marks the shared rows in which some selected object differs from the shown one. With left values
// of 10, 10 and 25 and the last one shown, ROW_LEFT is mixed.
void CPropertyView::MarkMixedRows(const CQObject& shown) {
    if (m_designer->Selection().size() < 2) {
        m_mixed.fill(false);  // one element's values are its own
        return;
    }
    const std::vector<CQObject*> selected = SelectedObjects();
    for (PageRow row : kSharedRows) {
        m_mixed[row] = std::any_of(selected.begin(), selected.end(), [&](const CQObject* object) {
            return !SameRowValue(*object, shown, row);
        });
    }
}

void CPropertyView::ClearLayoutPage() {
    BeginPage(nullptr);
}

// Records the item and label under the row: ApplyLayoutItem finds the row by the item, and
// EditText names the change by the label. The label pointer is kept as it is, so the text must
// outlive the page, as a literal does.
int CPropertyView::AddText(PageRow row, const wchar_t* label, int group,
                           const std::wstring& value) {
    const int item = QPGrid_AddItem(m_hGrid, label, QPGRID_TEXT, group);
    m_items[row] = item;
    m_labels[row] = label;
    if (!value.empty()) {
        QPGrid_SetItemString(m_hGrid, item, value);
    }
    return item;
}

int CPropertyView::AddNumber(PageRow row, const wchar_t* label, int group, int value) {
    return AddText(row, label, group, std::to_wstring(value));
}

// The value need not be among the choices: style rows show a style name while offering only the
// edit entry.
int CPropertyView::AddChoice(PageRow row, const wchar_t* label, int group,
                             std::initializer_list<const wchar_t*> choices,
                             const std::wstring& value) {
    const int item = QPGrid_AddItem(m_hGrid, label, QPGRID_LIST, group);
    m_items[row] = item;
    m_labels[row] = label;
    for (const wchar_t* choice : choices) {
        QPGrid_AddItemChoice(m_hGrid, item, choice);
    }
    if (!value.empty()) {
        QPGrid_SetItemString(m_hGrid, item, value);
    }
    return item;
}

int CPropertyView::AddFlag(PageRow row, const wchar_t* label, int group, int value) {
    // These are the two texts that ItemText_ToFlag reads back on commit; only an exact "true" sets
    // the flag.
    return AddChoice(row, label, group, {L"true", L"false"}, ItemText_FlagText(value));
}

// A style row offers only "编辑", which asks for the style chooser when
// committed (see ApplyLayoutItem); the row goes on showing the style name.
void CPropertyView::AddStyleRow(PageRow row, const wchar_t* label, int group,
                                const std::wstring& name) {
    AddChoice(row, label, group, {kEditStyle}, name);
}

// ShowLayoutPage calls this twice, before and after the common rows, so each kind's own rows land
// in the intended order within their group.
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
            // The choices are listed one by one because an array does not convert to the
            // initializer_list that AddChoice takes.
            AddChoice(ROW_ALIGN, L"align", place,
                      {kAlignChoices[0], kAlignChoices[1], kAlignChoices[2], kAlignChoices[3],
                       kAlignChoices[4]},
                      pane->align);
            AddText(ROW_DEST_ID, L"destID", place, pane->destID);
            // Kept as text rather than as a flag, so an empty or unusual value is shown as it is
            // stored.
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

// Returns false and leaves an empty page for no object or for a kind without an element page, such
// as the pane group.
bool CPropertyView::ShowLayoutPage(CQObject* object) {
    BeginPage(nullptr);
    if (!object || !HasElementPage(object->kind)) {
        return false;
    }
    m_pageObject = object;
    // BeginPage has cleared the marks, so they are worked out again before Shown is asked for the
    // texts of the rows.
    MarkMixedRows(*object);
    const int look = QPGrid_AddGroup(m_hGrid, L"外观");
    const int place = QPGrid_AddGroup(m_hGrid, L"位置");
    const int misc = QPGrid_AddGroup(m_hGrid, L"杂项");
    // This item is not recorded in m_items, so ApplyLayoutItem finds no row for it and ignores a
    // commit.
    QPGrid_AddItemString(m_hGrid, L"类型", Kind_StyleName(object->kind), look);
    AddKindRows(*object, true, look, place);
    AddStyleRow(ROW_STYLE_ID, L"指定样式", look, Shown(ROW_STYLE_ID, object->idStyle));
    AddStyleRow(ROW_STYLE_CLASS, L"套用样式", look, Shown(ROW_STYLE_CLASS, object->styleClass));
    AddStyleRow(ROW_STYLE_ALL, L"全局样式", look, Shown(ROW_STYLE_ALL, object->styleAll));
    for (const auto& [row, label] :
         {std::pair{ROW_LEFT, L"left"}, std::pair{ROW_TOP, L"top"}, std::pair{ROW_WIDTH, L"width"},
          std::pair{ROW_HEIGHT, L"height"}}) {
        AddText(row, label, place, Shown(row, SharedRowText(*object, row)));
    }
    // A label's place is decided by its property page; ApplyToSelection skips labels for the same
    // reason.
    if (object->label) {
        for (PageRow row : {ROW_LEFT, ROW_TOP, ROW_WIDTH, ROW_HEIGHT}) {
            QPGrid_SetItemReadOnly(m_hGrid, m_items[row], true);
        }
    }
    // Shows the ID of this object even with several selected, matching the edit, which changes
    // only this one.
    AddText(ROW_ID, L"ID", misc, object->id);
    AddKindRows(*object, false, look, place);
    return true;
}

// Needs an open window and one of its two parts as `part`; with anything else WindowPageShown
// would be false and edits would take the element path.
void CPropertyView::ShowWindowPage(CTObject* part) {
    CQWindow* window = m_designer->Window();
    BeginPage(part);
    const int look = QPGrid_AddGroup(m_hGrid, L"外观");
    const int border = QPGrid_AddGroup(m_hGrid, L"边框");
    const int place = QPGrid_AddGroup(m_hGrid, L"位置");
    const int misc = QPGrid_AddGroup(m_hGrid, L"杂项");
    QPGrid_AddItemString(m_hGrid, L"类型", L"window", look);
    AddText(ROW_VALUE, L"值", look, window->title);
    // The numbers come from the saved fields, the same ones ApplyWindowItem compares against to
    // detect a change.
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
    // The part becomes the whole selection. PageObjectSelected looks for the page object there, so
    // without this every edit on the window page would be refused.
    m_designer->Selection().assign(1, part);
    RedrawAfterSelection();
}

void CPropertyView::SetItem(PageRow row, const std::wstring& value) {
    // Rows that are not on the current page hold 0 and are passed over, so callers need not check
    // first.
    if (m_items[row] > 0) {
        QPGrid_SetItemString(m_hGrid, m_items[row], value);
    }
}

// Refreshes only the four place rows in the existing grid, so the other rows and their items stay
// as they are.
void CPropertyView::ShowPositionItems() {
    if (!m_pageObject) {
        return;
    }
    if (WindowPageShown()) {
        const CQWindow* window = m_designer->Window();
        SetItem(ROW_LEFT, std::to_wstring(window->savedLeft));
        SetItem(ROW_TOP, std::to_wstring(window->savedTop));
        SetItem(ROW_WIDTH, std::to_wstring(window->savedWidth));
        SetItem(ROW_HEIGHT, std::to_wstring(window->savedHeight));
    } else {
        const auto& shown = static_cast<const CQObject&>(*m_pageObject);
        // Moving or sizing can make places agree or differ: lefts of 10 and 30 that both become 10
        // are no longer mixed. The marks are therefore renewed before the texts are set.
        MarkMixedRows(shown);
        for (PageRow row : {ROW_LEFT, ROW_TOP, ROW_WIDTH, ROW_HEIGHT}) {
            SetItem(row, Shown(row, SharedRowText(shown, row)));
        }
    }
    QEle_RedrawEle(m_hGrid);
}
