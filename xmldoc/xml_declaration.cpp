/*
 * Reads the text of an XML declaration into its fields, and finds where a declaration starts in a
 * longer text. Parsing checks the target first, then takes name, "=" and quoted value in turn and
 * returns at the first thing out of form. Reaching the exact end of the text is the one way to set
 * `readable`, so fields filled before an early return must not be used.
 */
#include "xmldoc/xml_declaration.h"

#include <cctype>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

void SkipBlanks(std::string_view text, size_t* pos) {
    while (*pos < text.size() && IsBlank(text[*pos])) {
        ++*pos;
    }
}

// Only `a` is lowered, so `b` must be given in lower case: "XML" matches "xml", but not the other
// way round.
bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) {
            return false;
        }
    }
    return true;
}

// The test of the fourth character keeps out longer targets such as "xml-stylesheet".
bool IsXmlTarget(std::string_view value) {
    return value.size() >= 3 && SameWord(value.substr(0, 3), "xml") &&
           (value.size() == 3 || IsBlank(value[3]));
}

}  // namespace

XmlDeclarationFields XmlDeclaration_Parse(std::string_view value) {
    XmlDeclarationFields fields;
    fields.isXml = IsXmlTarget(value);
    if (!fields.isXml) {
        return fields;
    }
    std::string* const named[] = {&fields.version, &fields.encoding, &fields.standalone};
    const std::string_view names[] = {"version", "encoding", "standalone"};
    bool seen[3] = {};
    size_t pos = 3;
    while (true) {
        SkipBlanks(value, &pos);
        if (pos == value.size()) {
            fields.readable = true;
            return fields;
        }
        const size_t nameStart = pos;
        while (pos < value.size() && value[pos] != '=' && !IsBlank(value[pos])) {
            ++pos;
        }
        const std::string_view name = value.substr(nameStart, pos - nameStart);
        SkipBlanks(value, &pos);
        if (pos >= value.size() || value[pos] != '=') {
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
        const std::string_view text = value.substr(pos + 1, close - pos - 1);
        pos = close + 1;
        size_t field = 0;
        // `names` and `named` share one order. A name that matches none, an empty one included,
        // leaves `field` at 3.
        while (field < 3 && !SameWord(name, names[field])) {
            ++field;
        }
        if (field == 3 || seen[field]) {
            return fields;
        }
        seen[field] = true;
        named[field]->assign(text);
    }
}

size_t XmlDeclaration_Find(std::string_view text) {
    for (size_t pos = text.find("<?"); pos != std::string_view::npos;
         pos = text.find("<?", pos + 2)) {
        const std::string_view rest = text.substr(pos + 2);
        // Four characters are needed, so "<?xml" at the very end of the text is not found.
        if (rest.size() >= 4 && SameWord(rest.substr(0, 3), "xml") &&
            (IsBlank(rest[3]) || rest[3] == '?')) {
            return pos;
        }
    }
    return std::string_view::npos;
}
