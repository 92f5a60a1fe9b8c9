#include "xmldoc/codepage.h"

#include "xmldoc/text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>

namespace {

constexpr std::string_view kEuroUtf8 = "\xE2\x82\xAC";

// Where the run of ASCII bytes from `pos` ends: eight bytes are tested at a time.
size_t AsciiEnd(std::string_view in, size_t pos) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    for (std::uint64_t word = 0; pos + sizeof word <= in.size(); pos += sizeof word) {
        std::memcpy(&word, in.data() + pos, sizeof word);
        if (word & kHighBits) {
            break;
        }
    }
    while (pos < in.size() && static_cast<unsigned char>(in[pos]) < 0x80) {
        ++pos;
    }
    return pos;
}

class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) {
            iconv_close(cd_);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts all of `in`. ASCII means the same on both sides and is copied
    // as it is; only the runs between go through iconv. `runEnd` gives where
    // the run of non-ASCII characters starting at a position ends. At a
    // sequence the converter refuses, `fallback` may write it itself and
    // return how many input bytes it took; 0 means invalid.
    bool Run(std::string_view in, std::string* out, size_t* badOffset,
             size_t (*runEnd)(std::string_view, size_t),
             const std::function<size_t(std::string_view, std::string*)>& fallback) {
        if (!Ok()) {
            *badOffset = 0;
            return false;
        }
        out->reserve(out->size() + in.size() + in.size() / 4);
        // Runs repeat (the same words in entry after entry): one that equals
        // the run before takes its output again instead of a converter call.
        std::string_view lastRun;
        std::string lastOut;
        size_t pos = 0;
        while (pos < in.size()) {
            const size_t ascii = AsciiEnd(in, pos);
            out->append(in.substr(pos, ascii - pos));
            if (ascii == in.size()) {
                break;
            }
            const size_t end = runEnd(in, ascii);
            const std::string_view run = in.substr(ascii, end - ascii);
            if (run == lastRun) {
                out->append(lastOut);
                pos = end;
                continue;
            }
            const size_t start = out->size();
            size_t bad = 0;
            if (!Convert(run, out, &bad, fallback)) {
                *badOffset = ascii + bad;
                return false;
            }
            lastRun = run;
            lastOut.assign(*out, start);
            pos = end;
        }
        return true;
    }

  private:
    bool Convert(std::string_view in, std::string* out, size_t* badOffset,
                 const std::function<size_t(std::string_view, std::string*)>& fallback) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* inPtr = const_cast<char*>(in.data());
        size_t inLeft = in.size();
        char buffer[4096];
        while (inLeft > 0) {
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            const size_t result = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
            const int code = errno;
            out->append(buffer, outPtr - buffer);
            if (result != static_cast<size_t>(-1) || code == E2BIG) {
                continue;
            }
            const size_t offset = in.size() - inLeft;
            const size_t taken = fallback(in.substr(offset), out);
            if (taken == 0) {
                *badOffset = offset;
                return false;
            }
            inPtr += taken;
            inLeft -= taken;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return true;
    }

    iconv_t cd_;
};

// UTF-8: a byte below 0x80 is always a character of its own.
size_t Utf8RunEnd(std::string_view in, size_t pos) {
    while (pos < in.size() && static_cast<unsigned char>(in[pos]) >= 0x80) {
        ++pos;
    }
    return pos;
}

