#include "layout/id_style_index.h"

#include "xmldoc/text.h"
#include "xmldoc/xml_document.h"

#include <cstring>

namespace {

std::wstring KeyOf(const std::wstring& kindName, const std::wstring& id) {
    return kindName + L'\n' + id;
}

}  // namespace

void IdStyleIndex::Load(const std::vector<std::wstring>& styleFiles) {
    for (const std::wstring& file : styleFiles) {
        XmlDocument doc;
        if (!doc.LoadFile(file)) {
            return;
        }
        const tinyxml2::XMLElement* root = doc.Doc().RootElement();
        if (!root || std::strcmp(root->Name(), "style") != 0) {
            return;
        }
        for (const tinyxml2::XMLElement* entry = root->FirstChildElement(); entry;
             entry = entry->NextSiblingElement()) {
            const char* type = entry->Attribute("type");
            if (!type || std::strcmp(type, "id") != 0) {
                continue;
            }
            Match& match = matches_[KeyOf(Text_FromUtf8(entry->Name()),
                                          Text_FromUtf8(entry->Attribute("id")))];
            match.name = Text_FromUtf8(entry->Attribute("name"));
            ++match.count;
        }
    }
}

IdStyleIndex::Match IdStyleIndex::Find(const std::wstring& id, const std::wstring& kindName) const {
    auto it = matches_.find(KeyOf(kindName, id));
    return it == matches_.end() ? Match{} : it->second;
}
