// The style view as a user works with it: open from the file view, add
// styles and properties, type values, save, reopen.

#include "tests/styles/style_fixture.h"

#include "project/data_registry.h"
#include "tests/project/test_files.h"

#include <cstdlib>

namespace {

constexpr const char* kEmptyStyle =
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<!--Quillo界面库-样式文件-->\n<style />\n";

using StyleView = StyleFixture;

TEST_F(StyleView, AStyleMadeWithClicksIsSavedInTheFileForm) {
    OpenStyleFile(kEmptyStyle);
    // The null check turns "no style open" into a failed comparison with "" instead of a null
    // dereference.
    ASSERT_EQ(Data_GetOpenStyle() ? Data_GetOpenStyle()->fileName : L"", L"s.css");
    EXPECT_EQ(QPane_GetTitle(View().Pane()), L"s.css");
    // The styles are added in the order ID, class, all, but the expected file lists all, class,
    // ID: a save groups styles by kind and not by when they were made.
    AddStyle(L"button", L"指定样式", L"btnOk");
    AddStyle(L"button", L"套用样式", L"btnBlue");
    AddStyle(L"static", L"全局样式", L"labels");
    SelectStyle(L"btnBlue(button)");
    AddProperty(L"背景颜色");
    AddProperty(L"坐标");
    // The colour was added before the position, yet the position is written first, since
    // attributes follow a fixed order too.
    EditRow(L"背景颜色", L"#0000FF");
    // The last argument picks the part: 0 to 3 fill left, top, width and height with 5, 6, 70 and
    // 24.
    EditRow(L"left", L"5", 0);
    EditRow(L"left", L"6", 1);
    EditRow(L"left", L"70", 2);
    EditRow(L"left", L"24", 3);
    SelectStyle(L"btnOk(button)");
    // The add dialog script sets no ID, so the ID style gets its target in the grid afterwards.
    QTest_EditGridItem(View().Grid(), View().IdRow(), L"ok");
    // Taken just when the environment variable is set. It changes the selection but no data, so
    // the saved text is the same either way.
    if (const char* shot = std::getenv("QUILLO_SCREENSHOT")) {
        SelectStyle(L"btnBlue(button)");
        QTest_GrabWindow(Main().Window(), std::filesystem::path(shot).wstring());
    }
    // Messages pile up over the whole test, so they are cleared to leave the save message as the
    // sole one compared.
    QTest_ClearMessageBoxes();
    SaveFromStyleView();
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"保存样式文件成功"});
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
        "<!--Quillo界面库-样式文件-->\n"
        "<style>\n"
        "    <static type=\"all\" name=\"labels\" />\n"
        "    <button type=\"class\" name=\"btnBlue\" left=\"5\" top=\"6\" width=\"70\" "
        "height=\"24\" bkColor=\"#0000FF\" />\n"
        "    <button type=\"id\" id=\"ok\" name=\"btnOk\" />\n"
        "</style>\n";
    EXPECT_EQ(StyleText(), expected);

    // Closing has to clear three things together: the registered open style, the tree, where -1
    // means no first item, and the file name in the pane title.
    ClickToolButton(L"关闭(&F4)");
    EXPECT_EQ(Data_GetOpenStyle(), nullptr);
    EXPECT_EQ(QTree_GetFirstItem(View().Tree()), -1);
    EXPECT_EQ(QPane_GetTitle(View().Pane()), L"样式");
    // Opening again reads the file from disk, so these rows show what was stored and not what the
    // view remembered.
    DoubleClickFile(L"s.css");
    SelectStyle(L"btnBlue(button)");
    EXPECT_EQ(QPGrid_GetItemValue(View().Grid(), View().Editor().RowOf(L"背景颜色")), L"#0000FF");
    EXPECT_EQ(QPGrid_GetItemValue(View().Grid(), View().Editor().RowOf(L"left", 2)), L"70");
}

}  // namespace

namespace {

using StyleView = StyleFixture;

// Mend 11: what the designer does not know survives open and save.
TEST_F(StyleView, AHandWrittenFileComesBackByteForByte) {
    // Holds an unknown attribute (caret), an unknown element (gauge) and a reference block. The
    // known styles already stand in the order a save writes, all before ID, with the other
    // elements after them; in another order the save would move them and the bytes would differ.
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
        "<!--Quillo界面库-样式文件-->\n"
        "<style>\n"
        "    <edit type=\"all\" name=\"edits\" bReadOnly=\"true\" caret=\"blink\" />\n"
        "    <button type=\"id\" id=\"ok\" name=\"okStyle\" bkColor=\"#102030\" />\n"
        "    <gauge type=\"class\" name=\"dial\" needle=\"red\" />\n"
        "    <reference>\n"
        "        <resources path=\".\\r.res\" />\n"
        "    </reference>\n"
        "</style>\n";
    // The project also needs the resource file, which OpenStyleFile cannot add, so its steps are
    // done here by hand.
    projectDir_ = WriteOpenProject({{"w.xml", "<window />\n"}}, {{"s.css", text}},
                                   {{"r.res", "<resource />\n"}});
    StartDesigner();
    DoubleClickFile(L"s.css");
    ASSERT_NE(Data_GetOpenStyle(), nullptr);
    SaveFromStyleView();
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"保存样式文件成功"});
    EXPECT_EQ(StyleText(), text);
}

