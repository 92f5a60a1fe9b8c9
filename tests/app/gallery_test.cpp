// The sample project in examples/gallery: made by driving the designer
// (QUILLO_MAKE_GALLERY names the folder to make it in), and checked as a
// newcomer meets it: imported through "导入项目", every layout opened.

#include "app/main_menu.h"
#include "project/data_registry.h"
#include "project/file_view.h"
#include "tests/project/test_files.h"
#include "tests/properties/editing_fixture.h"
#include "tests/support/dialog_driver.h"
#include "xmldoc/text.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::wstring W(const fs::path& path) {
    return Text_FromUtf8(path.string());
}

using GalleryTest = EditingFixture;

// Styles and resources the gallery's elements use.
const char* const kStyles =
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
    "<!--Quillo界面库-样式文件-->\n"
    "<style>\n"
    "    <button type=\"all\" name=\"buttons\" textColor=\"#203060\" />\n"
    "    <window type=\"class\" name=\"main\" bkColor=\"#FAFAFA\" />\n"
    "    <element type=\"class\" name=\"panel\" bkColor=\"#F0F4F8\" />\n"
    "    <button type=\"id\" id=\"ok\" name=\"okStyle\" bkColor=\"#E0F0E0\" />\n"
    "    <button type=\"class\" name=\"primary\" textColor=\"#FFFFFF\" bkColor=\"#2060A0\" />\n"
    "    <picture type=\"id\" id=\"pic\" name=\"picStyle\" image=\"@frame\" />\n"
    "    <reference>\n"
    "        <resources path=\".\\gallery.res\" />\n"
    "    </reference>\n"
    "</style>\n";
const char* const kResources =
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
    "<!--Quillo界面库-资源文件-->\n"
    "<resources>\n"
    "    <image name=\"logo\" value=\"images\\logo.png\" />\n"
    "    <image name=\"frame\" value=\"images\\frame.png\" posx11=\"6\" posx22=\"6\" posy11=\"6\" "
    "posy22=\"6\" zoom=\"jiugongge\" from=\"file\" />\n"
    "    <color name=\"accent\" value=\"#2060A0\" />\n"
    "    <string name=\"title\" value=\"Quillo 示例\" />\n"
    "</resources>\n";

// A 24-pixel frame: dark 6-pixel border with lighter corners around a pale
// middle, so that stretching it as a nine-grid keeps the corners square.
std::string FramePng() {
    return QTest_PngBytes(24, 24, [](int x, int y) {
        const bool edgeX = x < 6 || x >= 18, edgeY = y < 6 || y >= 18;
        return edgeX && edgeY   ? RGB(32, 96, 160)
               : edgeX || edgeY ? RGB(64, 128, 192)
                                : RGB(236, 242, 250);
    });
}

TEST_F(GalleryTest, MakeTheGalleryWithTheDesigner) {
    const char* target = std::getenv("QUILLO_MAKE_GALLERY");
    if (!target) {
        GTEST_SKIP() << "set QUILLO_MAKE_GALLERY to the folder that gets gallery/";
    }
    const fs::path folder = fs::path(target) / "gallery";
    fs::remove_all(folder);
    StartDesigner();
    DialogDriver dialogs;
    dialogs.Then([&](HWINDOW d) {
        TypeInto(d, L"项目名称:", L"gallery");
        TypeInto(d, L"布局文件:", L"main");
        TypeInto(d, L"样式文件:", L"gallery");
        TypeInto(d, L"资源文件:", L"gallery");
        TypeInto(d, L"项目目录:", W(fs::path(target)));
        Press(d, L"确定");
    });
    ChooseMainMenu(MENU_NEW_PROJECT);
    dialogs.Then([](HWINDOW d) {
        QTest_ChooseComboItem(Field(d, L"请选择布局文件类型!"), 3);
        Press(d, L"下一步");
        QTest_ChooseComboItem(Field(d, L"布局页类型:"), 4);
        TypeInto(d, L"文件名:", L"page");
        Press(d, L"确定");
    });
    ClickToolButton(L"新建");

    // The window with one element of every kind: the layout of the format
    // tests, opened and saved by the designer under the new project's header.
    std::ifstream every(std::string(QUILLO_SOURCE_DIR) +
                        "/tests/layout/golden/window_every_kind/layout.xml");
    std::ostringstream text;
    text << every.rdbuf();
    // Taller than there, so that every element lies inside the client area
    // below the menu and tool bars.
    std::string window = text.str();
    window.replace(window.find("height=\"480\""), 12, "height=\"600\"");
    // A button in the class style "primary" and the picture "pic" framed by a
    // nine-grid image: what a preview shows styled.
    const std::string plainButton =
        "<button id=\"@ID_NO\" left=\"110\" top=\"4\" width=\"60\" height=\"25\" />";
    window.replace(window.find(plainButton), plainButton.size(),
                   "<button id=\"@ID_NO\" left=\"110\" top=\"4\" width=\"60\" height=\"25\" "
                   "styleClass=\"primary\" value=\"主要\" />");
    const std::string main = ReadGbFile(W(folder / "main.xml"));
    WriteGbFile(W(folder / "main.xml"), main.substr(0, main.find("<?xml")) + window);
    DoubleClickFile(L"main.xml");
    ASSERT_NE(Designer().Window(), nullptr);
    ActivatePane(PANE_LAYOUT);
    QTest_ClearMessageBoxes();
    ChooseMainMenu(MENU_SAVE_FILE);
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"保存布局文件成功"});

    WriteGbFile(W(folder / "gallery.css"), kStyles);
    WriteGbFile(W(folder / "gallery.res"), kResources);
    fs::create_directories(folder / "images");
    fs::copy_file(InstallDir() / "image_ui" / "project_open.png", folder / "images" / "logo.png");
    std::ofstream(folder / "images" / "frame.png", std::ios::binary) << FramePng();
}

TEST_F(GalleryTest, TheGalleryImportsAndEveryLayoutOpens) {
    const fs::path copy = InstallDir() / "examples" / "gallery";
    fs::create_directories(copy.parent_path());
    fs::copy(fs::path(QUILLO_SOURCE_DIR) / "examples" / "gallery", copy,
             fs::copy_options::recursive);
    StartDesigner();
    DialogDriver dialogs;
    dialogs.Then([&](HWINDOW d) {
        TypeInto(d, L"项目位置:", W(copy / "gallery.qlproj"));
        Press(d, L"确定");
    });
    ChooseMainMenu(MENU_IMPORT_PROJECT);
    HELE tree = Main().FileView().Tree();
    QTest_DoubleClickTreeItem(tree, QTest_FindTreeItem(tree, L"gallery"));
    QL_ProcessEvents();
    ASSERT_NE(Data_GetActiveProject(), nullptr);
    for (const wchar_t* layout : {L"main.xml", L"page.xml"}) {
        DoubleClickFile(layout);
        ASSERT_NE(Data_GetOpenLayout(), nullptr) << layout;
        EXPECT_EQ(Data_GetOpenLayout()->fileName, layout);
        ChooseMainMenu(MENU_CLOSE_FILE);
    }
    DoubleClickFile(L"gallery.css");
    DoubleClickFile(L"gallery.res");
    EXPECT_NE(Data_GetOpenStyle(), nullptr);
    EXPECT_NE(Data_GetOpenRes(), nullptr);
    EXPECT_TRUE(MessageTexts().empty());
}

}  // namespace
