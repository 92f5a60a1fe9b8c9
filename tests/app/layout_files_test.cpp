// Layout files as a user reaches them: double-clicked in the file view, then
// saved, closed, previewed or removed through the main tool bar and menu.

#include "app/main_menu.h"
#include "project/data_registry.h"
#include "project/file_view.h"
#include "tests/project/test_files.h"
#include "tests/support/designer_fixture.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The tests lean on this text's shape: the button is the client's first child, and left="10"
// top="10" stand side by side in that order, which is the string ExpectSavedWithTheNudge searches
// for. The window's own left is 0, so the search can't hit it.
constexpr const char* kBody =
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
    "<!--Quillo界面库-布局文件-->\n"
    "<window left=\"0\" top=\"0\" width=\"300\" height=\"200\" value=\"演示\">\n"
    "    <NCClient />\n"
    "    <client>\n"
    "        <button id=\"ok\" left=\"10\" top=\"10\" width=\"60\" height=\"25\" value=\"确定\" "
    "/>\n"
    "    </client>\n"
    "    <reference />\n"
    "</window>\n";

// The printed form of a layout that references one style and one resource file.
const std::string kLinkedLayout = std::string("#include \".\\a.css\"#include \".\\c.res\"") + kBody;

// The rule matches the button of kBody by its id. A button whose idStyle reads "okStyle" therefore
// shows that the include line was tied to the project's style file.
constexpr const char* kStyle =
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<style>\n"
    "    <button type=\"id\" id=\"ok\" name=\"okStyle\" />\n</style>\n";
// The empty style and resource files serve tests where the file has to exist and be listed, but
// its content plays no part.
constexpr const char* kEmptyStyle = "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<style />\n";
constexpr const char* kRes = "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<res />\n";

// Each test writes its project to disk before StartDesigner and opens files after it. Menu and
// tool bar commands go by the active pane, so tests make the layout pane active, by ActivatePane
// or by a click on the canvas, before they save.
class LayoutFiles : public DesignerFixture {
  protected:
    // Starts the designer on a project holding a.xml (and its style and
    // resource) and opens a.xml from the file view.
    fs::path OpenLinkedLayout() {
        // The returned folder is the project's. Callers append "a.xml" to reach the layout on
        // disk.
        fs::path dir =
            WriteOpenProject({{"a.xml", kLinkedLayout}}, {{"a.css", kStyle}}, {{"c.res", kRes}});
        StartDesigner();
        DoubleClickFile(L"a.xml");
        return dir;
    }

    // Hides the "布局" pane so that a double-click has to show it again.
    void HideLayoutPane() {
        // The menu item toggles the pane, which is docked after start-up, so choosing it once
        // hides it.
        ChooseMainMenu(MENU_VIEW_LAYOUT);
        // An ASSERT in a helper leaves the helper but not the test that called it. The failure is
        // still recorded.
        ASSERT_NE(QPane_GetState(Pane(PANE_LAYOUT)), QPANE_STATE_DOCKED);
    }

    HELE RelationTree() { return Main().RelationView().Tree(); }

    // Relation-tree rows as their texts, indented by ">>" per depth.
    std::vector<std::wstring> RelationRows() {
        std::vector<std::wstring> rows;
        HELE tree = RelationTree();
        // The lambda calls itself by name, which is why it is a std::function and not auto. It
        // loops over siblings and recurses into children, so rows come out parent first, in the
        // order the tree shows them; an item of 0 or less ends a run.
        std::function<void(int, int)> walk = [&](int item, int depth) {
            for (; item > 0; item = QTree_GetNextSiblingItem(tree, item)) {
                // Depth 0 adds nothing and depth 1 adds ">>". Blanks that follow belong to the
                // item's own text, as in ">>        button(ID:ok)".
                rows.push_back(std::wstring(depth * 2, L'>') + QTree_GetItemText(tree, item));
                walk(QTree_GetChildItem(tree, item), depth + 1);
            }
        };
        walk(QTree_GetFirstItem(tree), 0);
        return rows;
    }

