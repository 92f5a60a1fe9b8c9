// The resource pane: opening, adding, deleting and saving through the tool
// bars, as a user does it.

#include "project/data_registry.h"
#include "tests/project/test_files.h"
#include "tests/resources/resources_fixture.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// The kinds are mixed on purpose, so tests can see that folders and saved files group them.
// `noType` lacks a resType and stands for an element that is kept without being understood.
const std::string kMixed = ResText(
    "<resources>\n"
    "    <color name=\"红\" value=\"#FF0000\" />\n"
    "    <image name=\"bk\" value=\"res\\bk.png\" />\n"
    "    <id name=\"ID_OK\" value=\"100\" />\n"
    "    <image name=\"noType\" resID=\"7\" zoom=\"no\" from=\"res\" />\n"
    "    <string name=\"title\" value=\"标题\" />\n"
    "</resources>\n");

class ResourcePane : public ResourcesFixture {};

TEST_F(ResourcePane, OpenShowsFiveFoldersTitleAndButtonsAndCloseClearsThem) {
    OpenResourceFile(kMixed);
    ASSERT_NE(Data_GetOpenRes(), nullptr);
    HELE tree = View().Tree();
    std::vector<std::wstring> folders;
    // Item ids are positive and an empty tree answers -1, so `> 0` ends the walk in both cases.
    for (int item = QTree_GetFirstItem(tree); item > 0;
         item = QTree_GetNextSiblingItem(tree, item)) {
        folders.push_back(QTree_GetItemText(tree, item));
    }
    // The order is fixed and does not follow the file, and the font folder is there although the
    // file has no font.
    EXPECT_EQ(folders, (std::vector<std::wstring>{L"ID", L"图片", L"字符串", L"颜色", L"字体"}));
    EXPECT_EQ(FolderTexts(L"ID"), std::vector<std::wstring>{L"ID_OK"});
    // The image the reader cannot take still shows in its folder.
    EXPECT_EQ(FolderTexts(L"图片"), (std::vector<std::wstring>{L"bk", L"noType"}));
    EXPECT_EQ(FolderTexts(L"颜色"), std::vector<std::wstring>{L"红"});
    EXPECT_EQ(QPane_GetTitle(View().Pane()), L"ui.res");
    EXPECT_TRUE(QEle_IsEnableEle(View().AddButton()));

    // Nothing was changed, so closing needs no answer to a save question.
    ClickToolButton(L"关闭(&F4)");
    EXPECT_EQ(Data_GetOpenRes(), nullptr);
    EXPECT_EQ(QTree_GetFirstItem(tree), -1);
    EXPECT_EQ(QPane_GetTitle(View().Pane()), L"资源");
    for (HELE button : {View().AddButton(), View().DeleteButton(), View().EditButton()}) {
        EXPECT_FALSE(QEle_IsEnableEle(button));
    }
}

TEST_F(ResourcePane, FileThatIsNoResourceFileDoesNotOpen) {
    // The text is well-formed XML with a different root element, so it is the content that is
    // rejected. The pane must then look just as it does with no file open.
    OpenResourceFile(ResText("<styles />\n"));
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"打开资源文件失败!"});
    EXPECT_EQ(Data_GetOpenRes(), nullptr);
    EXPECT_EQ(QTree_GetFirstItem(View().Tree()), -1);
    EXPECT_EQ(QPane_GetTitle(View().Pane()), L"资源");
}

// Every golden case opened in the pane and saved with the main tool bar.
class ResourcePaneGolden : public ResourcesFixture,
                           public ::testing::WithParamInterface<std::string> {};

TEST_P(ResourcePaneGolden, SavesTheExpectedBytes) {
    const fs::path folder = fs::path(QUILLO_RES_GOLDEN_DIR) / GetParam();
    // A case without expected.res must come back unchanged: the input itself is the expected
    // output.
    const fs::path expected =
        fs::exists(folder / "expected.res") ? folder / "expected.res" : folder / "input.res";
    OpenResourceFile(ReadBytes((folder / "input.res").wstring()));
    SaveFromToolBar();
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"保存资源文件成功"});
    const fs::path expectedFile = ProjectDir() / "expected.res";
    // The expected text is written with the same helper encoding as the project's files, and then
    // both files are compared as raw bytes.
    WriteGbFile(expectedFile.wstring(), ReadBytes(fs::path(expected).wstring()));
    EXPECT_EQ(ReadBytes(ResFile().wstring()), ReadBytes(expectedFile.wstring()));
}

