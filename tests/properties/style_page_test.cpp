// The style property page "关联样式属性": the entry found for the selected
// element, its items, and edits written straight into the style file.

#include "tests/properties/editing_fixture.h"

#include "project/data_registry.h"
#include "tests/project/test_files.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string Layout(const std::string& includes, const std::string& client) {
    return includes +
           "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
           "<window width=\"400\" height=\"300\">\n<client>" +
           client + "</client>\n</window>\n";
}

std::string Styles(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<!--Quillo界面库-样式文件-->\n<style>\n" +
           entries + "</style>\n";
}

std::string Repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

const std::string kIncludes = "#include \".\\a.css\"\n#include \".\\b.css\"\n";
const std::string kButton =
    "<button id=\"ok\" left=\"10\" top=\"10\" width=\"60\" height=\"25\" value=\"OK\" />";

class StylePage : public EditingFixture {
  protected:
    void Open(const std::string& client, const std::string& a, const std::string& b = "",
              bool styleViewFirst = false) {
        projectDir_ = WriteOpenProject({{"w.xml", Layout(kIncludes, client)}},
                                       {{"a.css", Styles(a)}, {"b.css", Styles(b)}});
        StartDesigner();
        if (styleViewFirst) {
            DoubleClickFile(L"a.css");
        }
        DoubleClickFile(L"w.xml");
        ASSERT_TRUE(Designer().Window());
    }
    void Select(const std::wstring& id) {
        ClickTreeRow(Object(id));
        QL_ProcessEvents();
    }
    CHeleProView& View() { return Main().HeleProView(); }
    std::wstring Value(const std::wstring& label) {
        const int item = View().ItemOf(label);
        return item > 0 ? QPGrid_GetItemValue(View().Grid(), item) : L"<no item>";
    }
    void Edit(const std::wstring& label, const std::wstring& value) {
        const int item = View().ItemOf(label);
        ASSERT_GT(item, 0) << "no item with that label";
        QTest_EditGridItem(View().Grid(), item, value);
        QL_ProcessEvents();
    }
    std::string File(const char* name) { return ReadGbFile((projectDir_ / name).wstring()); }
};

TEST_F(StylePage, FirstFileAndFirstEntryWin) {
    Open(kButton,
         "    <button type=\"class\" id=\"ok\" name=\"notId\" bkColor=\"#111111\" />\n"
         "    <button type=\"id\" id=\"ok\" bkColor=\"#222222\" />\n"
         "    <gauge type=\"id\" id=\"ok\" name=\"unknown\" />\n"
         "    <button type=\"id\" id=\"ok\" name=\"first\" bkColor=\"#FF8000\" />\n"
         "    <button type=\"id\" id=\"ok\" name=\"second\" bkColor=\"#333333\" />\n",
         "    <button type=\"id\" id=\"ok\" name=\"other\" bkColor=\"#444444\" />\n");
    Select(L"ok");
    EXPECT_EQ(View().MatchedFile(), (projectDir_ / "a.css").wstring());
    EXPECT_EQ(Value(L"类型"), L"button");
    EXPECT_EQ(Value(L"背景颜色"), L"#FF8000");
}

struct ReadCase {
    const char* attrs;
    const wchar_t* label;
    const wchar_t* shown;
};

