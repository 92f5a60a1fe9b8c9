/*
 * Drives the project tree of the file view with simulated clicks and menu choices. SetUp writes
 * three projects and a configuration, lets the view load them and notes the ids of the project
 * items; the second project becomes the active one. Tests then act on items and compare four
 * things: the tree, the calls recorded by m_hub, the message boxes and the files on disk. Item ids
 * are used to address records, so a test that removes something has to look ids up again or know
 * that they stay.
 */
#include "project/file_view.h"

#include "tests/project/project_ui_fixture.h"
#include "uilib/quillo_test.h"

#include <gtest/gtest.h>

namespace {

// Three projects on disk, the second marked open in the configuration.
class FileViewTest : public ProjectUiTest {
  protected:
    // The files come before m_view.Setup because the view loads the configuration and the active
    // project from them.
    void SetUp() override {
        ProjectUiTest::SetUp();
        for (const char* name : {"a", "b", "c"}) {
            WriteGbFile(
                m_dir.File(std::string(name) + "/" + name + ".qlproj"),
                ProjectFileText(name, {".\\main.xml", ".\\other.xml"}, {".\\s.css"}, {".\\r.res"}));
        }
        // Only b gets a real main.xml, whose header links one style and one resource. The other
        // files are named in the project files but do not exist.
        WriteGbFile(m_dir.File("b/main.xml"),
                    "#include \".\\s.css\"#include \".\\r.res\"<?xml version=\"1.0\" "
                    "encoding=\"gb2312\" ?>\n<window />\n");
        // `open` is put in right after the closing quote of the path, so it has to bring its own
        // leading space or be empty.
        auto entry = [this](const char* name, const char* open) {
            std::string file = "/" + std::string(name) + "/" + name + ".qlproj";
            return "<project name=\"" + std::string(name) + "\" fullPath=\"" + Text(m_dir.Path()) +
                   file + "\"" + open + " />\n";
        };
        WriteConfig(entry("a", "") + entry("b", " open=\"true\"") + entry("c", " open=\"true\""));
        m_view.Setup(m_pane);
        m_tree = m_view.Tree();
        // Pending events run before the items are collected, so that m_projects describes the
        // finished tree.
        QL_ProcessEvents();
        m_projects = TopItems();
    }
    // Waiting events are handled while the tree still exists. Destroying the tree must also leave
    // no active project behind, which is checked before the base class cleans up.
    void TearDown() override {
        if (m_tree) {
            QL_ProcessEvents();
            QEle_Destroy(m_tree);
        }
        EXPECT_EQ(Data_GetActiveProject(), nullptr);
        ProjectUiTest::TearDown();
    }

    // Cuts each wide character down to one char, which is right only for ASCII. It is used for the
    // path of the temporary directory.
    static std::string Text(const std::wstring& wide) {
        return std::string(wide.begin(), wide.end());
    }

    std::vector<int> TopItems() const {
        std::vector<int> items;
        for (int item = QTree_GetFirstItem(m_tree); item > 0;
             item = QTree_GetNextSiblingItem(m_tree, item)) {
            items.push_back(item);
        }
        return items;
    }
    // Counts the folders of the second project: 0 for layouts, 1 for styles, 2 for resources. They
    // exist only while that project is active.
    int Folder(int index) const {
        int folder = QTree_GetChildItem(m_tree, m_projects[1]);
        for (int i = 0; i < index; ++i) {
            folder = QTree_GetNextSiblingItem(m_tree, folder);
        }
        return folder;
    }
    int File(int folderIndex, const wchar_t* name) const {
        return ChildByText(m_tree, Folder(folderIndex), name);
    }
    // The cast is unchecked, so T has to fit the kind of the item's record.
    template <class T>
    T* Record(int item) const {
        return static_cast<T*>(QTree_GetItemData(m_tree, item));
    }

    // Selects `item` by a click and chooses `id` from its context menu.
    void Choose(int item, int id) {
        QTest_ClickTreeItem(m_tree, item);
        // The chooser is in place before the right click that brings up the menu. It returns `id`
        // without looking at the entries, so a passing test does not show that the menu offered
        // the command.
        QTest_SetMenuChooser([id](const QTestMenu&) { return id; });
        QTest_RightClick(m_tree, QTest_TreeItemPoint(m_tree, item));
        QL_ProcessEvents();
    }

