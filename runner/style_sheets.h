#pragma once
// The styles of the style files the runner was given, indexed the way
// elements take them: global ("all") styles by element kind, class styles by
// kind and name, ID styles by kind and ID. Each entry keeps its element in
// the file, whose raw texts name resources and say what does not parse.

#include "styles/format/style_entry.h"
#include "xmldoc/xml_document.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SheetEntry {
    std::unique_ptr<StyleEntry> entry;
    const tinyxml2::XMLElement* xml;
    const std::wstring* file;
    bool used = false;
};

class StyleSheets {
  public:
    // Reads one style file; false, with `error`, when it cannot be read.
    bool Load(const std::wstring& file, std::wstring& error);

    // The styles an element of `kind` takes, weakest first: every global
    // style of the kind, its class's styles, the ID styles of its ID; within
    // each level in file order, so that later ones win.
    std::vector<SheetEntry*> Matching(int kind, const std::wstring& styleClass,
                                      const std::wstring& id);
    bool HasClass(int kind, const std::wstring& name) const;

    const std::vector<SheetEntry*>& All() const { return all_; }

  private:
    // A kind with a class name or an ID, looked up without building a key.
    struct NamedKey {
        int kind;
        std::wstring_view name;
        bool operator==(const NamedKey&) const = default;
    };
    struct OwnedKey {
        int kind;
        std::wstring name;
        operator NamedKey() const { return {kind, name}; }
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const NamedKey& key) const {
            return std::hash<std::wstring_view>()(key.name) * 31 + key.kind;
        }
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(const NamedKey& a, const NamedKey& b) const { return a == b; }
    };
    using Named = std::unordered_map<OwnedKey, std::vector<SheetEntry*>, KeyHash, KeyEqual>;

    std::vector<std::unique_ptr<XmlDocument>> docs_;
    std::vector<std::unique_ptr<std::wstring>> files_;
    std::vector<std::unique_ptr<SheetEntry>> owned_;
    std::vector<SheetEntry*> all_;
    std::unordered_map<int, std::vector<SheetEntry*>> global_;
    Named classes_;
    Named ids_;
};
