#include "xmldoc/text.h"

#include <iterator>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsScalar(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// Writes the UTF-8 form of `c` at `out`; returns the end of what it wrote.
char* PutUtf8(char32_t c, char* out) {
    if (!IsScalar(c)) {
        c = kReplacement;
    }
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace

size_t Text_Utf8Length(std::string_view utf8, size_t pos) {
    const auto lead = static_cast<unsigned char>(utf8[pos]);
    if (lead < 0x80) {
        return 1;
    }
    size_t length = 0;
    char32_t c = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
    } else {
        return 0;
    }
    if (pos + length > utf8.size()) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(utf8[pos + i]);
        if ((byte & 0xC0) != 0x80) {
            return 0;
        }
        c = (c << 6) | (byte & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || !IsScalar(c)) {
        return 0;
    }
    return length;
}

bool Text_IsUtf8(std::string_view utf8, size_t* badOffset) {
    for (size_t pos = 0; pos < utf8.size();) {
        const size_t length = Text_Utf8Length(utf8, pos);
        if (length == 0) {
            if (badOffset) {
                *badOffset = pos;
            }
            return false;
        }
        pos += length;
    }
    return true;
}

void Text_ToUtf8(std::wstring_view wide, std::string* out) {
    // Room for the longest form, written through and cut to what was used.
    out->resize(wide.size() * 4);
    char* end = out->data();
    for (const wchar_t c : wide) {
        end = PutUtf8(static_cast<char32_t>(c), end);
    }
    out->resize(static_cast<size_t>(end - out->data()));
}

std::string Text_ToUtf8(const std::wstring& wide) {
    std::string out;
    Text_ToUtf8(wide, &out);
    return out;
}

namespace {

// Written through room for the longest form (a character per byte) and cut
// to what was used: short texts by the thousand, no growth on the way.
void FromUtf8(std::string_view utf8, std::wstring* out) {
    out->resize(utf8.size());
    wchar_t* to = out->data();
    for (size_t pos = 0; pos < utf8.size();) {
        char32_t c = static_cast<unsigned char>(utf8[pos]);
        if (c < 0x80) {
            *to++ = static_cast<wchar_t>(c);
            ++pos;
            continue;
        }
        const size_t length = Text_Utf8Length(utf8, pos);
        if (length == 0) {
            *to++ = static_cast<wchar_t>(kReplacement);
            ++pos;
            continue;
        }
        c &= 0x7F >> length;
        for (size_t i = 1; i < length; ++i) {
            c = (c << 6) | (static_cast<unsigned char>(utf8[pos + i]) & 0x3F);
        }
        *to++ = static_cast<wchar_t>(c);
        pos += length;
    }
    out->resize(static_cast<size_t>(to - out->data()));
}

}  // namespace

std::wstring Text_FromUtf8(const std::string& utf8) {
    std::wstring out;
    FromUtf8(utf8, &out);
    return out;
}

std::wstring Text_FromUtf8(const char* utf8) {
    std::wstring out;
    Text_FromUtf8(utf8, &out);
    return out;
}

void Text_FromUtf8(const char* utf8, std::wstring* out) {
    if (!utf8) {
        out->clear();
        return;
    }
    // A short ASCII text, the usual case, is widened in one pass and copied in
    // once; anything else takes the general way.
    wchar_t wide[64];
    for (size_t n = 0; n < std::size(wide); ++n) {
        const auto c = static_cast<unsigned char>(utf8[n]);
        if (c == '\0') {
            out->assign(wide, n);
            return;
        }
        if (c >= 0x80) {
            break;
        }
        wide[n] = static_cast<wchar_t>(c);
    }
    FromUtf8(utf8, out);
}
