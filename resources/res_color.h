#pragma once
// Colour values of resource files: "#" and six hexadecimal digits, red,
// green, blue.

#include "uilib/quillo.h"

#include <string>

// The first character is skipped and the rest read as one hexadecimal
// number, as far as it goes.
COLORREF ResColor_FromValue(const std::wstring& value);
std::wstring ResColor_Value(COLORREF color);  // upper-case digits