    CFileView m_view;
    HELE m_tree = nullptr;
    std::vector<int> m_projects;
};

TEST_F(FileViewTest, StartUpShowsTheProjectsWithOnlyTheFirstOpenOneActive) {
    ASSERT_EQ(m_projects.size(), 3u);
    EXPECT_EQ(QTree_GetItemImage(m_tree, m_projects[0]), 0);
    EXPECT_EQ(QTree_GetItemImage(m_tree, m_projects[1]), 1);
    // The third project is marked open in the configuration too, but shows image 0 like a closed
    // one and has no folders below it.
    EXPECT_EQ(QTree_GetItemImage(m_tree, m_projects[2]), 0);
    EXPECT_EQ(Data_GetActiveProject(), Record<ProjectData>(m_projects[1]));
    EXPECT_EQ(ChildTexts(m_tree, m_projects[1]),
              (std::vector<std::wstring>{L"布局文件", L"样式文件", L"资源文件"}));
    EXPECT_EQ(ChildTexts(m_tree, Folder(0)),
              (std::vector<std::wstring>{L"main.xml", L"other.xml"}));
    EXPECT_EQ(ChildTexts(m_tree, Folder(1)), std::vector<std::wstring>{L"s.css"});
    EXPECT_EQ(ChildTexts(m_tree, Folder(2)), std::vector<std::wstring>{L"r.res"});
    EXPECT_TRUE(ChildTexts(m_tree, m_projects[2]).empty());
    auto* main = Record<LayoutData>(File(0, L"main.xml"));
    EXPECT_EQ(main->refStyles.size(), 1u);
    EXPECT_EQ(main->refRes.size(), 1u);

    // While one project is active, a double click on another is refused with a message that
    // belongs to the tree.
    QTest_DoubleClickTreeItem(m_tree, m_projects[0]);
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"请先关闭当前打开的项目!"});
    EXPECT_EQ(QTest_MessageBoxes()[0].owner, m_tree);
    EXPECT_EQ(QTest_MessageBoxes()[0].caption, L"提示");
}

TEST_F(FileViewTest, DoubleClickOpensFilesOnceAndShowsTheirPane) {
    // The failed open is still recorded by the hub, and the resource pane is shown all the same:
    // the first two expected calls come from this double click.
    m_hub.openSucceeds = false;
    QTest_DoubleClickTreeItem(m_tree, File(2, L"r.res"));
    // The project's files are only listed here, not written.
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"打开资源文件失败!\n文件不存在: " +
                                                        Record<ResData>(File(2, L"r.res"))->file});
    m_hub.openSucceeds = true;
    QTest_DoubleClickTreeItem(m_tree, File(0, L"main.xml"));
    // A layout is open already, so this brings up the layout pane without another OpenLayout, and
    // main.xml stays the open one. The double click on the folder that follows adds no call.
    QTest_DoubleClickTreeItem(m_tree, File(0, L"other.xml"));
    QTest_DoubleClickTreeItem(m_tree, Folder(1));
    EXPECT_EQ(m_hub.calls,
              (std::vector<std::string>{"OpenResource r.res", "ShowResource", "OpenLayout main.xml",
                                        "ShowLayout", "ShowLayout"}));
    EXPECT_EQ(Data_GetOpenLayout(), Record<LayoutData>(File(0, L"main.xml")));
}

TEST_F(FileViewTest, MenusFollowTheRecordKind) {
    std::vector<QTestMenu> menus;
    // Keeps a copy of the menu and returns -1, so no command is carried out.
    QTest_SetMenuChooser([&menus](const QTestMenu& menu) {
        menus.push_back(menu);
        return -1;
    });
    QTest_ClickTreeItem(m_tree, File(2, L"r.res"));
    QTest_RightClick(m_tree, QTest_TreeItemPoint(m_tree, File(2, L"r.res")));
    QTest_ClickTreeItem(m_tree, Folder(0));
    // The right click on a folder brings up no menu, hence one recorded menu after two clicks.
    QTest_RightClick(m_tree, QTest_TreeItemPoint(m_tree, Folder(0)));
    QL_ProcessEvents();
    ASSERT_EQ(menus.size(), 1u);
    ASSERT_EQ(menus[0].items.size(), 2u);
    EXPECT_EQ(menus[0].items[0].id, 330);
    EXPECT_EQ(menus[0].items[0].text, L"移除文件");
    EXPECT_EQ(menus[0].items[1].id, 331);
    EXPECT_EQ(menus[0].items[1].text, L"重命名");
}

TEST_F(FileViewTest, CloseProjectClosesItsOpenFilesFirst) {
    Choose(m_projects[0], FILE_CMD_CLOSE_PROJECT);  // not the active one
    EXPECT_EQ(Data_GetActiveProject(), Record<ProjectData>(m_projects[1]));

    QTest_DoubleClickTreeItem(m_tree, File(0, L"main.xml"));
    QTest_DoubleClickTreeItem(m_tree, File(1, L"s.css"));
    // Drops the calls made by opening the two files, so that what remains comes from closing the
    // project.
    m_hub.calls.clear();
    Choose(m_projects[1], FILE_CMD_CLOSE_PROJECT);
    EXPECT_EQ(m_hub.calls, (std::vector<std::string>{"CloseLayout", "CloseStyle"}));
    EXPECT_EQ(Data_GetActiveProject(), nullptr);
    EXPECT_TRUE(ChildTexts(m_tree, m_projects[1]).empty());
    EXPECT_EQ(QTree_GetItemImage(m_tree, m_projects[1]), 0);
    EXPECT_NE(ReadConfig().find("b.qlproj\" open=\"false\""), std::string::npos);

    // Now the first can be activated; the third keeps its mark but stays closed.
    Choose(m_projects[0], FILE_CMD_ACTIVATE);
    EXPECT_EQ(Data_GetActiveProject(), Record<ProjectData>(m_projects[0]));
    EXPECT_NE(ReadConfig().find("a.qlproj\" open=\"true\""), std::string::npos);
    EXPECT_TRUE(QTest_MessageBoxes().empty());
}

