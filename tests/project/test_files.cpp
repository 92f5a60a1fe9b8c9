/*
 * Creates the folders and files the project tests run on. Tests hold text as UTF-8 with LF;
 * writing turns line ends into CR LF and then encodes, and reading undoes both in reverse.
 * ReadBytes skips that step, for tests that need the raw file.
 */
#include "tests/project/test_files.h"

#include "xmldoc/text.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace {

std::string Convert(const std::string& text, const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    // Four output bytes per input byte cover the longest character in either encoding, so one
    // iconv call is enough. Three UTF-8 bytes that become two in GB18030 get 28 bytes, leave 26
    // unused, and the resize below keeps 2.
    std::string out(text.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    std::size_t done = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // This failure is not fatal: the test is marked failed and the part converted so far is
    // returned.
    EXPECT_NE(done, static_cast<std::size_t>(-1)) << "fixture text does not convert";
    out.resize(out.size() - outLeft);
    return out;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, otherwise the \n inside a new \r\n would match
    // forever. In "a\nb" the match is at 1 and the next search starts at 3.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quillo-project-XXXXXX").string();
    // mkdtemp fills in the X's in place, so the pattern must be a writable string.
    m_path = mkdtemp(pattern.data());
}

TempDir::~TempDir() {
    // With an error code, a failed removal is ignored instead of throwing from the destructor.
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
}

std::wstring TempDir::Path() const {
    return Text_FromUtf8(m_path.string());
}

std::wstring TempDir::File(const std::string& relative) const {
    return Path() + L"/" + Text_FromUtf8(relative);
}

void WriteGbFile(const std::wstring& path, const std::string& utf8) {
    std::filesystem::path file(Text_ToUtf8(path));
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << Convert(Replace(utf8, "\n", "\r\n"), "GB18030", "UTF-8");
}

std::string ReadBytes(const std::wstring& path) {
    std::ifstream in(std::filesystem::path(Text_ToUtf8(path)), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string ReadGbFile(const std::wstring& path) {
    return Replace(Convert(ReadBytes(path), "UTF-8", "GB18030"), "\r\n", "\n");
}

// The header declares gb2312 but the returned text is UTF-8; WriteGbFile makes the bytes fit.
// Names and paths go in unescaped, and an empty list still gets its pair of tags.
std::string ProjectFileText(const std::string& name, const std::vector<std::string>& layouts,
                            const std::vector<std::string>& styles,
                            const std::vector<std::string>& resources) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
        "<!--Quillo界面库-项目配置文件-->\n<project name=\"" +
        name + "\">\n";
    auto list = [&text](const char* tag, const std::vector<std::string>& paths) {
        text += std::string("    <") + tag + ">\n";
        for (const std::string& path : paths) {
            text += "        <param path=\"" + path + "\" />\n";
        }
        text += std::string("    </") + tag + ">\n";
    };
    list("layoutFiles", layouts);
    list("styleFiles", styles);
    list("resourceFiles", resources);
    return text + "</project>\n";
}
