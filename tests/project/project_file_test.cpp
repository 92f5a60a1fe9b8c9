/*
 * Checks reading a project file into a tree of folders and records, and editing its lists on disk.
 * Read writes a given text, builds a fresh project item for it and returns whether
 * Project_ReadFiles accepted the text; the tests then inspect the tree, the folder ids and the
 * records' paths. A file is taken whole or not at all, so a failure must leave no folders behind.
 * Edits are checked in the text of the file.
 */
#include "project/project_file.h"

#include "tests/project/project_ui_fixture.h"
#include "uilib/quillo_test.h"

#include <gtest/gtest.h>

namespace {

class ProjectFileTest : public TreeProjectTest {
  protected:
    // Replaces m_made without releasing what it held, so a test that reads more than once has to
    // clean up in between.
    bool Read(const std::string& text) {
        WriteGbFile(m_dir.File("p/p.qlproj"), text);
        m_made = MakeTreeProject(m_pane, m_dir.File("p/p.qlproj"));
        return Project_ReadFiles(m_made.tree, m_made.project);
    }

    // Returns nullptr when no item has that text. The cast is unchecked, so the folder has to
    // match T.
    template <class T>
    T* FileRecord(int folder, const std::wstring& name) {
        int item = ChildByText(m_made.tree, folder, name);
        return item > 0 ? static_cast<T*>(QTree_GetItemData(m_made.tree, item)) : nullptr;
    }
};

TEST_F(ProjectFileTest, ResolvesRelativeSiblingAndWindowsAbsolutePaths) {
    ASSERT_TRUE(
        Read(ProjectFileText("p", {".\\a.xml"}, {"..\\shared\\b.css"}, {"E:\\res\\c.res"})));
    EXPECT_EQ(ChildTexts(m_made.tree, m_made.item),
              (std::vector<std::wstring>{L"布局文件", L"样式文件", L"资源文件"}));
    auto* layout = FileRecord<LayoutData>(m_made.project->layoutFolderId, L"a.xml");
    auto* style = FileRecord<StyleData>(m_made.project->styleFolderId, L"b.css");
    auto* res = FileRecord<ResData>(m_made.project->resFolderId, L"c.res");
    ASSERT_TRUE(layout && style && res);
    EXPECT_EQ(layout->file, m_dir.File("p/a.xml"));
    EXPECT_EQ(style->file, m_dir.File("shared/b.css"));
    // A path with a drive is kept as written and is not joined to the project's directory. None of
    // the three files exists, and reading the list does not need them to.
    EXPECT_EQ(res->file, L"E:\\res\\c.res");
    EXPECT_EQ(layout->treeId, ChildByText(m_made.tree, m_made.project->layoutFolderId, L"a.xml"));
    EXPECT_EQ(QTree_GetItemImage(m_made.tree, layout->treeId), 3);
    EXPECT_EQ(QTree_GetItemImage(m_made.tree, m_made.project->resFolderId), 2);
}

TEST_F(ProjectFileTest, ListDecidesTheKindAndChineseNamesSurvive) {
    ASSERT_TRUE(Read(ProjectFileText("p", {}, {".\\界面.xml"}, {})));
    auto* style = FileRecord<Data>(m_made.project->styleFolderId, L"界面.xml");
    ASSERT_NE(style, nullptr);
    // The extension says layout, but the file stands in the style list, and the list decides.
    EXPECT_EQ(style->kind, DATA_STYLE);
    EXPECT_TRUE(ChildTexts(m_made.tree, m_made.project->layoutFolderId).empty());
}

TEST_F(ProjectFileTest, MalformedProjectFilesFail) {
    const std::string head = "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n";
    // The cases with readable XML break one rule each: the three lists must be present in the
    // order layout, style, resource, their entries must be param elements with a path, and the
    // root must be called project.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"lists out of order",
         head + "<project name=\"p\"><styleFiles/><layoutFiles/><resourceFiles/></project>"},
        {"stray element in a list",
         head + "<project name=\"p\"><layoutFiles><param path=\"a.xml\"/></layoutFiles>"
                "<styleFiles><file path=\"b.css\"/></styleFiles><resourceFiles/></project>"},
        {"param without path",
         head + "<project name=\"p\"><layoutFiles><param/></layoutFiles><styleFiles/>"
                "<resourceFiles/></project>"},
        {"missing list", head + "<project name=\"p\"><layoutFiles/><styleFiles/></project>"},
        {"other root", head + "<projects><layoutFiles/><styleFiles/><resourceFiles/></projects>"},
        {"not XML", "<project name=\"p\"><layoutFiles>"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Read(c.text)) << c.what;
        // The folders go while the record still holds their ids, then the record itself. Resetting
        // m_made keeps a destroyed project from being used later.
        Project_RemoveFolders(m_made.tree, m_made.project);
        Data_Destroy(m_made.project);
        m_made = {};
    }
    m_made = MakeTreeProject(m_pane, m_dir.File("p/missing.qlproj"));
    EXPECT_FALSE(Project_ReadFiles(m_made.tree, m_made.project));
}

