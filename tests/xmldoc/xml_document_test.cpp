/*
 * Takes XmlDocument through real files: tests write raw bytes into a temporary folder or build a
 * document in code, then compare the header, the tree and the bytes a save writes. In memory the
 * text is UTF-8 with LF line ends, while a file has CR LF and, unless it is a UTF-8 document,
 * GB18030 text, so the values expected of the document and of the file differ in both respects.
 * Refused input is checked for its message, for the document it leaves and for the file staying
 * untouched.
 */
#include "xmldoc/xml_document.h"

#include "tests/xmldoc/temp_folder.h"
#include "xmldoc/text.h"

#include <gtest/gtest.h>

namespace {

// A layout file in the printed form, GB18030 with CR LF line ends.
const std::string kPrintedLayout =
    "#include \"styles\\a.css\"#include \"res\\b.res\"\r\n"
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\r\n"
    "<!--Quillo\xBD\xE7\xC3\xE6\xBF\xE2-\xB2\xBC\xBE\xD6\xCE\xC4\xBC\xFE-->\r\n"
    "<window left=\"0\" top=\"0\" width=\"300\" height=\"200\" value=\"\xD6\xD0\xCE\xC4 \x80\">\r\n"
    "    <client>\r\n"
    "        <button id=\"b1\" value='say &quot;go&quot;' />\r\n"
    "        <static>a &amp; b&#x0A;c</static>\r\n"
    "    </client>\r\n"
    "    <reference />\r\n"
    "</window>\r\n";

TEST(XmlDocumentLoad, PrintedFormRoundTripsByteForByte) {
    TempFolder folder;
    WriteBytes(folder.File("a.xml"), kPrintedLayout);
    XmlDocument doc;
    std::wstring error;
    ASSERT_TRUE(doc.LoadFile(folder.WideFile("a.xml"), &error)) << Text_ToUtf8(error);
    // The header is all that stands before "<?xml", with its line break if it has one; CR LF in
    // the file is a single LF here.
    EXPECT_EQ(doc.Header(), "#include \"styles\\a.css\"#include \"res\\b.res\"\n");
    // The file's D6 D0 CE C4 comes back as two characters of three UTF-8 bytes each, and its
    // single byte 80 as the euro sign, E2 82 AC.
    EXPECT_STREQ(doc.Doc().RootElement()->Attribute("value"),
                 "\xE4\xB8\xAD\xE6\x96\x87 \xE2\x82\xAC");
    ASSERT_TRUE(doc.SaveFile(folder.WideFile("b.xml")));
    // Comparing bytes also covers what the tree does not show: the single quotes around a value
    // holding &quot;, and &#x0A; staying a reference instead of becoming a line break.
    EXPECT_EQ(ReadBytes(folder.File("b.xml")), kPrintedLayout);
}

TEST(XmlDocumentLoad, HeaderIsKeptVerbatim) {
    struct Case {
        const char* name;
        std::string file;
        std::string header;
        std::string saved;  // the whole file after a save
    };
    // Already in printed form, so a save that changes it is at fault, and what differs between
    // most cases is the header in front.
    const std::string body = "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\r\n<a />\r\n";
    const Case cases[] = {
        {"two includes", "#include \"x.css\"\r\n#include \"y.res\"\r\n" + body,
         "#include \"x.css\"\n#include \"y.res\"\n",
         "#include \"x.css\"\r\n#include \"y.res\"\r\n" + body},
        {"percent sign", "#include \"100%d %s.css\"" + body, "#include \"100%d %s.css\"", ""},
        {"lone CR", "#include \"x.css\"\r" + body, "#include \"x.css\"\n",
         "#include \"x.css\"\r\n" + body},
        {"declaration first", body, "", body},
        {"no declaration", "<a>\r\n    <b />\r\n</a>\r\n", "", "<a>\r\n    <b />\r\n</a>\r\n"},
        {"LF only", "#include \"x.css\"\n<?xml version=\"1.0\" ?>\n<a />\n", "#include \"x.css\"\n",
         "#include \"x.css\"\r\n<?xml version=\"1.0\" ?>\r\n<a />\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        WriteBytes(folder.File("a.xml"), c.file);
        XmlDocument doc;
        ASSERT_TRUE(doc.LoadFile(folder.WideFile("a.xml")));
        EXPECT_EQ(doc.Header(), c.header);
        ASSERT_TRUE(doc.SaveFile(folder.WideFile("a.xml")));
        // An empty `saved` stands for "the same bytes as the input"; only the percent sign case
        // uses it, whose header would change if it were ever taken as a format string.
        EXPECT_EQ(ReadBytes(folder.File("a.xml")), c.saved.empty() ? c.file : c.saved);
    }
}

TEST(XmlDocumentLoad, CharactersOutsideGb2312SurviveSaveAndReload) {
    TempFolder folder;
    const std::string text = "\xE2\x82\xAC \xF0\xA0\x80\x80 \xE4\xB8\xAD";  // € 𠀀 中
    XmlDocument doc;
    // The declaration goes in before the element, so it prints first; it names gb2312, as the
    // saved bytes below show.
    doc.NewDeclaration();
    // The header ends without a line break, so the declaration follows it on the same line of the
    // file.
    doc.AppendHeader(L"#include \"\u20AC.css\"");
    doc.Doc()
        .InsertEndChild(doc.Doc().NewElement("a"))
        ->ToElement()
        ->SetAttribute("value", text.c_str());
    ASSERT_TRUE(doc.SaveFile(folder.WideFile("a.xml")));
    // The three characters take one, four and two bytes in the file: 80, then 95 32 82 36, then D6
    // D0.
    EXPECT_EQ(ReadBytes(folder.File("a.xml")),
              "#include \"\x80.css\"<?xml version=\"1.0\" encoding=\"gb2312\" ?>\r\n"
              "<a value=\"\x80 \x95\x32\x82\x36 \xD6\xD0\" />\r\n");

    XmlDocument reread;
    ASSERT_TRUE(reread.LoadFile(folder.WideFile("a.xml")));
    EXPECT_EQ(reread.Header(), "#include \"\xE2\x82\xAC.css\"");
    EXPECT_STREQ(reread.Doc().RootElement()->Attribute("value"), text.c_str());
}

TEST(XmlDocumentLoad, Utf8DocumentsStayUtf8) {
    TempFolder folder;
    const std::string file =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n<a>\xE2\x82\xAC</a>\r\n";
    WriteBytes(folder.File("a.xml"), file);
    XmlDocument doc;
    ASSERT_TRUE(doc.LoadFile(folder.WideFile("a.xml")));
    // The mark is no part of the tree, so the document has to remember it for the save to write
    // the same bytes again.
    EXPECT_TRUE(doc.HasBom());
    EXPECT_STREQ(doc.Doc().RootElement()->GetText(), "\xE2\x82\xAC");
    ASSERT_TRUE(doc.SaveFile(folder.WideFile("a.xml")));
    EXPECT_EQ(ReadBytes(folder.File("a.xml")), file);
}

TEST(XmlDocumentLoad, MixedTextPrintsStably) {
    TempFolder folder;
    WriteBytes(folder.File("a.xml"), "<a>one <b/> two</a>");
    XmlDocument doc;
    ASSERT_TRUE(doc.LoadFile(folder.WideFile("a.xml")));
    // The blanks beside <b/> are dropped and the printer sets its own line break and indent. If
    // they were kept, the indent added by one save would be read back as text and the output would
    // change with each round.
    const std::string printed = "<a>one\n    <b />two\n</a>\n";
    EXPECT_EQ(doc.Print(), printed);
    ASSERT_TRUE(doc.SaveFile(folder.WideFile("a.xml")));
    // Loading into the same document replaces what it held; otherwise the second print would show
    // the elements twice.
    ASSERT_TRUE(doc.LoadFile(folder.WideFile("a.xml")));
    EXPECT_EQ(doc.Print(), printed);
}

// Each bad file fails with a message naming the fault, and a failed load
// leaves the file as it was and the document empty.
TEST(XmlDocumentLoad, BadFilesAreRefusedWithAMessage) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;
    };
    const Case cases[] = {
        {"empty", "", "is empty"},
        {"only blanks", "  \r\n\t\r\n", "holds no XML content, only blanks"},
        {"invalid GB18030", "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\r\n<a>\r\n\xFF</a>",
         "is not valid GB18030 text (line 3)"},
        {"invalid UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<a>\xD6\xD0</a>",
         "is not valid UTF-8 text (line 2)"},
        {"unknown encoding", "<?xml version=\"1.0\" encoding=\"big5\" ?><a/>",
         "declares the encoding \"big5\""},
        {"XML error below header (at the unclosed element)",
         "#include \"a\"\r\n#include \"b\"\r\n<?xml version=\"1.0\" ?>\r\n"
         "<a>\r\n<b>\r\n</a>\r\n",
         "XML error at line 5 (mismatched element)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        WriteBytes(folder.File("a.xml"), c.bytes);
        XmlDocument doc;
        // Set beforehand so that the empty header expected below proves the failed load cleared
        // it.
        doc.SetHeader("old");
        std::wstring error;
        EXPECT_FALSE(doc.LoadFile(folder.WideFile("a.xml"), &error));
        EXPECT_NE(Text_ToUtf8(error).find(c.message), std::string::npos) << Text_ToUtf8(error);
        EXPECT_EQ(doc.Header(), "");
        EXPECT_EQ(doc.Doc().FirstChild(), nullptr);
        EXPECT_EQ(ReadBytes(folder.File("a.xml")), c.bytes);
    }
    XmlDocument doc;
    std::wstring error;
    EXPECT_FALSE(doc.LoadFile(L"/nonexistent/\u4E2D.xml", &error));
    // rfind from position 0 matches only at the start, so the message must begin this way, while
    // the text after the path is left open.
    EXPECT_EQ(Text_ToUtf8(error).rfind("Cannot open \"/nonexistent/\xE4\xB8\xAD.xml\"", 0), 0u);
}

}  // namespace
