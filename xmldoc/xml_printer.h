#pragma once
// The printed form of a document, the form the designer's files have been
// written in all along (files are compared byte for byte across systems):
//
// - each top-level node on its own line;
// - the declaration as <?xml version="1.0" encoding="gb2312" ?>: each field
//   present, in the order version, encoding, standalone, followed by one
//   blank, then "?>"; other processing instructions, and a declaration
//   that cannot be read, as <?text?>;
// - comments as <!--text-->, other markup (such as <!DOCTYPE ...>) as <!text>;
// - four blanks of indentation per level;
// - attributes in document order as  name="value", in single quotes when the
//   value holds a double quote;
// - an element without children as <name attrs />;
// - an element whose only child is text on one line: <name>text</name>;
// - otherwise each child that is not text on its own line, indented one level
//   deeper, and the closing tag on its own line; text among other children
//   stands right after what precedes it (a loaded document keeps such text
//   trimmed, so printing it again is stable);
// - CDATA sections as <![CDATA[text]]> where text would stand;
// - in texts and values &, <, >, ", ' and control characters as entities
//   (&amp; &lt; &gt; &quot; &apos; and &#xHH;).
//
// Line ends are LF; comments may hold their own.

#include <tinyxml2.h>

#include <string>
#include <string_view>
#include <vector>

// Prints the nodes it is handed, in order, in the printed form: a writer with
// thousands of elements prints straight from its own objects instead of
// building a document first.
class XmlPrinter {
  public:
    // Nodes at the top level or inside the open element.
    void Declaration(const char* value);
    void Comment(const char* text);
    void Unknown(const char* text);
    void OpenElement(std::string_view name);
    // Attributes of the element just opened, before its children.
    void Attribute(std::string_view name, std::string_view value);
    void Attribute(std::string_view name, int value);
    void Text(const char* text, bool cdata);
    void CloseElement();

    const std::string& Out() const { return out_; }
    std::string Take() { return std::move(out_); }

  private:
    struct Open {
        std::string name;
        int children = 0;
        bool onlyText = true;
    };
    void BeginChild(bool text);

    std::string out_;
    std::vector<Open> open_;
    bool tagOpen_ = false;  // the last element's start tag still takes attributes
};

std::string XmlPrinter_Print(const tinyxml2::XMLDocument& doc);
// Prints `node` and its subtree at the printer's current depth.
void XmlPrinter_PrintNode(const tinyxml2::XMLNode& node, XmlPrinter& printer);