TEST_F(StyleView, AFileThatIsNoStyleFileOpensNothing) {
    // The file parses, but its root is window. A refused open must leave the view as if no file
    // had been opened: no registered style, an empty tree and the bare title.
    OpenStyleFile("<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<window />\n");
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"打开样式文件失败!"});
    EXPECT_EQ(Data_GetOpenStyle(), nullptr);
    EXPECT_EQ(QTree_GetFirstItem(View().Tree()), -1);
    EXPECT_EQ(QPane_GetTitle(View().Pane()), L"样式");
}

TEST_F(StyleView, DialogsKeepIncompleteInputOpen) {
    OpenStyleFile("<style><button type=\"class\" name=\"b\" /></style>\n");
    std::vector<std::wstring> titles;
    // The script picks an element but neither a kind nor a name. OK then reports the gap and
    // leaves the dialog open, so the script must cancel it or the click that opened it would not
    // return.
    QTest_SetModalScript([&](HWINDOW dialog) {
        titles.push_back(QWnd_GetTitle(dialog));
        QTest_ChooseComboItem(View().AddElementBox(), 2);
        QTest_Click(View().AddOkButton(), POINT{5, 5});
        QModalWnd_DoCancel(dialog);
    });
    QTest_Click(View().AddStyleButton(), POINT{5, 5});
    SelectStyle(L"b(button)");
    // Takes the place of the first script before the second dialog opens. Here OK is clicked with
    // no property chosen.
    QTest_SetModalScript([&](HWINDOW dialog) {
        titles.push_back(QWnd_GetTitle(dialog));
        QTest_Click(View().Editor().AddOkButton(), POINT{5, 5});
        QModalWnd_DoCancel(dialog);
    });
    QTest_Click(View().AddPropertyButton(), POINT{5, 5});
    QTest_SetModalScript(nullptr);
    EXPECT_EQ(titles, (std::vector<std::wstring>{L"添加样式", L"添加样式属性"}));
    EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{L"请完善信息", L"请选择属性"}));
    // Tree labels are the name followed by the element in brackets, so a button style added
    // without a name would appear as "(button)".
    EXPECT_EQ(QTest_FindTreeItem(View().Tree(), L"(button)"), -1);
    // Both dialogs must have been ended by their scripts.
    EXPECT_EQ(QTest_UnendedModalCount(), 0);
}

// Enter in the add dialogs used to do nothing: no button of theirs was the
// default one.
TEST_F(StyleView, EnterInTheAddDialogsDidNothing) {
    OpenStyleFile("<style />\n");
    QTest_SetModalScript([&](HWINDOW dialog) {
        CStyleView& view = View();
        QTest_ChooseComboItem(view.AddElementBox(), ComboIndex(view.AddElementBox(), L"button"));
        QTest_ChooseComboItem(view.AddKindBox(), ComboIndex(view.AddKindBox(), L"套用样式"));
        // The last argument keeps the typing from ending with Enter, so the key press below is the
        // one that confirms the dialog.
        QTest_TypeText(view.AddNameEdit(), L"entered", false);
        // The key is sent with the name edit as its target and OK is not clicked, so the dialog
        // closes just if Enter reaches its default button.
        QTest_KeyClick(dialog, QVK_RETURN, 0, view.AddNameEdit());
    });
    QTest_Click(View().AddStyleButton(), POINT{5, 5});
    ASSERT_GT(QTest_FindTreeItem(View().Tree(), L"entered(button)"), 0);
    SelectStyle(L"entered(button)");
    QTest_SetModalScript([&](HWINDOW dialog) {
        StyleEditor& editor = View().Editor();
        QTest_ChooseComboItem(editor.PropertyBox(), ComboIndex(editor.PropertyBox(), L"文本颜色"));
        // In the second dialog the key goes to the combo box, which must not keep Enter for
        // itself.
        QTest_KeyClick(dialog, QVK_RETURN, 0, editor.PropertyBox());
    });
    QTest_Click(View().AddPropertyButton(), POINT{5, 5});
    QTest_SetModalScript(nullptr);
    // No dialog was left open, and the empty message list shows that neither refused its input.
    EXPECT_EQ(QTest_UnendedModalCount(), 0);
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_GT(View().Editor().RowOf(L"文本颜色"), 0);
}

