/*
 * Checks the exact text XmlPrinter_Print makes of a tinyxml2 document, first from a tree built
 * node by node, then from parsed strings. The expectations fix the layout: four blanks for each
 * level, a blank before "/>", LF line ends, and an element holding only text on one line.
 */
#include "xmldoc/xml_printer.h"

#include <gtest/gtest.h>

// Documents built by code, as the writers of the file formats build them.
TEST(XmlPrinter, PrintsBuiltDocuments) {
    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration("xml version=\"1.0\" encoding=\"gb2312\""));
    doc.InsertEndChild(doc.NewComment("kind"));
    tinyxml2::XMLElement* root = doc.NewElement("window");
    doc.InsertEndChild(root);
    // A value with double quotes is printed between single quotes and still has them escaped. Tab
    // and line break become references, since an XML parser may turn the bare characters in an
    // attribute into blanks.
    root->SetAttribute("value", "say \"hi\" & <go>");
    root->SetAttribute("text", "it's\ta\nline");
    // InsertNewChildElement returns the new element, so the chained call nests the button inside
    // client, while reference below becomes client's sibling.
    root->InsertNewChildElement("client")->InsertNewChildElement("button")->SetText("ok");
    root->InsertNewChildElement("reference");
    EXPECT_EQ(XmlPrinter_Print(doc),
              "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
              "<!--kind-->\n"
              "<window value='say &quot;hi&quot; &amp; &lt;go&gt;' "
              "text=\"it&apos;s&#x09;a&#x0A;line\">\n"
              "    <client>\n"
              "        <button>ok</button>\n"
              "    </client>\n"
              "    <reference />\n"
              "</window>\n");
}

// Parsed input and its printed form.
TEST(XmlPrinter, PrintsEachKindOfNode) {
    struct Case {
        const char* input;
        const char* printed;
    };
    // In "&#x41;&amp;#x41;" only the first part is a reference to A; the second is an escaped
    // ampersand followed by plain text and must not be expanded again.
    const Case cases[] = {
        {"<?xml version='1.0' standalone='yes'?><a/>",
         "<?xml version=\"1.0\" standalone=\"yes\" ?>\n<a />\n"},
        {"<?xml-stylesheet href=\"s.css\"?><a/>", "<?xml-stylesheet href=\"s.css\"?>\n<a />\n"},
        {"<!DOCTYPE a><a/>", "<!DOCTYPE a>\n<a />\n"},
        {"<a><!--c--></a>", "<a>\n    <!--c-->\n</a>\n"},
        {"<a x=\"1\"   y = '2'/>", "<a x=\"1\" y=\"2\" />\n"},
        {"<a> spaced  text </a>", "<a> spaced  text </a>\n"},
        {"<a>&#x41;&amp;#x41;</a>", "<a>A&amp;#x41;</a>\n"},
        {"<a><![CDATA[<raw>]]></a>", "<a><![CDATA[<raw>]]></a>\n"},
        {"<a>one<b/>two</a>", "<a>one\n    <b />two\n</a>\n"},
        {"<a>\n  <b>x</b>\n  <c/>\n</a>", "<a>\n    <b>x</b>\n    <c />\n</a>\n"},
    };
    for (const Case& c : cases) {
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.Parse(c.input), tinyxml2::XML_SUCCESS) << c.input;
        EXPECT_EQ(XmlPrinter_Print(doc), c.printed) << c.input;
    }
}
