#pragma once
// Documents of files that are read often and change seldom (the style files
// a selection looks its style up in). Every use reads the file again, so what
// is used is what the file holds now; only a file whose bytes differ from
// those last parsed is parsed again.

#include "xmldoc/xml_document.h"

#include <map>
#include <memory>
#include <string>

class XmlParsedFiles {
  public:
    // The document the file holds now; none when it cannot be read or loaded.
    const XmlDocument* Load(const std::wstring& path);

  private:
    struct Parsed {
        std::string bytes;
        std::unique_ptr<XmlDocument> doc;  // none when the bytes do not load
    };
    std::map<std::wstring, Parsed> files_;
};
