/*
 * Converts text between wide strings and UTF-8 both ways, first with characters of one to four
 * bytes, then with malformed input, which has to become U+FFFD instead of failing.
 */
#include "xmldoc/text.h"

#include <gtest/gtest.h>

TEST(Text, WideAndUtf8RoundTrip) {
    const std::wstring wide = L"a\u00E9\u4E2D\u20AC\U00020000";
    const std::string utf8 = "a\xC3\xA9\xE4\xB8\xAD\xE2\x82\xAC\xF0\xA0\x80\x80";
    EXPECT_EQ(Text_ToUtf8(wide), utf8);
    EXPECT_EQ(Text_FromUtf8(utf8), wide);
    EXPECT_EQ(Text_FromUtf8(utf8.c_str()), wide);
    // The cast picks the pointer overload; null counts as empty text.
    EXPECT_EQ(Text_FromUtf8(static_cast<const char*>(nullptr)), L"");
}

TEST(Text, InvalidInputBecomesReplacementCharacters) {
    const std::wstring surrogate(1, static_cast<wchar_t>(0xD800));
    const std::wstring tooLarge(1, static_cast<wchar_t>(0x110000));
    EXPECT_EQ(Text_ToUtf8(L"a" + surrogate + tooLarge), "a\xEF\xBF\xBD\xEF\xBF\xBD");

    struct Case {
        const char* bytes;
        const wchar_t* wide;
    };
    // Each rejected byte gives its own U+FFFD, not each sequence: the cut-off pair E4 B8 becomes
    // two, F4 90 80 80 becomes four.
    const Case cases[] = {
        {"a\xFF"
         "b",
         L"a\uFFFDb"},                                      // byte that starts nothing
        {"\xE4\xB8", L"\uFFFD\uFFFD"},                      // cut off at the end
        {"\xC0\xAF", L"\uFFFD\uFFFD"},                      // overlong '/'
        {"\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
        {"\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text_FromUtf8(std::string(c.bytes)), c.wide) << c.bytes;
        EXPECT_FALSE(Text_IsUtf8(c.bytes));
    }
}