    // Nothing of a layout is left on the canvas or in the relation view.
    void ExpectNothingOpen() {
        // The registry, the designer view, the relation tree, the canvas and the pane title each
        // hold their own trace of an open layout. EXPECT rather than ASSERT lets one run report
        // all the traces that stayed.
        EXPECT_EQ(Data_GetOpenLayout(), nullptr);
        EXPECT_EQ(Main().DesignerView().Window(), nullptr);
        EXPECT_EQ(QTree_GetItemCount(RelationTree()), 0);
        EXPECT_EQ(QEle_GetChildCount(Main().DesignerView().CanvasView()), 0);
        EXPECT_EQ(QPane_GetTitle(Pane(PANE_LAYOUT)), L"布局");
    }

    // Saves from the menu: the file is `before` with the button one pixel right.
    void ExpectSavedWithTheNudge(const fs::path& file, const std::string& before) {
        // Needs the layout pane active, and no earlier message left in the record, since the whole
        // list of texts is compared. `before` must have been read before this save.
        ChooseMainMenu(MENU_SAVE_FILE);
        EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"保存布局文件成功"});
        std::string expected = before;
        // The 9 characters replaced are left="10", and the new text is just as long. Including top
        // in the search picks the button out from other elements that have a left. Without a
        // match, replace would throw on npos.
        expected.replace(expected.find("left=\"10\" top=\"10\""), 9, "left=\"11\"");
        EXPECT_EQ(ReadBytes(file.wstring()), expected);
    }

    // Selects the button on the canvas and moves it one pixel right.
    void NudgeButton() {
        // Window() is used unchecked, so a layout has to be open and its client must have at least
        // one element.
        HELE button = QEle_GetChildByIndex(Main().DesignerView().Window()->clientPart.element, 0);
        // Besides selecting the button, the click makes the layout pane active after a
        // double-click in the file view. With the file pane active, neither the arrow key nor a
        // later save would reach the layout.
        QTest_Click(button, POINT{5, 5});
        QL_ProcessEvents();
        // One press is one pixel, so left goes from 10 to 11, the value ExpectSavedWithTheNudge
        // looks for.
        QTest_KeyClick(Main().Window(), QVK_RIGHT);
        QL_ProcessEvents();
    }
};

TEST_F(LayoutFiles, DoubleClickShowsTheLayoutItsTreeAndItsName) {
    WriteOpenProject({{"a.xml", kLinkedLayout}}, {{"a.css", kStyle}}, {{"c.res", kRes}});
    StartDesigner();
    // With the pane hidden first, the docked state checked below can come only from the
    // double-click.
    HideLayoutPane();
    DoubleClickFile(L"a.xml");
    EXPECT_TRUE(QTest_MessageBoxes().empty());
    EXPECT_EQ(QPane_GetState(Pane(PANE_LAYOUT)), QPANE_STATE_DOCKED);
    EXPECT_EQ(QPane_GetTitle(Pane(PANE_LAYOUT)), L"a.xml");
    EXPECT_EQ(RelationRows(),
              (std::vector<std::wstring>{L"非客户区", L"客户区", L">>        button(ID:ok)"}));
    CQWindow* window = Main().DesignerView().Window();
    ASSERT_NE(window, nullptr);
    HELE client = window->clientPart.element;
    ASSERT_EQ(QEle_GetChildCount(client), 1);
    auto* button = static_cast<CQObject*>(QEle_GetUserData(QEle_GetChildByIndex(client, 0)));
    EXPECT_EQ(QBtn_GetText(button->element), L"确定");
    // The include prefix linked the project's style file, whose ID style the button takes.
    EXPECT_EQ(button->idStyle, L"okStyle");
    // Linking the style and giving the button its ID style happen during the open and must not
    // count as an edit.
    EXPECT_FALSE(Main().DesignerView().Modified());
}