INSTANTIATE_TEST_SUITE_P(Cases, ResourcePaneGolden,
                         ::testing::Values("kept_unreadable", "kept_hidden", "mixed_order",
                                           "every_code"));

TEST_F(ResourcePane, SaveThatCannotWriteSaysSo) {
    OpenResourceFile(kMixed);
    fs::remove(ResFile());
    // A directory at the file's path makes the write fail without relying on access rights.
    fs::create_directory(ResFile());  // a folder where the file was
    SaveFromToolBar();
    ASSERT_EQ(MessageTexts().size(), 1u);
    // `rfind` with position 0 tests for a prefix, so the message may carry further text after it.
    EXPECT_EQ(MessageTexts()[0].rfind(L"保存资源文件失败", 0), 0u);
}

TEST_F(ResourcePane, AddPutsEachTypeInItsFolder) {
    OpenResourceFile(ResText("<resources />\n"));
    // `row` is the place in the dialog's type list, whose order differs from that of the folders:
    // the image is row 3 here but the second folder in the tree.
    const struct {
        int row;
        const wchar_t* name;
        const wchar_t* folder;
    } cases[] = {
        {0, L"ID_NEW", L"ID"},
        {1, L"greeting", L"字符串"},
        {2, L"blue", L"颜色"},
        {3, L"bk", L"图片"},
    };
    for (const auto& c : cases) {
        OnModals({{L"选择添加资源类型", AddDialogSteps(c.name, c.row)}});
        ClickPaneButton(View().AddButton());
        // Comparing the whole folder also shows that the entry was added once and nothing else
        // landed there.
        EXPECT_EQ(FolderTexts(c.folder), std::vector<std::wstring>{c.name}) << c.row;
    }
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_EQ(QTest_UnendedModalCount(), 0);
    SaveFromToolBar();
    // Saving groups by kind, id, image, string, colour, and not by the order of adding. Entries
    // without a value get no `value` attribute, while an image is written with its default mode
    // and source.
    EXPECT_EQ(ReadGbFile(ResFile().wstring()),
              ResText("<resources>\n"
                      "    <id name=\"ID_NEW\" />\n"
                      "    <image name=\"bk\" zoom=\"no\" from=\"file\" />\n"
                      "    <string name=\"greeting\" />\n"
                      "    <color name=\"blue\" />\n"
                      "</resources>\n"));
}

TEST_F(ResourcePane, AddRefusesAnEmptyNameAndAFontAndCreatesNothing) {
    OpenResourceFile(ResText("<resources />\n"));
    OnModals({{L"选择添加资源类型", AddDialogSteps(L"", 0, true)}});
    ClickPaneButton(View().AddButton());
    // This name is valid, so the second refusal can only be about the type, row 4, the font.
    OnModals({{L"选择添加资源类型", AddDialogSteps(L"宋体", 4, true)}});
    ClickPaneButton(View().AddButton());
    const std::vector<std::wstring> texts = MessageTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], L"请输入名称");
    EXPECT_NE(texts[1].find(L"字体资源"), std::wstring::npos);
    EXPECT_TRUE(View().Entries().empty());
    EXPECT_TRUE(FolderTexts(L"字体").empty());
    EXPECT_EQ(QTest_UnendedModalCount(), 0);
}

