#pragma once
// What tinyxml2 takes without a word but would lose or corrupt, found in one
// pass over the text before it is parsed:
// - a closing tag with no open element, after which tinyxml2 stops reading
//   and reports success (the rest of the file would be gone on the next save);
// - a NUL character, where it stops as well;
// - text between top-level nodes;
// - "&#0;" and references beyond U+10FFFF or to surrogates.
// An "&" that starts no entity or character reference is a literal "&":
// it is handed on as "&amp;", because tinyxml2 garbles the value around it.

#include <optional>
#include <string>
#include <string_view>

struct XmlMarkupProblem {
    size_t offset;     // in the text checked
    std::string what;  // "a closing tag with no open element", ...
};

// Sets `parsed` to the text to give the parser, or leaves it empty when that
// is `text` as it stands; on a problem `parsed` is unspecified.
std::optional<XmlMarkupProblem> XmlMarkup_Check(std::string_view text, std::string* parsed);
