// Saving the open layout: the include prefix, failures, and what the canvas
// commands and options leave in the file.

#include "tests/canvas/canvas_fixture.h"

namespace {

// Already in the form the writer produces, with its indentation and attribute order, so a test can
// compare the saved bytes with the bytes it started from.
const std::string kBody =
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<!--Quillo界面库-布局文件-->\n"
    "<window left=\"0\" top=\"0\" width=\"300\" height=\"200\" captionHeight=\"30\">\n"
    "    <NCClient />\n"
    "    <client>\n"
    "        <button id=\"ok\" left=\"1\" top=\"2\" width=\"60\" height=\"25\" value=\"确定\" />\n"
    "    </client>\n"
    "    <reference />\n"
    "</window>\n";

using LayoutWriter = CanvasFixture;

// The includes come back as styles first, then resources, each path relative to the layout's
// folder and with no line break between them. The shared folder shows that a subfolder is kept in
// the path.
TEST_F(LayoutWriter, WritesOneIncludePerReferenceRunTogether) {
    std::filesystem::create_directory(Dir() / "shared");
    StyleData* a = Style(WriteGbk("a.css", "<style />"));
    StyleData* b = Style(WriteGbk("shared/b.css", "<style />"));
    ResData* r = Res(WriteGbk("c.res", "<res />"));
    const std::string file =
        "#include \".\\a.css\"#include \".\\shared\\b.css\"#include \".\\c.res\"" + kBody;
    LayoutData* layout = Layout(WriteGbk("w.xml", file), {a, b}, {r});
    const std::string before = ReadBytes(layout->file);
    Open(layout);
    ASSERT_TRUE(designer_.SaveLayout());
    EXPECT_EQ(ReadBytes(layout->file), before);
}

// No relative path leads from the layout's folder to another drive, so the save is refused with a
// message before the file is touched.
TEST_F(LayoutWriter, StyleOnAnotherRootFailsAndKeepsTheFile) {
    LayoutData* layout = Layout(WriteGbk("w.xml", kBody), {Style(L"E:\\styles\\x.css")});
    const std::string before = ReadBytes(layout->file);
    Open(layout);
    // Marked first, so the test can see that a failed save leaves the mark and the title's star in
    // place.
    designer_.MarkModified();
    EXPECT_FALSE(designer_.SaveLayout());
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"转换路径错误"});
    EXPECT_EQ(ReadBytes(layout->file), before);
    EXPECT_TRUE(designer_.Modified());
    EXPECT_EQ(QPane_GetTitle(layoutPane_), L"w.xml *");
}

TEST_F(LayoutWriter, SavingClearsTheModifiedMark) {
    LayoutData* layout = Layout(WriteGbk("w.xml", kBody));
    Open(layout);
    // Destroying the live element directly must also reach the design data: the layout becomes
    // modified and the button is missing from the saved file.
    QEle_Destroy(ObjectOfRow(L"button")->element);
    EXPECT_TRUE(designer_.Modified());
    EXPECT_EQ(QPane_GetTitle(layoutPane_), L"w.xml *");
    ASSERT_TRUE(designer_.SaveLayout());
    EXPECT_FALSE(designer_.Modified());
    EXPECT_EQ(QPane_GetTitle(layoutPane_), L"w.xml");
    EXPECT_EQ(ReadBytes(layout->file).find("button"), std::string::npos);
}

// "false" and "0" both read as 0 and "true" as 1, while options the file leaves out, such as
// bMaxButton, read as 1. Saving, closing and opening again must give the same values.
TEST_F(LayoutWriter, WindowOptionsReopenAsSaved) {
    LayoutData* layout = Layout(WriteGbk(
        "w.xml",
        "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<window width=\"300\" height=\"200\" "
        "bMinButton=\"false\" bRound=\"0\" bDragWindow=\"true\" />\n"));
    Open(layout);
    ASSERT_TRUE(designer_.SaveLayout());
    designer_.CloseLayout();
    Open(layout);
    const WindowOptions& options = designer_.Window()->options;
    EXPECT_EQ(options.bMinButton, 0);
    EXPECT_EQ(options.bRound, 0);
    EXPECT_EQ(options.bDragWindow, 1);
    EXPECT_EQ(options.bMaxButton, 1);
    EXPECT_EQ(options.bDragBorder, 1);
}

// The canvas commands change what is shown, never what is saved.
TEST_F(LayoutWriter, HiddenBordersAndCaptionSaveTheReadValues) {
    LayoutData* layout = Layout(WriteGbk("w.xml", kBody));
    const std::string before = ReadBytes(layout->file);
    Open(layout);
    // The chooser answers the menu that the right click opens, so it has to be set before each
    // click.
    QTest_SetMenuChooser([](const QTestMenu&) { return CANVAS_MENU_HIDE_BORDERS; });
    QTest_RightClick(designer_.CanvasView(), POINT{400, 300});
    QTest_SetMenuChooser([](const QTestMenu&) { return CANVAS_MENU_HIDE_CAPTION; });
    QTest_RightClick(designer_.CanvasView(), POINT{400, 300});
    QL_ProcessEvents();
    CQWindow* window = designer_.Window();
    // The window now shows no border and a caption of 0, yet the file must still say captionHeight
    // 30, as the byte comparison at the end proves.
    EXPECT_EQ(window->borders.left, 0);
    EXPECT_EQ(window->captionHeight, 0);
    RECT client;
    QEle_GetRect(window->clientPart.element, &client);
    EXPECT_EQ(client.left, 0);
    EXPECT_EQ(client.top, 0);
    ASSERT_TRUE(designer_.SaveLayout());
    EXPECT_EQ(ReadBytes(layout->file), before);
}

}  // namespace
