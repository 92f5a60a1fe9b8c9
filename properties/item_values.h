#pragma once
// How the property pages read and show values: numbers the way atoi reads
// them, flags as the "true"/"false" lists show them.

#include <string>

// Leading blanks, an optional sign, then digits up to the first other
// character; no digits gives 0. Values beyond int are held at its limits.
int ItemText_ToInt(const std::wstring& text);

// What a "true"/"false" list shows: its first entry for a set flag, its
// second for a clear one.
inline const wchar_t* ItemText_FlagText(int flag) {
    return flag != 0 ? L"true" : L"false";
}
// A flag list's text: "true" sets the flag, anything else clears it.
inline int ItemText_ToFlag(const std::wstring& text) {
    return text == L"true" ? 1 : 0;
}
