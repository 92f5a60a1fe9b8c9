#include "layout/id_style_index.h"

#include "styles/format/style_entry.h"
#include "styles/format/style_format.h"
#include "xmldoc/text.h"
#include "xmldoc/xml_document.h"

#include <algorithm>
#include <cstring>

// Only the three attributes that make an entry an "id" style are read: the
// properties of the entries do not matter here, and reading them all made
// this the largest step of opening a layout.
void IdStyleIndex::Load(const std::vector<std::wstring>& styleFiles) {
    for (const std::wstring& path : styleFiles) {
        XmlDocument doc;
        if (!doc.LoadFile(path)) {
            return;
        }
        const tinyxml2::XMLElement* root = doc.Doc().FirstChildElement();
        if (!root || std::strcmp(root->Name(), kStyleRootName) != 0) {
            return;
        }
        for (const tinyxml2::XMLElement* entry = root->FirstChildElement(); entry;
             entry = entry->NextSiblingElement()) {
            // The entries the style file reader takes: a name, a known type and kind.
            const char* name = entry->Attribute("name");
            const StyleElementKind* kind = StyleFormat_KindByName(entry->Name());
            if (!name || !kind || StyleKind_FromWord(entry->Attribute("type")) != STYLE_KIND_ID) {
                continue;
            }
            const char* id = entry->Attribute("id");
            auto& kinds = matches_[id ? Text_FromUtf8(id) : std::wstring()];
            const std::wstring kindName = Text_FromUtf8(kind->name);
            auto at = std::find_if(kinds.begin(), kinds.end(),
                                   [&kindName](const auto& k) { return k.first == kindName; });
            if (at == kinds.end()) {
                at = kinds.insert(kinds.end(), {kindName, Match{}});
            }
            at->second.name = Text_FromUtf8(name);
            ++at->second.count;
        }
    }
}

IdStyleIndex::Match IdStyleIndex::Find(const std::wstring& id, const std::wstring& kindName) const {
    const auto it = matches_.find(id);
    if (it != matches_.end()) {
        for (const auto& [kind, match] : it->second) {
            if (kind == kindName) {
                return match;
            }
        }
    }
    return Match{};
}
