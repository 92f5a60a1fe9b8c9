// A style file with unsaved changes is marked, kept for recovery and asked
// for before it is dropped, as a layout is.

#include "app/main_menu.h"
#include "tests/styles/style_fixture.h"

namespace {

namespace fs = std::filesystem;

using StyleUnsaved = StyleFixture;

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

}  // namespace
