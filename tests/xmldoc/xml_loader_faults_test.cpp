// Files the loader once read wrongly: each is refused with a message naming
// the line, or read whole and written back in the encoding it came in.

#include "xmldoc/xml_document.h"

#include "tests/xmldoc/temp_folder.h"
#include "xmldoc/text.h"
#include "xmldoc/xml_printer.h"

#include <gtest/gtest.h>

namespace {

// A file that loads, and the whole file after a save.
struct Kept {
    const char* name;
    std::string file;
    std::string saved;
};

void ExpectKept(const Kept& c) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    WriteBytes(folder.File("a.xml"), c.file);
    XmlDocument doc;
    std::wstring error;
    ASSERT_TRUE(doc.LoadFile(folder.WideFile("a.xml"), &error)) << Text_ToUtf8(error);
    ASSERT_TRUE(doc.SaveFile(folder.WideFile("a.xml")));
    EXPECT_EQ(ReadBytes(folder.File("a.xml")), c.saved);
    XmlDocument reread;
    ASSERT_TRUE(reread.LoadFile(folder.WideFile("a.xml"), &error)) << Text_ToUtf8(error);
    EXPECT_EQ(reread.Header(), doc.Header());
    EXPECT_EQ(reread.Print(), doc.Print());
}

// A file that is refused: the message, the document empty, the file untouched.
struct Refused {
    const char* name;
    std::string file;
    std::string message;
};

void ExpectRefused(const Refused& c) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    WriteBytes(folder.File("a.xml"), c.file);
    XmlDocument doc;
    std::wstring error;
    EXPECT_FALSE(doc.LoadFile(folder.WideFile("a.xml"), &error, XmlRoot::kOptional));
    EXPECT_NE(Text_ToUtf8(error).find(c.message), std::string::npos) << Text_ToUtf8(error);
    EXPECT_EQ(doc.Doc().FirstChild(), nullptr);
    EXPECT_EQ(doc.Header(), "");
    EXPECT_EQ(ReadBytes(folder.File("a.xml")), c.file);
}

const std::string kUtf8Text = "\xE7\xA1\xAE\xE5\xAE\x9A";  // 确定 in UTF-8
const std::string kCanonicalUtf8 = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n";

// Only the exact text "<?xml version" was looked for: any other spacing or
// order was read as GB18030 and saved back as such, garbling the captions.
TEST(XmlLoaderFaults, DeclarationSpacedOrOrderedOtherwiseStillNamesTheEncoding) {
    const std::string element = "<a t=\"" + kUtf8Text + "\" />\r\n";
    const Kept cases[] = {
        {"two blanks", "<?xml  version=\"1.0\" encoding=\"utf-8\"?>\n" + element,
         kCanonicalUtf8 + element},
        {"no version", "<?xml encoding=\"utf-8\"?>\n" + element,
         "<?xml encoding=\"utf-8\" ?>\r\n" + element},
        {"encoding first, single quotes, tabs",
         "#include \"a.css\"<?xml\tencoding = 'utf-8'\tversion='1.0' ?>\r\n" + element,
         "#include \"a.css\"" + kCanonicalUtf8 + element},
        {"names in capitals", "<?XML VERSION=\"1.0\" Encoding=\"UTF-8\"?>\n" + element,
         "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n" + element},
    };
    for (const Kept& c : cases) {
        ExpectKept(c);
    }
    TempFolder folder;
    WriteBytes(folder.File("a.xml"), cases[0].file);
    XmlDocument doc;
    ASSERT_TRUE(doc.LoadFile(folder.WideFile("a.xml")));
    EXPECT_EQ(doc.Doc().RootElement()->Attribute("t"), kUtf8Text);

    ExpectRefused({"unknown encoding behind a name in capitals",
                   "<?xml Version=\"1.0\" encoding=\"latin1\"?>\n<a />\n",
                   "declares the encoding \"latin1\""});
}

// A declaration the loader could not read was printed as "<?xml ?>", so the
// saved file's header was no longer recognised and it did not reopen.
TEST(XmlLoaderFaults, UnreadableDeclarationIsRefusedNotSavedAsAnEmptyOne) {
    const Refused cases[] = {
        {"value without quotes",
         "#include \"a.css\"\n<?xml version=1.0 encoding=\"gb2312\"?>\n<a/>",
         "the XML declaration at line 2 cannot be read"},
        {"field named twice", "<?xml version=\"1.0\" version=\"1.1\"?><a/>",
         "declaration at line 1 cannot be read"},
        {"unknown field", "<?xml version=\"1.0\" charset=\"utf-8\"?><a/>",
         "declaration at line 1 cannot be read"},
        {"never closed", "<?xml version=\"1.0\" <a/>", "declaration at line 1 cannot be read"},
    };
    for (const Refused& c : cases) {
        ExpectRefused(c);
    }
    // A declaration built by code that cannot be read is printed as it stands.
    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration("xml version=1.0"));
    EXPECT_EQ(XmlPrinter_Print(doc), "<?xml version=1.0?>\n");
}

