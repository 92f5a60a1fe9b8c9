// Projects listed in the designer's configuration, as the designer starts
// with them and writes them back.

#include "app/main_menu.h"
#include "project/data_registry.h"
#include "project/designer_config.h"
#include "project/file_view.h"
#include "tests/project/test_files.h"
#include "tests/support/designer_fixture.h"

namespace {

class ProjectsTest : public DesignerFixture {
  protected:
    // Three projects "a", "b", "c" on disk; the configuration marks the
    // second and the third open and keeps a declaration and a comment.
    void WriteThreeProjects() {
        std::string entries;
        for (const char* name : {"a", "b", "c"}) {
            auto dir = InstallDir() / "projects" / name;
            WriteGbFile((dir / "main.xml").wstring(), "<?xml version=\"1.0\" ?>\n<window />\n");
            WriteGbFile((dir / (std::string(name) + ".qlproj")).wstring(),
                        ProjectFileText(name, {".\\main.xml"}, {".\\s.css"}, {".\\r.res"}));
            std::string open = name == std::string("a") ? "" : " open=\"true\"";
            entries += "<project name=\"" + std::string(name) + "\" fullPath=\"" +
                       (dir / (std::string(name) + ".qlproj")).string() + "\"" + open + " />\n";
        }
        WriteGbFile(ConfigFile().wstring(),
                    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
                    "<!--projects of this designer-->\n" +
                        entries);
    }

    // The project "demo" with a.xml, listed closed; its project file is `text`.
    std::filesystem::path WriteClosedProject(const std::string& text) {
        const auto dir = WriteOpenProject({{"a.xml", "<?xml version=\"1.0\" ?>\n<window />\n"}});
        const auto projectFile = dir / "demo.qlproj";
        WriteGbFile(projectFile.wstring(), text);
        WriteGbFile(ConfigFile().wstring(),
                    "<project name=\"demo\" fullPath=\"" + projectFile.string() + "\" />\n");
        return projectFile;
    }

    // Chooses `id` from the context menu of the tree row `item`.
    void ChooseFromRowMenu(int item, int id) {
        HELE tree = Main().FileView().Tree();
        QTest_ClickTreeItem(tree, item);
        QTest_SetMenuChooser([id](const QTestMenu&) { return id; });
        QTest_RightClick(tree, QTest_TreeItemPoint(tree, item));
        QTest_SetMenuChooser(nullptr);
        QL_ProcessEvents();
    }

    std::vector<int> Children(int parent) const {
        HELE tree = const_cast<ProjectsTest*>(this)->Main().FileView().Tree();
        std::vector<int> items;
        for (int item = parent == 0 ? QTree_GetFirstItem(tree) : QTree_GetChildItem(tree, parent);
             item > 0; item = QTree_GetNextSiblingItem(tree, item)) {
            items.push_back(item);
        }
        return items;
    }
};

TEST_F(ProjectsTest, OnlyTheFirstOpenProjectIsActivatedAndTheConfigurationKeepsItsNodes) {
    WriteThreeProjects();
    StartDesigner();
    HELE tree = Main().FileView().Tree();
    std::vector<int> projects = Children(0);
    ASSERT_EQ(projects.size(), 3u);
    EXPECT_EQ(QTree_GetItemImage(tree, projects[0]), 0);
    EXPECT_EQ(QTree_GetItemImage(tree, projects[1]), 1);
    EXPECT_EQ(QTree_GetItemImage(tree, projects[2]), 0);
    EXPECT_TRUE(Children(projects[0]).empty());
    EXPECT_TRUE(Children(projects[2]).empty());
    std::vector<int> folders = Children(projects[1]);
    ASSERT_EQ(folders.size(), 3u);
    const wchar_t* files[] = {L"main.xml", L"s.css", L"r.res"};
    for (int i = 0; i < 3; ++i) {
        std::vector<int> rows = Children(folders[i]);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(QTree_GetItemText(tree, rows[0]), files[i]);
    }

    QTest_DoubleClickTreeItem(tree, projects[0]);
    QL_ProcessEvents();
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"请先关闭当前打开的项目!"});

    // Closing the project writes its mark; the declaration and comment stay.
    ChooseMainMenu(MENU_CLOSE_PROJECT);
    EXPECT_EQ(Data_GetActiveProject(), nullptr);
    std::string config = ReadGbFile(ConfigFile().wstring());
    EXPECT_EQ(
        config.rfind(
            "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<!--projects of this designer-->\n", 0),
        0u)
        << config;
    EXPECT_NE(config.find("name=\"b\""), std::string::npos);
    EXPECT_NE(config.find("open=\"false\""), std::string::npos);
    EXPECT_NE(config.find("name=\"c\" fullPath"), std::string::npos);
}

