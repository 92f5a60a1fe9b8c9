/*
 * Checks the designer's list of projects: loading it into a tree, and adding, renaming, removing
 * and marking entries in the file. Tests usually write a configuration, call Load and compare the
 * tree's items, the names passed to the activation callback and the text of the file afterwards.
 * Entries are matched by their full path, not by name. Much of the checking is about what must
 * stay untouched: other nodes, a file that needs no change and a file that cannot be read.
 */
#include "project/designer_config.h"

#include "tests/project/project_ui_fixture.h"
#include "uilib/quillo_test.h"
#include "xmldoc/text.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The records hang on the items of m_tree, and TearDown finds them by walking it. A record whose
// item was deleted, or which never had one, is out of its reach.
class ConfigTest : public ProjectUiTest {
  protected:
    void SetUp() override {
        ProjectUiTest::SetUp();
        m_tree = QTree_Create(10, 10, 100, 100, m_pane);
    }
    // The records are destroyed while the tree can still hand out their pointers. Item data may be
    // null, as for an entry without a path. The active project is reset afterwards because it may
    // be one of the records just destroyed.
    void TearDown() override {
        for (int item = QTree_GetFirstItem(m_tree); item > 0;
             item = QTree_GetNextSiblingItem(m_tree, item)) {
            if (auto* record = static_cast<Data*>(QTree_GetItemData(m_tree, item))) {
                Data_Destroy(record);
            }
        }
        Data_SetActiveProject(nullptr);
        ProjectUiTest::TearDown();
    }

    // Loads the list; the activation marks the project active and records it.
    void Load() {
        // The callback opens no project file, so the /w/... paths used in these tests need not
        // exist. It notes the names in the order of the calls.
        Config_LoadProjects(m_tree, [this](ProjectData* project, int) {
            m_activated.push_back(project->name);
            Data_SetActiveProject(project);
            return true;
        });
    }
    // There is no check for the end of the list, so `index` must belong to an existing top-level
    // item.
    ProjectData* Project(int index) {
        int item = QTree_GetFirstItem(m_tree);
        for (int i = 0; i < index; ++i) {
            item = QTree_GetNextSiblingItem(m_tree, item);
        }
        return static_cast<ProjectData*>(QTree_GetItemData(m_tree, item));
    }

    HELE m_tree = nullptr;
    std::vector<std::wstring> m_activated;
};

// Two entries are marked open, to show that the first one wins. The declaration and the comment
// are there to be found again after a write.
const char* kThreeProjects =
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
    "<!--设计器的项目-->\n"
    "<project name=\"甲\" fullPath=\"/w/a/a.qlproj\" open=\"false\" />\n"
    "<project name=\"乙\" fullPath=\"/w/b/b.qlproj\" open=\"true\" />\n"
    "<project name=\"丙\" fullPath=\"/w/c/c.qlproj\" open=\"true\" />\n";

TEST_F(ConfigTest, OnlyTheFirstOpenEntryIsActivatedAndOtherNodesSurviveAWrite) {
    WriteConfig(kThreeProjects);
    Load();
    EXPECT_EQ(ChildTexts(m_tree, 0), (std::vector<std::wstring>{L"甲", L"乙", L"丙"}));
    EXPECT_EQ(m_activated, std::vector<std::wstring>{L"乙"});
    EXPECT_EQ(Project(1)->file, L"/w/b/b.qlproj");
    EXPECT_EQ(Project(1)->directory, L"/w/b");
    EXPECT_EQ(Project(1)->treeId, QTree_GetNextSiblingItem(m_tree, QTree_GetFirstItem(m_tree)));

    Config_SetProjectOpen(Project(1), false);
    std::string text = ReadConfig();
    // A search by rfind from position 0 can match only at the very start, so the result 0 means
    // the text begins with the declaration and the comment.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<!--设计器的项目-->\n", 0),
              0u)
        << text;
    EXPECT_NE(text.find("name=\"乙\" fullPath=\"/w/b/b.qlproj\" open=\"false\""),
              std::string::npos);
    // The third entry was not activated, yet its mark stays "true": writing one entry does not
    // tidy up the others.
    EXPECT_NE(text.find("name=\"丙\" fullPath=\"/w/c/c.qlproj\" open=\"true\""), std::string::npos);
}

