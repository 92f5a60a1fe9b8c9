#pragma once
// The rows of the pages, shared by the pages and by their edits.

#include "model/design_objects.h"
#include "properties/property_view.h"

namespace layout_rows {

inline constexpr const wchar_t* kAlignChoices[] = {L"any", L"left", L"top", L"right", L"bottom"};

inline int WindowOptions::*FlagMember(PageRow row) {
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
inline constexpr FlagRow kWindowFlags[] = {
    {ROW_MIN_BUTTON, L"bMinButton"},
    {ROW_MAX_BUTTON, L"bMaxButton"},
    {ROW_CLOSE_BUTTON, L"bCloseButton"},
    {ROW_CENTER, L"bCenter"},
    {ROW_ROUND, L"bRound"},
    {ROW_DRAG_BORDER, L"bDragBorder"},
    {ROW_DRAG_WINDOW, L"bDragWindow"},
};

inline int* BorderMember(Borders& borders, PageRow row) {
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

// Rows that, with several elements selected, show the value they all have
// (empty where they differ) and take a typed value for all of them.
inline constexpr PageRow kSharedRows[] = {ROW_LEFT,     ROW_TOP,         ROW_WIDTH,    ROW_HEIGHT,
                                          ROW_STYLE_ID, ROW_STYLE_CLASS, ROW_STYLE_ALL};

inline int CQObject::*PlaceMember(PageRow row) {
    switch (row) {
        case ROW_LEFT:
            return &CQObject::left;
        case ROW_TOP:
            return &CQObject::top;
        case ROW_WIDTH:
            return &CQObject::width;
        case ROW_HEIGHT:
            return &CQObject::height;
        default:
            return nullptr;
    }
}

// The one choice of a style row: it opens the style chooser.
inline constexpr const wchar_t* kEditStyle = L"编辑";

// The chooser a style row opens (1 ID styles, 2 classes, 3 global), 0 for other rows.
inline int StyleChooserKind(PageRow row) {
    switch (row) {
        case ROW_STYLE_ID:
            return 1;
        case ROW_STYLE_CLASS:
            return 2;
        case ROW_STYLE_ALL:
            return 3;
        default:
            return 0;
    }
}

inline std::wstring CQObject::*StyleMember(PageRow row) {
    switch (row) {
        case ROW_STYLE_ID:
            return &CQObject::idStyle;
        case ROW_STYLE_CLASS:
            return &CQObject::styleClass;
        case ROW_STYLE_ALL:
            return &CQObject::styleAll;
        default:
            return nullptr;
    }
}

// What a shared row shows for the object.
inline std::wstring SharedRowText(const CQObject& object, PageRow row) {
    if (auto place = PlaceMember(row)) {
        return std::to_wstring(object.*place);
    }
    return object.*StyleMember(row);
}

// Whether two objects show the same in a shared row, without making the texts
// (a thousand selected elements are compared on each move).
inline bool SameRowValue(const CQObject& a, const CQObject& b, PageRow row) {
    if (auto place = PlaceMember(row)) {
        return a.*place == b.*place;
    }
    return a.*StyleMember(row) == b.*StyleMember(row);
}

}  // namespace layout_rows