TEST_F(LayoutFiles, FailedOpenTellsAndLeavesNothingBehind) {
    // The first 200 characters of kBody end before the closing window tag, so the XML is cut off
    // with elements still open. The second file is whole and serves the open at the end.
    const std::filesystem::path projectDir =
        WriteOpenProject({{"bad.xml", std::string(kBody).substr(0, 200)}, {"a.xml", kBody}});
    StartDesigner();
    HideLayoutPane();
    DoubleClickFile(L"bad.xml");
    ASSERT_EQ(QTest_MessageBoxes().size(), 1u);
    EXPECT_EQ(QTest_MessageBoxes()[0].text,
              L"打开布局文件失败!\n文件内容不是有效的XML: " + (projectDir / "bad.xml").wstring());
    EXPECT_EQ(QTest_MessageBoxes()[0].caption, L"提示");
    EXPECT_EQ(QTest_MessageBoxes()[0].owner, Main().FileView().Tree());
    // The pane is brought forward even though the open failed, so the user sees an empty canvas
    // and not a hidden pane.
    EXPECT_EQ(QPane_GetState(Pane(PANE_LAYOUT)), QPANE_STATE_DOCKED);
    ExpectNothingOpen();
    // Nothing left blocks the next open.
    DoubleClickFile(L"a.xml");
    EXPECT_EQ(QPane_GetTitle(Pane(PANE_LAYOUT)), L"a.xml");
}

// "打开布局文件失败!" alone left the user guessing whether the file had gone
// or held something else; a file of the wrong kind still says no more.
TEST_F(LayoutFiles, AFailedOpenDidNotSayWhy) {
    const std::filesystem::path projectDir = WriteOpenProject(
        {{"gone.xml", kBody}, {"style.xml", "<?xml version=\"1.0\" ?>\n<style />\n"}});
    // The file goes after the project was written, so the project still lists it and the file view
    // still has a row to double-click.
    std::filesystem::remove(projectDir / "gone.xml");
    StartDesigner();
    DoubleClickFile(L"gone.xml");
    DoubleClickFile(L"style.xml");
    // The missing file gets a second line with the reason and its path. The other file is
    // well-formed XML with a style root, and its message stays at the bare first line.
    EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{L"打开布局文件失败!\n文件不存在: " +
                                                             (projectDir / "gone.xml").wstring(),
                                                         L"打开布局文件失败!"}));
    ExpectNothingOpen();
}

TEST_F(LayoutFiles, SecondLayoutOnlyBringsThePaneForward) {
    WriteOpenProject({{"a.xml", kBody}, {"b.xml", kBody}});
    StartDesigner();
    DoubleClickFile(L"a.xml");
    LayoutData* open = Data_GetOpenLayout();
    ASSERT_NE(open, nullptr);
    HideLayoutPane();
    // While a layout is open, a double-click on another one doesn't replace it. The same
    // LayoutData pointer and the title "a.xml" show that the first was neither closed nor loaded
    // again.
    DoubleClickFile(L"b.xml");
    EXPECT_EQ(QPane_GetState(Pane(PANE_LAYOUT)), QPANE_STATE_DOCKED);
    EXPECT_EQ(Data_GetOpenLayout(), open);
    EXPECT_EQ(QPane_GetTitle(Pane(PANE_LAYOUT)), L"a.xml");
    EXPECT_TRUE(QTest_MessageBoxes().empty());
}

TEST_F(LayoutFiles, SaveGivesTheSameBytesBackThenWritesTheChange) {
    fs::path file = OpenLinkedLayout() / "a.xml";
    const std::string before = ReadBytes(file.wstring());
    // The text constants use bare newlines while the file on disk has \r\n. This makes sure the
    // byte comparison below also covers the line ends.
    ASSERT_NE(before.find("\r\n"), std::string::npos);
    // The double-click came from the file view, and a save from there leaves the layout alone, so
    // the layout pane has to be made active first.
    ActivatePane(PANE_LAYOUT);
    ClickToolButton(L"保存(&S)");
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"保存布局文件成功"});
    EXPECT_EQ(ReadBytes(file.wstring()), before);

    NudgeButton();
    // The first save left its message in the record. ExpectSavedWithTheNudge expects exactly one,
    // so the record is emptied here.
    QTest_ClearMessageBoxes();
    ExpectSavedWithTheNudge(file, before);
}

