// Edits in the layout property view: a committed row changes the object it
// shows, and its live element.

#include "properties/property_view.h"

#include "canvas/designer_view.h"
#include "canvas/layout_commands.h"
#include "canvas/relation_view.h"
#include "model/coords.h"
#include "model/design_objects.h"
#include "properties/item_values.h"
#include "properties/layout_rows.h"
#include "properties/output_view.h"
#include "properties/style_page_view.h"

#include <algorithm>

using namespace layout_rows;

// ---------------------------------------------------------------------------
// Edits

// Edits go to the object the page shows: with several objects selected that
// is the last one, not the first.
int CPropertyView::ApplyLayoutItem(HELE grid, HELE eventEle, int item) {
    // Events of other elements are left alone with 0; from here on the result is 1 whether or not
    // something changed.
    if (grid != eventEle) {
        return 0;
    }
    // m_items holds the grid item of each PageRow, so the position of the match is the row: an
    // item found at index 3 belongs to the row with value 3.
    const auto at = std::find(m_items.begin(), m_items.end(), item);
    // Rows that are not on the page hold 0 in m_items, so an item of 0 would match one of them and
    // has to be refused.
    if (item == -1 || item == 0 || at == m_items.end() || !PageObjectSelected()) {
        return 1;
    }
    const auto row = static_cast<PageRow>(at - m_items.begin());
    const std::wstring value = QPGrid_GetItemValue(m_hGrid, item);
    // The window's parts are not CQObjects, so this branch must return before the cast below.
    if (WindowPageShown()) {
        WindowEdit edit(m_designer->History());
        ApplyWindowItem(*m_designer->Window(), row, value);
        edit.Finish(EditText(row));
        return 1;
    }
    auto* object = static_cast<CQObject*>(m_pageObject);
    // The edit entry is a command, not a style name, and must not reach the object as a value.
    if (const int chooser = StyleChooserKind(row); chooser && value == kEditStyle) {
        // Asks for the chooser; the row goes on showing the style it had.
        m_rememberedStyle = Shown(row, SharedRowText(*object, row));
        QPGrid_SetItemString(m_hGrid, item, m_rememberedStyle);
        // Posted rather than sent, so this handler returns before the chooser request is dealt
        // with.
        QWnd_PostMessage(QWnd_GetHWnd(m_hMainWindow), QWM_STYLE_CHOOSER, 0, chooser);
        return 1;
    }
    // Only a mixed row ignores an empty value; in any other row it is an edit that clears the text
    // or gives the number 0.
    if (m_mixed[row] && value.empty()) {
        return 1;  // left as it showed: the selected keep their own values
    }
    // Opened before anything changes and finished after, with all selected objects, because a
    // common row may change each of them.
    ObjectEdit edit(m_designer->History(), SelectedObjects());
    // Common rows are tried first and the rest goes to the object's kind. A pane group skips the
    // common rows, so only its align and destID can change here.
    if (object->kind == KIND_PANE_GROUP || !ApplyCommonItem(*object, row, value)) {
        ApplyKindItem(*object, row, value);
    }
    edit.Finish(EditText(row));
    return 1;
}

// What an edit may change: a shared row goes to every selected element.
std::vector<CQObject*> CPropertyView::SelectedObjects() const {
    std::vector<CQObject*> objects;
    for (CTObject* entry : m_designer->Selection()) {
        // The window's parts can be selected too; they are left out before the cast to CQObject.
        if (entry->kind != KIND_NCCLIENT && entry->kind != KIND_CLIENT) {
            objects.push_back(static_cast<CQObject*>(entry));
        }
    }
    return objects;
}

std::wstring CPropertyView::EditText(PageRow row) const {
    // A row without a label on this page has a null entry, which a wide string cannot be built
    // from. The row labelled width gives "修改 width".
    return std::wstring(L"修改 ") + (m_labels[row] ? m_labels[row] : L"");
}

// Changes the page object alone, even with several selected, and goes straight to ApplyKindItem,
// so the common rows are not handled on this way in.
void CPropertyView::ApplyStylePageItem(PageRow row, const std::wstring& value) {
    if (!PageObjectSelected() || WindowPageShown()) {
        return;
    }
    auto* object = static_cast<CQObject*>(m_pageObject);
    ObjectEdit edit(m_designer->History(), {object});
    ApplyKindItem(*object, row, value);
    edit.Finish(EditText(row));
    // The value did not come from the grid, so the row has to be brought up to date by hand.
    SetItem(row, value);
}

// Stores the style name in every selected element that has a live element, as one undoable change.
void CPropertyView::TakeChosenStyle(int chooserKind, const std::wstring& name) {
    const PageRow row = chooserKind == 2 ? ROW_STYLE_CLASS : ROW_STYLE_ALL;
    // The selection or page can have changed since the chooser was asked for, so the row must
    // still be on an element's page.
    if (!PageObjectSelected() || m_items[row] <= 0 || WindowPageShown()) {
        return;
    }
    ObjectEdit edit(m_designer->History(), SelectedObjects());
    ApplyToSelection(row, name);
    edit.Finish(EditText(row));
    SetItem(row, name);
}

// The selection drops destroyed objects; an editor that commits as the
// window goes (its focus leaving) must not reach a shown object already gone.
bool CPropertyView::PageObjectSelected() const {
    const std::vector<CTObject*>& selection = m_designer->Selection();
    // Compares addresses only; m_pageObject is not dereferenced here.
    return m_pageObject &&
           std::find(selection.begin(), selection.end(), m_pageObject) != selection.end();
}

