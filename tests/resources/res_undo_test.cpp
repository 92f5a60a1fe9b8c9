// Undo and redo of the resource view's and the managers' edits: each comes
// back exactly (the saved file byte for byte), in its place in its folder,
// with the tree's selection as it was.

#include "project/command_stack.h"
#include "tests/project/test_files.h"
#include "tests/resources/resources_fixture.h"

namespace {

// The edits are public because the case table outside the class takes their addresses; the helpers
// below are needed only by the tests, which derive from it.
class ResUndo : public ResourcesFixture {
  public:
    // The edits of the table, each as a user makes it.
    void AddFromThePane() {
        // The selection is put on an existing entry, which must still be the selected one after
        // both the undo and the redo of the add.
        ClickTreeItem(L"ID_NO");
        OnModals({{L"选择添加资源类型", AddDialogSteps(L"ID_NEW", 0)}});
        ClickPaneButton(View().AddButton());
    }
    void DeleteTheFirstFromThePane() {
        // Deletes the first entry on purpose: an undo that merely appended it would give ID_NO,
        // ID_OK and fail the order check.
        ClickTreeItem(L"ID_OK");
        ClickPaneButton(View().DeleteButton());
    }
    void AddInAManager() { AddStringFromItsManager(L"hello"); }
    void DeleteInAManager() {
        // The tree stays on ID_NO while the manager deletes ID_OK, so the selection must survive a
        // change to some other entry.
        ClickTreeItem(L"ID_NO");
        InManager([&](CResManager& m) {
            ClickListRowNamed(m.List(), L"ID_OK");
            Click(m.DeleteButton());
        });
    }
    void ModifyAnId() {
        // The tree starts on ID_OK but ID_NO is modified. The table expects the selection on the
        // modified entry, ID_NO after the undo and ID_CANCEL after the redo.
        ClickTreeItem(L"ID_OK");
        InManager([&](CResManager& m) {
            ClickListRowNamed(m.List(), L"ID_NO");
            Type(m.NameEdit(), L"ID_CANCEL");
            Type(m.ValueField(), L"2");
            Click(m.ModifyButton());
        });
    }
    void ModifyAnImage() {
        ClickTreeItem(L"bk");
        InManager([&](CResManager& manager) {
            // A plain cast is enough because selecting `bk`, an image, makes InManager open the
            // image manager.
            auto& m = static_cast<CImageResManager&>(manager);
            ClickListRowNamed(m.List(), L"bk");
            // Source and mode come before the texts, since clicking these radios can empty fields
            // that no longer apply.
            Click(m.SourceRadio(RES_FROM_RES));
            Click(m.ModeRadio(RES_ZOOM_JIUGONGGE));
            Type(m.FieldEdit(&ResourceEntry::resID, RES_FROM_RES), L"7");
            Type(m.FieldEdit(&ResourceEntry::resType, RES_FROM_RES), L"PNG");
            Type(m.FieldEdit(&ResourceEntry::posx11), L"4");
            Click(m.ModifyButton());
        });
    }

  protected:
    void PressKey(int vk, unsigned modifiers) {
        // The pane has to be active first: the keys go to the main window, and undo must reach the
        // resource view's commands.
        ActivatePane(PANE_RESOURCES);
        QTest_KeyClick(Main().Window(), vk, modifiers);
        QL_ProcessEvents();
    }
    void Undo() { PressKey('Z', QMK_CONTROL); }
    void Redo() { PressKey('Z', QMK_CONTROL | QMK_SHIFT); }