// What the designer does not understand, in a layout saved after an edit.
struct KeptCase {
    const char* name;
    std::string text;  // printed form; its first client element is the button "ok" at 10, 10
};

// GoogleTest finds this overload through the parameter's namespace when it prints a case. Without
// it, a failure would show the struct's raw bytes.
void PrintTo(const KeptCase& c, std::ostream* os) {
    *os << c.name;
}

class KeptOnSave : public LayoutFiles, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptOnSave, SavingAnEditChangesNothingElse) {
    // Each case gets the same a.css and c.res in its project. Whether an include or reference in
    // the text names a listed file thus depends on the text alone.
    fs::path file =
        WriteOpenProject({{"a.xml", GetParam().text}}, {{"a.css", kStyle}}, {{"c.res", kRes}}) /
        "a.xml";
    // The bytes are taken before the designer starts, so they can't already carry a change made by
    // opening the file.
    const std::string before = ReadBytes(file.wstring());
    StartDesigner();
    DoubleClickFile(L"a.xml");
    // NudgeButton uses the window unchecked, so a layout that failed to open has to stop the test
    // here.
    ASSERT_NE(Main().DesignerView().Window(), nullptr);
    NudgeButton();
    ExpectSavedWithTheNudge(file, before);
}

const std::string kButtonOk =
    "        <button id=\"ok\" left=\"10\" top=\"10\" width=\"60\" height=\"25\" />\n";

// The comparison is byte for byte, so the texts must already have the spacing and attribute order
// the designer prints; otherwise a case would fail over layout and not over lost content. The name
// of a case becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, KeptOnSave,
    ::testing::Values(
        KeptCase{"PaneGroupIdWasLost",
                 "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
                 "<!--Quillo界面库-布局文件-->\n"
                 "<frameWindow left=\"0\" top=\"0\" width=\"500\" height=\"400\">\n"
                 "    <NCClient />\n    <client>\n" +
                     kButtonOk +
                     "        <paneGroup id=\"g1\" align=\"left\">\n"
                     "            <pane id=\"p1\" left=\"0\" top=\"0\" width=\"100\" "
                     "height=\"100\" />\n"
                     "        </paneGroup>\n    </client>\n    <reference />\n</frameWindow>\n"},
        KeptCase{"UnknownAttributesWereDropped",
                 "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
                 "<!--Quillo界面库-布局文件-->\n"
                 "<window left=\"0\" top=\"0\" width=\"300\" height=\"200\" theme=\"暗\">\n"
                 "    <NCClient />\n    <client>\n"
                 "        <button id=\"ok\" left=\"10\" top=\"10\" width=\"60\" height=\"25\" "
                 "value=\"确定\" extra=\"1\" tip=\"说明\" />\n"
                 "    </client>\n    <reference />\n</window>\n"},
        KeptCase{"ReferenceChildrenWereDropped",
                 "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
                 "<!--Quillo界面库-布局文件-->\n"
                 "<window left=\"0\" top=\"0\" width=\"300\" height=\"200\">\n"
                 "    <NCClient />\n    <client>\n" +
                     kButtonOk +
                     "    </client>\n    <reference>\n"
                     "        <style path=\".\\a.css\" />\n"
                     "        <resources path=\".\\c.res\" />\n"
                     "    </reference>\n</window>\n"},
        // The listed files keep their links (the button takes its ID style).
        KeptCase{"UnlistedIncludeLinesWereDropped",
                 std::string("#include \"..\\shared\\x.css\"#include \".\\a.css\"") +
                     "#include \"E:\\styles\\y.css\"#include \".\\c.res\"" + kBody}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutFiles, UnlistedIncludeLinesKeepTheirPlaceBesideLinkedOnes) {
    // Three kinds of line are mixed: a path outside the project, the listed a.css, and an x.res
    // that the project doesn't list. Here they stand on separate lines, unlike in the printed
    // form.
    const std::string header =
        "#include \"..\\shared\\x.css\"\n#include \".\\a.css\"\n#include \"x.res\"\n";
    fs::path file =
        WriteOpenProject({{"a.xml", header + kBody}}, {{"a.css", kStyle}}, {{"c.res", kRes}}) /
        "a.xml";
    StartDesigner();
    DoubleClickFile(L"a.xml");
    auto* button = static_cast<CQObject*>(QEle_GetUserData(
        QEle_GetChildByIndex(Main().DesignerView().Window()->clientPart.element, 0)));
    EXPECT_EQ(button->idStyle, L"okStyle");
    ActivatePane(PANE_LAYOUT);
    ClickToolButton(L"保存(&S)");
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"保存布局文件成功"});
    // The includes come back in their old order but joined without line breaks, which is why this
    // text differs from what was written. ReadGbFile is used because the expected text has bare
    // newlines, where ReadBytes would show \r\n.
    EXPECT_EQ(ReadGbFile(file.wstring()),
              std::string("#include \"..\\shared\\x.css\"#include \".\\a.css\"#include \"x.res\"") +
                  kBody);
}

