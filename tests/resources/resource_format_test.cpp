// The resource file format: reading every code, writing grouped by folder in
// the printed form, and keeping what the reader cannot take.

#include "resources/format/resource_file.h"
#include "tests/project/test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

fs::path GoldenFile(const std::string& folder, const std::string& name) {
    return fs::path(QUILLO_RES_GOLDEN_DIR) / folder / name;
}

// GoogleTest builds a new fixture object for each test, so dir_ serves one test alone and fixed
// file names such as in.res and out.res can be used again in the next.
class ResourceFormat : public ::testing::Test {
  protected:
    // The golden text first goes through WriteGbFile into a file in the code page, and the reader
    // is given that copy. A failed read is recorded with EXPECT_TRUE, since a function that
    // returns a value cannot use ASSERT_TRUE.
    std::vector<ResourceEntry> Read(const std::string& golden) {
        const std::wstring path = dir_.File("in.res");
        WriteGbFile(path, ReadBytes(fs::path(GoldenFile(golden, "input.res")).wstring()));
        std::vector<ResourceEntry> entries;
        EXPECT_TRUE(Res_ReadFile(path, entries));
        return entries;
    }
    // The reference points into the caller's vector, so the vector has to be kept in a variable;
    // handing over Read(...) directly would leave the reference dangling.
    const ResourceEntry& Named(const std::vector<ResourceEntry>& entries,
                               const std::wstring& name) {
        auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const ResourceEntry& e) { return e.name == name; });
        EXPECT_NE(it, entries.end()) << "no entry named " << Text(name);
        return *it;
    }
    // Narrows each character on its own, so only ASCII names come out readable in a failure
    // message.
    static std::string Text(const std::wstring& w) { return std::string(w.begin(), w.end()); }

    TempDir dir_;
};

// Each folder under golden/ is one case: input.res read and written again
// must give expected.res (input.res itself when there is none), byte for
// byte in the file's code page with CR LF line ends.
class ResourceGolden : public ResourceFormat, public ::testing::WithParamInterface<std::string> {};

TEST_P(ResourceGolden, WritesTheExpectedBytes) {
    const std::vector<ResourceEntry> entries = Read(GetParam());
    const fs::path expected = fs::exists(GoldenFile(GetParam(), "expected.res"))
                                  ? GoldenFile(GetParam(), "expected.res")
                                  : GoldenFile(GetParam(), "input.res");
    const std::wstring expectedPath = dir_.File("expected.res");
    // The expected text takes the same way through WriteGbFile as the input did, so both sides of
    // the comparison are bytes in the code page.
    WriteGbFile(expectedPath, ReadBytes(fs::path(expected).wstring()));
    const std::wstring out = dir_.File("out.res");
    // Grouping puts the entries in folder order, so a case whose input mixes the folders needs an
    // expected.res of its own.
    ASSERT_TRUE(Res_WriteFile(out, Res_GroupByFolder(entries)));
    EXPECT_EQ(ReadBytes(out), ReadBytes(expectedPath));
}

// Every entry directly under the directory becomes a case, so only case folders belong there.
// Sorting gives a stable order, because directory_iterator promises none.
std::vector<std::string> GoldenCases() {
    std::vector<std::string> cases;
    for (const auto& entry : fs::directory_iterator(QUILLO_RES_GOLDEN_DIR)) {
        cases.push_back(entry.path().filename().string());
    }
    std::sort(cases.begin(), cases.end());
    return cases;
}

// The folder name becomes the last part of the test name, where GoogleTest takes only ASCII
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ResourceGolden, ::testing::ValuesIn(GoldenCases()),
                         [](const auto& info) { return info.param; });

TEST_F(ResourceFormat, ReadsEachCodeFromTagFromAndZoom) {
    std::vector<int> codes;
    for (const ResourceEntry& entry : Read("every_code")) {
        codes.push_back(entry.code);
    }
    // Nothing is grouped here, so the codes stand in the order in which the reader returned the
    // entries; 3 to 14 are the image codes.
    EXPECT_EQ(codes, (std::vector<int>{0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1, 2}));
}

TEST_F(ResourceFormat, StoresOnlyTheFieldsOfTheSourceAndMode) {
    const std::vector<ResourceEntry> entries = Read("partial_fields");
    const ResourceEntry& grid = Named(entries, L"grid");
    EXPECT_EQ(grid.code, 14);
    EXPECT_EQ(grid.posx11, L"8");
    // The joined text is empty only when each of the four fields is empty, so one comparison
    // covers them all.
    EXPECT_EQ(grid.posx22 + grid.posy11 + grid.posy22 + grid.zipPassword, L"");
    EXPECT_EQ(grid.picFile, L"g.png");

    const ResourceEntry& half = Named(entries, L"halfRegion");
    EXPECT_EQ(half.code, 3);
    EXPECT_EQ(half.posx1 + half.posx2 + half.posy1 + half.posy2, L"");

    const ResourceEntry& stretch = Named(entries, L"stretchGrid");
    EXPECT_EQ(stretch.code, 4);
    EXPECT_EQ(stretch.posx11 + stretch.posy22, L"");
}

TEST_F(ResourceFormat, KeepsAnImageItCannotTakeWithItsName) {
    std::vector<std::wstring> kept;
    for (const ResourceEntry& entry : Read("kept_unreadable")) {
        if (entry.code == kResCodeKept) {
            kept.push_back(entry.name);
            EXPECT_EQ(Res_FolderOfCode(entry.code), RES_FOLDER_IMAGE);
        }
    }
    // Comparing the whole list also checks the order and fails when an entry beyond these four is
    // kept.
    EXPECT_EQ(kept, (std::vector<std::wstring>{L"noType", L"badZoom", L"web", L"zipNoZoom"}));
}

TEST_F(ResourceFormat, RefusesFilesThatAreNotResourceFiles) {
    const struct {
        const char* name;
        const char* text;  // nullptr: no file at all
    } cases[] = {
        {"missing", nullptr},
        {"other root", "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<styles />\n"},
        {"broken", "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<resources>\n<id name=\"a\"\n"},
        {"no element", "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<!--only a comment-->\n"},
    };
    for (const auto& c : cases) {
        const std::wstring path = dir_.File(std::string(c.name) + ".res");
        if (c.text) {
            WriteGbFile(path, c.text);
        }
        // Both are new in each round, so the checks below speak of this file alone: a refusal must
        // give a message and leave no entries.
        std::vector<ResourceEntry> entries;
        std::wstring error;
        EXPECT_FALSE(Res_ReadFile(path, entries, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_TRUE(entries.empty()) << c.name;
    }
}

TEST(ResourceCodeTable, ImageCodesComeFromSourceAndMode) {
    for (int source = 0; source < RES_SOURCE_COUNT; ++source) {
        for (int mode = 0; mode < RES_MODE_COUNT; ++mode) {
            const int code = Res_ImageCode(source, mode);
            // Image codes start at 3 and each source takes four in a row: source 2 with mode 3
            // gives 3 + 4 * 2 + 3 = 14. The calls below must undo that sum.
            EXPECT_EQ(code, 3 + 4 * source + mode);
            EXPECT_EQ(Res_ImageSource(code), source);
            EXPECT_EQ(Res_ImageMode(code), mode);
            EXPECT_EQ(Res_FolderOfCode(code), RES_FOLDER_IMAGE);
        }
    }
}

}  // namespace
