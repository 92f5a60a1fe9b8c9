/*
 * Turns the bytes of a file into a tinyxml2 document and back. Loading takes off a byte-order
 * mark, picks the code page from the declaration, decodes to UTF-8 with LF line ends, checks the
 * markup, parses, and trims mixed text; what stands before the declaration becomes the header.
 * Saving joins header and printed form, makes the line ends CR LF, encodes and writes atomically.
 * Both directions choose the code page through the same function, so a file that names no encoding
 * goes back in the one it was read in.
 */
#include "xmldoc/xml_document.h"

#include "xmldoc/atomic_file.h"
#include "xmldoc/codepage.h"
#include "xmldoc/text.h"
#include "xmldoc/xml_declaration.h"
#include "xmldoc/xml_markup_check.h"
#include "xmldoc/xml_printer.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool Fail(const std::string& message, std::wstring* error) {
    if (error) {
        *error = Text_FromUtf8(message);
    }
    return false;
}

std::string Quoted(const std::wstring& path) {
    return "\"" + Text_ToUtf8(path) + "\"";
}

// Counts LFs only. An offset past the end counts the whole text, which is what callers passing
// npos want.
int LineOf(std::string_view text, size_t offset) {
    int line = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        line += text[i] == '\n' ? 1 : 0;
    }
    return line;
}

}  // namespace

bool XmlDocument::ReadFile(const std::wstring& path, std::string* bytes) {
    bytes->clear();
    const std::string native = Text_ToUtf8(path);
    FILE* file = std::fopen(native.c_str(), "rb");
    if (!file) {
        return false;
    }
    // Read straight into room for the whole file, when it is a plain file of
    // known size; whatever follows (a file that grew, or of no known size)
    // in chunks after it.
    std::error_code unknown;
    if (const auto size = std::filesystem::file_size(native, unknown); !unknown) {
        bytes->resize(size);
        // Cuts the buffer to what was really read, so a file that shrank meanwhile leaves no zero
        // bytes at the end.
        bytes->resize(std::fread(bytes->data(), 1, size, file));
    }
    char buffer[65536];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        bytes->append(buffer, count);
    }
    // A count of 0 means either the end or an error; only the stream can tell, and only before it
    // is closed.
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