// tinyxml2 stops at a closing tag with no open element (and at a NUL) and
// reports success: the rest of the file was lost on the next save.
TEST(XmlLoaderFaults, InputNotReadToTheEndIsRefused) {
    const Refused cases[] = {
        {"configuration with a stray closing tag",
         "<project name=\"a\" fullPath=\"/a.qlproj\" /></project>\n"
         "<project name=\"b\" fullPath=\"/b.qlproj\" />\n"
         "<project name=\"c\" fullPath=\"/c.qlproj\" />\n",
         "a closing tag with no open element at line 1"},
        {"only a closing tag", "</NCClient>", "a closing tag with no open element at line 1"},
        {"below a header", "#include \"a.css\"\n<?xml version=\"1.0\" ?>\n<a>\n</a>\n</a>\n<b/>",
         "a closing tag with no open element at line 5"},
        {"NUL character", std::string("<a>\n<b/>\0<c/></a>", 17), "a NUL character at line 2"},
        {"after values holding \">\" and quotes",
         "<a t=\"1>0\" u='\"'>\n<b v=\"2>1\"/>\n</a>\n</a>",
         "a closing tag with no open element at line 4"},
    };
    for (const Refused& c : cases) {
        ExpectRefused(c);
    }
    TempFolder folder;
    WriteBytes(folder.File("a.xml"), "<?xml version=\"1.0\" ?>\n<!--no element-->\n");
    XmlDocument doc;
    std::wstring error;
    EXPECT_FALSE(doc.LoadFile(folder.WideFile("a.xml"), &error));
    EXPECT_NE(Text_ToUtf8(error).find("holds no element"), std::string::npos);
    EXPECT_TRUE(doc.LoadFile(folder.WideFile("a.xml"), &error, XmlRoot::kOptional));
}

// tinyxml2 9 garbles a value once an entity before a bare "&" was expanded:
// "&lt;A &amp B" came back as "&lt;A ;amp B", and others as bytes that are no
// text at all, so the file could not be saved.
TEST(XmlLoaderFaults, BareAmpersandIsALiteralNotAStaleByte) {
    const Kept cases[] = {
        {"entity, then a bare & before a name", "<a t=\"&lt;A &amp B\" />",
         "<a t=\"&lt;A &amp;amp B\" />\r\n"},
        {"quotes around Chinese, a bare & between",
         "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<button text=\"&quot;" + kUtf8Text +
             "&quot; & " + kUtf8Text + "\" />",
         kCanonicalUtf8 + "<button text='&quot;" + kUtf8Text + "&quot; &amp; " + kUtf8Text +
             "' />\r\n"},
        {"an entity XML does not know", "<static>&lt;x&gt;&nbsp;y &#x41;&#66; &#; &#x41</static>",
         "<static>&lt;x&gt;&amp;nbsp;y AB &amp;#; &amp;#x41</static>\r\n"},
        {"a bare & in a comment is its own, the value's after it mended",
         "<!--a & b--><a t=\"x & y\">&amp; z &</a>",
         "<!--a & b-->\r\n<a t=\"x &amp; y\">&amp; z &amp;</a>\r\n"},
    };
    for (const Kept& c : cases) {
        ExpectKept(c);
    }
}

TEST(XmlLoaderFaults, ReferencesToNoCharacterAndTextBetweenElementsAreRefused) {
    const Refused cases[] = {
        {"&#0; cut the value short", "<a>\n<b t=\"x&#0;y\" />\n</a>",
         "a reference to no character (&#0;) at line 2"},
        {"beyond U+10FFFF", "<a>&#x110000;</a>", "(&#x110000;) at line 1"},
        {"far beyond, decimal", "<a>&#99999999999999;</a>", "(&#99999999999999;) at line 1"},
        {"a surrogate", "<a t='&#xD800;' />", "(&#xD800;) at line 1"},
        {"text between top-level elements", "<a/>\nword\n<b/>",
         "text outside the elements at line 2"},
        {"what a DOCTYPE's internal subset leaves", "<!DOCTYPE a [ <!ENTITY e \"x\"> ]>\n<a/>",
         "text outside the elements at line 1"},
    };
    for (const Refused& c : cases) {
        ExpectRefused(c);
    }
}

}  // namespace
