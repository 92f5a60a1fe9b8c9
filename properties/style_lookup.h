#pragma once
// The style files a selection looks its "id" entry up in. What is found is
// what the file holds now: a lookup reads the file again unless its size and
// time of change are those of the last reading and that time lay well before
// it (a write in the same tick of the file system's clock leaves the time
// alone); a file is parsed and indexed again only when its bytes differ from
// those it had last time.

#include "xmldoc/xml_document.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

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
    // Saves `Current`'s document, changed in its entry `changed` alone, as
    // XmlDocument::SaveFile does. The printed place of every entry is kept
    // from the last such save, so that the next one prints its entry alone.
    // A failed save forgets the document.
    bool SaveChanged(const std::wstring& path, const tinyxml2::XMLElement& changed,
                     FileError* error);

  private:
    // Where an entry stands in the printed text.
    struct Span {
        const tinyxml2::XMLElement* element;
        size_t begin;
        size_t end;
    };
    // What the file system said of a file when it was last read.
    struct Stamp {
        std::filesystem::file_time_type changed;
        std::uintmax_t size = 0;
        bool settled = false;  // changed well before the reading
        bool operator==(const Stamp& other) const {
            return changed == other.changed && size == other.size;
        }
    };
    struct Parsed {
        std::string bytes;
        Stamp stamp;
        std::unique_ptr<XmlDocument> doc;  // none when the bytes do not load
        std::unordered_map<std::string, tinyxml2::XMLElement*> entries;  // by id
        // Header and printed form of the document (UTF-8, LF) as last saved
        // here; empty until then.
        std::string printed;
        std::vector<Span> spans;  // of the root's child elements, in order
    };
    static Stamp StampOf(const std::wstring& path);
    static void PrintWithSpans(Parsed& parsed);
    std::map<std::wstring, Parsed> files_;
};
