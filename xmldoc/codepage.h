#pragma once
// The code pages the designer's files come in, converted to and from the
// UTF-8 held in memory. GB18030 is read with the meanings of the Windows code
// page 936 (the single byte 0x80 is "€") and written in code page 936 forms
// wherever a character has one; only the rest take GB18030's four-byte forms.

#include <optional>
#include <string>
#include <string_view>

enum class CodePage { Gb18030, Utf8 };

// gb2312, gbk, cp936 and gb18030 give Gb18030; utf-8 and utf8 give Utf8, all
// without regard to case. Any other name gives nothing: such a file is refused
// rather than read in a guessed code page and rewritten garbled.
std::optional<CodePage> CodePage_FromName(std::string_view name);

const char* CodePage_Name(CodePage page);

// Both return false at the first sequence that is invalid in the source form
// and set `badOffset` to its position in `in`.
bool CodePage_Decode(CodePage page, std::string_view in, std::string* utf8, size_t* badOffset);
// Whether `in` decodes to itself: ASCII in any page, valid UTF-8 in UTF-8.
bool CodePage_ReadsAsIs(CodePage page, std::string_view in);
bool CodePage_Encode(CodePage page, std::string_view utf8, std::string* out, size_t* badOffset);
