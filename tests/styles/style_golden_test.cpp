// Each folder under golden/ is one case: input.css is read and written again
// in the order read; the written file must be expected.css (input.css itself
// when there is none), byte for byte in GB18030 with CR LF line ends. A file
// resource_path gives the related path of the style file's resource file.

#include "styles/format/style_file.h"
#include "tests/xmldoc/temp_folder.h"
#include "xmldoc/codepage.h"
#include "xmldoc/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The bytes a Windows editor saves for a UTF-8 text with LF line ends.
std::string FileBytes(const std::string& utf8) {
    std::string crlf;
    for (char c : utf8) {
        if (c == '\n') {
            crlf.push_back('\r');
        }
        crlf.push_back(c);
    }
    std::string bytes;
    size_t bad = 0;
    EXPECT_TRUE(CodePage_Encode(CodePage::Gb18030, crlf, &bytes, &bad));
    return bytes;
}

std::vector<std::string> GoldenCases() {
    std::vector<std::string> cases;
    for (const auto& entry : fs::directory_iterator(QUILLO_STYLE_GOLDEN_DIR)) {
        cases.push_back(entry.path().filename().string());
    }
    std::sort(cases.begin(), cases.end());
    return cases;
}

class StyleGolden : public ::testing::TestWithParam<std::string> {};

TEST_P(StyleGolden, WritesTheExpectedBytes) {
    const fs::path folder = fs::path(QUILLO_STYLE_GOLDEN_DIR) / GetParam();
    const fs::path expected =
        fs::exists(folder / "expected.css") ? folder / "expected.css" : folder / "input.css";
    const std::wstring resource =
        fs::exists(folder / "resource_path")
            ? Text_FromUtf8(ReadBytes((folder / "resource_path").string()))
            : L"";
    TempFolder temp;
    WriteBytes(temp.File("s.css"), FileBytes(ReadBytes((folder / "input.css").string())));
    StyleFile file;
    ASSERT_TRUE(StyleFile_Read(temp.WideFile("s.css"), &file));
    std::vector<const StyleEntry*> entries;
    for (const auto& entry : file.entries) {
        entries.push_back(entry.get());
    }
    ASSERT_TRUE(StyleFile_Write(temp.WideFile("out.css"), entries, file.skipped.get(), resource));
    EXPECT_EQ(ReadBytes(temp.File("out.css")), FileBytes(ReadBytes(fs::path(expected).string())));
}

INSTANTIATE_TEST_SUITE_P(Cases, StyleGolden, ::testing::ValuesIn(GoldenCases()),
                         [](const auto& info) { return info.param; });

}  // namespace
