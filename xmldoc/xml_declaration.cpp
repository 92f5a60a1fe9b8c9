#include "xmldoc/xml_declaration.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

void SkipBlanks(std::string_view text, size_t* pos) {
    while (*pos < text.size() && IsBlank(text[*pos])) {
        ++*pos;
    }
}

}  // namespace

XmlDeclarationFields XmlDeclaration_Parse(std::string_view value) {
    XmlDeclarationFields fields;
    if (value.substr(0, 3) != "xml" || (value.size() > 3 && !IsBlank(value[3]))) {
        return fields;
    }
    fields.isXml = true;
    size_t pos = 3;
    while (true) {
        SkipBlanks(value, &pos);
        const size_t nameStart = pos;
        while (pos < value.size() && value[pos] != '=' && !IsBlank(value[pos])) {
            ++pos;
        }
        const std::string_view name = value.substr(nameStart, pos - nameStart);
        SkipBlanks(value, &pos);
        if (name.empty() || pos >= value.size() || value[pos] != '=') {
            return fields;
        }
        ++pos;
        SkipBlanks(value, &pos);
        if (pos >= value.size() || (value[pos] != '"' && value[pos] != '\'')) {
            return fields;
        }
        const size_t close = value.find(value[pos], pos + 1);
        if (close == std::string_view::npos) {
            return fields;
        }
        const std::string text(value.substr(pos + 1, close - pos - 1));
        pos = close + 1;
        if (name == "version") {
            fields.version = text;
        } else if (name == "encoding") {
            fields.encoding = text;
        } else if (name == "standalone") {
            fields.standalone = text;
        }
    }
}