TEST_F(StylePage, ValuesShowAsTheFileHoldsThem) {
    const ReadCase cases[] = {
        {"bkColor=\"#FF8000\"", L"背景颜色", L"#FF8000"},
        {"bkColor=\"#FF800\"", L"背景颜色", L"#000000"},
        {"bkColor=\"#GG0000\"", L"背景颜色", L"#000000"},
        {"bFocus=\"TRUE\"", L"接收焦点", L"false"},
        {"bFocus=\"1\"", L"接收焦点", L"false"},
        {"bFocus=\"true\"", L"接收焦点", L"true"},
        {"", L"接收焦点", L"false"},
        {"textAlign=\"centern|bottom\"", L"文本对齐方式", L"centern|bottom"},
        {"value=\"cap\"", L"标题", L"cap"},
    };
    std::string entries;
    std::string client;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string id = "b" + std::to_string(i);
        entries += "<button type=\"id\" id=\"" + id + "\" name=\"s\" " + cases[i].attrs + " />\n";
        client += "<button id=\"" + id + "\" left=\"10\" top=\"" + std::to_string(10 + 30 * i) +
                  "\" width=\"60\" height=\"25\" />";
    }
    Open(client, entries);
    for (size_t i = 0; i < std::size(cases); ++i) {
        Select(L"b" + std::to_wstring(i));
        EXPECT_EQ(Value(cases[i].label), cases[i].shown) << cases[i].attrs;
    }
}

// Each selection looks at the style file as it is now: a change of the same
// length made outside the designer between two selections shows at once, and
// a file that no longer loads gives no page.
TEST_F(StylePage, EachSelectionSeesTheStyleFileAsItIsNow) {
    const std::string other =
        "<button id=\"no\" left=\"10\" top=\"50\" width=\"60\" height=\"25\" />";
    Open(kButton + other, "    <button type=\"id\" id=\"ok\" name=\"s\" bkColor=\"#111111\" />\n");
    Select(L"ok");
    EXPECT_EQ(Value(L"背景颜色"), L"#111111");
    Select(L"no");
    WriteGbFile((projectDir_ / "a.css").wstring(),
                Styles("    <button type=\"id\" id=\"ok\" name=\"s\" bkColor=\"#222222\" />\n"));
    Select(L"ok");
    EXPECT_EQ(Value(L"背景颜色"), L"#222222");
    // A file last changed long ago is not read again while it stays so; once
    // written again, it is.
    const fs::path a = projectDir_ / "a.css";
    fs::last_write_time(a, fs::last_write_time(a) - std::chrono::hours(1));
    Select(L"no");
    Select(L"ok");
    EXPECT_EQ(Value(L"背景颜色"), L"#222222");
    Select(L"no");
    WriteGbFile(a.wstring(),
                Styles("    <button type=\"id\" id=\"ok\" name=\"s\" bkColor=\"#333333\" />\n"));
    Select(L"ok");
    EXPECT_EQ(Value(L"背景颜色"), L"#333333");
    Select(L"no");
    WriteGbFile(a.wstring(), "<style>");
    Select(L"ok");
    EXPECT_EQ(View().Entry(), nullptr);
}

TEST_F(StylePage, PagesWithoutAMatchingEntryStayEmpty) {
    Open(
        "<static id=\"s\" left=\"10\" top=\"10\" width=\"60\" height=\"25\" value=\"own\" />"
        "<button id=\"x\" left=\"10\" top=\"50\" width=\"60\" height=\"25\" />"
        "<button id=\"nn\" left=\"10\" top=\"90\" width=\"60\" height=\"25\" />",
        "<static type=\"id\" id=\"s\" name=\"st\" value=\"style's\" />\n"
        "<static type=\"id\" id=\"x\" name=\"wrongKind\" />\n"
        "<button type=\"id\" id=\"nn\" />\n");
    Select(L"s");
    EXPECT_EQ(Value(L"值"), L"own");
    Select(L"x");
    EXPECT_EQ(View().ItemOf(L"类型"), -1);
    Select(L"nn");
    EXPECT_EQ(View().ItemOf(L"类型"), -1);
}

