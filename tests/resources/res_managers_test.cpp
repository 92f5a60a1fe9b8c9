// The ID, string, colour and font managers, driven inside their windows.

#include "project/data_registry.h"
#include "resources/res_color.h"
#include "tests/project/test_files.h"
#include "tests/resources/resources_fixture.h"

namespace {

// Reads column 0, the names, in row order; column 1 holds the values. An empty list gives an empty
// vector.
std::vector<std::wstring> RowNames(HELE list) {
    std::vector<std::wstring> names;
    for (int row = 0; row < QList_GetItemCount(list); ++row) {
        names.push_back(QList_GetItemText(list, row, 0));
    }
    return names;
}

class ResManagers : public ResourcesFixture {};

TEST_F(ResManagers, EachManagerListsTheEntriesOfItsKind) {
    OpenResourceFile(OneOfEachResources());
    // The selected entry's kind decides which manager opens. The first case selects the second ID
    // and still expects both rows in their usual order, so the selection picks the manager and
    // does not filter or reorder its list.
    const struct {
        const wchar_t* select;
        const wchar_t* title;
        std::vector<std::wstring> rows;
    } cases[] = {
        {L"ID_NO", L"ID资源管理器", {L"ID_OK", L"ID_NO"}},
        {L"title", L"字符串资源管理器", {L"title"}},
        {L"绿", L"颜色资源管理器", {L"绿"}},
        {L"bk", L"图片资源管理器", {L"bk"}},
    };
    for (const auto& c : cases) {
        ClickTreeItem(c.select);
        InManager([&](CResManager& manager) {
            EXPECT_EQ(QWnd_GetTitle(manager.Window()), c.title);
            EXPECT_EQ(RowNames(manager.List()), c.rows);
        });
    }
}

TEST_F(ResManagers, SelectingFillsTheFieldsAndModifyNeedsBothTexts) {
    OpenResourceFile(OneOfEachResources());
    ClickTreeItem(L"ID_OK");
    InManager([&](CResManager& m) {
        ClickListRowNamed(m.List(), L"ID_NO");
        EXPECT_EQ(QEdit_GetText(m.NameEdit()), L"ID_NO");
        EXPECT_EQ(QEdit_GetText(m.ValueField()), L"101");
        // With the name filled and the value empty, Modify must leave the row as it was; the list
        // still reads 101.
        Type(m.ValueField(), L"");
        Click(m.ModifyButton());
        EXPECT_EQ(QList_GetItemText(m.List(), 1, 1), L"101");
        Type(m.NameEdit(), L"ID_CANCEL");
        Type(m.ValueField(), L"2");
        Click(m.ModifyButton());
        // The changed entry keeps row 1, so a modification happens in place and is not a delete
        // followed by an add.
        EXPECT_EQ(QList_GetItemText(m.List(), 1, 0), L"ID_CANCEL");
        EXPECT_EQ(QList_GetItemText(m.List(), 1, 1), L"2");
    });
    // The tree follows the new name at once.
    EXPECT_EQ(FolderTexts(L"ID"), (std::vector<std::wstring>{L"ID_OK", L"ID_CANCEL"}));
    // The managers change only the open data. The file has the new text after this save.
    SaveFromToolBar();
    EXPECT_NE(ReadGbFile(ResFile().wstring()).find("<id name=\"ID_CANCEL\" value=\"2\" />"),
              std::string::npos);
}

TEST_F(ResManagers, AddedEntryIsListedNextTimeAndCanBeDeleted) {
    OpenResourceFile(OneOfEachResources());
    AddStringFromItsManager(L"hello");
    EXPECT_EQ(FolderTexts(L"字符串"), (std::vector<std::wstring>{L"title", L"hello"}));

    // Opens the string manager a second time, so the list is built afresh from the data and must
    // include the entry added in the first session.
    ClickTreeItem(L"title");
    InManager([&](CResManager& m) {
        EXPECT_EQ(RowNames(m.List()), (std::vector<std::wstring>{L"title", L"hello"}));
        ClickListRowNamed(m.List(), L"hello");
        Click(m.DeleteButton());
        EXPECT_EQ(RowNames(m.List()), std::vector<std::wstring>{L"title"});
    });
    EXPECT_EQ(FolderTexts(L"字符串"), std::vector<std::wstring>{L"title"});
    EXPECT_EQ(QTest_UnendedModalCount(), 0);
}

TEST_F(ResManagers, ManagerAddRefusesAnEmptyName) {
    OpenResourceFile(OneOfEachResources());
    ClickTreeItem(L"ID_OK");
    // The dialogs nest: the pane's Edit button opens the manager, whose Add button opens the type
    // dialog, and each finds its steps by window title. The script is set before the first click
    // because everything else happens inside that click.
    OnModals({{L"ID资源管理器",
               [&](HWINDOW) {
                   Click(View().OpenManager()->AddButton());
                   QWnd_CloseWindow(View().OpenManager()->Window());
               }},
              {L"选择添加资源类型", AddDialogSteps(L"", -1, true)}});
    ClickPaneButton(View().EditButton());
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"请输入名称"});
    EXPECT_EQ(FolderTexts(L"ID"), (std::vector<std::wstring>{L"ID_OK", L"ID_NO"}));
}