TEST_F(StyleView, EditsDeletesAndRenames) {
    OpenStyleFile(
        "<style>\n"
        "    <check type=\"class\" name=\"c\" bCheck=\"true\" left=\"1\" top=\"2\" width=\"3\" "
        "height=\"4\" bkColor=\"#010203\" value=\"old\" />\n"
        "    <static type=\"all\" name=\"gone\" />\n"
        "</style>\n");
    SelectStyle(L"c(check)");
    // A single position property shows as four rows that differ just in their part.
    for (int part = 0; part < 4; ++part) {
        EXPECT_GT(View().Editor().RowOf(L"left", part), 0);
    }
    EditRow(L"选择", L"false");
    EditRow(L"left", L"abc", 1);
    // The grid refuses a colour with bad digits and keeps the old one. The file reader is
    // different: there "#GG0000" counts as present and reads as 0.
    EditRow(L"背景颜色", L"#GG0000");
    EXPECT_EQ(QPGrid_GetItemValue(View().Grid(), View().Editor().RowOf(L"背景颜色")), L"#010203");
    QTest_EditGridItem(View().Grid(), View().NameRow(), L"checks");
    // The tree label must follow the rename at once, as later steps find the style by its new
    // name.
    EXPECT_GT(QTest_FindTreeItem(View().Tree(), L"checks(check)"), 0);
    // Deleting any of the four position rows takes all four.
    EditRow(L"left", L"9", 3);
    // The edit before left the height row selected, so the button needs no further click on the
    // grid.
    QTest_Click(View().DeletePropertyButton(), POINT{5, 5});
    EXPECT_EQ(View().Editor().RowOf(L"left", 0), -1);
    // With a root selected, deleting a style does nothing.
    QTest_ClickTreeItem(View().Tree(), View().RootItem(STYLE_KIND_ALL));
    QTest_Click(View().DeleteStyleButton(), POINT{5, 5});
    SelectStyle(L"gone(static)");
    QTest_Click(View().DeleteStyleButton(), POINT{5, 5});
    EXPECT_EQ(QTest_FindTreeItem(View().Tree(), L"gone(static)"), -1);
    SelectStyle(L"checks(check)");
    AddProperty(L"文本颜色");
    // A new text colour starts as #000000 and is written by the save even though nothing was typed
    // into it.
    EXPECT_EQ(QPGrid_GetItemValue(View().Grid(), View().Editor().RowOf(L"文本颜色")), L"#000000");
    AddProperty(L"图片-离开-未选择");
    EditRow(L"图片-离开-未选择", L"image_ui\\a.png");
    SaveFromStyleView();
    // The deleted position is absent, and the kept and added properties are merged in the fixed
    // attribute order: the new textColor stands before the older bCheck and value.
    EXPECT_EQ(StyleText(),
              "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
              "<!--Quillo界面库-样式文件-->\n"
              "<style>\n"
              "    <check type=\"class\" name=\"checks\" bkColor=\"#010203\" "
              "textColor=\"#000000\" bCheck=\"false\" value=\"old\" "
              "image_leave_uncheck=\"image_ui\\a.png\" />\n"
              "</style>\n");
}

// A style without a name is written without one and skipped when the file
// is read again: the rename is refused and the old name kept.
TEST_F(StyleView, RenameToAnEmptyNameLostTheStyleAtTheNextOpen) {
    OpenStyleFile(
        "<style>\n    <button type=\"class\" name=\"b\" bkColor=\"#010203\" />\n</style>\n");
    SelectStyle(L"b(button)");
    // The edit is committed with an empty text. The refusal has to show in the message, the grid
    // row, the tree label and the saved file alike.
    QTest_EditGridItem(View().Grid(), View().NameRow(), L"");
    QL_ProcessEvents();
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"样式名称不能为空"});
    EXPECT_EQ(QPGrid_GetItemValue(View().Grid(), View().NameRow()), L"b");
    EXPECT_GT(QTest_FindTreeItem(View().Tree(), L"b(button)"), 0);
    SaveFromStyleView();
    // Name and colour are searched for as one string, so the style must have kept both.
    EXPECT_NE(StyleText().find("name=\"b\" bkColor=\"#010203\""), std::string::npos);
}

