// Each folder under golden/ is one case: layout.xml is opened on the canvas
// and saved again; the saved file must be expected.xml (layout.xml itself when
// there is none), byte for byte in the file's code page with CR LF line ends.

#include "tests/canvas/canvas_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> GoldenCases() {
    std::vector<std::string> cases;
    for (const auto& entry : fs::directory_iterator(QUILLO_GOLDEN_DIR)) {
        cases.push_back(entry.path().filename().string());
    }
    std::sort(cases.begin(), cases.end());
    return cases;
}

class LayoutGolden : public CanvasFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(LayoutGolden, SavesTheExpectedBytes) {
    const fs::path folder = fs::path(QUILLO_GOLDEN_DIR) / GetParam();
    const fs::path expectedPath =
        fs::exists(folder / "expected.xml") ? folder / "expected.xml" : folder / "layout.xml";
    const std::wstring expected = WriteGbk("expected.xml", ReadText(expectedPath));
    LayoutData* layout = Layout(WriteGbk("layout.xml", ReadText(folder / "layout.xml")));
    Open(layout);
    ASSERT_TRUE(designer_.SaveLayout());
    EXPECT_EQ(ReadBytes(layout->file), ReadBytes(expected));
    EXPECT_TRUE(MessageTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutGolden, ::testing::ValuesIn(GoldenCases()),
                         [](const auto& info) { return info.param; });

}  // namespace