TEST_F(StylePage, APaneShowsItsOwnItemsAndTakesThem) {
    projectDir_ = WriteOpenProject({{"w.xml",
                                     "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
                                     "<frameWindow width=\"400\" height=\"300\"><client>"
                                     "<pane id=\"p\" value=\"Files\" align=\"left\" "
                                     "destID=\"x\" bFixedSize=\"true\" />"
                                     "</client></frameWindow>\n"}});
    StartDesigner();
    DoubleClickFile(L"w.xml");
    Select(L"p");
    EXPECT_EQ(Value(L"类型"), L"pane");
    EXPECT_EQ(Value(L"align"), L"left");
    EXPECT_EQ(Value(L"destID"), L"x");
    Edit(L"align", L"top");
    Edit(L"值", L"文件");
    EXPECT_EQ(Object(L"p")->As<PaneRecord>()->align, L"top");
    EXPECT_EQ(Object(L"p")->As<PaneRecord>()->title, L"文件");
}

// Mend 5: an edit keeps every attribute the page does not manage; mend 12:
// the style view's copy of the file follows, so its save keeps the edit.
TEST_F(StylePage, EditsGoIntoTheFileAndTheStyleView) {
    Open(kButton,
         "    <button type=\"id\" id=\"ok\" name=\"okStyle\" left=\"1\" top=\"2\" width=\"3\" "
         "height=\"4\" bCheck=\"true\" value=\"old\" shadow=\"3\" />\n"
         "    <edit type=\"class\" name=\"edits\" />\n",
         "", true);
    Select(L"ok");
    if (const char* shot = std::getenv("QUILLO_SCREENSHOT")) {
        QPane_Show(Pane(PANE_STYLE_PROPERTIES));
        QL_ProcessEvents();
        QTest_GrabWindow(Main().Window(), std::filesystem::path(shot).wstring());
    }
    Edit(L"背景颜色", L"#abc");
    Edit(L"标题", L"新标题");
    Edit(L"工具提示", std::wstring(40, L'长'));
    const std::string written = File("a.css");
    EXPECT_EQ(written,
              Styles("    <button type=\"id\" id=\"ok\" name=\"okStyle\" left=\"1\" top=\"2\" "
                     "width=\"3\" height=\"4\" bCheck=\"true\" value=\"新标题\" shadow=\"3\" "
                     "bkColor=\"#000ABC\" tooltips=\"" +
                     Repeated("长", 40) + "\" />\n    <edit type=\"class\" name=\"edits\" />\n"));
    // The caption goes to the element too.
    EXPECT_EQ(Object(L"ok")->As<TextRecord>()->text, L"新标题");
    EXPECT_EQ(GridValue(ROW_VALUE), L"新标题");
    // A colour text that names no colour changes nothing.
    Edit(L"背景颜色", L"red");
    EXPECT_EQ(Value(L"背景颜色"), L"#000ABC");
    EXPECT_EQ(File("a.css"), written);

    CStyleView& styles = Main().StyleView();
    QTest_ClickTreeItem(styles.Tree(), QTest_FindTreeItem(styles.Tree(), L"okStyle(button)"));
    EXPECT_EQ(QPGrid_GetItemValue(styles.Grid(), styles.Editor().RowOf(L"背景颜色")), L"#000ABC");
    ActivatePane(PANE_STYLES);
    ClickToolButton(L"保存(&S)");
    const std::string saved = File("a.css");
    EXPECT_NE(saved.find("value=\"新标题\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("bkColor=\"#000ABC\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("shadow=\"3\""), std::string::npos) << saved;
}

// A value given in the style page leaves the keyboard in its field; the
// style pane made active by its title and saved from the tool bar is the
// pane saved, not the one the field is in.
TEST_F(StylePage, SavingWithTheFocusInAnotherPanesFieldSavedNothing) {
    Open(kButton, "    <button type=\"id\" id=\"ok\" name=\"s\" />\n", "", true);
    Select(L"ok");
    Edit(L"背景颜色", L"#0000FF");
    ActivatePane(PANE_STYLES);
    QTest_ClearMessageBoxes();
    ClickToolButton(L"保存(&S)");
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"保存样式文件成功"});
}

