/*
 * Keeps one document per path, valid until that path is reparsed or unreadable.
 */
#include "xmldoc/parsed_files.h"

const XmlDocument* XmlParsedFiles::Load(const std::wstring& path) {
    std::string bytes;
    if (!XmlDocument::ReadFile(path, &bytes)) {
        files_.erase(path);
        return nullptr;
    }
    // A new entry holds empty bytes, so an empty file gives null unparsed.
    Parsed& parsed = files_[path];
    if (parsed.bytes != bytes) {
        auto doc = std::make_unique<XmlDocument>();
        parsed.doc = doc->LoadBytes(bytes, path) ? std::move(doc) : nullptr;
        parsed.bytes = std::move(bytes);
    }
    return parsed.doc.get();
}
