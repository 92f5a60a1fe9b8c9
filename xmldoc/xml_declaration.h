#pragma once
// The one reading of an XML declaration that the loader, the printer and the
// save all share, so that a file is written in the encoding it was read in.
// tinyxml2 keeps a declaration as the raw text between "<?" and "?>".

#include <string>
#include <string_view>

struct XmlDeclarationFields {
    bool isXml = false;     // the target is "xml"; false for other processing instructions
    bool readable = false;  // every field was read; only then do the fields count
    std::string version;
    std::string encoding;
    std::string standalone;
};

// Reads `value` (the text between "<?" and "?>"). Spacing and the order of
// the fields are free; their names are taken without regard to case, as the
// Windows designer's parser did. A field named twice, an unknown field or a
// value without quotes leaves the declaration unreadable.
XmlDeclarationFields XmlDeclaration_Parse(std::string_view value);

// Where the declaration starts in `text`: the first "<?xml" followed by a
// blank or "?" (any case), or npos. Every byte searched for is ASCII and none
// can be part of a longer GB18030 or UTF-8 sequence, so undecoded bytes and
// the decoded text give the same declaration.
size_t XmlDeclaration_Find(std::string_view text);
