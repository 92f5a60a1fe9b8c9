/*
 * Loads style files and files each entry under its kind, its class or its ID, so that Matching can
 * gather an element's styles by joining three lists. The maps and lists hold plain pointers; the
 * entries, documents and file names behind them are owned by this object and live as long as it
 * does.
 */
#include "runner/style_sheets.h"

#include "styles/format/style_file.h"
#include "styles/format/style_format.h"

#include <cstring>

namespace {

void Append(std::vector<SheetEntry*>& to, const std::vector<SheetEntry*>* from) {
    if (from) {
        to.insert(to.end(), from->begin(), from->end());
    }
}

template <class Map, class K>
const std::vector<SheetEntry*>* Lookup(const Map& map, const K& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

bool StyleSheets::Load(const std::wstring& file, std::wstring& error) {
    auto doc = std::make_unique<XmlDocument>();
    if (!doc->LoadFile(file, &error)) {
        return false;
    }
    const tinyxml2::XMLElement* root = doc->Doc().RootElement();
    if (!root || std::strcmp(root->Name(), kStyleRootName) != 0) {
        error = L"the first element is not \"style\"";
        return false;
    }
    // Entries keep a pointer to this name, so it is allocated on its own: growth of files_ must
    // not move it. Nothing is stored before the checks above, so a refused file leaves the sheets
    // unchanged.
    files_.push_back(std::make_unique<std::wstring>(file));
    for (const tinyxml2::XMLElement* xml = root->FirstChildElement(); xml;
         xml = xml->NextSiblingElement()) {
        std::unique_ptr<StyleEntry> entry = StyleEntry_Read(*xml);
        if (!entry) {
            continue;
        }
        auto sheet =
            std::make_unique<SheetEntry>(SheetEntry{std::move(entry), xml, files_.back().get()});
        const StyleEntry& e = *sheet->entry;
        switch (e.kind) {
            case STYLE_KIND_ALL:
                global_[e.elementKind].push_back(sheet.get());
                break;
            case STYLE_KIND_CLASS:
                classes_[OwnedKey{e.elementKind, e.name}].push_back(sheet.get());
                break;
            // Any kind other than all or class is filed by its ID.
            default:
                ids_[OwnedKey{e.elementKind, e.id}].push_back(sheet.get());
                break;
        }
        all_.push_back(sheet.get());
        owned_.push_back(std::move(sheet));
    }
    // The xml pointers in the entries point into this document, so it has to be kept.
    docs_.push_back(std::move(doc));
    return true;
}

std::vector<SheetEntry*> StyleSheets::Matching(int kind, const std::wstring& styleClass,
                                               const std::wstring& id) {
    std::vector<SheetEntry*> matching;
    Append(matching, Lookup(global_, kind));
    if (!styleClass.empty()) {
        Append(matching, Lookup(classes_, NamedKey{kind, styleClass}));
    }
    if (!id.empty()) {
        Append(matching, Lookup(ids_, NamedKey{kind, id}));
    }
    for (SheetEntry* entry : matching) {
        entry->used = true;
    }
    return matching;
}

bool StyleSheets::HasClass(int kind, const std::wstring& name) const {
    return Lookup(classes_, NamedKey{kind, name}) != nullptr;
}