// A date field 2,000,000,000 high took a minute and gigabytes to paint: the
// live widgets get what a screen can show, the file keeps its numbers.
TEST_F(LayoutFiles, AbsurdSizesWentToTheLiveWidgetsWhole) {
    // The first button also tests sums that don't fit an int: left 2147483000 plus width
    // 2147483647 is 4294966647. The other two elements each have one huge side, one in height and
    // one in width.
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
        "<!--Quillo界面库-布局文件-->\n"
        "<window left=\"0\" top=\"0\" width=\"2147483647\" height=\"2147483647\">\n"
        "    <NCClient />\n"
        "    <client>\n"
        "        <button id=\"big\" left=\"2147483000\" top=\"-2147483648\" "
        "width=\"2147483647\" height=\"2147483647\" />\n"
        "        <dateTime id=\"dt\" left=\"10\" top=\"10\" width=\"100\" "
        "height=\"2000000000\" />\n"
        "        <monthCal id=\"mc\" left=\"120\" top=\"10\" width=\"99999\" height=\"150\" />\n"
        "    </client>\n"
        "    <reference />\n"
        "</window>\n";
    fs::path file = WriteOpenProject({{"a.xml", text}}) / "a.xml";
    const std::string before = ReadBytes(file.wstring());
    StartDesigner();
    DoubleClickFile(L"a.xml");
    ASSERT_NE(Main().DesignerView().Window(), nullptr);
    HELE client = Main().DesignerView().Window()->clientPart.element;
    ASSERT_EQ(QEle_GetChildCount(client), 3);
    for (int i = 0; i < 3; ++i) {
        RECT shown{};
        QEle_GetClientRect(QEle_GetChildByIndex(client, i), &shown);
        // A client rectangle starts at 0, so right and bottom are the width and height. The lower
        // bound catches a size that wrapped to a negative number or collapsed to zero; 32767 is
        // the largest signed 16-bit value.
        EXPECT_GT(shown.right, 0) << "element " << i;
        EXPECT_LE(shown.right, 32767) << "element " << i;
        EXPECT_LE(shown.bottom, 32767) << "element " << i;
    }
    auto* dateTime = static_cast<CQObject*>(QEle_GetUserData(QEle_GetChildByIndex(client, 1)));
    // The limit applies to the widget alone. The design object keeps the file's number, and the
    // unchanged bytes below depend on that.
    EXPECT_EQ(dateTime->height, 2000000000);
    ActivatePane(PANE_LAYOUT);
    ClickToolButton(L"保存(&S)");
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"保存布局文件成功"});
    EXPECT_EQ(ReadBytes(file.wstring()), before);
}

