/*
 * Turns "#RRGGBB" text into a COLORREF and back: "#FF8000" gives red 255, green 128, blue 0, and
 * an empty value gives black.
 */
#include "resources/res_color.h"

#include <cstdio>
#include <cwchar>

COLORREF ResColor_FromValue(const std::wstring& value) {
    const unsigned long rgb = value.empty() ? 0 : std::wcstoul(value.c_str() + 1, nullptr, 16);
    return RGB(static_cast<int>(rgb >> 16), static_cast<int>(rgb >> 8), static_cast<int>(rgb));
}

std::wstring ResColor_Value(COLORREF color) {
    wchar_t text[8];
    std::swprintf(text, std::size(text), L"#%02X%02X%02X", GetRValue(color), GetGValue(color),
                  GetBValue(color));
    return text;
}
