#include "layout/id_style_index.h"

#include "styles/format/style_entry.h"
#include "styles/format/style_format.h"
#include "xmldoc/text.h"
#include "xmldoc/xml_document.h"

#include <cstring>

// Only the three attributes that make an entry an "id" style are read: the
// properties of the entries do not matter here, and reading them all made
// this the largest step of opening a layout.
void IdStyleIndex::Load(const std::vector<std::wstring>& styleFiles) {
    std::string key;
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
            key.assign(kind->name).append(1, '\n').append(id ? id : "");
            Entry& match = matches_[key];
            match.name = name;
            ++match.count;
        }
    }
}

namespace {

void AppendUtf8(std::string& key, std::wstring_view text) {
    for (const wchar_t c : text) {
        if (static_cast<unsigned>(c) >= 0x80) {
            key += Text_ToUtf8(std::wstring(text));
            return;
        }
    }
    key.append(text.begin(), text.end());
}

}  // namespace

IdStyleIndex::Match IdStyleIndex::Find(std::wstring_view id, std::wstring_view kindName) const {
    if (matches_.empty()) {
        return Match{};
    }
    key_.clear();
    AppendUtf8(key_, kindName);
    key_ += '\n';
    AppendUtf8(key_, id);
    const auto it = matches_.find(key_);
    return it == matches_.end() ? Match{} : Match{Text_FromUtf8(it->second.name), it->second.count};
}