// GB18030: trail bytes may lie in the ASCII range, so the run is walked
// character by character from its known start.
size_t Gb18030RunEnd(std::string_view in, size_t pos) {
    while (pos < in.size() && static_cast<unsigned char>(in[pos]) >= 0x80) {
        const unsigned char lead = static_cast<unsigned char>(in[pos]);
        if (lead == 0x80 || lead == 0xFF) {
            ++pos;  // not a lead byte: a character of one byte, or an invalid one
            continue;
        }
        const bool fourBytes = pos + 1 < in.size() && in[pos + 1] >= '0' && in[pos + 1] <= '9';
        pos = std::min(in.size(), pos + (fourBytes ? 4 : 2));
    }
    return pos;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

bool DecodeGb18030(std::string_view in, std::string* utf8, size_t* badOffset) {
    Converter converter("UTF-8", "GB18030");
    // GB18030 has no single byte 0x80; code page 936 reads it as the euro sign.
    return converter.Run(in, utf8, badOffset, Gb18030RunEnd,
                         [](std::string_view rest, std::string* out) {
                             if (static_cast<unsigned char>(rest[0]) != 0x80) {
                                 return size_t{0};
                             }
                             out->append(kEuroUtf8);
                             return size_t{1};
                         });
}

// Where the next tag character (U+E0000 to U+E007F) starts, or the end.
size_t NextTagCharacter(std::string_view utf8, size_t pos) {
    for (size_t at = utf8.find("\xF3\xA0", pos); at != std::string_view::npos;
         at = utf8.find("\xF3\xA0", at + 1)) {
        const auto third = static_cast<unsigned char>(at + 2 < utf8.size() ? utf8[at + 2] : 0);
        if (third == 0x80 || third == 0x81) {
            return at;
        }
    }
    return utf8.size();
}

bool EncodeGb18030(std::string_view utf8, std::string* out, size_t* badOffset) {
    // Code page 936 first; a character it lacks takes its GB18030 form.
    Converter cp936("CP936", "UTF-8");
    Converter gb18030("GB18030", "UTF-8");
    const auto viaGb18030 = [&gb18030](std::string_view rest, std::string* bytes) {
        const size_t length = Text_Utf8Length(rest, 0);
        size_t unused = 0;
        if (length == 0 || !gb18030.Run(rest.substr(0, length), bytes, &unused, Utf8RunEnd,
                                        [](std::string_view, std::string*) { return size_t{0}; })) {
            return size_t{0};
        }
        return length;
    };
    // glibc's converter to code page 936 drops tag characters without an
    // error, so they go straight to their GB18030 form.
    for (size_t pos = 0; pos < utf8.size();) {
        const size_t tag = NextTagCharacter(utf8, pos);
        size_t bad = 0;
        if (!cp936.Run(utf8.substr(pos, tag - pos), out, &bad, Utf8RunEnd, viaGb18030)) {
            *badOffset = pos + bad;
            return false;
        }
        if (tag == utf8.size()) {
            break;
        }
        const size_t taken = viaGb18030(utf8.substr(tag), out);
        if (taken == 0) {
            *badOffset = tag;
            return false;
        }
        pos = tag + taken;
    }
    return true;
}

}  // namespace

std::optional<CodePage> CodePage_FromName(std::string_view name) {
    for (const char* gb : {"gb2312", "gbk", "cp936", "gb18030"}) {
        if (SameName(name, gb)) {
            return CodePage::Gb18030;
        }
    }
    if (SameName(name, "utf-8") || SameName(name, "utf8")) {
        return CodePage::Utf8;
    }
    return std::nullopt;
}

const char* CodePage_Name(CodePage page) {
    return page == CodePage::Utf8 ? "UTF-8" : "GB18030";
}

bool CodePage_Decode(CodePage page, std::string_view in, std::string* utf8, size_t* badOffset) {
    utf8->clear();
    // Most files are ASCII, which reads the same in every supported code page.
    if (AsciiEnd(in, 0) == in.size()) {
        utf8->assign(in);
        return true;
    }
    if (page == CodePage::Gb18030) {
        return DecodeGb18030(in, utf8, badOffset);
    }
    if (!Text_IsUtf8(in, badOffset)) {
        return false;
    }
    utf8->assign(in);
    return true;
}

bool CodePage_ReadsAsIs(CodePage page, std::string_view in) {
    return AsciiEnd(in, 0) == in.size() || (page == CodePage::Utf8 && Text_IsUtf8(in));
}

bool CodePage_Encode(CodePage page, std::string_view utf8, std::string* out, size_t* badOffset) {
    out->clear();
    if (page == CodePage::Gb18030) {
        return EncodeGb18030(utf8, out, badOffset);
    }
    if (!Text_IsUtf8(utf8, badOffset)) {
        return false;
    }
    out->assign(utf8);
    return true;
}