namespace {

// The encoding the document's declaration names, read as the loader read it.
std::string DeclaredEncoding(const tinyxml2::XMLDocument& doc) {
    const tinyxml2::XMLNode* first = doc.FirstChild();
    const tinyxml2::XMLDeclaration* declaration = first ? first->ToDeclaration() : nullptr;
    // An empty result makes PageFor decide by the byte-order mark. After a load the declaration is
    // the first node, because all text before it went into the header.
    return declaration ? XmlDeclaration_Parse(declaration->Value()).encoding : std::string();
}

// Without a named encoding a file is GB18030, or UTF-8 when it has a BOM.
std::optional<CodePage> PageFor(const std::string& encoding, bool bom) {
    if (encoding.empty()) {
        return bom ? CodePage::Utf8 : CodePage::Gb18030;
    }
    return CodePage_FromName(encoding);
}

// CR LF and lone CRs become LF where the text lies: a loaded file is not
// copied once more for its line ends.
void ToLfInPlace(std::string& text) {
    // `to` never overtakes `from`, as each line end writes one character and reads one or two, so
    // no unread text is overwritten. "a\r\nb\rc" goes from 6 characters to the 5 of "a\nb\nc".
    size_t to = text.find('\r');
    if (to == std::string::npos) {
        return;
    }
    // Whole runs between line ends move at once: files are large, line ends few.
    for (size_t from = to; from < text.size();) {
        text[to++] = '\n';
        from += from + 1 < text.size() && text[from + 1] == '\n' ? 2 : 1;
        // With no further CR this is the end of the text, so the tail moves as the last run and
        // the loop ends.
        const size_t cr = std::min(text.find('\r', from), text.size());
        std::memmove(text.data() + to, text.data() + from, cr - from);
        to += cr - from;
        from = cr;
    }
    text.resize(to);
}

std::string ToLf(std::string_view text) {
    std::string out(text);
    ToLfInPlace(out);
    return out;
}

// Expects LF line ends: a CR LF already in `text` would come out as CR CR LF.
std::string ToCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    // Whole lines are copied at once.
    for (size_t from = 0; from < text.size();) {
        const size_t lf = text.find('\n', from);
        if (lf == std::string_view::npos) {
            out.append(text.substr(from));
            break;
        }
        out.append(text.substr(from, lf - from));
        out.append("\r\n");
        from = lf + 1;
    }
    return out;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// Text beside other children is trimmed: the printed form puts line breaks
// and indentation around it, and the parser would keep them in the text.
void TrimMixedText(tinyxml2::XMLNode* parent) {
    // A lone text keeps its blanks: "<a> x </a>" stays as it is, while in "<a> x <b/></a>" the
    // text becomes "x".
    const bool mixed = parent->FirstChild() != parent->LastChild();
    for (tinyxml2::XMLNode* child = parent->FirstChild(); child;) {
        // Taken before the child may be deleted, since a deleted node can no longer lead to its
        // sibling.
        tinyxml2::XMLNode* next = child->NextSibling();
        tinyxml2::XMLText* text = child->ToText();
        if (mixed && text && !text->CData()) {
            std::string_view value = text->Value();
            while (!value.empty() && IsBlank(value.front())) {
                value.remove_prefix(1);
            }
            while (!value.empty() && IsBlank(value.back())) {
                value.remove_suffix(1);
            }
            if (value.empty()) {
                parent->DeleteChild(child);
            } else {
                // The copy is needed: SetValue wants a terminated string, and `value` still points
                // into the text being replaced.
                text->SetValue(std::string(value).c_str());
            }
        } else {
            TrimMixedText(child);
        }
        child = next;
    }
}

// XML_ERROR_MISMATCHED_ELEMENT, for example, becomes "mismatched element".
std::string ErrorName(tinyxml2::XMLError code) {
    std::string name = tinyxml2::XMLDocument::ErrorIDToName(code);
    constexpr std::string_view kPrefix = "XML_ERROR_";
    if (name.rfind(kPrefix, 0) == 0) {
        name.erase(0, kPrefix.size());
    }
    for (char& c : name) {
        c = c == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

}  // namespace

XmlDocument::XmlDocument() : doc_(true, tinyxml2::PRESERVE_WHITESPACE) {}

bool XmlDocument::LoadFile(const std::wstring& path, std::wstring* error, XmlRoot root) {
    std::string bytes;
    if (!ReadFile(path, &bytes)) {
        // Kept at once, because the calls that follow may change errno.
        const int code = errno;
        Clear();
        return Fail("Cannot open " + Quoted(path) + ": " + std::strerror(code) + ".", error);
    }
    // The buffer is passed twice, as the text to read and as storage that Load may take over;
    // `bytes` is not to be used afterwards.
    return Load(bytes, &bytes, path, error, root);
}

bool XmlDocument::LoadBytes(std::string_view raw, const std::wstring& name, std::wstring* error,
                            XmlRoot root) {
    return Load(raw, nullptr, name, error, root);
}

bool XmlDocument::Load(std::string_view raw, std::string* owned, const std::wstring& name,
                       std::wstring* error, XmlRoot root) {
    // Failures before the parse rely on this to leave the document empty; those after it clear
    // again.
    Clear();
    const std::string quoted = Quoted(name);
    if (raw.empty()) {
        return Fail(quoted + " is empty.", error);
    }
    const bool bom = raw.substr(0, kBom.size()) == kBom;
    if (bom) {
        raw.remove_prefix(kBom.size());
    }
    // The declaration is read once, here, for the code page; the printer and
    // the save read the same text again from the document.
    std::string encoding;
    if (const size_t start = XmlDeclaration_Find(raw); start != std::string_view::npos) {
        // The slice leaves out both markers. For <?xml version="1.0"?> at offset 0, `end` is 19,
        // and the 17 characters from offset 2 are parsed.
        const size_t end = raw.find("?>", start);
        const XmlDeclarationFields fields = XmlDeclaration_Parse(raw.substr(
            start + 2, end == std::string_view::npos ? std::string_view::npos : end - start - 2));
        if (end == std::string_view::npos || !fields.readable) {
            // The bytes before the declaration get LF line ends first, so that lone CRs count as
            // lines too.
            return Fail(quoted + ": the XML declaration at line " +
                            std::to_string(LineOf(ToLf(raw.substr(0, start)), std::string::npos)) +
                            " cannot be read.",
                        error);
        }
        encoding = fields.encoding;
    }
    const std::optional<CodePage> page = PageFor(encoding, bom);
    if (!page) {
        return Fail(quoted + " declares the encoding \"" + encoding +
                        "\", which cannot be read (only gb2312, gbk, cp936, gb18030 and utf-8).",
                    error);
    }
    std::string decoded;
    size_t badOffset = 0;
    // The addresses differ once a byte-order mark was skipped: moving the whole buffer would then
    // bring the mark back into the text. After the move `raw` must not be read.
    if (owned && raw.data() == owned->data() && CodePage_ReadsAsIs(*page, raw)) {
        decoded = std::move(*owned);  // a large file is not copied once more
    } else if (!CodePage_Decode(*page, raw, &decoded, &badOffset)) {
        return Fail(quoted + " is not valid " + CodePage_Name(*page) + " text (line " +
                        std::to_string(LineOf(ToLf(raw.substr(0, badOffset)), std::string::npos)) +
                        ").",
                    error);
    }

    ToLfInPlace(decoded);
    const std::string& text = decoded;
    // Searched again because decoding shifts offsets: a Chinese character of two bytes in GB18030
    // usually takes three in UTF-8.
    const size_t declaration = XmlDeclaration_Find(text);
    const size_t bodyStart = declaration == std::string::npos ? 0 : declaration;
    const std::string_view body = std::string_view(text).substr(bodyStart);
    const int firstLine = LineOf(text, bodyStart);
    std::string parsed;
    if (const auto problem = XmlMarkup_Check(body, &parsed)) {
        return Fail(quoted + ": " + problem->what + " at line " +
                        std::to_string(firstLine - 1 + LineOf(body, problem->offset)) + ".",
                    error);
    }
    // `parsed` stays empty unless a literal "&" had to be rewritten; then the body itself is
    // parsed. The rewriting adds no line breaks, so the parser's line numbers still fit.
    const std::string_view given = parsed.empty() ? body : std::string_view(parsed);
    if (doc_.Parse(given.data(), given.size()) != tinyxml2::XML_SUCCESS) {
        if (doc_.ErrorID() == tinyxml2::XML_ERROR_EMPTY_DOCUMENT) {
            Clear();
            return Fail(quoted + " holds no XML content, only blanks.", error);
        }
        // Line and name are read before Clear, which also resets the parser's error.
        const int line = firstLine - 1 + doc_.ErrorLineNum();
        const std::string name = ErrorName(doc_.ErrorID());
        Clear();
        return Fail(quoted + ": XML error at line " + std::to_string(line) + " (" + name + ").",
                    error);
    }
    // With kOptional, a file holding only a declaration gets past this point.
    if (root == XmlRoot::kRequired && !doc_.RootElement()) {
        Clear();
        return Fail(quoted + " holds no element.", error);
    }
    TrimMixedText(&doc_);
    // Header and mark are stored last, when nothing can fail any more.
    header_ = text.substr(0, bodyStart);
    bom_ = bom;
    return true;
}

bool XmlDocument::SaveFile(const std::wstring& path, FileError* error, std::string* written) const {
    std::string bytes;
    std::wstring reason;
    // All bytes are made in memory first, so a document that cannot be encoded never touches the
    // file.
    if (!ToBytes(&bytes, &reason)) {
        if (error) {
            *error = {reason, path};
        }
        return false;
    }
    if (!AtomicFile_Write(Text_ToUtf8(path), bytes, error)) {
        return false;
    }
    if (written) {
        *written = std::move(bytes);
    }
    return true;
}

bool XmlDocument::ToBytes(std::string* bytes, std::wstring* reason) const {
    // Nothing is put between the two, so the header must bring its own final line break.
    return Encoded(header_ + Print(), bytes, reason);
}

bool XmlDocument::Encoded(const std::string& text, std::string* bytes, std::wstring* reason) const {
    // Encoding and mark come from this document; a declaration inside `text` is not looked at.
    return Encode(DeclaredEncoding(doc_), bom_, text, bytes, reason);
}

bool XmlDocument::SavePrinted(const std::wstring& path, const std::string& encoding,
                              const std::string& header, const std::string& printed,
                              FileError* error) {
    std::string bytes;
    std::wstring reason;
    // Without a header the printed text is encoded as it is, not copied first.
    const std::string joined = header.empty() ? std::string() : header + printed;
    // With no mark, an empty `encoding` means GB18030.
    if (!Encode(encoding, false, header.empty() ? printed : joined, &bytes, &reason)) {
        if (error) {
            *error = {reason, path};
        }
        return false;
    }
    return AtomicFile_Write(Text_ToUtf8(path), bytes, error);
}

// `bytes` and `reason` must not be null; unlike the optional `error` of the callers, they are
// written without a test.
bool XmlDocument::Encode(const std::string& encoding, bool bom, const std::string& text,
                         std::string* bytes, std::wstring* reason) {
    const std::optional<CodePage> page = PageFor(encoding, bom);
    if (!page) {
        *reason = L"无法以编码\"" + Text_FromUtf8(encoding) + L"\"保存";
        return false;
    }
    size_t badOffset = 0;
    if (!CodePage_Encode(*page, ToCrLf(text), bytes, &badOffset)) {
        *reason = L"文档中有无效的文字";
        return false;
    }
    // The mark is already in bytes, so it is added after the conversion, not passed through it.
    if (bom) {
        bytes->insert(0, kBom);
    }
    return true;
}

void XmlDocument::Clear() {
    doc_.Clear();
    header_.clear();
    bom_ = false;
}

std::string XmlDocument::Print() const {
    return XmlPrinter_Print(doc_);
}

void XmlDocument::AppendHeader(const std::wstring& text) {
    // Line ends are taken as given: `text` must use LF, or the save would double its CRs.
    header_ += Text_ToUtf8(text);
}

void XmlDocument::NewDeclaration() {
    // Going in first makes it the declaration the save reads. One already present is not removed.
    doc_.InsertFirstChild(doc_.NewDeclaration(kNewDeclaration));
}

FileError XmlDocument_LoadFailure(const std::wstring& path) {
    FileError error{L"", path};
    std::string bytes;
    if (!XmlDocument::ReadFile(path, &bytes)) {
        const int code = errno;
        error = FileError_FromErrno(code, Text_ToUtf8(path));
        if (code == ENOENT) {
            error.reason = L"文件不存在";
        }
    } else if (XmlDocument document; !document.LoadBytes(bytes, path)) {
        // Loaded with the default root rule, so a file without any element gets this reason too.
        error.reason = L"文件内容不是有效的XML";
    }
    return error;
}