// Ctrl+Z on the canvas writes the entry back as it was; the element's
// caption, changed with it, comes back too; Ctrl+Y writes it again.
TEST_F(StylePage, AWriteBackIsUndoneByWritingTheEntryBackAsItWas) {
    Open(kButton,
         "    <button type=\"id\" id=\"ok\" name=\"okStyle\" value=\"old\" shadow=\"3\" />\n", "",
         true);
    Select(L"ok");
    const std::string original = File("a.css");
    Edit(L"背景颜色", L"#abc");
    const std::string coloured = File("a.css");
    Edit(L"标题", L"新标题");
    const std::string captioned = File("a.css");
    ASSERT_EQ(Object(L"ok")->As<TextRecord>()->text, L"新标题");

    Key(QVK_Z, true);
    EXPECT_EQ(File("a.css"), coloured);
    EXPECT_EQ(Object(L"ok")->As<TextRecord>()->text, L"OK");
    EXPECT_EQ(Value(L"标题"), L"old");
    Key(QVK_Z, true);
    EXPECT_EQ(File("a.css"), original);
    EXPECT_FALSE(Designer().Modified());
    CStyleView& styles = Main().StyleView();
    QTest_ClickTreeItem(styles.Tree(), QTest_FindTreeItem(styles.Tree(), L"okStyle(button)"));
    EXPECT_NE(QPGrid_GetItemValue(styles.Grid(), styles.Editor().RowOf(L"背景颜色")), L"#000ABC");

    Key(QVK_Y, true);
    Key(QVK_Y, true);
    EXPECT_EQ(File("a.css"), captioned);
    EXPECT_EQ(Object(L"ok")->As<TextRecord>()->text, L"新标题");
}

TEST_F(StylePage, DateTimeAndListEntriesKeepTheirNameAndForms) {
    Open(
        "<dateTime id=\"d\" left=\"10\" top=\"10\" width=\"90\" height=\"25\" />"
        "<list id=\"l\" left=\"10\" top=\"50\" width=\"90\" height=\"90\" />",
        "<dateTime type=\"id\" id=\"d\" name=\"dt\" />\n"
        "<list type=\"id\" id=\"l\" name=\"ls\" />\n");
    Select(L"d");
    Edit(L"图片", L"a.png");
    Edit(L"接收焦点", L"false");
    Select(L"l");
    Edit(L"头", L"false");
    EXPECT_EQ(File("a.css"),
              Styles("    <dateTime type=\"id\" id=\"d\" name=\"dt\" image=\"a.png\" "
                     "bFocus=\"false\" />\n"
                     "    <list type=\"id\" id=\"l\" name=\"ls\" bHeader=\"0\" />\n"));
}

// Write-backs one after another into a hand-written file: the first writes
// the whole file in its printed form, the later ones change their entry's
// line alone, whatever the lengths of the values before it.
TEST_F(StylePage, WriteBacksInARowGiveTheWholeFileInItsPrintedForm) {
    Open(kButton + "<button id=\"no\" left=\"80\" top=\"10\" width=\"60\" height=\"25\" />",
         "<button type=\"id\" id=\"ok\" name=\"a\" /><!-- mine --><button type='id' "
         "id=\"no\" name=\"b\" value=\"x\" />\n");
    Select(L"ok");
    Edit(L"标题", L"一个长得多的标题");
    Edit(L"工具提示", L"a \"quoted\" tip");
    Select(L"no");
    Edit(L"标题", L"");
    Select(L"ok");
    Edit(L"标题", L"短");
    EXPECT_EQ(File("a.css"),
              Styles("    <button type=\"id\" id=\"ok\" name=\"a\" value=\"短\" "
                     "tooltips='a &quot;quoted&quot; tip' />\n"
                     "    <!-- mine -->\n"
                     "    <button type=\"id\" id=\"no\" name=\"b\" value=\"\" />\n"));
}

