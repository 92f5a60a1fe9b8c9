/*
 * Runs the designer inside a test process against a throwaway installation folder. SetUp prepares
 * the folder and the recording but opens no window, so a test can write a project and its
 * configuration first and then call StartDesigner; the helpers that click, choose or grab need
 * that window. They act through the QTest_ calls and run pending events, so that a test sees the
 * outcome. TearDown closes the window before it deletes the folder.
 */
#include "tests/support/designer_fixture.h"

#include "tests/project/test_files.h"

#include <cstdlib>

namespace fs = std::filesystem;

void DesignerFixture::SetUp() {
    QInitQuillo(0);
    // Clears what an earlier test in this process may have left, so it has to come before
    // recording is switched on.
    QTest_Reset();
    QTest_RecordMessageBoxes(true);
    QTest_RecordLaunches(true);
    // mkdtemp overwrites the six X characters in place, so the pattern must be a writable array.
    char pattern[] = "/tmp/quillo-designer-XXXXXX";
    installDir_ = mkdtemp(pattern);
    fs::copy(fs::path(QUILLO_BIN_DIR) / "image_ui", installDir_ / "image_ui",
             fs::copy_options::recursive);
    fs::create_directory(installDir_ / "TevaroData");
    QTest_SetExecutablePath((installDir_ / "quillo-designer").wstring());
}

void DesignerFixture::TearDown() {
    // The window goes first and its leftover events run while the folder is still there; reset
    // does nothing when the test started no designer.
    main_.reset();
    QL_ProcessEvents();
    QTest_Reset();
    fs::remove_all(installDir_);
}

void DesignerFixture::StartDesigner() {
    main_ = std::make_unique<CMainWnd>();
    ASSERT_TRUE(main_->Create());
    QL_ProcessEvents();
}

void DesignerFixture::RestartDesigner() {
    // The assignment in StartDesigner alone would build the new window before destroying the old
    // one, so the old one is closed and its events run first.
    main_.reset();
    QL_ProcessEvents();
    StartDesigner();
}

void DesignerFixture::ActivatePane(MainPane pane) {
    QTest_ClickPaneTitle(main_->Pane(pane));
    QL_ProcessEvents();
}

void DesignerFixture::ClickToolButton(const std::wstring& text) {
    for (HELE button : QTest_ToolBarButtons(main_->ToolBar())) {
        if (QBtn_GetText(button) == text) {
            QTest_Click(button, POINT{5, 5});
            QL_ProcessEvents();
            return;
        }
    }
    ADD_FAILURE() << "no tool-bar button with that text";
}

QTestMenu DesignerFixture::ChooseMainMenu(int id) {
    std::size_t before = QTest_PoppedMenus().size();
    // The chooser must be set before the click that opens the menu, and cleared afterwards so that
    // later menus are not answered with this id.
    QTest_SetMenuChooser([id](const QTestMenu&) { return id; });
    ClickToolButton(L"主菜单");
    QTest_SetMenuChooser(nullptr);
    QL_ProcessEvents();
    const auto& menus = QTest_PoppedMenus();
    // One click must add exactly one menu: with 2 recorded before, 3 are expected now.
    if (menus.size() != before + 1) {
        ADD_FAILURE() << "the main menu did not pop up";
        return {};
    }
    return menus.back();
}

void DesignerFixture::Screenshot(const std::string& name) {
    if (const char* dir = std::getenv("QUILLO_SCREENSHOT_DIR")) {
        QL_ProcessEvents();
        QTest_GrabWindow(main_->Window(), (std::filesystem::path(dir) / (name + ".png")).wstring());
    }
}

std::vector<std::wstring> DesignerFixture::MessageTexts() const {
    std::vector<std::wstring> texts;
    for (const QTestMessageBox& box : QTest_MessageBoxes()) {
        texts.push_back(box.text);
    }
    return texts;
}

std::filesystem::path DesignerFixture::WriteOpenProject(const std::vector<ProjectFile>& layouts,
                                                        const std::vector<ProjectFile>& styles,
                                                        const std::vector<ProjectFile>& resources) {
    fs::path dir = installDir_ / "projects" / "demo";
    auto write = [&dir](const std::vector<ProjectFile>& files) {
        std::vector<std::string> paths;
        for (const auto& [path, text] : files) {
            WriteGbFile((dir / path).wstring(), text);
            // A file given as main.xml is written to projects/demo/main.xml and listed in the
            // project as .\main.xml.
            paths.push_back(".\\" + path);
        }
        return paths;
    };
    std::vector<std::string> layoutPaths = write(layouts);
    std::vector<std::string> stylePaths = write(styles);
    std::vector<std::string> resPaths = write(resources);
    fs::path projectFile = dir / "demo.qlproj";
    WriteGbFile(projectFile.wstring(), ProjectFileText("demo", layoutPaths, stylePaths, resPaths));
    WriteGbFile(ConfigFile().wstring(), "<project name=\"demo\" fullPath=\"" +
                                            projectFile.string() + "\" open=\"true\" />\n");
    return dir;
}

void DesignerFixture::DoubleClickFile(const std::wstring& fileName) {
    HELE tree = main_->FileView().Tree();
    const int item = QTest_FindTreeItem(tree, fileName);
    ASSERT_GT(item, 0) << "no file row with that name";
    QTest_DoubleClickTreeItem(tree, item);
    QL_ProcessEvents();
}

void DesignerFixture::ChooseFileMenu(const std::wstring& rowText, int id) {
    HELE tree = main_->FileView().Tree();
    const int item = QTest_FindTreeItem(tree, rowText);
    ASSERT_GT(item, 0) << "no file view row with that text";
    QTest_ClickTreeItem(tree, item);
    QTest_SetMenuChooser([id](const QTestMenu&) { return id; });
    QTest_RightClick(tree, QTest_TreeItemPoint(tree, item));
    QTest_SetMenuChooser(nullptr);
    QL_ProcessEvents();
}