// The message keeps its own text and says why on a second line.
TEST_F(LayoutFiles, SaveOnAFullDiskKeepsTheFileAndTheModifiedMarkAndSaysWhy) {
    const fs::path dir = OpenLinkedLayout();
    const fs::path file = dir / "a.xml";
    const std::string before = ReadBytes(file.wstring());
    // Dragging the button is a change the layout counts as unsaved.
    HELE button = QEle_GetChildByIndex(Main().DesignerView().Window()->clientPart.element, 0);
    // The click selects the button first; the drag then starts at the same point and goes 10
    // pixels to the right.
    QTest_Click(button, POINT{30, 12});
    QL_ProcessEvents();
    QTest_Drag(button, POINT{30, 12}, POINT{40, 12});
    QL_ProcessEvents();
    ASSERT_EQ(QPane_GetTitle(Pane(PANE_LAYOUT)), L"a.xml *");
    {
        // The braces end the limit's life right after the failed save. Were it still in force, the
        // second save below would fail too.
        FileSizeLimit full(64);
        ChooseMainMenu(MENU_SAVE_FILE);
    }
    EXPECT_EQ(MessageTexts(),
              std::vector<std::wstring>{L"保存布局文件失败\n文件太大: " + file.wstring()});
    // A failed save must leave the old file whole, with no part of the new text in it, and the
    // layout must still count as modified so the edit isn't taken for saved.
    EXPECT_EQ(ReadBytes(file.wstring()), before);
    EXPECT_EQ(QPane_GetTitle(Pane(PANE_LAYOUT)), L"a.xml *");
    EXPECT_TRUE(Main().DesignerView().Modified());
    for (const auto& entry : fs::directory_iterator(dir)) {
        EXPECT_NE(entry.path().filename().string()[0], '.') << "temporary file left behind";
    }
    // With room again the same edit is saved.
    QTest_ClearMessageBoxes();
    ChooseMainMenu(MENU_SAVE_FILE);
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"保存布局文件成功"});
    // The test doesn't fix how far a 10 pixel drag moves the button. It requires that left is no
    // longer 10, then looks in the file for whatever value the design object holds.
    const auto* moved = static_cast<CQObject*>(QEle_GetUserData(button));
    ASSERT_NE(moved->left, 10);
    EXPECT_NE(ReadBytes(file.wstring()).find("left=\"" + std::to_string(moved->left) + "\""),
              std::string::npos);
    EXPECT_EQ(QPane_GetTitle(Pane(PANE_LAYOUT)), L"a.xml");
}

