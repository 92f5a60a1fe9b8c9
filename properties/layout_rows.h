#pragma once
// The rows of the window page, shared by the page and by its edits.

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

}  // namespace layout_rows
