#include "xmldoc/xml_printer.h"

#include "xmldoc/xml_declaration.h"

#include <cstdio>

namespace {

void AppendEscaped(const char* text, std::string* out) {
    for (const char* p = text; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        switch (c) {
            case '&':
                out->append("&amp;");
                break;
            case '<':
                out->append("&lt;");
                break;
            case '>':
                out->append("&gt;");
                break;
            case '"':
                out->append("&quot;");
                break;
            case '\'':
                out->append("&apos;");
                break;
            default:
                if (c < 0x20) {
                    char entity[8];
                    std::snprintf(entity, sizeof entity, "&#x%02X;", c);
                    out->append(entity);
                } else {
                    out->push_back(static_cast<char>(c));
                }
        }
    }
}

void AppendIndent(int depth, std::string* out) {
    out->append(4 * depth, ' ');
}

void AppendDeclaration(const char* value, std::string* out) {
    const XmlDeclarationFields fields = XmlDeclaration_Parse(value);
    if (!fields.isXml) {
        out->append("<?").append(value).append("?>");
        return;
    }
    out->append("<?xml ");
    const std::pair<const char*, const std::string*> named[] = {{"version", &fields.version},
                                                                {"encoding", &fields.encoding},
                                                                {"standalone", &fields.standalone}};
    for (const auto& [name, text] : named) {
        if (!text->empty()) {
            out->append(name).append("=\"").append(*text).append("\" ");
        }
    }
    out->append("?>");
}

void AppendText(const tinyxml2::XMLText& text, std::string* out) {
    if (text.CData()) {
        out->append("<![CDATA[").append(text.Value()).append("]]>");
    } else {
        AppendEscaped(text.Value(), out);
    }
}

void AppendNode(const tinyxml2::XMLNode& node, int depth, std::string* out);

void AppendElement(const tinyxml2::XMLElement& element, int depth, std::string* out) {
    out->append("<").append(element.Name());
    for (const tinyxml2::XMLAttribute* a = element.FirstAttribute(); a; a = a->Next()) {
        std::string value;
        AppendEscaped(a->Value(), &value);
        const char quote =
            std::string_view(a->Value()).find('"') == std::string_view::npos ? '"' : '\'';
        out->append(" ").append(a->Name()).append("=");
        out->push_back(quote);
        out->append(value);
        out->push_back(quote);
    }
    const tinyxml2::XMLNode* first = element.FirstChild();
    if (!first) {
        out->append(" />");
        return;
    }
    out->append(">");
    if (first == element.LastChild() && first->ToText()) {
        AppendText(*first->ToText(), out);
    } else {
        for (const tinyxml2::XMLNode* child = first; child; child = child->NextSibling()) {
            if (child->ToText()) {
                AppendText(*child->ToText(), out);
                continue;
            }
            out->append("\n");
            AppendIndent(depth + 1, out);
            AppendNode(*child, depth + 1, out);
        }
        out->append("\n");
        AppendIndent(depth, out);
    }
    out->append("</").append(element.Name()).append(">");
}

// Prints `node` from where the indentation ends.
void AppendNode(const tinyxml2::XMLNode& node, int depth, std::string* out) {
    if (const auto* element = node.ToElement()) {
        AppendElement(*element, depth, out);
    } else if (const auto* text = node.ToText()) {
        AppendText(*text, out);
    } else if (node.ToComment()) {
        out->append("<!--").append(node.Value()).append("-->");
    } else if (node.ToDeclaration()) {
        AppendDeclaration(node.Value(), out);
    } else if (node.ToUnknown()) {
        out->append("<!").append(node.Value()).append(">");
    }
}

}  // namespace

std::string XmlPrinter_Print(const tinyxml2::XMLDocument& doc) {
    std::string out;
    for (const tinyxml2::XMLNode* node = doc.FirstChild(); node; node = node->NextSibling()) {
        AppendNode(*node, 0, &out);
        out.append("\n");
    }
    return out;
}
