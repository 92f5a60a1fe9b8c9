#pragma once
// The boundary between the designer's wide texts and the UTF-8 texts inside
// XML documents and file-system paths. Invalid input never fails: a wide
// character that is no Unicode scalar value and each byte that starts no valid
// UTF-8 sequence become U+FFFD. No locale is consulted.

#include <string>
#include <string_view>

std::string Text_ToUtf8(const std::wstring& wide);
// The same into `out`, whose room is used again: for writers converting
// thousands of short texts.
void Text_ToUtf8(std::wstring_view wide, std::string* out);
std::wstring Text_FromUtf8(const char* utf8);  // nullptr gives ""
// The same into `out`, without a string made first: for readers filling
// thousands of fields.
void Text_FromUtf8(const char* utf8, std::wstring* out);
std::wstring Text_FromUtf8(const std::string& utf8);

// Length of the valid UTF-8 sequence at `pos` (pos < size), 0 when invalid.
size_t Text_Utf8Length(std::string_view utf8, size_t pos);
// True when `utf8` is valid UTF-8; otherwise `badOffset` gets the first bad byte.
bool Text_IsUtf8(std::string_view utf8, size_t* badOffset = nullptr);