TEST_F(ConfigTest, WritesOnlyWhenTheOpenMarkChanges) {
    // Spacing the writer would not produce shows whether the file was rewritten.
    WriteConfig(
        "<project  name=\"a\"  fullPath=\"/w/a.qlproj\" open=\"true\" />\n"
        "<project  name=\"b\"  fullPath=\"/w/b.qlproj\" />\n");
    Load();
    std::string before = ReadConfig();
    // The first project is marked open already, so nothing is written and the double spaces
    // remain.
    Config_SetProjectOpen(Project(0), true);
    EXPECT_EQ(ReadConfig(), before);
    Config_SetProjectOpen(Project(1), true);  // absent means "false": added
    EXPECT_NE(ReadConfig().find("name=\"b\" fullPath=\"/w/b.qlproj\" open=\"true\""),
              std::string::npos);
}

// The settings element is passed over. The third element has a path but no name (name2 does not
// count), and loading stops there, so "c" is missing although its entry is complete.
TEST_F(ConfigTest, EntryWithoutNameOrPathEndsTheList) {
    WriteConfig(
        "<settings x=\"1\" />\n"
        "<project name=\"a\" fullPath=\"/w/a.qlproj\" />\n"
        "<project fullPath=\"/w/b.qlproj\" name2=\"b\" />\n"
        "<project name=\"c\" fullPath=\"/w/c.qlproj\" />\n");
    Load();
    EXPECT_EQ(ChildTexts(m_tree, 0), std::vector<std::wstring>{L"a"});
}

// The item appears as soon as there is a name. The missing path then ends the list, which leaves
// an item with null data and no "b".
TEST_F(ConfigTest, EntryWithoutPathKeepsItsItemWithoutRecord) {
    WriteConfig("<project name=\"a\" />\n<project name=\"b\" fullPath=\"/w/b.qlproj\" />\n");
    Load();
    EXPECT_EQ(ChildTexts(m_tree, 0), std::vector<std::wstring>{L"a"});
    EXPECT_EQ(QTree_GetItemData(m_tree, QTree_GetFirstItem(m_tree)), nullptr);
}

TEST_F(ConfigTest, FirstProjectCreatesTheFileWithoutDeclaration) {
    ASSERT_EQ(Config_AddProject(L"新项目", L"/w/新项目/新项目.qlproj", true),
              ConfigAddResult::kAdded);
    // The whole text is compared, so a declaration added to a newly created file would show up
    // here.
    EXPECT_EQ(ReadConfig(),
              "<project name=\"新项目\" fullPath=\"/w/新项目/新项目.qlproj\" open=\"true\" />\n");
    Load();
    EXPECT_EQ(m_activated, std::vector<std::wstring>{L"新项目"});

    ASSERT_EQ(Config_AddProject(L"导入", L"/x/i.qlproj", false), ConfigAddResult::kAdded);
    // With `open` false the attribute is left out; it is not written as "false".
    EXPECT_NE(ReadConfig().find("<project name=\"导入\" fullPath=\"/x/i.qlproj\" />"),
              std::string::npos);
}

TEST_F(ConfigTest, ImportIntoAFreshDesignerCreatesTheConfiguration) {
    EXPECT_EQ(Config_AddProject(L"i", L"/x/i.qlproj", false), ConfigAddResult::kAdded);
    EXPECT_EQ(ReadConfig(), "<project name=\"i\" fullPath=\"/x/i.qlproj\" />\n");
}

TEST_F(ConfigTest, AddFailuresLoseNothing) {
    // A configuration that cannot be read is not replaced.
    WriteGbFile(m_dir.File("TevaroData/Tevaro.config"), "<project name=\"a\"");
    // The unclosed tag makes the file unreadable. Saving a fresh list over it would lose whatever
    // it holds, so the bytes are compared before and after.
    std::string before = ReadBytes(m_dir.File("TevaroData/Tevaro.config"));
    EXPECT_EQ(Config_AddProject(L"n", L"/x/n.qlproj", true), ConfigAddResult::kNotRead);
    EXPECT_EQ(ReadBytes(m_dir.File("TevaroData/Tevaro.config")), before);
    // Without TevaroData every save fails.
    std::filesystem::remove_all(Text_ToUtf8(m_dir.File("TevaroData")));
    // A missing file counts as an empty list, as the tests above show. The failure therefore comes
    // at the save, with kNotSaved instead of kNotRead.
    EXPECT_EQ(Config_AddProject(L"n", L"/x/n.qlproj", true), ConfigAddResult::kNotSaved);
}

