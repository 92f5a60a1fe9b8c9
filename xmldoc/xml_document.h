#pragma once
// An XML document as the designer's files hold it: free text before the
// declaration (the header), an optional byte-order mark, and the document in
// the code page its declaration names. In memory every text is UTF-8.

#include "xmldoc/file_error.h"

#include <tinyxml2.h>

#include <string>
#include <string_view>

// The declaration new documents start with, and the encoding it names.
inline constexpr const char* kNewDeclaration = "xml version=\"1.0\" encoding=\"gb2312\"";
inline constexpr const char* kNewEncoding = "gb2312";

// Whether a file of the format must hold an element: the designer
// configuration is a list of entries that may be empty.
enum class XmlRoot { kRequired, kOptional };

// Why the file at `path` would not load, in words a user reads: missing,
// unreadable or no valid XML; no reason when it loads.
FileError XmlDocument_LoadFailure(const std::wstring& path);

class XmlDocument {
  public:
    XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // Reads the whole file. On failure returns false and, when given, sets
    // `error` to a sentence a user can read (cannot open, empty or blank, not
    // valid in its encoding, an unreadable declaration, XML error at line N,
    // markup the parser would stop at or garble). The document is then empty.
    bool LoadFile(const std::wstring& path, std::wstring* error = nullptr,
                  XmlRoot root = XmlRoot::kRequired);
    // The whole file's bytes; false (errno set) when it cannot be read.
    static bool ReadFile(const std::wstring& path, std::string* bytes);
    // Loads the bytes of a file; `name` stands for it in messages.
    bool LoadBytes(std::string_view bytes, const std::wstring& name, std::wstring* error = nullptr,
                   XmlRoot root = XmlRoot::kRequired);

    // Writes byte-order mark, header and every top-level node in the printed
    // form, CR LF line ends, in the encoding the declaration names; atomically.
    // On failure the old file is untouched and `error` says why; `written`
    // gets the bytes the file now holds.
    bool SaveFile(const std::wstring& path, FileError* error = nullptr,
                  std::string* written = nullptr) const;
    // The bytes SaveFile writes; false with `reason` when the document cannot
    // be written in its encoding.
    bool ToBytes(std::string* bytes, std::wstring* reason) const;
    // The bytes SaveFile writes for `text`, the header and printed form of
    // this document (UTF-8, LF) put together elsewhere.
    bool Encoded(const std::string& text, std::string* bytes, std::wstring* reason) const;

    // Saves as SaveFile does a document printed elsewhere (XmlPrinter):
    // `header` and `printed` are UTF-8 with LF line ends, written without a
    // byte-order mark in `encoding`, the name its declaration gives.
    static bool SavePrinted(const std::wstring& path, const std::string& encoding,
                            const std::string& header, const std::string& printed,
                            FileError* error = nullptr);

    // The printed form of the document alone (no header, LF line ends, UTF-8).
    std::string Print() const;

    // Header: UTF-8 text kept verbatim before the declaration; LF line ends.
    const std::string& Header() const { return header_; }
    void SetHeader(std::string utf8) { header_ = std::move(utf8); }
    void AppendHeader(const std::wstring& text);

    // Inserts the declaration version "1.0", encoding "gb2312" as first node.
    void NewDeclaration();

    bool HasBom() const { return bom_; }

    tinyxml2::XMLDocument& Doc() { return doc_; }
    const tinyxml2::XMLDocument& Doc() const { return doc_; }

  private:
    // LoadBytes; the text may take over `owned`, the buffer `raw` lies in,
    // instead of a copy when it reads as it is.
    bool Load(std::string_view raw, std::string* owned, const std::wstring& name,
              std::wstring* error, XmlRoot root);
    static bool Encode(const std::string& encoding, bool bom, const std::string& text,
                       std::string* bytes, std::wstring* reason);
    void Clear();

    tinyxml2::XMLDocument doc_;
    std::string header_;
    bool bom_ = false;
};