// Tells the window page from an element page by address: the page object must be one of the two
// parts inside the current window. Callers rely on it before casting m_pageObject to CQObject.
bool CPropertyView::WindowPageShown() const {
    const CQWindow* window = m_designer->Window();
    return !m_designer->PageMode() && window &&
           (m_pageObject == &window->ncClient || m_pageObject == &window->clientPart);
}

void CPropertyView::GeometryChanged() {
    m_designer->RecomputeHandles();
    QEle_RedrawEle(m_designer->Canvas());
}

// The saved fields are what the window page shows; the fields without that prefix drive the
// canvas. Left and top change only the saved value, whereas sizes, borders and caption height set
// both and lay the window out again.
void CPropertyView::ApplyWindowItem(CQWindow& window, PageRow row, const std::wstring& value) {
    // Parsed for every row, though the title and the flags use the text; a text without digits
    // counts as 0.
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
            // Compares with the saved size, so committing an unchanged row causes no layout work.
            if (saved == number) {
                return;
            }
            saved = number;
            (row == ROW_WIDTH ? window.width : window.height) = number;
            // The frame starts at a fixed 10, 10 instead of savedLeft and savedTop, which is why
            // editing those does not move the window on the canvas.
            const RECT frame = Coord_Rect(10, 10, window.width, window.height);
            QEle_SetRect(window.ncClient.element, &frame);
            // The canvas scrolls over the whole window, as after a mouse resize.
            m_designer->FitScrollSize();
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
            // One pair of pointers lets the caption height and the four borders share the same
            // compare, store and relayout steps.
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
            // A row that FlagMember has no member for is ignored.
            if (auto flag = FlagMember(row)) {
                window.options.*flag = ItemText_ToFlag(value);
            }
            return;
    }
}

// Returns whether the row was one of the common ones; false sends the caller on to ApplyKindItem.
// Place and class go to the whole selection, the ID to the given object alone.
bool CPropertyView::ApplyCommonItem(CQObject& object, PageRow row, const std::wstring& value) {
    switch (row) {
        case ROW_LEFT:
        case ROW_TOP:
        case ROW_WIDTH:
        case ROW_HEIGHT:
        case ROW_STYLE_CLASS:
            ApplyToSelection(row, value);
            return true;
        case ROW_ID:
            object.id = value;
            // The tree label is made from kind and ID together, so it is rebuilt whenever the ID
            // changes.
            QTree_SetItemText(m_relations->Tree(), object.treeItem,
                              Kind_TreeLabel(object.kind, object.id));
            return true;
        default:
            return false;
    }
}

// Every selected element takes the value, as one change; the handles and
// the canvas follow once. A label's place belongs to its property page.
void CPropertyView::ApplyToSelection(PageRow row, const std::wstring& value) {
    bool placed = false;
    for (CQObject* selected : SelectedObjects()) {
        CQObject& object = *selected;
        if (!object.element) {
            continue;  // a pane group has no place or styles
        }
        // A style name is only stored; it neither moves the element nor asks for a redraw here.
        if (auto style = StyleMember(row)) {
            object.*style = value;
            continue;
        }
        // The row must be a style row or one of left, top, width and height, since the member
        // pointer is used unchecked.
        int& stored = object.*PlaceMember(row);
        const int number = ItemText_ToInt(value);
        // Take the width 120 for elements of 100 and 120 and a label: the first changes, the
        // second already matches, the label is skipped, and GeometryChanged runs once at the end.
        if (object.label || stored == number) {
            continue;
        }
        // Stored before ShowPlace, which is given only the object and no number.
        stored = number;
        m_designer->ShowPlace(object);
        if (m_designer->IsPageRoot(&object)) {
            m_designer->FitScrollSize();
        }
        placed = true;
    }
    // If the mark stayed, clearing this row next would look like an untouched mixed row and
    // ApplyLayoutItem would drop it.
    m_mixed[row] = false;
    if (placed) {
        GeometryChanged();
    }
}

// The first record type that fits decides the branch. Texts, labels and property pages also update
// the live element, while panes and pane groups only store the new text.
void CPropertyView::ApplyKindItem(CQObject& object, PageRow row, const std::wstring& value) {
    if (auto* text = object.As<TextRecord>(); text && row == ROW_VALUE) {
        if (text->text == value) {
            return;
        }
        text->text = value;
        switch (object.kind) {
            case KIND_STATIC:
                // An empty static shows a placeholder on the canvas, but the stored text stays
                // empty.
                QStatic_SetText(object.element, value.empty() ? L"static" : value);
                break;
            case KIND_GROUPBOX:
                QGBox_SetText(object.element, value);
                break;
            case KIND_EDIT:
                QEdit_SetText(object.element, value);
                break;
            // The remaining kinds with a text, such as radio and check, are set through the button
            // call.
            default:
                QBtn_SetText(object.element, value);
                break;
        }
        QEle_RedrawEle(object.element);
    } else if (auto* label = object.As<LabelRecord>()) {
        // The label width is a setting of the parent page, addressed by the label's index there,
        // so both are needed to change it.
        HELE page = QEle_GetParentEle(object.element);
        if (row == ROW_VALUE && label->text != value) {
            label->text = value;
            QBtn_SetText(object.element, value);
            QEle_RedrawEle(object.element);
        } else if (row == ROW_LABEL_WIDTH) {
            // Negative widths become 0, and so does an empty text; AddKindRows shows a width of 0
            // as an empty row.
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
            // The page is adjusted before the handles are recomputed, so that they follow the
            // labels' new places.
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
        // Rows a pane does not have give a null pointer and change nothing.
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