// The project folder deleted by hand while the project is active and one of
// its layouts open: every command says it failed, nothing is written but the
// configuration's open mark, and the view goes on.
TEST_F(ProjectsTest, ProjectFolderDeletedByHandLeavesEveryCommandWorking) {
    const std::string layout =
        "<?xml version=\"1.0\" ?>\n<window width=\"300\" height=\"200\" />\n";
    const auto dir =
        WriteOpenProject({{"a.xml", layout}, {"b.xml", layout}}, {{"s.css", "<style />"}});
    StartDesigner();
    DoubleClickFile(L"a.xml");
    ASSERT_NE(Data_GetOpenLayout(), nullptr);
    std::filesystem::remove_all(dir);

    ActivatePane(PANE_LAYOUT);
    ClickToolButton(L"保存(&S)");
    HELE tree = Main().FileView().Tree();
    std::vector<int> folders = Children(Children(0)[0]);
    ASSERT_EQ(folders.size(), 3u);
    const int second = Children(folders[0])[1];
    ChooseFromRowMenu(second, FILE_CMD_REMOVE_LAYOUT);
    DoubleClickFile(L"s.css");
    EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{
                                  L"保存布局文件失败\n文件夹不存在: " + (dir / "a.xml").wstring(),
                                  L"移除布局文件失败",
                                  L"打开样式文件失败!\n文件不存在: " + (dir / "s.css").wstring()}));
    EXPECT_EQ(Children(folders[0]).size(), 2u);

    QTest_ClearMessageBoxes();
    ChooseMainMenu(MENU_CLOSE_PROJECT);
    EXPECT_EQ(Data_GetActiveProject(), nullptr);
    EXPECT_EQ(Data_GetOpenLayout(), nullptr);
    QTest_DoubleClickTreeItem(tree, Children(0)[0]);
    QL_ProcessEvents();
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"激活项目失败!\n文件不存在: " +
                                                        (dir / "demo.qlproj").wstring()});
    EXPECT_TRUE(Children(Children(0)[0]).empty());
    EXPECT_FALSE(std::filesystem::exists(dir));
    EXPECT_NE(ReadGbFile(ConfigFile().wstring()).find("open=\"false\""), std::string::npos);
}

// The project open last time came back closed at start-up without a word
// when its project file no longer read.
TEST_F(ProjectsTest, AProjectThatNoLongerOpensAtStartUpSaidNothing) {
    const auto dir = WriteOpenProject({{"a.xml", "<window />\n"}});
    WriteGbFile((dir / "demo.qlproj").wstring(), "<project name=\"demo\">\n<layoutFiles>\n");
    StartDesigner();
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"激活项目失败!\n文件内容不是有效的XML: " +
                                                        (dir / "demo.qlproj").wstring()});
    EXPECT_EQ(Data_GetActiveProject(), nullptr);
}

const std::string kGoodProject = ProjectFileText("demo", {".\\a.xml"}, {}, {});

TEST_F(ProjectsTest, FailedActivationLeftItsLayoutsUnderTheClosedProject) {
    // The layout list reads, then a stray element stops the reading.
    std::string broken = kGoodProject;
    broken.insert(broken.find("    <styleFiles>"), "    <stray />\n");
    const auto projectFile = WriteClosedProject(broken);
    StartDesigner();
    HELE tree = Main().FileView().Tree();
    const int project = Children(0)[0];
    QTest_DoubleClickTreeItem(tree, project);
    QL_ProcessEvents();
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"激活项目失败!"});
    EXPECT_EQ(Data_GetActiveProject(), nullptr);
    EXPECT_TRUE(Children(project).empty());
    EXPECT_EQ(QTest_FindTreeItem(tree, L"a.xml"), -1);

    // Mended by hand, the project activates with one set of folders.
    WriteGbFile(projectFile.wstring(), kGoodProject);
    QTest_ClearMessageBoxes();
    QTest_DoubleClickTreeItem(tree, project);
    QL_ProcessEvents();
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_EQ(Children(project).size(), 3u);
}

TEST_F(ProjectsTest, DoubleClickActivationLeftTheProjectCollapsed) {
    WriteClosedProject(kGoodProject);
    StartDesigner();
    HELE tree = Main().FileView().Tree();
    const int project = Children(0)[0];
    QTest_DoubleClickTreeItem(tree, project);
    QL_ProcessEvents();
    ASSERT_NE(Data_GetActiveProject(), nullptr);
    // The folders and the layout show, as after an activation at start-up.
    for (int folder : Children(project)) {
        EXPECT_GE(QTest_TreeItemPoint(tree, folder).x, 0) << QTest_TreeItemPoint(tree, folder).x;
    }
    EXPECT_GE(QTest_TreeItemPoint(tree, QTest_FindTreeItem(tree, L"a.xml")).x, 0);
}

TEST_F(ProjectsTest, RemovingTheLastProjectLeftAConfigurationOfZeroBytes) {
    const auto projectFile = WriteClosedProject(kGoodProject);
    StartDesigner();
    ChooseFromRowMenu(Children(0)[0], FILE_CMD_REMOVE_PROJECT);
    EXPECT_TRUE(Children(0).empty());
    EXPECT_TRUE(QTest_MessageBoxes().empty());
    EXPECT_EQ(ReadGbFile(ConfigFile().wstring()), "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n");
    // A project can be listed again (as the import dialog lists it).
    EXPECT_EQ(Config_AddProject(L"demo", projectFile.wstring(), false), ConfigAddResult::kAdded);
    EXPECT_NE(ReadGbFile(ConfigFile().wstring()).find("<project name=\"demo\""), std::string::npos);
}

}  // namespace
