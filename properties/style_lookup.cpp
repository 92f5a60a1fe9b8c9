/*
 * Answers lookups of style entries by id from parsed files kept in memory, one record per path,
 * and writes a changed entry back. Find fills or refreshes a record; Current then confirms that it
 * still matches the file, CurrentEntry gives the entry to change, and SaveChanged prints, encodes
 * and writes the document. The elements handed out belong to the record's document, so they die
 * when it is parsed again or dropped.
 */
#include "properties/style_lookup.h"

#include "styles/format/style_format.h"
#include "xmldoc/atomic_file.h"
#include "xmldoc/text.h"
#include "xmldoc/xml_printer.h"

#include <algorithm>
#include <chrono>
#include <cstring>

bool StyleLookup_IsIdEntry(const tinyxml2::XMLElement& entry) {
    const char* type = entry.Attribute("type");
    return type && std::strcmp(type, "id") == 0 && entry.Attribute("id") &&
           entry.Attribute("name") && StyleFormat_KindByName(entry.Name());
}

namespace {

namespace fs = std::filesystem;

// Longer than the coarsest clock a file system stamps changes with.
constexpr auto kSettled = std::chrono::seconds(2);

}  // namespace

StyleLookup::Stamp StyleLookup::StampOf(const std::wstring& path) {
    Stamp stamp;
    std::error_code error;
    const fs::path file(Text_ToUtf8(path));
    stamp.changed = fs::last_write_time(file, error);
    if (!error) {
        stamp.size = fs::file_size(file, error);
    }
    // On failure the default stamp is not settled, so Find reads the file instead of answering
    // from memory.
    if (error) {
        return {};
    }
    // A file changed at second 10 and examined at 11.5 is not settled, as 12 is not before 11.5;
    // examined at 12.5 it is.
    stamp.settled = stamp.changed + kSettled < fs::file_time_type::clock::now();
    return stamp;
}

const tinyxml2::XMLElement* StyleLookup::Find(const std::wstring& path, const std::string& id) {
    // Taken before the bytes are read: if the file changes in between, the older time is stored
    // and the next lookup reads again.
    const Stamp stamp = StampOf(path);
    if (const auto known = files_.find(path);
        known != files_.end() && known->second.stamp.settled && known->second.stamp == stamp) {
        const auto at = known->second.entries.find(id);
        return at == known->second.entries.end() ? nullptr : at->second;
    }
    std::string bytes;
    if (!XmlDocument::ReadFile(path, &bytes)) {
        files_.erase(path);
        return nullptr;
    }
    Parsed& parsed = files_[path];
    parsed.stamp = stamp;
    // Equal bytes keep the document, and with it the element pointers given out earlier.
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
                // emplace leaves an existing key alone, so of two entries with the same id the
                // first one counts.
                parsed.entries.emplace(entry->Attribute("id"), entry);
            }
        }
        parsed.bytes = std::move(bytes);
    }
    const auto at = parsed.entries.find(id);
    return at == parsed.entries.end() ? nullptr : at->second;
}

// Compares the full bytes rather than the stamp, so that a write-back does not start from a
// document the file has moved on from.
XmlDocument* StyleLookup::Current(const std::wstring& path) {
    std::string bytes;
    const auto at = files_.find(path);
    if (at == files_.end() || !at->second.doc || !XmlDocument::ReadFile(path, &bytes) ||
        bytes != at->second.bytes) {
        return nullptr;
    }
    return at->second.doc.get();
}

// Does not look at the file itself, so call Current first.
tinyxml2::XMLElement* StyleLookup::CurrentEntry(const std::wstring& path, const std::string& id) {
    const auto file = files_.find(path);
    if (file == files_.end()) {
        return nullptr;
    }
    const auto at = file->second.entries.find(id);
    return at == file->second.entries.end() ? nullptr : at->second;
}

void StyleLookup::PrintWithSpans(Parsed& parsed) {
    // As XmlPrinter_Print prints the document, noting where each of the
    // root's child elements goes: from the line end before it to its end.
    XmlPrinter printer;
    const tinyxml2::XMLElement* root = parsed.doc->Doc().FirstChildElement();
    const size_t header = parsed.doc->Header().size();
    parsed.spans.clear();
    for (const tinyxml2::XMLNode* node = parsed.doc->Doc().FirstChild(); node;
         node = node->NextSibling()) {
        if (node != root) {
            XmlPrinter_PrintNode(*node, printer);
            continue;
        }
        printer.OpenElement(root->Name());
        for (const tinyxml2::XMLAttribute* a = root->FirstAttribute(); a; a = a->Next()) {
            printer.Attribute(a->Name(), a->Value());
        }
        for (const tinyxml2::XMLNode* child = root->FirstChild(); child;
             child = child->NextSibling()) {
            const size_t before = printer.Out().size();
            XmlPrinter_PrintNode(*child, printer);
            if (const tinyxml2::XMLElement* element = child->ToElement()) {
                // The search starts where the output ended before this child, as opening text may
                // come before the line end. With a header of 10 bytes, a line end at 50 and output
                // of 90, the span is 60 to 100 in the final text.
                const size_t begin = printer.Out().find('\n', before);
                parsed.spans.push_back({element, header + begin, header + printer.Out().size()});
            }
        }
        printer.CloseElement();
    }
    parsed.printed = parsed.doc->Header() + printer.Take();
}

namespace {

// A child element of the root as the document's print has it, from the line
// end before it; for an element without children of its own.
std::string PrintedEntry(const tinyxml2::XMLElement& element) {
    XmlPrinter printer;
    printer.OpenElement("x");
    XmlPrinter_PrintNode(element, printer);
    return printer.Out().substr(printer.Out().find('\n'));
}

}  // namespace

bool StyleLookup::SaveChanged(const std::wstring& path, const tinyxml2::XMLElement& changed,
                              FileError* error) {
    const auto file = files_.find(path);
    if (file == files_.end() || !file->second.doc) {
        return false;
    }
    Parsed& parsed = file->second;
    const auto span = std::find_if(parsed.spans.begin(), parsed.spans.end(),
                                   [&](const Span& s) { return s.element == &changed; });
    // Without an earlier print, a known span or a childless entry there is nothing to patch, and
    // the whole document is printed.
    if (parsed.printed.empty() || span == parsed.spans.end() || !changed.NoChildren()) {
        PrintWithSpans(parsed);
    } else {
        const std::string text = PrintedEntry(changed);
        const size_t oldLength = span->end - span->begin;
        parsed.printed.replace(span->begin, oldLength, text);
        span->end = span->begin + text.size();
        for (auto later = span + 1; later != parsed.spans.end(); ++later) {
            // Later entries shift by the change in length: if an entry goes from 40 bytes to 30,
            // one that began at 100 now begins at 90.
            later->begin = later->begin + text.size() - oldLength;
            later->end = later->end + text.size() - oldLength;
        }
    }
    std::string bytes;
    std::wstring reason;
    if (!parsed.doc->Encoded(parsed.printed, &bytes, &reason)) {
        if (error) {
            *error = {reason, path};
        }
        files_.erase(file);
        return false;
    }
    if (!AtomicFile_Write(Text_ToUtf8(path), bytes, error)) {
        // The document holds a change the file did not get, so it is dropped; `changed` points
        // into it and must not be used afterwards.
        files_.erase(file);
        return false;
    }
    // With the written bytes recorded, the next Find or Current that reads them back keeps this
    // document instead of parsing again.
    parsed.bytes = std::move(bytes);
    return true;
}
