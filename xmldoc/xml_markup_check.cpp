#include "xmldoc/xml_markup_check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>

namespace {

constexpr std::string_view kEntities[] = {"amp;", "lt;", "gt;", "quot;", "apos;"};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool StartsWith(std::string_view text, size_t pos, std::string_view prefix) {
    return text.substr(pos, prefix.size()) == prefix;
}

int DigitValue(char c, bool hex) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (hex && c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (hex && c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// How many times `c` stands in `text`, eight bytes tested at a time.
size_t CountOf(std::string_view text, char c) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t pattern = kOnes * static_cast<unsigned char>(c);
    size_t count = 0;
    size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= text.size(); i += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, sizeof word);
        word ^= pattern;  // the bytes equal to `c` are now zero
        const std::uint64_t zero = ~(((word & kLow7) + kLow7) | word | kLow7);
        // The marks are the bytes' high bits; one multiply adds them up
        // (without a popcount instruction that is a library call per word).
        count += static_cast<size_t>(((zero >> 7) * kOnes) >> 56);
    }
    for (; i < text.size(); ++i) {
        count += text[i] == c;
    }
    return count;
}

// The text is handed on as it stands but for the literal "&"s: only when
// there is one is it copied, what lies between them in whole pieces.
class MarkupCheck {
  public:
    MarkupCheck(std::string_view text, std::string* out)
        : text_(text), out_(*out), nextAmp_(std::min(text.find('&'), text.size())) {
        out_.clear();
    }

    std::optional<XmlMarkupProblem> Run() {
        if (const size_t nul = text_.find('\0'); nul != std::string_view::npos) {
            return XmlMarkupProblem{nul, "a NUL character"};
        }
        while (pos_ < text_.size() && !problem_) {
            if (text_[pos_] == '<') {
                Markup();
            } else {
                Text();
            }
        }
        if (copied_ > 0) {
            out_.append(text_.substr(copied_));
        }
        return problem_;
    }

  private:
    // A comment, CDATA section, processing instruction or other "<!" markup
    // is copied up to its end as the parser reads it; an element tag is
    // counted for the depth and its attribute values checked.
    void Markup() {
        struct Span {
            std::string_view start, end;
        };
        constexpr Span kSpans[] = {
            {"<?", "?>"}, {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<!", ">"}};
        const char next = pos_ + 1 < text_.size() ? text_[pos_ + 1] : '\0';
        for (const Span& span : next == '?' || next == '!' ? kSpans : std::span<const Span>()) {
            if (StartsWith(text_, pos_, span.start)) {
                const size_t end = text_.find(span.end, pos_ + span.start.size());
                pos_ = end == std::string_view::npos ? text_.size() : end + span.end.size();
                return;
            }
        }
        Tag();
    }

    // Each loop works on a copy of the text's view, which stays in registers.
    void Tag() {
        const std::string_view text = text_;
        const size_t start = pos_;
        size_t i = pos_ + 1;
        while (i < text.size() && IsBlank(text[i])) {
            ++i;
        }
        const bool closing = i < text.size() && text[i] == '/';
        // The usual tag: its first ">" ends it when every value before it is
        // in double quotes and none holds an "&"; three quick scans tell.
        if (const size_t end = text.find('>', i); end != std::string_view::npos) {
            if (nextAmp_ < i) {
                nextAmp_ = std::min(text.find('&', i), text.size());
            }
            const std::string_view tag = text.substr(i, end - i);
            if (nextAmp_ > end && tag.find('\'') == std::string_view::npos &&
                CountOf(tag, '"') % 2 == 0) {
                i = end;
            }
        }
        // Names and blanks are short: a plain loop costs less than a call per run.
        static constexpr auto kStops = [] {
            std::array<bool, 256> stops{};
            stops['"'] = stops['\''] = stops['>'] = true;
            return stops;
        }();
        for (; i < text.size(); ++i) {
            const char c = text[i];
            if (!kStops[static_cast<unsigned char>(c)]) {
                continue;
            }
            if (c == '>') {
                break;
            }
            const size_t close = text.find(c, i + 1);
            const size_t end = close == std::string_view::npos ? text.size() : close;
            Characters(i + 1, end);
            if (problem_ || end == text.size()) {
                i = end;
                break;
            }
            i = end;
        }
        pos_ = i;
        if (i >= text.size() || problem_) {
            return;  // the parser reports an unfinished tag
        }
        const bool empty = text[i - 1] == '/';
        ++pos_;
        if (closing) {
            if (--depth_ < 0) {
                problem_ = XmlMarkupProblem{start, "a closing tag with no open element"};
            }
        } else if (!empty) {
            ++depth_;
        }
    }

    void Text() {
        const std::string_view text = text_;
        size_t end = pos_;
        while (end < text.size() && text[end] != '<') {
            ++end;
        }
        if (depth_ == 0) {
            for (size_t i = pos_; i < end; ++i) {
                if (!IsBlank(text[i])) {
                    problem_ = XmlMarkupProblem{i, "text outside the elements"};
                    return;
                }
            }
        }
        Characters(pos_, end);
        pos_ = end;
    }

    // Checks the references in the character data from `from` to `to`,
    // making each "&" that starts none a literal one. Most data holds no
    // "&": the next one in the whole text is found once, not in each value.
    void Characters(size_t from, size_t to) {
        for (;;) {
            if (nextAmp_ < from) {
                nextAmp_ = std::min(text_.find('&', from), text_.size());
            }
            if (nextAmp_ >= to) {
                return;
            }
            const size_t amp = nextAmp_;
            const size_t length = ReferenceLength(amp, to);
            if (problem_) {
                return;
            }
            if (length == 0) {
                out_.reserve(text_.size() + 16);
                out_.append(text_.substr(copied_, amp - copied_)).append("&amp;");
                copied_ = amp + 1;
            }
            from = amp + std::max<size_t>(length, 1);
        }
    }

    // The length of the entity or character reference at `at`, 0 when the
    // "&" starts none. A reference to no character is a problem.
    size_t ReferenceLength(size_t at, size_t limit) {
        const std::string_view rest = text_.substr(at + 1, limit - at - 1);
        for (const std::string_view entity : kEntities) {
            if (rest.substr(0, entity.size()) == entity) {
                return entity.size() + 1;
            }
        }
        if (rest.empty() || rest[0] != '#') {
            return 0;
        }
        const bool hex = rest.size() > 1 && rest[1] == 'x';
        size_t i = hex ? 2 : 1;
        const size_t digits = i;
        std::uint32_t value = 0;
        bool overflow = false;
        for (int digit = 0; i < rest.size() && (digit = DigitValue(rest[i], hex)) >= 0; ++i) {
            value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
            overflow = overflow || value > 0x10FFFF;
        }
        if (i == digits || i >= rest.size() || rest[i] != ';') {
            return 0;
        }
        if (value == 0 || overflow || (value >= 0xD800 && value <= 0xDFFF)) {
            problem_ = XmlMarkupProblem{
                at, "a reference to no character (" + std::string(text_.substr(at, i + 2)) + ")"};
            return 0;
        }
        return i + 2;
    }

    std::string_view text_;
    std::string& out_;
    size_t pos_ = 0;
    size_t copied_ = 0;  // the text before it is in `out_`
    size_t nextAmp_;     // the first "&" from where data was last checked
    int depth_ = 0;
    std::optional<XmlMarkupProblem> problem_;
};

}  // namespace

std::optional<XmlMarkupProblem> XmlMarkup_Check(std::string_view text, std::string* parsed) {
    return MarkupCheck(text, parsed).Run();
}
