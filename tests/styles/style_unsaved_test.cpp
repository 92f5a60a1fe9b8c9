// A style file with unsaved changes is marked, kept for recovery and asked
// for before it is dropped, as a layout is.

#include "app/main_menu.h"
#include "tests/styles/style_fixture.h"

#include <algorithm>
#include <functional>

namespace {

namespace fs = std::filesystem;

using StyleUnsaved = StyleFixture;

int Questions() {
    const auto& boxes = QTest_MessageBoxes();
    return static_cast<int>(
        std::count_if(boxes.begin(), boxes.end(),
                      [](const QTestMessageBox& box) { return !box.buttons.empty(); }));
}

constexpr const char* kTwoStyles =
    "<style>\n"
    "    <button type=\"class\" name=\"keep\" />\n"
    "    <static type=\"all\" name=\"gone\" />\n"
    "</style>\n";

TEST_F(StyleUnsaved, AnEditMarksTheFileWhichIsKeptAndAskedForAtExit) {
    OpenStyleFile(kTwoStyles);
    EXPECT_EQ(QPane_GetTitle(View().Pane()), L"s.css");
    SelectStyle(L"gone(static)");
    QTest_Click(View().DeleteStyleButton(), POINT{5, 5});
    EXPECT_EQ(QPane_GetTitle(View().Pane()), L"s.css *");
    const fs::path recovery = Main().Recovery().RecoveryFileOf((projectDir_ / "s.css").wstring());
    QTest_FireTimers(Main().Window());
    EXPECT_TRUE(fs::exists(recovery));

    SaveFromStyleView();
    EXPECT_EQ(QPane_GetTitle(View().Pane()), L"s.css");
    EXPECT_FALSE(fs::exists(recovery));
    EXPECT_EQ(StyleText().find("gone"), std::string::npos);

    SelectStyle(L"keep(button)");
    QTest_Click(View().DeleteStyleButton(), POINT{5, 5});
    QTest_ClearMessageBoxes();
    QTest_QueueQuestionAnswer(0);  // "保存"
    ChooseMainMenu(MENU_EXIT);
    ASSERT_FALSE(QTest_MessageBoxes().empty());
    EXPECT_EQ(QTest_MessageBoxes()[0].text, L"保存对 s.css 的修改吗?");
    EXPECT_EQ(StyleText().find("keep"), std::string::npos);
}

// "不保存" is only carried out when the whole close goes ahead: after "取消" on a
// later file the first one is still open and modified, so a crash must not
// lose it.
TEST_F(StyleUnsaved, ACancelledExitKeepsTheRecoveryOfAFileAnsweredDontSave) {
    OpenStyleFile(kTwoStyles,
                  "<window left=\"0\" top=\"0\" width=\"300\" height=\"200\">\n"
                  "    <client>\n"
                  "        <button left=\"10\" top=\"10\" width=\"60\" height=\"25\" />\n"
                  "    </client>\n"
                  "</window>\n");
    SelectStyle(L"gone(static)");
    QTest_Click(View().DeleteStyleButton(), POINT{5, 5});
    DoubleClickFile(L"w.xml");
    ASSERT_NE(Main().DesignerView().Window(), nullptr);
    HELE button = QEle_GetChildByIndex(Main().DesignerView().Window()->clientPart.element, 0);
    QTest_Click(button, POINT{30, 12});
    QTest_Drag(button, POINT{30, 12}, POINT{45, 12});
    QL_ProcessEvents();
    ASSERT_EQ(QPane_GetTitle(Pane(PANE_LAYOUT)), L"w.xml *");
    QTest_FireTimers(Main().Window());
    const fs::path recovery = Main().Recovery().RecoveryFileOf((projectDir_ / "w.xml").wstring());
    ASSERT_TRUE(fs::exists(recovery));

    QTest_ClearMessageBoxes();
    QTest_QueueQuestionAnswer(1);  // "不保存" for w.xml
    QTest_QueueQuestionAnswer(2);  // "取消" for s.css
    ChooseMainMenu(MENU_EXIT);
    ASSERT_EQ(QTest_MessageBoxes().size(), 2u);
    EXPECT_EQ(QPane_GetTitle(Pane(PANE_LAYOUT)), L"w.xml *");
    EXPECT_TRUE(fs::exists(recovery));

    QTest_ClearMessageBoxes();
    QTest_QueueQuestionAnswer(1);  // the designer dies; at the next start: "丢弃" to each
    QTest_QueueQuestionAnswer(1);
    StartDesigner();
    const auto offers = QTest_MessageBoxes();
    EXPECT_TRUE(std::any_of(offers.begin(), offers.end(), [](const QTestMessageBox& box) {
        return box.text.find(L"w.xml") != std::wstring::npos;
    }));
}

// A value typed into a property row and not yet committed with Enter is part
// of the file: closing or saving with a key or a tool button takes it too.
TEST_F(StyleUnsaved, AValueTypedWithoutEnterWasDroppedByF4AndTheToolBar) {
    const struct {
        const char* how;
        std::function<void()> act;
        bool asks;
    } cases[] = {
        {"F4", [] { QTest_KeyClickFocus(QVK_F4); }, true},
        {"tool bar close", [this] { ClickToolButton(L"关闭(&F4)"); }, true},
        {"tool bar save", [this] { ClickToolButton(L"保存(&S)"); }, false},
    };
    for (const auto& c : cases) {
        OpenStyleFile(
            "<style>\n    <window type=\"class\" name=\"main\" bkColor=\"#FAFAFA\" />\n"
            "</style>\n");
        SelectStyle(L"main(window)");
        const int row = View().Editor().RowOf(L"背景颜色", 0);
        ASSERT_TRUE(QTest_ClickGridItem(View().Grid(), row));
        QTest_TypeText(QPGrid_GetItemHEle(View().Grid(), row), L"#123456", false);
        QTest_ClearMessageBoxes();
        if (c.asks) {
            QTest_QueueQuestionAnswer(0);  // "保存"
        }
        c.act();
        QL_ProcessEvents();
        EXPECT_EQ(Questions(), c.asks ? 1 : 0) << c.how;
        EXPECT_EQ(QTest_UnansweredQuestionCount(), 0) << c.how;
        EXPECT_NE(StyleText().find("#123456"), std::string::npos) << c.how;
    }
}

}  // namespace
