// Unsaved work survives a crash: a modified layout is written to a recovery
// file soon after a change and offered again when the designer starts next.

#include "app/main_menu.h"
#include "tests/app/modified_layout_fixture.h"

#include <csignal>

namespace {

namespace fs = std::filesystem;

// Changes a layout, fires the timers by hand and follows the recovery file through a save, a
// close, an exit or a kill to the question at the next start. The fixture's before_ holds the
// bytes of the layout file before the change. Tests that compare content read the recovery file
// first, because saving or discarding removes it. The values of Offer are the answers queued for
// the question, in the order of its buttons: 0 restores, 1 discards.
enum Offer { kRestore = 0, kDiscard = 1 };

class Recovery : public ModifiedLayoutFixture {
  protected:
    // Asks the running designer for the path on each call, so the designer must have been started.
    fs::path RecoveryFile() { return fs::path(Main().Recovery().RecoveryFileOf(File().wstring())); }
    // Two seconds pass.
    void TimePasses() {
        // Firing the timers replaces a real wait; the events they raise are then handled before
        // the caller checks the disk.
        QTest_FireTimers(Main().Window());
        QL_ProcessEvents();
    }
};

TEST_F(Recovery, AChangeIsWrittenWhenItsTimeComesNotAtOnce) {
    OpenAndChange();
    EXPECT_FALSE(fs::exists(RecoveryFile())) << "never on the change itself";
    TimePasses();
    ASSERT_TRUE(fs::exists(RecoveryFile()));
    // Read before the save below, which removes the recovery file.
    const std::string recovered = ReadBytes(RecoveryFile().wstring());
    EXPECT_EQ(ReadBytes(File().wstring()), before_) << "the file itself is left alone";
    // The recovery holds what a save writes.
    ChooseMainMenu(MENU_SAVE_FILE);
    EXPECT_EQ(ReadBytes(File().wstring()), recovered);
}

TEST_F(Recovery, ACleanSaveOrCloseRemovesIt) {
    // -1 is no button index, it just selects the menu branch; 1 is queued as the answer to the
    // close question.
    for (int answer : {-1, 1}) {  // -1: saved from the menu; 1: closed with "不保存"
        OpenAndChange();
        TimePasses();
        ASSERT_TRUE(fs::exists(RecoveryFile()));
        if (answer < 0) {
            ChooseMainMenu(MENU_SAVE_FILE);
        } else {
            QTest_QueueQuestionAnswer(answer);
            ClickToolButton(L"关闭(&F4)");
        }
        EXPECT_FALSE(fs::exists(RecoveryFile())) << answer;
        // A second firing shows that no timer left over from the change writes the file again.
        TimePasses();
        EXPECT_FALSE(fs::exists(RecoveryFile())) << answer;
    }
}

class RecoveryOffer : public Recovery, public ::testing::WithParamInterface<Offer> {};

// The designer ends without asking (as when it is killed), then starts again.
TEST_P(RecoveryOffer, IsMadeAtTheNextStart) {
    OpenAndChange();
    TimePasses();
    const std::string recovered = ReadBytes(RecoveryFile().wstring());
    QTest_ClearMessageBoxes();
    // Queued before the start, because the question is asked and answered while StartDesigner
    // runs.
    QTest_QueueQuestionAnswer(GetParam());
    StartDesigner();
    const auto questions = Questions();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].text.find(L"a.xml"), std::wstring::npos);
    EXPECT_EQ(questions[0].buttons, (std::vector<std::wstring>{L"恢复", L"丢弃"}));
    if (GetParam() == kRestore) {
        ASSERT_NE(Main().DesignerView().Window(), nullptr) << "opened with the recovered content";
        // The star marks restored content as unsaved: the file on disk keeps its old bytes until
        // the save below.
        EXPECT_EQ(QPane_GetTitle(Pane(PANE_LAYOUT)), L"a.xml *");
        EXPECT_EQ(ReadBytes(File().wstring()), before_);
        // Saving acts on the active file pane, so the layout pane is activated first.
        ActivatePane(PANE_LAYOUT);
        ChooseMainMenu(MENU_SAVE_FILE);
        EXPECT_EQ(ReadBytes(File().wstring()), recovered);
        EXPECT_FALSE(fs::exists(RecoveryFile()));
    } else {
        EXPECT_EQ(Main().DesignerView().Window(), nullptr);
        EXPECT_FALSE(fs::exists(RecoveryFile()));
    }
    QTest_ClearMessageBoxes();
    StartDesigner();
    EXPECT_TRUE(Questions().empty()) << "offered once";
}

INSTANTIATE_TEST_SUITE_P(Answers, RecoveryOffer, ::testing::Values(kRestore, kDiscard),
                         [](const auto& info) {
                             return std::string(info.param == kRestore ? "Restore" : "Discard");
                         });

TEST_F(Recovery, ACleanExitLeavesNothingToOffer) {
    OpenAndChange();
    TimePasses();
    QTest_QueueQuestionAnswer(1);  // "不保存"
    ChooseMainMenu(MENU_EXIT);
    // Drops the question asked on exit, so that what is counted below comes from the new start.
    QTest_ClearMessageBoxes();
    StartDesigner();
    EXPECT_TRUE(Questions().empty());
}

TEST_F(Recovery, ARecoveryOfAFileThatIsGoneIsOfferedForSavingElsewhere) {
    OpenAndChange();
    TimePasses();
    const std::string recovered = ReadBytes(RecoveryFile().wstring());
    fs::remove(File());
    const fs::path elsewhere = InstallDir() / "rescued.xml";
    // Answer 0 presses the first button, which here is the one for saving elsewhere; the path
    // queued next answers the file dialog that follows.
    QTest_QueueQuestionAnswer(0);
    QTest_QueueSaveFileAnswer(elsewhere.wstring());
    QTest_ClearMessageBoxes();
    StartDesigner();
    const auto questions = Questions();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].buttons, (std::vector<std::wstring>{L"另存为...", L"丢弃"}));
    EXPECT_EQ(ReadBytes(elsewhere.wstring()), recovered);
    EXPECT_FALSE(fs::exists(RecoveryFile()));
}

// A real kill: the child process makes the change, lets the recovery time
// pass and dies by SIGKILL, running no clean-up of any kind.
TEST_F(Recovery, SurvivesAKill) {
    // The fast style forks at the EXPECT_EXIT statement, so the child inherits the changed layout
    // in memory. The threadsafe style would run the test again from its beginning in the child.
    GTEST_FLAG_SET(death_test_style, "fast");
    OpenAndChange();
    EXPECT_EXIT(
        {
            TimePasses();
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    // The parent has not let the time pass since its change, so this file can come only from the
    // child.
    ASSERT_TRUE(fs::exists(RecoveryFile()));
    const std::string recovered = ReadBytes(RecoveryFile().wstring());
    QTest_ClearMessageBoxes();
    QTest_QueueQuestionAnswer(kRestore);
    StartDesigner();
    ASSERT_EQ(Questions().size(), 1u);
    ActivatePane(PANE_LAYOUT);
    ChooseMainMenu(MENU_SAVE_FILE);
    EXPECT_EQ(ReadBytes(File().wstring()), recovered);
}

}  // namespace
