#pragma once
// The style files a selection looks its "id" entry up in. Every lookup reads
// the file, so what is found is what the file holds now; a file is parsed and
// indexed again only when its bytes differ from those it had last time.

#include "xmldoc/xml_document.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

// An entry the style page can show: "type" is "id", "name" and "id" are
// given, and its element name is a style kind.
bool StyleLookup_IsIdEntry(const tinyxml2::XMLElement& entry);

class StyleLookup {
  public:
    // The first such entry of the root for `id`; none when the file does not
    // load or has none.
    const tinyxml2::XMLElement* Find(const std::wstring& path, const std::string& id);

    // The parsed document of `path` when it is still what the file holds,
    // for a change written back into the file; none otherwise.
    XmlDocument* Current(const std::wstring& path);
    // In the document `Current` gave: the entry `Find` gives for `id`.
    tinyxml2::XMLElement* CurrentEntry(const std::wstring& path, const std::string& id);
    // After `Current`'s document was saved: the file now holds `bytes`. A
    // failed save forgets the document instead.
    void Saved(const std::wstring& path, std::string bytes);
    void Forget(const std::wstring& path) { files_.erase(path); }

  private:
    struct Parsed {
        std::string bytes;
        std::unique_ptr<XmlDocument> doc;  // none when the bytes do not load
        std::unordered_map<std::string, tinyxml2::XMLElement*> entries;  // by id
    };
    std::map<std::wstring, Parsed> files_;
};