// The loader took a stray closing tag for the end of the file: the list read
// as its first entry and activating it wrote the other two off the disk.
TEST_F(ConfigTest, StrayClosingTagLosesNoEntryOnTheNextWrite) {
    WriteConfig(
        "<project name=\"a\" fullPath=\"/w/a.qlproj\" /></project>\n"
        "<project name=\"b\" fullPath=\"/w/b.qlproj\" />\n"
        "<project name=\"c\" fullPath=\"/w/c.qlproj\" />\n");
    const std::string before = ReadBytes(m_dir.File("TevaroData/Tevaro.config"));
    Load();
    EXPECT_TRUE(ChildTexts(m_tree, 0).empty());
    // The list loaded empty, so no record can be taken from the tree. This one is made by hand and
    // has to be destroyed by hand below.
    auto* a = static_cast<ProjectData*>(Data_Create(DATA_PROJECT));
    a->file = L"/w/a.qlproj";
    Config_SetProjectOpen(a, true);
    EXPECT_EQ(Config_AddProject(L"n", L"/w/n.qlproj", true), ConfigAddResult::kNotRead);
    EXPECT_EQ(ReadBytes(m_dir.File("TevaroData/Tevaro.config")), before);
    Data_Destroy(a);
}

// Removing the last project used to leave such a file.
TEST_F(ConfigTest, ConfigurationOfZeroBytesWasTakenForUnreadable) {
    WriteGbFile(m_dir.File("TevaroData/Tevaro.config"), "");
    Load();
    // The tree reports -1 when it has no items, which is why the loops over it test for ids above
    // 0.
    EXPECT_EQ(QTree_GetFirstItem(m_tree), -1);
    // Both entries are called "p" and differ in their path, so the second is added beside the
    // first. It alone carries the open mark and is activated by the later load.
    for (bool open : {false, true}) {
        EXPECT_EQ(Config_AddProject(L"p", open ? L"/x/n.qlproj" : L"/x/i.qlproj", open),
                  ConfigAddResult::kAdded);
    }
    EXPECT_EQ(ReadConfig(),
              "<project name=\"p\" fullPath=\"/x/i.qlproj\" />\n"
              "<project name=\"p\" fullPath=\"/x/n.qlproj\" open=\"true\" />\n");
    Load();
    EXPECT_EQ(m_activated, std::vector<std::wstring>{L"p"});
}

TEST_F(ConfigTest, RemoveAndRenameTouchOnlyTheMatchingEntry) {
    WriteConfig(kThreeProjects);
    Load();
    EXPECT_TRUE(Config_RenameProject(L"/w/c/c.qlproj", L"丁"));
    EXPECT_NE(ReadConfig().find("<project name=\"丁\" fullPath=\"/w/c/c.qlproj\""),
              std::string::npos);
    std::string before = ReadConfig();
    // A path that is not in the list is no failure: the call returns true and leaves the file
    // alone.
    EXPECT_TRUE(Config_RenameProject(L"/w/none.qlproj", L"x"));
    EXPECT_EQ(ReadConfig(), before);

    int first = QTree_GetFirstItem(m_tree);
    // The pointer is fetched before the item is deleted. Afterwards Project(0) would return the
    // record of the second project.
    ProjectData* a = Project(0);
    QTree_DeleteItem(m_tree, first);
    Config_RemoveProject(a);
    EXPECT_EQ(ReadConfig().find("/w/a/a.qlproj"), std::string::npos);
    EXPECT_NE(ReadConfig().find("<!--设计器的项目-->"), std::string::npos);

    // An entry missing from the file: the file stays as it is.
    auto* stray = static_cast<ProjectData*>(Data_Create(DATA_PROJECT));
    stray->file = L"/w/gone.qlproj";
    before = ReadConfig();
    Config_RemoveProject(stray);
    EXPECT_EQ(ReadConfig(), before);
    EXPECT_TRUE(QTest_MessageBoxes().empty());
}

}  // namespace