// Deleting the position (its four rows as one) left the "坐标" heading
// standing empty until the style was selected again.
TEST_F(StyleView, DeletingThePositionLeftItsEmptyHeading) {
    OpenStyleFile(
        "<style><button type=\"class\" name=\"b\" left=\"1\" top=\"2\" width=\"3\" "
        "height=\"4\" icon=\"a.png\" image_leave=\"b.png\" /></style>\n");
    SelectStyle(L"b(button)");
    StyleEditor& editor = View().Editor();
    // These row numbers are used again after other rows have been deleted, so a number must go on
    // meaning the same row.
    const int position = editor.GroupRow(StyleRowGroup::Position);
    const int images = editor.GroupRow(StyleRowGroup::Images);
    ASSERT_GT(position, 0);
    ASSERT_GT(images, 0);
    // Takes away the whole position but just one of the two image rows, so the first heading must
    // go and the second must stay.
    for (const wchar_t* label : {L"left", L"图标"}) {
        ASSERT_TRUE(QTest_ClickGridItem(View().Grid(), editor.RowOf(label, 0)));
        QTest_Click(View().DeletePropertyButton(), POINT{5, 5});
    }
    // The click fails when the row no longer exists, which is how the test sees that the heading
    // is gone.
    EXPECT_FALSE(QTest_ClickGridItem(View().Grid(), position));
    // A heading with rows left under it stays (a click folds it, another unfolds it).
    EXPECT_TRUE(QTest_ClickGridItem(View().Grid(), images));
    EXPECT_TRUE(QTest_ClickGridItem(View().Grid(), images));
    // Removes the last row under the images heading, and the heading must go with it.
    ASSERT_TRUE(QTest_ClickGridItem(View().Grid(), editor.RowOf(L"图片-离开")));
    QTest_Click(View().DeletePropertyButton(), POINT{5, 5});
    EXPECT_FALSE(QTest_ClickGridItem(View().Grid(), images));
    // Added again, the position comes back under a heading of its own.
    AddProperty(L"坐标");
    // The heading's number is asked for again, as the one taken earlier belonged to the deleted
    // heading.
    EXPECT_GT(editor.GroupRow(StyleRowGroup::Position), 0);
    EXPECT_GT(editor.RowOf(L"left", 3), 0);
}

// Re-added properties show what their field holds, so the row shows what a
// save writes.
TEST_F(StyleView, AddedRowsShowTheValueTheSaveWrites) {
    OpenStyleFile("<style><window type=\"all\" name=\"w\" value=\"标题一\" /></style>\n");
    SelectStyle(L"w(window)");
    // The title is emptied before its property is deleted. Deleting clears the property but not
    // the field, so the row added again must show "" and not the first title.
    QTest_EditGridItem(View().Grid(), View().Editor().RowOf(L"标题"), L"");
    QTest_Click(View().DeletePropertyButton(), POINT{5, 5});
    AddProperty(L"标题");
    AddProperty(L"边框大小");
    EXPECT_EQ(QPGrid_GetItemValue(View().Grid(), View().Editor().RowOf(L"标题")), L"");
    // Border rows are found by the label of the first one plus a part, like the position rows. A
    // newly added border size already shows 8 in this part.
    EXPECT_EQ(QPGrid_GetItemValue(View().Grid(), View().Editor().RowOf(L"左边框大小", 2)), L"8");
    // The dialog offers this property under a longer label than its row carries, so the two
    // strings differ on purpose.
    AddProperty(L"窗口非客户区贴图");
    EXPECT_GT(View().Editor().RowOf(L"非客户区贴图"), 0);
}

// At the main window's first size and at a larger one, every control lies in
// the part of the pane the user sees, and the columns take the room given.
TEST_F(StyleView, ViewWasWiderThanItsPaneCuttingOffTheAddPropertyButton) {
    OpenStyleFile(kEmptyStyle);
    // Starts at 0, so the first pass asks just for a grid with some width, and the second for one
    // wider than the first.
    int gridWidth = 0;
    // The size 0, 0 means that the window is left at the size it started with.
    for (const SIZE window : {SIZE{0, 0}, SIZE{1500, 950}}) {
        if (window.cx > 0) {
            QWnd_MoveWindow(Main().Window(), 0, 0, window.cx, window.cy);
            QL_ProcessEvents();
        }
        RECT seen{};
        // Fetched in each pass after the resize, because the visible part changes with the window.
        QSView_GetViewRect(View().ScrollView(), &seen);
        for (HELE ele :
             {View().Tree(), View().Grid(), View().DeleteStyleButton(), View().AddStyleButton(),
              View().DeletePropertyButton(), View().AddPropertyButton()}) {
            RECT place{};
            QEle_GetRect(ele, &place);
            EXPECT_LE(place.right, seen.right) << "window width " << window.cx;
            EXPECT_LE(place.bottom, seen.bottom) << "window width " << window.cx;
        }
        RECT grid{};
        QEle_GetRect(View().Grid(), &grid);
        // The wider window must give the grid more room; a fixed column width would pass the
        // checks above but fail here.
        EXPECT_GT(grid.right - grid.left, gridWidth);
        gridWidth = grid.right - grid.left;
    }
}

}  // namespace
