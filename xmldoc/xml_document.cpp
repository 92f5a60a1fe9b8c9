#include "xmldoc/xml_document.h"

#include "xmldoc/atomic_file.h"
#include "xmldoc/codepage.h"
#include "xmldoc/text.h"
#include "xmldoc/xml_declaration.h"
#include "xmldoc/xml_printer.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kDeclarationStart = "<?xml version";

bool Fail(const std::string& message, std::wstring* error) {
    if (error) {
        *error = Text_FromUtf8(message);
    }
    return false;
}

std::string Quoted(const std::wstring& path) {
    return "\"" + Text_ToUtf8(path) + "\"";
}

int LineOf(std::string_view text, size_t offset) {
    int line = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        line += text[i] == '\n' ? 1 : 0;
    }
    return line;
}

bool ReadWholeFile(const std::string& path, std::string* bytes) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return false;
    }
    char buffer[65536];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        bytes->append(buffer, count);
    }
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

// The encoding named by the declaration that starts the document proper.
// Declaration texts are ASCII, and in GB18030 no byte of a longer sequence is
// '<', so the search can run over the undecoded bytes.
std::string DeclaredEncoding(std::string_view text) {
    const size_t pos = text.find(kDeclarationStart);
    const size_t end = pos == std::string_view::npos ? pos : text.find("?>", pos);
    if (end == std::string_view::npos) {
        return "";
    }
    return XmlDeclaration_Parse(text.substr(pos + 2, end - pos - 2)).encoding;
}

// Without a named encoding a file is GB18030, or UTF-8 when it has a BOM.
std::optional<CodePage> PageFor(const std::string& encoding, bool bom) {
    if (encoding.empty()) {
        return bom ? CodePage::Utf8 : CodePage::Gb18030;
    }
    return CodePage_FromName(encoding);
}

std::string ToLf(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            out.push_back(text[i]);
        } else {
            out.push_back('\n');
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        }
    }
    return out;
}

std::string ToCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n') {
            out.push_back('\r');
        }
        out.push_back(c);
    }
    return out;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// Text beside other children is trimmed: the printed form puts line breaks
// and indentation around it, and the parser would keep them in the text.
void TrimMixedText(tinyxml2::XMLNode* parent) {
    const bool mixed = parent->FirstChild() != parent->LastChild();
    for (tinyxml2::XMLNode* child = parent->FirstChild(); child;) {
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
                text->SetValue(std::string(value).c_str());
            }
        } else {
            TrimMixedText(child);
        }
        child = next;
    }
}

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

bool XmlDocument::LoadFile(const std::wstring& path, std::wstring* error) {
    doc_.Clear();
    header_.clear();
    bom_ = false;

    std::string bytes;
    if (!ReadWholeFile(Text_ToUtf8(path), &bytes)) {
        return Fail("Cannot open " + Quoted(path) + ": " + std::strerror(errno) + ".", error);
    }
    if (bytes.empty()) {
        return Fail(Quoted(path) + " is empty.", error);
    }
    std::string_view raw = bytes;
    const bool bom = raw.substr(0, kBom.size()) == kBom;
    if (bom) {
        raw.remove_prefix(kBom.size());
    }
    const std::string encoding = DeclaredEncoding(raw);
    const std::optional<CodePage> page = PageFor(encoding, bom);
    if (!page) {
        return Fail(Quoted(path) + " declares the encoding \"" + encoding +
                        "\", which cannot be read (only gb2312, gbk, cp936, gb18030 and utf-8).",
                    error);
    }
    std::string decoded;
    size_t badOffset = 0;
    if (!CodePage_Decode(*page, raw, &decoded, &badOffset)) {
        return Fail(Quoted(path) + " is not valid " + CodePage_Name(*page) + " text (line " +
                        std::to_string(LineOf(ToLf(raw.substr(0, badOffset)), std::string::npos)) +
                        ").",
                    error);
    }

    const std::string text = ToLf(decoded);
    const size_t declaration = text.find(kDeclarationStart);
    const size_t bodyStart = declaration == std::string::npos ? 0 : declaration;
    if (doc_.Parse(text.data() + bodyStart, text.size() - bodyStart) != tinyxml2::XML_SUCCESS) {
        if (doc_.ErrorID() == tinyxml2::XML_ERROR_EMPTY_DOCUMENT) {
            doc_.Clear();
            return Fail(Quoted(path) + " holds no XML content, only blanks.", error);
        }
        const int line = LineOf(text, bodyStart) - 1 + doc_.ErrorLineNum();
        const std::string name = ErrorName(doc_.ErrorID());
        doc_.Clear();
        return Fail(
            Quoted(path) + ": XML error at line " + std::to_string(line) + " (" + name + ").",
            error);
    }
    TrimMixedText(&doc_);
    header_ = text.substr(0, bodyStart);
    bom_ = bom;
    return true;
}

bool XmlDocument::SaveFile(const std::wstring& path, FileError* error) const {
    const tinyxml2::XMLNode* first = doc_.FirstChild();
    const tinyxml2::XMLDeclaration* declaration = first ? first->ToDeclaration() : nullptr;
    const std::string encoding =
        declaration ? XmlDeclaration_Parse(declaration->Value()).encoding : std::string();
    return Save(path, encoding, bom_, header_ + Print(), error);
}

bool XmlDocument::SavePrinted(const std::wstring& path, const std::string& encoding,
                              const std::string& header, const std::string& printed,
                              FileError* error) {
    return Save(path, encoding, false, header + printed, error);
}

bool XmlDocument::Save(const std::wstring& path, const std::string& encoding, bool bom,
                       const std::string& text, FileError* error) {
    auto fail = [&](const std::wstring& reason) {
        if (error) {
            *error = {reason, path};
        }
        return false;
    };
    const std::optional<CodePage> page = PageFor(encoding, bom);
    if (!page) {
        return fail(L"无法以编码\"" + Text_FromUtf8(encoding) + L"\"保存");
    }
    std::string bytes;
    size_t badOffset = 0;
    if (!CodePage_Encode(*page, ToCrLf(text), &bytes, &badOffset)) {
        return fail(L"文档中有无效的文字");
    }
    if (bom) {
        bytes.insert(0, kBom);
    }
    return AtomicFile_Write(Text_ToUtf8(path), bytes, error);
}

std::string XmlDocument::Print() const {
    return XmlPrinter_Print(doc_);
}

void XmlDocument::AppendHeader(const std::wstring& text) {
    header_ += Text_ToUtf8(text);
}

void XmlDocument::NewDeclaration() {
    doc_.InsertFirstChild(doc_.NewDeclaration(kNewDeclaration));
}