// The layout list is sound and is read before the error in the style list turns up. Its folder has
// to be taken back again and the ids return to 0.
TEST_F(ProjectFileTest, FailureInStyleListTakesAwayTheLayoutFolderRead) {
    EXPECT_FALSE(
        Read("<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
             "<project name=\"p\"><layoutFiles><param path=\"a.xml\"/></layoutFiles>"
             "<styleFiles><file path=\"b.css\"/></styleFiles><resourceFiles/></project>"));
    EXPECT_TRUE(ChildTexts(m_made.tree, m_made.item).empty());
    EXPECT_EQ(m_made.project->layoutFolderId, 0);
    EXPECT_EQ(m_made.project->styleFolderId, 0);
}

TEST_F(ProjectFileTest, ReadsTheProjectName) {
    WriteGbFile(m_dir.File("p/p.qlproj"), ProjectFileText("我的项目", {}, {}, {}));
    EXPECT_EQ(Project_ReadName(m_dir.File("p/p.qlproj")), L"我的项目");
    WriteGbFile(m_dir.File("p/q.qlproj"), "<other name=\"x\" />\n");
    // The root has a name attribute but is not a project element, so there is no result.
    EXPECT_EQ(Project_ReadName(m_dir.File("p/q.qlproj")), std::nullopt);
}

TEST_F(ProjectFileTest, RemovesAndAddsEntriesOfTheRecordsList) {
    ASSERT_TRUE(Read(ProjectFileText("p", {".\\a.xml", "ui\\b.xml"}, {".\\s.css"}, {})));
    // The entry was written as "ui\b.xml", without a leading dot, while the tree shows just the
    // file name.
    auto* b = FileRecord<LayoutData>(m_made.project->layoutFolderId, L"b.xml");
    ASSERT_TRUE(Project_RemoveFile(*m_made.project, b));
    std::string text = ReadGbFile(m_dir.File("p/p.qlproj"));
    EXPECT_EQ(text.find("b.xml"), std::string::npos);
    EXPECT_NE(text.find("a.xml"), std::string::npos);
    EXPECT_NE(text.find("<!--Quillo界面库-项目配置文件-->"), std::string::npos);
    // Its entry is gone now.
    EXPECT_FALSE(Project_RemoveFile(*m_made.project, b));

    // The path is stored as passed in. The resource list was empty before, so the new entry opens
    // on its own line, indented by eight spaces.
    ASSERT_TRUE(Project_AddFile(*m_made.project, DATA_RES, L".\\新.res"));
    EXPECT_NE(ReadGbFile(m_dir.File("p/p.qlproj"))
                  .find("<resourceFiles>\n        <param path=\".\\新.res\" />"),
              std::string::npos);
}

}  // namespace