// The rename replaced a read-only file as if it were writable.
TEST_F(LayoutFiles, SaveOverAReadOnlyLayoutIsRefusedWithTheReason) {
    const fs::path file = OpenLinkedLayout() / "a.xml";
    const std::string before = ReadBytes(file.wstring());
    // Taking the write permission from owner, group and others makes the file read-only while the
    // designer has it open.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ActivatePane(PANE_LAYOUT);
    ClickToolButton(L"保存(&S)");
    EXPECT_EQ(MessageTexts(),
              std::vector<std::wstring>{L"保存布局文件失败\n权限不够: " + file.wstring()});
    EXPECT_EQ(ReadBytes(file.wstring()), before);
    // The permissions are compared as well as the bytes, because a new file renamed over the old
    // one could have the same content and still be writable.
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(LayoutFiles, SaveFromTheFileViewLeavesTheFileAlone) {
    fs::path file = OpenLinkedLayout() / "a.xml";
    const std::string before = ReadBytes(file.wstring());
    // The move makes the open layout differ from the file, so a save that got through would show
    // in the bytes.
    NudgeButton();
    ActivatePane(PANE_FILES);
    ClickToolButton(L"保存(&S)");
    ChooseMainMenu(MENU_SAVE_FILE);
    EXPECT_TRUE(QTest_MessageBoxes().empty());
    EXPECT_EQ(ReadBytes(file.wstring()), before);
}

TEST_F(LayoutFiles, StyleOnAnotherRootFailsTheSave) {
    fs::path dir =
        WriteOpenProject({{"a.xml", std::string("#include \"E:\\styles\\x.css\"") + kBody}});
    // This replaces the project file from WriteOpenProject, which lists files in the project's own
    // folder. The style now has an absolute path on another root, and the include line in a.xml
    // names the same path.
    WriteGbFile((dir / "demo.qlproj").wstring(),
                ProjectFileText("demo", {".\\a.xml"}, {"E:\\styles\\x.css"}, {}));
    StartDesigner();
    DoubleClickFile(L"a.xml");
    ASSERT_NE(Data_GetOpenLayout(), nullptr);
    // The style really is linked, so the save has to write its path. Without the link, the line
    // would be kept as unlisted text and no path would be converted.
    ASSERT_EQ(Data_GetOpenLayout()->refStyles.size(), 1u);
    const std::string before = ReadBytes((dir / "a.xml").wstring());
    ActivatePane(PANE_LAYOUT);
    ClickToolButton(L"保存(&S)");
    // The order matters: the conversion reports its own error first, then the save reports that it
    // failed. No relative path leads from one root to another.
    EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{L"转换路径错误", L"保存布局文件失败"}));
    EXPECT_EQ(ReadBytes((dir / "a.xml").wstring()), before);
}

TEST_F(LayoutFiles, CloseFromToolBarOrMenuEmptiesTheCanvas) {
    WriteOpenProject({{"a.xml", kBody}});
    StartDesigner();
    // The second round opens the same file again, so it also shows that the first close left
    // nothing that blocks a new open.
    for (bool fromMenu : {false, true}) {
        DoubleClickFile(L"a.xml");
        ASSERT_NE(Data_GetOpenLayout(), nullptr);
        if (fromMenu) {
            ChooseMainMenu(MENU_CLOSE_FILE);
        } else {
            ClickToolButton(L"关闭(&F4)");
        }
        ExpectNothingOpen();
    }
    // A second close finds nothing to do.
    ClickToolButton(L"关闭(&F4)");
    ExpectNothingOpen();
    EXPECT_TRUE(QTest_MessageBoxes().empty());
}

// Preview: the runner's one argument for layouts with and without references.
struct PreviewCase {
    const char* name;
    std::string prefix;                          // include prefix of a.xml
    std::vector<std::string> styles, resources;  // project files
    std::vector<std::string> expected;           // files of the argument after a.xml
};

void PrintTo(const PreviewCase& c, std::ostream* os) {
    *os << c.name;
}

class Preview : public LayoutFiles, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(Preview, StartsTheRunnerWithEveryPathFollowedByABar) {
    const PreviewCase& c = GetParam();
    std::vector<ProjectFile> styles, resources;
    for (const std::string& name : c.styles) {
        styles.push_back({name, kEmptyStyle});
    }
    for (const std::string& name : c.resources) {
        resources.push_back({name, kRes});
    }
    // The prefix goes straight before the XML, as in the printed form. With an empty prefix the
    // layout references nothing, although the project still lists the files.
    fs::path dir = WriteOpenProject({{"a.xml", c.prefix + kBody}}, styles, resources);
    StartDesigner();
    DoubleClickFile(L"a.xml");
    ClickToolButton(L"预览(&F5)");
    EXPECT_TRUE(QTest_MessageBoxes().empty());
    // The second case, for example, gives a.xml|a.css|b.css|c.res| with the full path in front of
    // each name. The bar also follows the last path.
    std::wstring argument = (dir / "a.xml").wstring() + L"|";
    for (const std::string& name : c.expected) {
        argument += (dir / name).wstring() + L"|";
    }
    ASSERT_EQ(QTest_Launches().size(), 1u);
    EXPECT_EQ(QTest_Launches()[0].program, (InstallDir() / "QUILLO_XML.exe").wstring());
    // All the paths travel in one argument, so the list has exactly one entry however many files
    // the layout references.
    EXPECT_EQ(QTest_Launches()[0].args, std::vector<std::wstring>{argument});
}