// Enter in the add dialog used to do nothing: neither from the name nor
// from the type list.
TEST_F(ResourcePane, EnterInTheAddDialogDidNothing) {
    OpenResourceFile(ResText("<resources />\n"));
    // The first pass presses Enter in the name field with the type list untouched, which gives an
    // ID. The second chooses row 2 and presses it in the type list, which gives a colour.
    for (const bool fromTypeList : {false, true}) {
        const std::wstring name = fromTypeList ? L"red" : L"ID_ENTER";
        OnModals({{L"选择添加资源类型", [&](HWINDOW dialog) {
                       HELE edit = At(dialog, {105, 35});
                       QTest_TypeText(edit, name, false);
                       HELE types = At(dialog, {105, 65});
                       if (fromTypeList) {
                           QTest_ChooseComboItem(types, 2);
                       }
                       // The last argument is the element that gets the key, so each pass tests
                       // Enter from a different control.
                       QTest_KeyClick(dialog, QVK_RETURN, 0, fromTypeList ? types : edit);
                       QL_ProcessEvents();
                   }}});
        ClickPaneButton(View().AddButton());
        EXPECT_EQ(FolderTexts(fromTypeList ? L"颜色" : L"ID"), std::vector<std::wstring>{name});
    }
    EXPECT_EQ(QTest_UnendedModalCount(), 0);
}

TEST_F(ResourcePane, DeleteRemovesEntriesButNotFolders) {
    OpenResourceFile(kMixed);
    ClickTreeItem(L"ID_OK");
    ClickPaneButton(View().DeleteButton());
    EXPECT_TRUE(FolderTexts(L"ID").empty());
    ClickTreeItem(L"ID");
    // Delete with a folder selected must do nothing; the lookup below still finds it.
    ClickPaneButton(View().DeleteButton());
    EXPECT_GT(QTest_FindTreeItem(View().Tree(), L"ID"), 0);
    // A kept element can be removed like any other.
    ClickTreeItem(L"noType");
    ClickPaneButton(View().DeleteButton());
    EXPECT_EQ(FolderTexts(L"图片"), std::vector<std::wstring>{L"bk"});
    SaveFromToolBar();
    // The colour was first in the input and is last here. `bk` had neither `zoom` nor `from` and
    // gains both defaults when written.
    EXPECT_EQ(ReadGbFile(ResFile().wstring()),
              ResText("<resources>\n"
                      "    <image name=\"bk\" value=\"res\\bk.png\" zoom=\"no\" from=\"file\" />\n"
                      "    <string name=\"title\" value=\"标题\" />\n"
                      "    <color name=\"红\" value=\"#FF0000\" />\n"
                      "</resources>\n"));
}

// Follows the mark through a deletion, a save and a second deletion, then closes twice with
// different answers: the first must keep the file open, the second must close it without writing.
TEST_F(ResourcePane, ADeletionMarksTheFileUntilItIsSavedAndIsAskedForOnClose) {
    OpenResourceFile(kMixed);
    ClickTreeItem(L"ID_OK");
    ClickPaneButton(View().DeleteButton());
    EXPECT_EQ(QPane_GetTitle(View().Pane()), L"ui.res *");
    SaveFromToolBar();
    EXPECT_EQ(QPane_GetTitle(View().Pane()), L"ui.res");
    ClickTreeItem(L"title");
    ClickPaneButton(View().DeleteButton());
    // Read after the second deletion but before closing. It still contains `title`, so equality at
    // the end proves that the deletion was not written.
    const std::string saved = ReadGbFile(ResFile().wstring());
    // Removes the message of the earlier save, so that index 0 below is the question asked on
    // closing.
    QTest_ClearMessageBoxes();
    QTest_QueueQuestionAnswer(2);  // "取消"
    ClickToolButton(L"关闭(&F4)");
    ASSERT_FALSE(QTest_MessageBoxes().empty());
    EXPECT_EQ(QTest_MessageBoxes()[0].text, L"保存对 ui.res 的修改吗?");
    EXPECT_TRUE(View().IsOpen());
    QTest_QueueQuestionAnswer(1);  // "不保存"
    ClickToolButton(L"关闭(&F4)");
    EXPECT_FALSE(View().IsOpen());
    EXPECT_EQ(ReadGbFile(ResFile().wstring()), saved);
}

TEST_F(ResourcePane, EditOfAFolderOrAKeptElementOpensNothing) {
    OpenResourceFile(kMixed);
    // No steps are given because no dialog may open; the count at the end must stay 0.
    OnModals({});
    for (const wchar_t* item : {L"图片", L"noType"}) {
        ClickTreeItem(item);
        ClickPaneButton(View().EditButton());
    }
    EXPECT_EQ(QTest_UnendedModalCount(), 0);
}

}  // namespace
