#include "properties/style_lookup.h"

#include "styles/format/style_format.h"

#include <cstring>

bool StyleLookup_IsIdEntry(const tinyxml2::XMLElement& entry) {
    const char* type = entry.Attribute("type");
    return type && std::strcmp(type, "id") == 0 && entry.Attribute("id") &&
           entry.Attribute("name") && StyleFormat_KindByName(entry.Name());
}

const tinyxml2::XMLElement* StyleLookup::Find(const std::wstring& path, const std::string& id) {
    std::string bytes;
    if (!XmlDocument::ReadFile(path, &bytes)) {
        files_.erase(path);
        return nullptr;
    }
    Parsed& parsed = files_[path];
    if (parsed.bytes != bytes || !parsed.doc) {
        parsed.entries.clear();
        parsed.doc = std::make_unique<XmlDocument>();
        if (!parsed.doc->LoadBytes(bytes, path)) {
            parsed.doc.reset();
        }
        tinyxml2::XMLElement* root = parsed.doc ? parsed.doc->Doc().FirstChildElement() : nullptr;
        for (tinyxml2::XMLElement* entry = root ? root->FirstChildElement() : nullptr; entry;
             entry = entry->NextSiblingElement()) {
            if (StyleLookup_IsIdEntry(*entry)) {
                parsed.entries.emplace(entry->Attribute("id"), entry);
            }
        }
        parsed.bytes = std::move(bytes);
    }
    const auto at = parsed.entries.find(id);
    return at == parsed.entries.end() ? nullptr : at->second;
}

XmlDocument* StyleLookup::Current(const std::wstring& path) {
    std::string bytes;
    const auto at = files_.find(path);
    if (at == files_.end() || !at->second.doc || !XmlDocument::ReadFile(path, &bytes) ||
        bytes != at->second.bytes) {
        return nullptr;
    }
    return at->second.doc.get();
}

tinyxml2::XMLElement* StyleLookup::CurrentEntry(const std::wstring& path, const std::string& id) {
    const auto file = files_.find(path);
    if (file == files_.end()) {
        return nullptr;
    }
    const auto at = file->second.entries.find(id);
    return at == file->second.entries.end() ? nullptr : at->second;
}

void StyleLookup::Saved(const std::wstring& path, std::string bytes) {
    if (const auto at = files_.find(path); at != files_.end()) {
        at->second.bytes = std::move(bytes);
    }
}
