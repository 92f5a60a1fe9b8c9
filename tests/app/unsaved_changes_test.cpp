// Closing a file with unsaved changes asks first: "保存" writes it, "不保存"
// leaves the file as it was, "取消" stops the whole action.

#include "app/main_menu.h"
#include "project/file_view.h"
#include "tests/app/modified_layout_fixture.h"
#include "tests/support/dialog_driver.h"

namespace {

namespace fs = std::filesystem;

// The values follow the order of the question's buttons, which the test below checks, and they
// also index kAnswerNames. Reordering one means reordering all three.
enum Answer { kSave = 0, kDontSave = 1, kCancel = 2 };
const char* const kAnswerNames[] = {"Save", "DontSave", "Cancel"};

// Every way the user closes the open layout.
enum class ClosePath {
    // The order must match kClosePathNames, which is indexed by the numeric value:
    // kMenuCloseProject is 2 and picks "MenuCloseProject". A new way of closing also needs a
    // branch in Close() and an entry in the list of cases.
    kToolBar,
    kMenuCloseFile,
    kMenuCloseProject,
    kPaneButton,
    kRemoveFile,
    kExit
};
const char* const kClosePathNames[] = {"ToolBarClose",    "MenuCloseFile", "MenuCloseProject",
                                       "PaneCloseButton", "RemoveTheFile", "ExitCommand"};

class UnsavedChanges : public ModifiedLayoutFixture {
  protected:
    // Comparing the whole list checks the wording and the number of questions at once: a second
    // question fails the test just as a wrong text does.
    std::vector<std::wstring> QuestionTexts() const {
        std::vector<std::wstring> texts;
        for (const QTestMessageBox& box : Questions()) {
            texts.push_back(box.text);
        }
        return texts;
    }
    // Drives the user interface the way a user would instead of calling the close code directly.
    // The answer to the question must be queued before this runs, because the question comes up
    // while the close is under way.
    void Close(ClosePath path) {
        switch (path) {
            case ClosePath::kToolBar:
                ClickToolButton(L"关闭(&F4)");
                break;
            case ClosePath::kMenuCloseFile:
                ChooseMainMenu(MENU_CLOSE_FILE);
                break;
            case ClosePath::kMenuCloseProject:
                ChooseMainMenu(MENU_CLOSE_PROJECT);
                break;
            case ClosePath::kPaneButton:
                QTest_Click(QPane_GetButtonClose(Pane(PANE_LAYOUT)), POINT{3, 3});
                QL_ProcessEvents();
                break;
            case ClosePath::kRemoveFile: {
                HELE tree = Main().FileView().Tree();
                // The row is looked up by its text, so the test does not depend on where the
                // project tree puts the file.
                const int row = QTest_FindTreeItem(tree, L"a.xml");
                QTest_ClickTreeItem(tree, row);
                // The chooser has to be in place before the right click, which is what brings up
                // the menu. It is cleared straight afterwards so that it cannot answer a later
                // menu.
                QTest_SetMenuChooser([](const QTestMenu&) { return FILE_CMD_REMOVE_LAYOUT; });
                QTest_RightClick(tree, QTest_TreeItemPoint(tree, row));
                QTest_SetMenuChooser(nullptr);
                QL_ProcessEvents();
                break;
            }
            case ClosePath::kExit:
                ChooseMainMenu(MENU_EXIT);
                break;
        }
    }
};

// Each case is a pair of a way to close and an answer, so that every way is held to the same three
// outcomes.
class EachClosePath : public UnsavedChanges,
                      public ::testing::WithParamInterface<std::tuple<ClosePath, Answer>> {};

TEST_P(EachClosePath, AsksAndDoesWhatTheAnswerSays) {
    const auto& [path, answer] = GetParam();
    OpenAndChange();
    QTest_QueueQuestionAnswer(answer);
    Close(path);
    // ASSERT, not EXPECT: the next check reads the first message box, which exists only if the
    // question was asked.
    ASSERT_EQ(QuestionTexts(), std::vector<std::wstring>{L"保存对 a.xml 的修改吗?"});
    EXPECT_EQ(QTest_MessageBoxes()[0].buttons,
              (std::vector<std::wstring>{L"保存", L"不保存", L"取消"}));
    // Read back from the disk after the close has finished, so the checks below see what was
    // really written and not what the designer holds in memory.
    const std::string after = ReadBytes(File().wstring());
    switch (answer) {
        case kSave:
            EXPECT_NE(after, before_);
            // The text left="10" is the position from before the drag. Finding it gone shows that
            // the new position was written, where a mere difference in bytes could come from
            // formatting alone.
            EXPECT_EQ(after.find("left=\"10\""), std::string::npos) << "the drag is saved";
            EXPECT_EQ(Main().DesignerView().Window(), nullptr);
            break;
        case kDontSave:
            EXPECT_EQ(after, before_);
            EXPECT_EQ(Main().DesignerView().Window(), nullptr);
            break;
        // These checks run for all six ways, so cancelling must also stop what would follow the
        // close: the row stays in the tree when the file was to be removed, and the main window
        // stays when the program was to exit. The star in the title shows that the change is still
        // pending.
        case kCancel:
            EXPECT_EQ(after, before_);
            ASSERT_NE(Main().DesignerView().Window(), nullptr) << "still open";
            EXPECT_EQ(QPane_GetTitle(Pane(PANE_LAYOUT)), L"a.xml *");
            EXPECT_TRUE(QWnd_IsWindow(Main().Window()));
            EXPECT_NE(QTest_FindTreeItem(Main().FileView().Tree(), L"a.xml"), -1);
            break;
    }
}

// Six ways times three answers give 18 cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, EachClosePath,
    ::testing::Combine(::testing::Values(ClosePath::kToolBar, ClosePath::kMenuCloseFile,
                                         ClosePath::kMenuCloseProject, ClosePath::kPaneButton,
                                         ClosePath::kRemoveFile, ClosePath::kExit),
                       ::testing::Values(kSave, kDontSave, kCancel)),
    [](const auto& info) {
        // Joins the two names, so kPaneButton with kDontSave becomes "PaneCloseButtonDontSave".
        // The names hold only letters because GoogleTest does not accept spaces or dashes in them.
        return std::string(kClosePathNames[static_cast<int>(std::get<0>(info.param))]) +
               kAnswerNames[std::get<1>(info.param)];
    });

