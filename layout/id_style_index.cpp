#include "layout/id_style_index.h"

#include "styles/format/style_entry.h"
#include "styles/format/style_format.h"
#include "xmldoc/text.h"
#include "xmldoc/xml_document.h"

#include <cstring>

namespace {

std::wstring KeyOf(const std::wstring& kindName, const std::wstring& id) {
    return kindName + L'\n' + id;
}

}  // namespace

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
            Match& match =
                matches_[KeyOf(Text_FromUtf8(kind->name), id ? Text_FromUtf8(id) : std::wstring())];
            match.name = Text_FromUtf8(name);
            ++match.count;
        }
    }
}

IdStyleIndex::Match IdStyleIndex::Find(const std::wstring& id, const std::wstring& kindName) const {
    auto it = matches_.find(KeyOf(kindName, id));
    return it == matches_.end() ? Match{} : it->second;
}
