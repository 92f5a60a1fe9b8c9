/*
 * Turns a style property into a property-grid row and carries its value both ways. StyleRow_Add
 * picks the row type and choices from the property's form, StyleRow_Show writes the slot into the
 * row, and StyleRow_Take reads the row back into the slot. Nothing is kept between calls, so Show
 * and Take must agree on the text of each form: a flag travels as "true" or "false", a number as
 * decimal digits.
 */
#include "styles/style_rows.h"

#include "project/designer_hub.h"
#include "xmldoc/text.h"

#include <cwchar>

namespace {

constexpr const wchar_t* kImageFilter = L"All Images|*.image;*.png;*.jpg;*.ico";

bool IsFlag(StyleForm form) {
    return form == StyleForm::FlagText || form == StyleForm::FlagNumber;
}

int RowType(const StyleProp& prop) {
    switch (prop.form) {
        case StyleForm::Int:
            return QPGRID_TEXT;
        case StyleForm::FlagText:
        case StyleForm::FlagNumber:
            return QPGRID_LIST;
        case StyleForm::Color:
            return QPGRID_COLOR;
        case StyleForm::Text:
            // A text with a fixed set of choices becomes a list; without choices it is typed
            // freely.
            return prop.choices.empty() ? QPGRID_TEXT : QPGRID_LIST;
        case StyleForm::Image:
            return QPGRID_FILE;
    }
    return QPGRID_TEXT;
}

// "#" then hexadecimal digits, as "#%x" reads them.
bool ParseColor(const std::wstring& text, StyleColor* color) {
    // Testing the first digit here matters because wcstoul would also skip blanks and accept a
    // sign.
    if (text.size() < 2 || text[0] != L'#' || !std::iswxdigit(text[1])) {
        return false;
    }
    const unsigned long v = std::wcstoul(text.c_str() + 1, nullptr, 16);
    // Red is written first but stored in the low byte: "#FF8000" gives red 255, green 128, blue 0
    // and is stored as 0x0080FF.
    const unsigned red = (v >> 16) & 0xFF, green = (v >> 8) & 0xFF, blue = v & 0xFF;
    *color = red | (green << 8) | (blue << 16);
    return true;
}

}  // namespace

int StyleRow_Add(HELE grid, const StyleProp& prop, const wchar_t* label, int group,
                 bool imageFilter) {
    const int type = RowType(prop);
    const int item = QPGrid_AddItem(grid, label, type, group);
    if (type == QPGRID_LIST) {
        // These words must match what StyleRow_Show writes, as StyleRow_Take stores 0 for any text
        // but "true".
        if (IsFlag(prop.form)) {
            QPGrid_AddItemChoice(grid, item, L"true");
            QPGrid_AddItemChoice(grid, item, L"false");
        }
        for (const wchar_t* choice : prop.choices) {
            QPGrid_AddItemChoice(grid, item, choice);
        }
    } else if (type == QPGRID_FILE) {
        QPGrid_SetItemFile(grid, item, Hub().InstallationDir(), imageFilter ? kImageFilter : L"");
    }
    return item;
}

void StyleRow_Show(HELE grid, int item, const StyleProp& prop, int part, const StyleSlot& slot) {
    switch (prop.form) {
        case StyleForm::Int:
            QPGrid_SetItemString(grid, item, std::to_wstring(*slot.numbers[part]));
            break;
        case StyleForm::FlagText:
        case StyleForm::FlagNumber:
            QPGrid_SetItemString(grid, item, *slot.numbers[part] ? L"true" : L"false");
            break;
        case StyleForm::Color:
            QPGrid_SetItemColor(grid, item, *slot.color);
            break;
        case StyleForm::Text:
        case StyleForm::Image:
            QPGrid_SetItemString(grid, item, *slot.text);
            break;
    }
}

bool StyleRow_Take(HELE grid, int item, const StyleProp& prop, int part, const StyleSlot& slot) {
    const std::wstring value = QPGrid_GetItemValue(grid, item);
    switch (prop.form) {
        case StyleForm::Int:
            *slot.numbers[part] = StyleFormat_ToInt(Text_ToUtf8(value).c_str());
            return true;
        case StyleForm::FlagText:
        case StyleForm::FlagNumber:
            *slot.numbers[part] = value == L"true" ? 1 : 0;
            return true;
        case StyleForm::Color:
            // A failed parse has not touched the slot, so showing it again brings back the last
            // good colour.
            if (!ParseColor(value, slot.color)) {
                StyleRow_Show(grid, item, prop, part, slot);
                return false;
            }
            return true;
        case StyleForm::Text:
        case StyleForm::Image:
            *slot.text = value;
            return true;
    }
    return false;
}
