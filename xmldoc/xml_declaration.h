#pragma once
// The fields of an XML declaration, read from what stands between "<?" and
// "?>" (tinyxml2 keeps a declaration as that raw text).

#include <string>
#include <string_view>

struct XmlDeclarationFields {
    bool isXml = false;  // false for other processing instructions
    std::string version;
    std::string encoding;
    std::string standalone;
};

XmlDeclarationFields XmlDeclaration_Parse(std::string_view value);