    std::wstring SelectedText() {
        const int item = QTree_GetSelectItem(View().Tree());
        // With nothing selected the result is an empty string, which the table uses for a redone
        // deletion of the selected entry.
        return item > 0 ? QTree_GetItemText(View().Tree(), item) : L"";
    }
    // Really saves the file before reading it. Each call therefore makes the present state the
    // saved one, and the undo and redo steps around it must work across saves.
    std::string Saved() {
        SaveFromToolBar();
        return ReadGbFile(ResFile().wstring());
    }
};

using Texts = std::vector<std::wstring>;

struct ResEditCase {
    const char* name;
    // A member function pointer, called on the running test object so that the edit uses that
    // test's windows and project.
    void (ResUndo::*edit)();
    const wchar_t* text;  // what "撤销" names
    const wchar_t* folder;
    // The folder's items and the selected item after the undo and after the redo.
    Texts undone;
    const wchar_t* selectedUndone;
    Texts redone;
    const wchar_t* selectedRedone;
};

// Each row pairs an edit with the whole content of its folder, in order, so both a lost entry and
// a misplaced one fail. The image row has the same folder and selection on both sides; there the
// saved bytes tell the two states apart.
const ResEditCase kEditCases[] = {
    {"AddInThePane",
     &ResUndo::AddFromThePane,
     L"添加资源 ID_NEW",
     L"ID",
     {L"ID_OK", L"ID_NO"},
     L"ID_NO",
     {L"ID_OK", L"ID_NO", L"ID_NEW"},
     L"ID_NO"},
    {"DeleteInThePane",
     &ResUndo::DeleteTheFirstFromThePane,
     L"删除资源 ID_OK",
     L"ID",
     {L"ID_OK", L"ID_NO"},
     L"ID_OK",
     {L"ID_NO"},
     L""},
    {"AddInAManager",
     &ResUndo::AddInAManager,
     L"添加资源 hello",
     L"字符串",
     {L"title"},
     L"title",
     {L"title", L"hello"},
     L"title"},
    {"DeleteInAManager",
     &ResUndo::DeleteInAManager,
     L"删除资源 ID_OK",
     L"ID",
     {L"ID_OK", L"ID_NO"},
     L"ID_NO",
     {L"ID_NO"},
     L"ID_NO"},
    {"ModifyInAManager",
     &ResUndo::ModifyAnId,
     L"修改资源 ID_CANCEL",
     L"ID",
     {L"ID_OK", L"ID_NO"},
     L"ID_NO",
     {L"ID_OK", L"ID_CANCEL"},
     L"ID_CANCEL"},
    {"ModifyAnImage",
     &ResUndo::ModifyAnImage,
     L"修改资源 bk",
     L"图片",
     {L"bk"},
     L"bk",
     {L"bk"},
     L"bk"},
};

// ResUndo is a plain fixture, so the parameter comes from a second base.
class ResEdit : public ResUndo, public ::testing::WithParamInterface<ResEditCase> {};

TEST_P(ResEdit, IsUndoneAndRedoneExactlyInItsPlace) {
    const ResEditCase& c = GetParam();
    OpenResourceFile(OneOfEachResources());
    // The program's own output is the baseline, not the input text, so any rewriting done by
    // saving cannot be mistaken for an effect of the edit.
    const std::string before = Saved();
    (this->*c.edit)();
    // Drops the dialog steps left over from the edit; undo and redo are to run without them.
    QTest_SetModalScript(nullptr);
    EXPECT_EQ(View().Commands()->UndoText(), c.text);
    const std::string after = Saved();
    // If the edit had changed no bytes, the comparisons after undo and redo would hold without
    // proving anything.
    ASSERT_NE(after, before);

    Undo();
    Screenshot(std::string("res_undo_") + c.name);
    EXPECT_EQ(FolderTexts(c.folder), c.undone);
    EXPECT_EQ(SelectedText(), c.selectedUndone);
    EXPECT_EQ(Saved(), before);

    Redo();
    EXPECT_EQ(FolderTexts(c.folder), c.redone);
    EXPECT_EQ(SelectedText(), c.selectedRedone);
    EXPECT_EQ(Saved(), after);
    EXPECT_EQ(QTest_UnendedModalCount(), 0);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(EachKind, ResEdit, ::testing::ValuesIn(kEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResUndo, TheModifiedMarkFollowsTheStackAndTheManagerShowsWhatWasUndone) {
    OpenResourceFile(OneOfEachResources());
    const auto title = [&] { return QPane_GetTitle(View().Pane()); };
    ModifyAnId();
    DeleteTheFirstFromThePane();
    EXPECT_EQ(title(), L"ui.res *");
    Undo();
    Undo();
    // Two edits and two undos lead back to the state of the file on disk, so the mark goes
    // although commands were run.
    EXPECT_EQ(title(), L"ui.res");
    ClickTreeItem(L"ID_OK");
    // Only looks and never clicks Modify, so the redo steps are still there afterwards.
    InManager([&](CResManager& m) {
        ClickListRowNamed(m.List(), L"ID_NO");
        EXPECT_EQ(QEdit_GetText(m.NameEdit()), L"ID_NO");
        EXPECT_EQ(QEdit_GetText(m.ValueField()), L"101");
    });
    Redo();
    EXPECT_EQ(title(), L"ui.res *");
    // Redo takes the oldest undone edit first, here the modification. The deletion stays undone.
    EXPECT_EQ(View().Commands()->UndoText(), L"修改资源 ID_CANCEL");

    // Closing the file drops its history.
    QTest_QueueQuestionAnswer(1);  // "不保存"
    ClickToolButton(L"关闭(&F4)");
    DoubleClickFile(L"ui.res");
    EXPECT_FALSE(View().Commands()->CanUndo());
    // The redone change was never saved, so reopening shows the names from the disk.
    EXPECT_EQ(FolderTexts(L"ID"), (Texts{L"ID_OK", L"ID_NO"}));
}

TEST_F(ResUndo, ModifyWithNothingChangedMarkedTheFile) {
    OpenResourceFile(OneOfEachResources());
    ClickTreeItem(L"ID_OK");
    InManager([&](CResManager& m) {
        ClickListRowNamed(m.List(), L"ID_NO");
        Click(m.ModifyButton());
    });
    // Modify with equal values adds no command, which is why neither the mark nor an undo step
    // appears.
    EXPECT_EQ(QPane_GetTitle(View().Pane()), L"ui.res");
    EXPECT_FALSE(View().Commands()->CanUndo());
}

TEST_F(ResUndo, KeysInAManagerUndoThereAndItsListAndFieldsFollow) {
    OpenResourceFile(OneOfEachResources());
    ClickTreeItem(L"ID_OK");
    InManager([&](CResManager& m) {
        const auto key = [&](int vk, unsigned modifiers) {
            // The key goes to the manager's own window, unlike PressKey, which sends it to the
            // main window.
            QTest_KeyClick(m.Window(), vk, modifiers);
            QL_ProcessEvents();
        };
        const auto rows = [&] {
            Texts texts;
            for (int row = 0; row < QList_GetItemCount(m.List()); ++row) {
                texts.push_back(QList_GetItemText(m.List(), row, 0) + L"=" +
                                QList_GetItemText(m.List(), row, 1));
            }
            return texts;
        };
        ClickListRowNamed(m.List(), L"ID_NO");
        Type(m.ValueField(), L"2");
        Click(m.ModifyButton());
        ClickListRowNamed(m.List(), L"ID_OK");
        Click(m.DeleteButton());
        // Selects the modified row again so that the value field can be watched while undo and
        // redo change the entry behind it.
        ClickListRowNamed(m.List(), L"ID_NO");

        key('Z', QMK_CONTROL);
        // The deletion was the last edit and comes back first, with ID_OK in its old first row.
        // The second undo then turns 2 back into 101.
        EXPECT_EQ(rows(), (Texts{L"ID_OK=100", L"ID_NO=2"}));
        key('Z', QMK_CONTROL);
        EXPECT_EQ(rows(), (Texts{L"ID_OK=100", L"ID_NO=101"}));
        EXPECT_EQ(QEdit_GetText(m.ValueField()), L"101") << "the selected row shows its values";
        key('Y', QMK_CONTROL);
        EXPECT_EQ(QEdit_GetText(m.ValueField()), L"2");
    });
    // The manager and the view share one command stack: what was redone inside the manager is what
    // the view can undo after it closes.
    EXPECT_EQ(View().Commands()->UndoText(), L"修改资源 ID_NO");
    EXPECT_EQ(FolderTexts(L"ID"), (Texts{L"ID_OK", L"ID_NO"}));
    EXPECT_EQ(QPane_GetTitle(View().Pane()), L"ui.res *");
}

}  // namespace
