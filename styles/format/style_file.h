#pragma once
// Reading and writing whole style files. The writer lays the file out as the
// designer always has: declaration, comment, root "style" with the entries of
// kind all, then class, then id, what the reader could not take, and last the
// "reference" to the resource file.

#include "styles/format/style_entry.h"
#include "xmldoc/file_error.h"

#include <tinyxml2.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

class XmlPrinter;

struct StyleFile {
    std::vector<std::unique_ptr<StyleEntry>> entries;  // accepted entries, in file order
    // Children of the root the reader skipped (no "type" or "name", an
    // unknown kind or element name), in file order; "reference" is not one.
    std::unique_ptr<tinyxml2::XMLDocument> skipped = std::make_unique<tinyxml2::XMLDocument>();
};

// The entry an element of a style file stands for; none when the reader
// skips it.
std::unique_ptr<StyleEntry> StyleEntry_Read(const tinyxml2::XMLElement& element);

// Loads the file. False when it cannot be loaded or its first element is not
// "style"; `error` then says why.
bool StyleFile_Read(const std::wstring& path, StyleFile* file, std::wstring* error = nullptr);

// Prints the entry at the printer's place; nothing for an element kind
// outside the table.
void StyleEntry_Print(XmlPrinter& printer, const StyleEntry& entry);

// The printed file (UTF-8, LF). `resourcePath` is the related path of the
// resource file; empty writes no "reference".
std::string StyleFile_Print(std::span<const StyleEntry* const> entries,
                            const tinyxml2::XMLDocument* skipped, const std::wstring& resourcePath);
// Prints and saves atomically; false with `error` when the save fails.
bool StyleFile_Write(const std::wstring& path, std::span<const StyleEntry* const> entries,
                     const tinyxml2::XMLDocument* skipped, const std::wstring& resourcePath,
                     FileError* error = nullptr);