// In the first case the project lists a.css and c.res but the layout includes neither, so the
// argument holds a.xml alone: what counts is what the layout references, not what the project
// lists.
INSTANTIATE_TEST_SUITE_P(
    Cases, Preview,
    ::testing::Values(PreviewCase{"NoReferences", "", {"a.css"}, {"c.res"}, {}},
                      // Styles come before resources whatever the order of the includes.
                      PreviewCase{"StylesThenResources",
                                  "#include \".\\c.res\"#include \".\\a.css\"#include \".\\b.css\"",
                                  {"a.css", "b.css"},
                                  {"c.res"},
                                  {"a.css", "b.css", "c.res"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutFiles, PreviewThatCannotStartTheRunnerSaysSo) {
    // With these values a launch is still recorded but reported as failed, which is why one launch
    // is expected below together with the message.
    QTest_RecordLaunches(true, false);
    OpenLinkedLayout();
    ChooseMainMenu(MENU_PREVIEW);
    EXPECT_EQ(QTest_Launches().size(), 1u);
    ASSERT_EQ(QTest_MessageBoxes().size(), 1u);
    EXPECT_EQ(QTest_MessageBoxes()[0].text, L"执行失败");
    EXPECT_EQ(QTest_MessageBoxes()[0].caption, L"提示");
}

TEST_F(LayoutFiles, RemovingTheOpenLayoutClosesIt) {
    fs::path dir = OpenLinkedLayout();
    ASSERT_NE(Data_GetOpenLayout(), nullptr);
    HELE tree = Main().FileView().Tree();
    // The double-click that opened the layout left its row selected. The check on its text makes
    // sure the menu opens on that row and not on another.
    int row = QTree_GetSelectItem(tree);
    ASSERT_EQ(QTree_GetItemText(tree, row), L"a.xml");
    // The chooser has to be in place before the right-click, since the popup is answered through
    // it while the click is handled. It is taken away afterwards so that it can't answer a later
    // menu.
    QTest_SetMenuChooser([](const QTestMenu&) { return FILE_CMD_REMOVE_LAYOUT; });
    QTest_RightClick(tree, QTest_TreeItemPoint(tree, row));
    QTest_SetMenuChooser(nullptr);
    QL_ProcessEvents();
    EXPECT_TRUE(QTest_MessageBoxes().empty());
    ExpectNothingOpen();
    // Removing takes the entry out of the project file on disk as well as closing the layout, but
    // the layout file itself stays.
    EXPECT_EQ(ReadGbFile((dir / "demo.qlproj").wstring()).find("a.xml"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir / "a.xml"));
}

// A tool for a person, not a check: QUILLO_SCREENSHOT names the picture.
TEST_F(LayoutFiles, ScreenshotOfEveryKindOpenedFromTheFileView) {
    const char* target = std::getenv("QUILLO_SCREENSHOT");
    if (!target) {
        GTEST_SKIP() << "set QUILLO_SCREENSHOT to a PNG file to take the picture";
    }
    // If the golden file can't be read, the text stays empty and the layout doesn't open, so the
    // check for an open layout below ends the test before a picture is taken.
    std::ifstream in(std::string(QUILLO_GOLDEN_DIR) + "/window_every_kind/layout.xml");
    std::ostringstream text;
    text << in.rdbuf();
    WriteOpenProject({{"every_kind.xml", text.str()}});
    StartDesigner();
    DoubleClickFile(L"every_kind.xml");
    ASSERT_NE(Data_GetOpenLayout(), nullptr);
    // Pending events are handled first so that the picture shows the window after its painting.
    QL_ProcessEvents();
    EXPECT_TRUE(QTest_GrabWindow(Main().Window(), fs::path(target).wstring()));
}

}  // namespace
