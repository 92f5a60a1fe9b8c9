#include "xmldoc/codepage.h"

#include <gtest/gtest.h>

// Each character and its code page 936 (or, lacking one, GB18030) bytes.
TEST(CodePage, Gb18030WritesCodePage936FormsWhereTheyExist) {
    struct Case {
        const char* utf8;
        const char* bytes;
    };
    const Case cases[] = {
        {"abc\r\n", "abc\r\n"},
        {"\xE4\xB8\xAD\xE6\x96\x87", "\xD6\xD0\xCE\xC4"},  // 中文 (GB2312)
        {"\xE2\x82\xAC", "\x80"},                          // € is 0x80, not GB18030's A2E3
        {"\xE4\xBA\x90", "\x81\x80"},                      // 亐: GBK, trail byte 0x80
        {"\xEE\x80\x80", "\xAA\xA1"},                      // U+E000 user-defined area
        {"\xF0\xA0\x80\x80", "\x95\x32\x82\x36"},          // 𠀀 only in GB18030
        // ASCII between characters; 丂 (81 40) has a trail byte in the ASCII range.
        {"x\xE4\xB8\xADy", "x\xD6\xD0y"},
        {"a\xE2\x82\xAC\xE4\xB8\x82"
         "b",
         "a\x80\x81\x40"
         "b"},
        {"\xE4\xB8\x82\xF0\xA0\x80\x80@", "\x81\x40\x95\x32\x82\x36@"},
        // Runs repeated, one after another and between others: 中 1 中 2 文 3 中 € 4 €
        {"\xE4\xB8\xAD"
         "1\xE4\xB8\xAD"
         "2\xE6\x96\x87"
         "3\xE4\xB8\xAD\xE2\x82\xAC"
         "4\xE2\x82\xAC",
         "\xD6\xD0"
         "1\xD6\xD0"
         "2\xCE\xC4"
         "3\xD6\xD0\x80"
         "4\x80"},
    };
    for (const Case& c : cases) {
        std::string bytes;
        std::string utf8;
        size_t bad = 0;
        ASSERT_TRUE(CodePage_Encode(CodePage::Gb18030, c.utf8, &bytes, &bad)) << c.utf8;
        EXPECT_EQ(bytes, c.bytes) << c.utf8;
        ASSERT_TRUE(CodePage_Decode(CodePage::Gb18030, c.bytes, &utf8, &bad)) << c.utf8;
        EXPECT_EQ(utf8, c.utf8);
    }
    // GB18030's own form of € is still read as €.
    std::string utf8;
    size_t bad = 0;
    ASSERT_TRUE(CodePage_Decode(CodePage::Gb18030, "\xA2\xE3", &utf8, &bad));
    EXPECT_EQ(utf8, "\xE2\x82\xAC");
}

// Found by fuzzing: glibc's converter to code page 936 drops the tag
// characters U+E0000 to U+E007F without an error, so a save lost them.
TEST(CodePage, TagCharactersAreNotDroppedOnSave) {
    struct Case {
        std::string utf8, bytes;
    };
    const Case cases[] = {
        {"\xF3\xA0\x81\xB5", "\xD3\x36\xA1\x35"},  // U+E0075
        {"\xE4\xB8\xAD\xF3\xA0\x80\x80\xF3\xA0\x81\xBFx\xE4\xB8\xAD",
         "\xD6\xD0\xD3\x36\x95\x38\xD3\x36\xA2\x35x\xD6\xD0"},  // 中 U+E0000 U+E007F x 中
        {"\xF3\xA0\x82\x80", "\xD3\x36\xA2\x36"},               // U+E0080, past the tags
    };
    for (const Case& c : cases) {
        std::string bytes;
        size_t bad = 0;
        ASSERT_TRUE(CodePage_Encode(CodePage::Gb18030, c.utf8, &bytes, &bad));
        EXPECT_EQ(bytes, c.bytes);
    }
}

TEST(CodePage, InvalidSequencesAreReportedWithTheirOffset) {
    struct Case {
        CodePage page;
        std::string bytes;
        size_t offset;
    };
    const Case cases[] = {
        {CodePage::Gb18030, "ab\xFF", 2},
        {CodePage::Gb18030, "ab\x81", 2},            // cut off at the end
        {CodePage::Gb18030, "\xD6\xD0\x81\x30", 2},  // four-byte form cut off
        {CodePage::Gb18030, std::string("a\x81\x00", 3), 1},
        {CodePage::Gb18030, "\xD6\xD0 \xD6\xD0 \xD6\xFF", 6},  // a run like the one before
        {CodePage::Utf8, "ok\xC3", 2},
    };
    for (const Case& c : cases) {
        std::string utf8;
        size_t bad = 99;
        EXPECT_FALSE(CodePage_Decode(c.page, c.bytes, &utf8, &bad)) << c.bytes;
        EXPECT_EQ(bad, c.offset) << c.bytes;
    }
    std::string bytes;
    size_t bad = 99;
    EXPECT_FALSE(CodePage_Encode(CodePage::Gb18030, "a\xFF", &bytes, &bad));
    EXPECT_EQ(bad, 1u);
}

TEST(CodePage, NamesFromDeclarations) {
    for (const char* name : {"gb2312", "GB2312", "gbk", "cp936", "GB18030"}) {
        EXPECT_EQ(CodePage_FromName(name), CodePage::Gb18030) << name;
    }
    EXPECT_EQ(CodePage_FromName("UTF-8"), CodePage::Utf8);
    EXPECT_EQ(CodePage_FromName("utf8"), CodePage::Utf8);
    EXPECT_EQ(CodePage_FromName("big5"), std::nullopt);
    EXPECT_EQ(CodePage_FromName(""), std::nullopt);
}