TEST_F(FileViewTest, RemoveProjectDropsItsItemAndEntry) {
    // The project being removed is the active one, so it has to be closed as well as taken off the
    // list. The ids of the other two stay the same.
    Choose(m_projects[1], FILE_CMD_REMOVE_PROJECT);
    EXPECT_EQ(Data_GetActiveProject(), nullptr);
    EXPECT_EQ(TopItems(), (std::vector<int>{m_projects[0], m_projects[2]}));
    EXPECT_EQ(ReadConfig().find("b.qlproj"), std::string::npos);
    EXPECT_NE(ReadConfig().find("c.qlproj"), std::string::npos);
}

TEST_F(FileViewTest, RemoveFileClosesTheOpenLayoutAndEditsTheProjectFile) {
    int main = File(0, L"main.xml");
    QTest_DoubleClickTreeItem(m_tree, main);
    m_hub.calls.clear();
    Choose(main, FILE_CMD_REMOVE_LAYOUT);
    EXPECT_EQ(m_hub.calls, std::vector<std::string>{"CloseLayout"});
    EXPECT_EQ(ChildTexts(m_tree, Folder(0)), std::vector<std::wstring>{L"other.xml"});
    std::string project = ReadGbFile(m_dir.File("b/b.qlproj"));
    EXPECT_EQ(project.find("main.xml"), std::string::npos);
    EXPECT_NE(project.find("other.xml"), std::string::npos);
    EXPECT_TRUE(QTest_MessageBoxes().empty());
}

TEST_F(FileViewTest, RemovingAFileWhoseEntryWasDeletedByHandFails) {
    // The project file changes behind the view's back: the tree still lists other.xml, but the
    // file no longer has an entry for it.
    WriteGbFile(m_dir.File("b/b.qlproj"),
                ProjectFileText("b", {".\\main.xml"}, {".\\s.css"}, {".\\r.res"}));
    int other = File(0, L"other.xml");
    Choose(other, FILE_CMD_REMOVE_LAYOUT);
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"移除布局文件失败"});
    // The item stays, with the same id, because the entry could not be removed.
    EXPECT_EQ(File(0, L"other.xml"), other);
}

// Writing the open mark and removing a style or resource file failed
// without a word.
TEST_F(FileViewTest, FailedConfigurationAndProjectWritesAreReportedWithTheirReason) {
    const std::wstring project = m_dir.File("b/b.qlproj");
    const std::wstring config = m_dir.File("TevaroData/Tevaro.config");
    {
        // With the limit at 16, none of the four writes in this block can succeed. The object ends
        // with the block, so the checks below run without the limit.
        FileSizeLimit full(16);
        Choose(File(1, L"s.css"), FILE_CMD_REMOVE_STYLE);
        Choose(File(2, L"r.res"), FILE_CMD_REMOVE_RES);
        Choose(m_projects[1], FILE_CMD_CLOSE_PROJECT);
        Choose(m_projects[0], FILE_CMD_REMOVE_PROJECT);
    }
    // One message for each choice, in the same order: two name the project file, two the
    // configuration.
    EXPECT_EQ(
        MessageTexts(),
        (std::vector<std::wstring>{
            L"移除样式文件失败\n文件太大: " + project, L"移除资源文件失败\n文件太大: " + project,
            L"保存设计器配置文件失败\n文件太大: " + config, L"操作失败\n文件太大: " + config}));
    // The project was closed although its mark could not be saved.
    EXPECT_EQ(Data_GetActiveProject(), nullptr);
    EXPECT_NE(ReadBytes(project).find("s.css"), std::string::npos);
}

TEST_F(FileViewTest, RemovingAnOpenStyleClosesItAndDropsItsReferences) {
    // The layout's record survives the removal of the style, so the pointer stays usable for
    // checking that the style link went and the resource link stayed.
    auto* main = Record<LayoutData>(File(0, L"main.xml"));
    int style = File(1, L"s.css");
    QTest_DoubleClickTreeItem(m_tree, style);
    m_hub.calls.clear();
    Choose(style, FILE_CMD_REMOVE_STYLE);
    EXPECT_EQ(m_hub.calls, std::vector<std::string>{"CloseStyle"});
    EXPECT_TRUE(ChildTexts(m_tree, Folder(1)).empty());
    EXPECT_TRUE(main->refStyles.empty());
    EXPECT_EQ(main->refRes.size(), 1u);
}

}  // namespace
