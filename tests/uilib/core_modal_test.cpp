// Modal windows and message boxes under the test seams.

#include "tests/uilib/uilib_fixture.h"

namespace {

// Runs modal dialogs, message boxes, file choosers and process launches with no user present. A
// script set beforehand is called from inside the modal loop and acts on the open dialog, while
// choosers take queued answers and launches are only recorded. Set the script before
// QModalWnd_DoModal, which returns only after the loop has ended and the window is gone.
// QTest_UnendedModalCount tells how many dialogs their scripts left open.
class ModalTest : public UilibTest {};

TEST_F(ModalTest, ScriptEndsDialogThroughItsButton) {
    HWINDOW dlg = QModalWnd_CreateWindow(307, 275, L"新建项目", nullptr);
    HELE ok = QBtn_Create(60, 180, 60, 20, L"确定", dlg);
    QEle_RegisterEvent(ok, QEVENT_BUTTON_CLICK, [dlg](HELE, HELE, int) {
        QModalWnd_DoOk(dlg);
        return 1;
    });
    bool shownWhenRun = false;
    QTest_SetModalScript([&](HWINDOW d) {
        // Noted inside the loop because the handle is no longer a window once QModalWnd_DoModal
        // returns.
        shownWhenRun = QWnd_IsWindow(d) && d == dlg;
        QTest_Click(ok, POINT{5, 5});
    });
    EXPECT_EQ(QModalWnd_DoModal(dlg), QMODAL_OK);
    EXPECT_TRUE(shownWhenRun);
    EXPECT_EQ(QTest_UnendedModalCount(), 0);
    EXPECT_FALSE(QWnd_IsWindow(dlg));  // the window lives for its loop only
}

// Destroying a main window outside the message loop used to make every later
// modal loop return at once, so a dialog opened afterwards never ran.
TEST_F(ModalTest, DialogsRunAfterAMainWindowWasDestroyedOutsideTheLoop) {
    QWnd_CloseWindow(QFrameWnd_CreateWindow(0, 0, 300, 200, L"main"));
    HWINDOW dlg = QModalWnd_CreateWindow(200, 100, L"after", nullptr);
    bool ran = false;
    QTest_SetModalScript([&](HWINDOW d) {
        ran = true;
        QModalWnd_DoOk(d);
    });
    EXPECT_EQ(QModalWnd_DoModal(dlg), QMODAL_OK);
    EXPECT_TRUE(ran);
}

// Enter typed into a dialog's edit used to press the dialog's first button.
TEST_F(ModalTest, EnterInADialogsEditPressesNoButton) {
    HWINDOW dlg = QModalWnd_CreateWindow(200, 100, L"x", nullptr);
    HELE add = QBtn_Create(10, 10, 60, 20, L"添加", dlg);
    HELE edit = QEdit_Create(10, 40, 100, 20, dlg);
    int clicks = 0;
    QEle_RegisterEvent(add, QEVENT_BUTTON_CLICK, [&](HELE, HELE, int) {
        ++clicks;
        return 1;
    });
    QTest_SetModalScript([&](HWINDOW d) {
        QTest_TypeText(edit, L"12");
        // Pending events are handled before the dialog is ended, so a click caused by the typing
        // would still be counted.
        QL_ProcessEvents();
        QModalWnd_DoOk(d);
    });
    EXPECT_EQ(QModalWnd_DoModal(dlg), QMODAL_OK);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ModalTest, DialogLeftOpenIsCancelledAndCounted) {
    HWINDOW dlg = QModalWnd_CreateWindow(200, 100, L"x", nullptr);
    // A script that returns without ending the dialog does not hang the test: the loop ends as
    // cancelled and the count goes up by one.
    QTest_SetModalScript([](HWINDOW) {});
    EXPECT_EQ(QModalWnd_DoModal(dlg), QMODAL_CANCEL);
    EXPECT_EQ(QTest_UnendedModalCount(), 1);

    HWINDOW unscripted = QModalWnd_CreateWindow(200, 100, L"y", nullptr);
    // Having no script at all is treated the same way, and the count adds up within the test, from
    // 1 to 2.
    QTest_SetModalScript(nullptr);
    EXPECT_EQ(QModalWnd_DoModal(unscripted), QMODAL_CANCEL);
    EXPECT_EQ(QTest_UnendedModalCount(), 2);
}

TEST_F(ModalTest, NestedDialogRunsInsideOuterScript) {
    HWINDOW outer = QModalWnd_CreateWindow(200, 100, L"outer", nullptr);
    int innerResult = -1;
    QTest_SetModalScript([&](HWINDOW d) {
        // One script serves both dialogs, so it tells them apart by handle. The inner
        // QModalWnd_DoModal calls it again while the outer call is still running, and the inner
        // dialog ends with OK before the outer one is cancelled.
        if (d == outer) {
            HWINDOW inner = QModalWnd_CreateWindow(100, 50, L"inner", outer);
            innerResult = QModalWnd_DoModal(inner);
            QModalWnd_DoCancel(outer);
        } else {
            QModalWnd_DoOk(d);
        }
    });
    EXPECT_EQ(QModalWnd_DoModal(outer), QMODAL_CANCEL);
    EXPECT_EQ(innerResult, QMODAL_OK);
    EXPECT_EQ(QTest_UnendedModalCount(), 0);
}

TEST_F(ModalTest, DialogAfterAClosedMainWindowStillRunsItsLoop) {
    QWnd_CloseWindow(MakeFrame(300, 200));  // closed while no message loop runs
    QL_ProcessEvents();
    HWINDOW dlg = QModalWnd_CreateWindow(200, 100, L"after", nullptr);
    bool aliveInLoop = false;
    QTest_SetModalScript([&](HWINDOW d) {
        aliveInLoop = QWnd_IsWindow(d);
        QModalWnd_DoOk(d);
    });
    EXPECT_EQ(QModalWnd_DoModal(dlg), QMODAL_OK);
    EXPECT_TRUE(aliveInLoop);
}

TEST_F(ModalTest, MessageBoxesAreRecordedWithOwner) {
    HWINDOW frame = MakeFrame(300, 200);
    HELE tree = QEle_Create(0, 0, 10, 10, frame);
    QTest_RecordMessageBoxes(true);
    // A recorded box returns 1 at once; its owner, text and caption are kept in call order, a null
    // owner included.
    EXPECT_EQ(QMessageBox(tree, L"保存布局文件成功", L"提示"), 1);
    QMessageBox(nullptr, L"执行失败", L"提示");
    ASSERT_EQ(QTest_MessageBoxes().size(), 2u);
    EXPECT_EQ(QTest_MessageBoxes()[0].owner, tree);
    EXPECT_EQ(QTest_MessageBoxes()[0].text, L"保存布局文件成功");
    EXPECT_EQ(QTest_MessageBoxes()[0].caption, L"提示");
    EXPECT_EQ(QTest_MessageBoxes()[1].owner, nullptr);
    QTest_ClearMessageBoxes();
    EXPECT_TRUE(QTest_MessageBoxes().empty());
}

// Escape on a question answers nothing; it chose the last button, so a
// recovered copy offered with "恢复" and "丢弃" was thrown away.
TEST_F(ModalTest, EscapeOnAQuestionChoseItsLastButton) {
    HWINDOW frame = MakeFrame(300, 200);
    // The script runs while the box is open, and the key goes to whatever has the focus.
    QTest_SetMessageBoxScript([] { QTest_KeyClickFocus(27); });
    // -1 lies outside the button indices 0 and 1, so a caller can tell no answer from either
    // choice.
    EXPECT_EQ(QMessageBox_Ask(frame, L"要恢复吗?", L"提示", {L"恢复", L"丢弃"}), -1);
    QTest_SetMessageBoxScript([] { QTest_KeyClickFocus(QVK_RETURN); });
    // Return picks index 0, the first button, which shows that the box does take keys and that -1
    // above came from Escape.
    EXPECT_EQ(QMessageBox_Ask(frame, L"要恢复吗?", L"提示", {L"恢复", L"丢弃"}), 0);
    QTest_SetMessageBoxScript(nullptr);
    EXPECT_EQ(QTest_UnendedModalCount(), 0);
}

TEST_F(ModalTest, ChoosersAnswerFromQueuesAndCancelWhenEmpty) {
    QTest_QueueOpenFileAnswer(L"/tmp/a.xml");
    EXPECT_EQ(QL_ChooseOpenFile(nullptr, L"布局|*.xml", L"/tmp"), L"/tmp/a.xml");
    // One queued answer serves one call: the first call used it up, so this one finds the queue
    // empty and returns an empty string, as a cancelled chooser does.
    EXPECT_EQ(QL_ChooseOpenFile(nullptr, L"布局|*.xml", L"/tmp"), L"");
    QTest_QueueFolderAnswer(L"/tmp/p");
    EXPECT_EQ(QL_ChooseFolder(nullptr, L"t"), L"/tmp/p");
}

TEST_F(ModalTest, LaunchesAreRecordedWithArgumentList) {
    // With false as second argument both launches report failure, yet both are still recorded.
    QTest_RecordLaunches(true, false);
    EXPECT_FALSE(QL_StartProcess(L"/opt/q/QUILLO_XML.exe", {L"/p/a b.xml|"}));
    EXPECT_FALSE(QL_OpenUrl(L"https://example.org/"));
    ASSERT_EQ(QTest_Launches().size(), 2u);
    // The path with a space stays a single argument, neither split nor quoted.
    EXPECT_EQ(QTest_Launches()[0].args, std::vector<std::wstring>{L"/p/a b.xml|"});
    EXPECT_EQ(QTest_Launches()[1].url, L"https://example.org/");
}

}  // namespace