// Return on an item nobody changed wrote the default it showed (an unset
// "文本颜色" as "#000000", an unset "标题" as "") into the entry.
TEST_F(StylePage, ReturnOnAnUntouchedItemWroteItsShownDefault) {
    Open(kButton, "    <button type=\"id\" id=\"ok\" name=\"s\" bkColor=\"#FF8000\" />\n");
    Select(L"ok");
    const std::string before = File("a.css");
    for (const wchar_t* label : {L"文本颜色", L"标题", L"背景颜色"}) {
        ASSERT_TRUE(QTest_ClickGridItem(View().Grid(), View().ItemOf(label)));
        QTest_KeyClickFocus(QVK_RETURN);
        QL_ProcessEvents();
        EXPECT_EQ(File("a.css"), before) << label;
    }
    Key(QVK_Z, true);
    EXPECT_EQ(File("a.css"), before);
    // Typing a value still writes it.
    Edit(L"文本颜色", L"#00FF00");
    EXPECT_NE(File("a.css").find("textColor=\"#00FF00\""), std::string::npos);
}

}  // namespace

namespace {

// The write-back used to fail without a word, the page showing a value the
// file never got.
// Written back after the file changed outside the designer since the
// element was selected: the change made outside stays.
TEST_F(StylePage, AWriteBackKeepsWhatTheFileGotSinceTheSelection) {
    Open(kButton, "    <button type=\"id\" id=\"ok\" name=\"s\" />\n");
    Select(L"ok");
    WriteGbFile((projectDir_ / "a.css").wstring(),
                Styles("    <button type=\"id\" id=\"ok\" name=\"s\" textColor=\"#00FF00\" />\n"));
    Edit(L"标题", L"x");
    EXPECT_EQ(File("a.css"),
              Styles("    <button type=\"id\" id=\"ok\" name=\"s\" textColor=\"#00FF00\" "
                     "value=\"x\" />\n"));
    // And a second value written at once, from the same reading.
    Edit(L"标题", L"y");
    EXPECT_NE(File("a.css").find("textColor=\"#00FF00\" value=\"y\""), std::string::npos);
}

TEST_F(StylePage, AWriteBackThatCannotSaveSaysWhyAndLeavesTheFile) {
    Open(kButton, "    <button type=\"id\" id=\"ok\" name=\"s\" />\n");
    Select(L"ok");
    const std::filesystem::path file = projectDir_ / "a.css";
    const std::string before = File("a.css");
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    QTest_ClearMessageBoxes();
    Edit(L"标题", L"x");
    EXPECT_EQ(MessageTexts(),
              std::vector<std::wstring>{L"保存样式文件失败\n权限不够: " + file.wstring()});
    EXPECT_EQ(File("a.css"), before);
}

// A file that no longer loads or has lost the entry took the edit without a
// word, the page showing a value the file never got.
TEST_F(StylePage, AWriteBackToAFileThatLostTheEntrySaidNothing) {
    Open(kButton, "    <button type=\"id\" id=\"ok\" name=\"s\" />\n");
    Select(L"ok");
    const std::filesystem::path file = projectDir_ / "a.css";
    struct Case {
        std::string text;  // none: the file is removed
        std::wstring reason;
    };
    const Case cases[] = {
        {Styles("    <button type=\"id\" id=\"ok\" name=").substr(0, 80), L"文件内容不是有效的XML"},
        {Styles("    <button type=\"id\" id=\"other\" name=\"s\" />\n"),
         L"文件中已没有ID为 ok 的样式"},
        {"", L"文件不存在"},
    };
    std::wstring value = L"x";
    for (const Case& c : cases) {
        value += L"x";  // each a change
        if (c.text.empty()) {
            std::filesystem::remove(file);
        } else {
            WriteGbFile(file.wstring(), c.text);
        }
        const std::string before = File("a.css");
        QTest_ClearMessageBoxes();
        Edit(L"标题", value);
        EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"保存样式文件失败\n" + c.reason +
                                                            L": " + file.wstring()});
        EXPECT_EQ(File("a.css"), before);
    }
}

}  // namespace