TEST_F(ResManagers, ColourPickerShowsAndTakesTheEntrysColour) {
    OpenResourceFile(OneOfEachResources());
    ClickTreeItem(L"绿");
    InManager([&](CResManager& m) {
        ClickListRowNamed(m.List(), L"绿");
        EXPECT_EQ(QCHColor_GetColor(m.ValueField()), RGB(0, 255, 0));
        // Queued before the click, which opens the colour dialog. The chosen colour reaches the
        // list only with Modify.
        QTest_QueueColorAnswer(RGB(255, 0, 0));
        Click(m.ValueField());
        Click(m.ModifyButton());
        EXPECT_EQ(QList_GetItemText(m.List(), 0, 1), L"#FF0000");
    });
    SaveFromToolBar();
    EXPECT_NE(ReadGbFile(ResFile().wstring()).find("<color name=\"绿\" value=\"#FF0000\" />"),
              std::string::npos);
}

TEST(ResColor, ValuesReadAsHexadecimalAfterTheFirstCharacter) {
    // The text is red, green, blue from the left, while a COLORREF keeps red in its lowest byte,
    // so the number 0xFF0000 has to become 0x0000FF. Short text is not padded on the right: "#12"
    // is 0x000012 and sets only blue. No digits at all give black.
    const struct {
        const wchar_t* value;
        COLORREF color;
    } cases[] = {
        {L"#FF0000", RGB(255, 0, 0)}, {L"#00FF00", RGB(0, 255, 0)}, {L"#0000ff", RGB(0, 0, 255)},
        {L"#12", RGB(0, 0, 0x12)},    {L"", RGB(0, 0, 0)},          {L"#zz", RGB(0, 0, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResColor_FromValue(c.value), c.color);
    }
    // Writing pads each part to two digits, in upper case, so a zero part still takes its place in
    // the text.
    EXPECT_EQ(ResColor_Value(RGB(0, 255, 0)), L"#00FF00");
    EXPECT_EQ(ResColor_Value(RGB(0xAB, 0xCD, 0xEF)), L"#ABCDEF");
}

TEST_F(ResManagers, FontManagerListsNothingAndAddsNoFont) {
    OpenResourceFile(OneOfEachResources());
    OnModals({{L"字体资源管理器", [&](HWINDOW wnd) {
                   CResManager* m = View().OpenManager();
                   EXPECT_EQ(QList_GetItemCount(m->List()), 0);
                   EXPECT_EQ(QBtn_GetText(m->AddButton()), L"添加文件");
                   Click(m->AddButton());
                   Click(m->ModifyButton());
                   QWnd_CloseWindow(wnd);
               }}});
    // Started directly because the font folder holds no entry that could be selected to open this
    // manager.
    View().RunManager(RES_MANAGER_FONT);
    // Two buttons were clicked but one message is expected, so Modify on the empty list stays
    // silent. The ASSERT also guards the index below.
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_NE(MessageTexts()[0].find(L"字体资源"), std::wstring::npos);
    EXPECT_TRUE(FolderTexts(L"字体").empty());
}

}  // namespace