// No answer is queued here, since no question is expected.
TEST_F(UnsavedChanges, AnUnmodifiedLayoutClosesWithoutAQuestion) {
    WriteOpenProject({{"a.xml", kLayout}});
    StartDesigner();
    DoubleClickFile(L"a.xml");
    ClickToolButton(L"关闭(&F4)");
    EXPECT_TRUE(QuestionTexts().empty());
    EXPECT_EQ(Main().DesignerView().Window(), nullptr);
}

TEST_F(UnsavedChanges, AFailedSaveStopsTheClose) {
    OpenAndChange();
    fs::remove_all(dir_);  // the project folder is gone: the save cannot be done
    QTest_QueueQuestionAnswer(kSave);
    ChooseMainMenu(MENU_EXIT);
    // The expected start is eight characters and a line break, nine in all. What follows the break
    // is left out of the comparison.
    EXPECT_EQ(MessageTexts().back().substr(0, 9), L"保存布局文件失败\n");
    // A save that fails must act like a cancel: both the window and the open layout survive, so
    // the change is not lost with the exit.
    EXPECT_TRUE(QWnd_IsWindow(Main().Window()));
    EXPECT_NE(Main().DesignerView().Window(), nullptr);
}

// Renaming the open, modified layout used to leave the view on the old name:
// its title said a.xml and the save wrote a.xml again, beside the project's
// b.xml, which kept the old content.
TEST_F(UnsavedChanges, ASaveAfterRenamingTheOpenLayoutWroteTheOldFile) {
    OpenAndChange();
    // The script is set before the menu command because the rename dialog is modal: the command
    // does not return until something has filled in the name and pressed the button.
    QTest_SetModalScript([](HWINDOW d) {
        TypeInto(d, L"文件名称:", L"b.xml");
        Press(d, L"确定");
    });
    ChooseFileMenu(L"a.xml", FILE_CMD_RENAME_LAYOUT);
    QTest_SetModalScript(nullptr);
    ASSERT_TRUE(fs::exists(dir_ / "b.xml"));
    // The star must survive the rename, as renaming does not save the pending drag.
    EXPECT_EQ(QPane_GetTitle(Pane(PANE_LAYOUT)), L"b.xml *");
    ActivatePane(PANE_LAYOUT);
    ChooseMainMenu(MENU_SAVE_FILE);
    EXPECT_FALSE(fs::exists(File())) << "the old name is not written again";
    EXPECT_EQ(ReadBytes((dir_ / "b.xml").wstring()).find("left=\"10\""), std::string::npos)
        << "the drag is in the renamed file";
    // The star goes only now, after the save.
    EXPECT_EQ(QPane_GetTitle(Pane(PANE_LAYOUT)), L"b.xml");
}

}  // namespace
