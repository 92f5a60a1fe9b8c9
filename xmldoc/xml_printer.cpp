/*
 * Turns a tinyxml2 document, or a series of direct calls, into indented text collected in one
 * string. The tree walk only translates nodes into printer calls, so both ways in give the same
 * layout. Each call that adds a child goes through BeginChild, which finishes a pending start tag
 * and places the child by the stack of open elements. Attributes must therefore follow OpenElement
 * directly, and CloseElement picks the closing form from what the stack entry counted.
 */
#include "xmldoc/xml_printer.h"

#include "xmldoc/xml_declaration.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace {

// The entity of a character the printed form escapes; none for the others.
const char* EntityOf(unsigned char c, char (&code)[8]) {
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return "&quot;";
        case '\'':
            return "&apos;";
        default:
            if (c < 0x20) {
                // The result lies in the caller's buffer until the next such call; a tab gives
                // "&#x09;", six characters plus the terminator, which fits in eight.
                std::snprintf(code, sizeof code, "&#x%02X;", c);
                return code;
            }
            return nullptr;
    }
}

// Runs of characters that need no entity are copied at once.
void AppendEscaped(std::string_view text, std::string* out) {
    // Filled once, on the first call, from EntityOf itself, so the two cannot disagree. Bytes from
    // 0x80 up have no entity and pass unchanged.
    static const auto kEscaped = [] {
        std::array<bool, 256> escaped{};
        char code[8];
        for (int c = 0; c < 256; ++c) {
            escaped[c] = EntityOf(static_cast<unsigned char>(c), code) != nullptr;
        }
        return escaped;
    }();
    size_t run = 0;
    char code[8];
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (kEscaped[c]) {
            // For "a<b" this appends "a" and "&lt;" at i = 1 and moves run to 2; the append after
            // the loop adds "b".
            out->append(text.substr(run, i - run)).append(EntityOf(c, code));
            run = i + 1;
        }
    }
    out->append(text.substr(run));
}

void AppendIndent(int depth, std::string* out) {
    out->append(4 * depth, ' ');
}

void AppendDeclaration(const char* value, std::string* out) {
    // What cannot be read is printed as it stands, never as an empty "<?xml ?>".
    const XmlDeclarationFields fields = XmlDeclaration_Parse(value);
    if (!fields.readable) {
        out->append("<?").append(value).append("?>");
        return;
    }
    out->append("<?xml ");
    const std::pair<const char*, const std::string*> named[] = {{"version", &fields.version},
                                                                {"encoding", &fields.encoding},
                                                                {"standalone", &fields.standalone}};
    for (const auto& [name, text] : named) {
        // An empty field leaves no gap, as each one brings its own trailing blank.
        if (!text->empty()) {
            out->append(name).append("=\"").append(*text).append("\" ");
        }
    }
    out->append("?>");
}

}  // namespace

// Recurses once per nesting level, so stack use grows with the depth of the tree. A node of none
// of these kinds, such as the document itself, prints nothing.
void XmlPrinter_PrintNode(const tinyxml2::XMLNode& node, XmlPrinter& printer) {
    if (const auto* element = node.ToElement()) {
        printer.OpenElement(element->Name());
        for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
            printer.Attribute(a->Name(), a->Value());
        }
        for (const tinyxml2::XMLNode* child = element->FirstChild(); child;
             child = child->NextSibling()) {
            XmlPrinter_PrintNode(*child, printer);
        }
        printer.CloseElement();
    } else if (const auto* text = node.ToText()) {
        printer.Text(text->Value(), text->CData());
    } else if (node.ToComment()) {
        printer.Comment(node.Value());
    } else if (node.ToDeclaration()) {
        printer.Declaration(node.Value());
    } else if (node.ToUnknown()) {
        printer.Unknown(node.Value());
    }
}

// A node starts its own line, indented by its depth, unless it is text: text
// stands right after what precedes it. At the top level every node ends its
// line.
void XmlPrinter::BeginChild(bool text) {
    // Only the arrival of a child shows that the start tag ends in ">" and not in " />".
    if (tagOpen_) {
        out_.push_back('>');
        tagOpen_ = false;
    }
    if (open_.empty()) {
        return;
    }
    Open& parent = open_.back();
    ++parent.children;
    parent.onlyText = parent.onlyText && text;
    if (!text) {
        out_.push_back('\n');
        AppendIndent(static_cast<int>(open_.size()), &out_);
    }
}

void XmlPrinter::Declaration(const char* value) {
    BeginChild(false);
    AppendDeclaration(value, &out_);
    if (open_.empty()) {
        out_.push_back('\n');
    }
}

void XmlPrinter::Comment(const char* text) {
    BeginChild(false);
    out_.append("<!--").append(text).append("-->");
    if (open_.empty()) {
        out_.push_back('\n');
    }
}

void XmlPrinter::Unknown(const char* text) {
    BeginChild(false);
    out_.append("<!").append(text).append(">");
    if (open_.empty()) {
        out_.push_back('\n');
    }
}

void XmlPrinter::OpenElement(std::string_view name) {
    BeginChild(false);
    out_.push_back('<');
    out_.append(name);
    // Pushed after BeginChild, so that the element is indented by its ancestors alone and counted
    // in its parent's entry.
    open_.push_back(Open{std::string(name)});
    tagOpen_ = true;
}

void XmlPrinter::Attribute(std::string_view name, std::string_view value) {
    // The choice affects only the form: AppendEscaped turns both kinds of quote into entities, so
    // a"b becomes 'a&quot;b'.
    const char quote = value.find('"') == std::string_view::npos ? '"' : '\'';
    out_.push_back(' ');
    out_.append(name);
    out_.push_back('=');
    out_.push_back(quote);
    AppendEscaped(value, &out_);
    out_.push_back(quote);
}

void XmlPrinter::Attribute(std::string_view name, int value) {
    char digits[16];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    Attribute(name, std::string_view(digits, end - digits));
}

void XmlPrinter::Text(const char* text, bool cdata) {
    BeginChild(true);
    if (cdata) {
        out_.append("<![CDATA[").append(text).append("]]>");
    } else {
        AppendEscaped(text, &out_);
    }
}

void XmlPrinter::CloseElement() {
    if (open_.empty()) {
        return;
    }
    // Taken off the stack first, so that open_.size() below is the element's own depth and the
    // closing tag lines up with the start tag.
    const Open element = std::move(open_.back());
    open_.pop_back();
    // Still set only if no child came; even an empty text clears it and gives <a></a>.
    if (tagOpen_) {
        out_.append(" />");
        tagOpen_ = false;
    } else {
        // An element whose only child is text keeps it on its own line.
        if (!(element.children == 1 && element.onlyText)) {
            // Text followed by a CDATA section counts as two children, so it also gets here.
            out_.push_back('\n');
            AppendIndent(static_cast<int>(open_.size()), &out_);
        }
        out_.append("</").append(element.name).append(">");
    }
    if (open_.empty()) {
        out_.push_back('\n');
    }
}

std::string XmlPrinter_Print(const tinyxml2::XMLDocument& doc) {
    XmlPrinter printer;
    for (const tinyxml2::XMLNode* node = doc.FirstChild(); node; node = node->NextSibling()) {
        XmlPrinter_PrintNode(*node, printer);
    }
    return printer.Take();
}
