// Property grid: items of each type with their editor elements, the events a
// user's edits raise on editors and grid, rebuilding pages, and what screen
// readers see.

#include "tests/uilib/uilib_fixture.h"
#include "uilib/internal/ele_rec.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Builds grid pages, edits them as a user would and checks the values, the editors and one ordered
// log. The fixture writes grid commits into log_ as 66:id=value; Watch adds the events of an
// item's editor, so comparing the log checks both what was raised and in which order. An editable
// item holds its value by itself and gets an editor element when it is edited or when
// QPGrid_GetItemHEle asks for one. Ids end with QPGrid_DeleteAll, so a rebuilt page works with the
// ids its own calls return.
class PGridTest : public UilibTest {
  protected:
    void SetUp() override {
        UilibTest::SetUp();
        dialog_ = MakeDialog(400, 400);
        grid_ = QPGrid_Create(10, 10, 300, 350, dialog_);
        QEle_RegisterEvent(grid_, QEVENT_PGRID_ITEM, [this](HELE, HELE, int item) {
            // Reads the value back from the grid while the event is raised, so an entry also
            // proves that the grid holds the committed value by then.
            log_.push_back(L"66:" + std::to_wstring(item) + L"=" +
                           QPGrid_GetItemValue(grid_, item));
            return 1;
        });
    }

    // Records events 55, 56 and 82 on an item's editor with the text it holds then.
    void Watch(int item) {
        // Asking for the editor makes one if the item is still plain painted text, so tests that
        // count editors do not call this. The handlers belong to that editor and have to be
        // registered again after the page is rebuilt.
        HELE editor = QPGrid_GetItemHEle(grid_, item);
        for (int event :
             {QEVENT_COMBOBOX_SELECT, QEVENT_COMBOBOX_SELECT_BEFORE, QEVENT_EDIT_CHANGE}) {
            // Event and item are copied into the handler, since it runs long after the loop
            // variable is gone.
            QEle_RegisterEvent(editor, event, [this, event, item](HELE, HELE, int) {
                log_.push_back(std::to_wstring(event) + L":" + QPGrid_GetItemValue(grid_, item));
                return 0;
            });
        }
    }

    HWINDOW dialog_ = nullptr;
    HELE grid_ = nullptr;
    std::vector<std::wstring> log_;
};

TEST_F(PGridTest, EachItemTypeIsEditedByItsOwnKindOfElement) {
    const int group = QPGrid_AddGroup(grid_, L"外观");
    const int kind = QPGrid_AddItemString(grid_, L"类型", L"button", group);
    struct Case {
        int type;
        int editorKind;
    };
    // Order matters for the indexes used below: 0 is the group, 1 the string item, 2 text, 3 list,
    // 4 colour and 5 file.
    std::vector<int> ids{group, kind};
    for (Case c : {Case{QPGRID_TEXT, QOBJ_EDIT}, Case{QPGRID_LIST, QOBJ_COMBOBOX},
                   Case{QPGRID_COLOR, QOBJ_EDIT}, Case{QPGRID_FILE, QOBJ_EDITFILE}}) {
        const int item = QPGrid_AddItem(grid_, L"item", c.type);
        HELE editor = QPGrid_GetItemHEle(grid_, item);
        EXPECT_EQ(QL_GetObjectType(editor), c.editorKind) << "type " << c.type;
        EXPECT_EQ(QEle_GetParentEle(editor), grid_);
        EXPECT_TRUE(QPGrid_SetItemString(grid_, item, L"v" + std::to_wstring(c.type)));
        EXPECT_EQ(QPGrid_GetItemValue(grid_, item), L"v" + std::to_wstring(c.type));
        ids.push_back(item);
    }
    // Groups and items draw their ids from one set: all six are above 0 and differ pairwise.
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_GT(ids[i], 0);
        for (size_t j = 0; j < i; ++j) {
            EXPECT_NE(ids[i], ids[j]);
        }
    }
    EXPECT_EQ(QPGrid_GetItemHEle(grid_, kind), nullptr);
    EXPECT_EQ(QPGrid_GetItemValue(grid_, kind), L"button");
    const int colour = ids[4];
    // 255, 128, 0 becomes FF, 80, 00 in red, green, blue order, and the editor shows the same text
    // as the grid.
    EXPECT_TRUE(QPGrid_SetItemColor(grid_, colour, RGB(255, 128, 0)));
    EXPECT_EQ(QPGrid_GetItemValue(grid_, colour), L"#FF8000");
    EXPECT_EQ(QEdit_GetText(QPGrid_GetItemHEle(grid_, colour)), L"#FF8000");
    EXPECT_FALSE(QPGrid_SetItemColor(grid_, ids[2], RGB(1, 2, 3)));  // not a colour item
    EXPECT_TRUE(log_.empty());  // values the program sets are not commits
}

TEST_F(PGridTest, TypingIntoAnItemRaisesEditChangeOnItsEditorThenCommitsOnTheGrid) {
    const int text = QPGrid_AddItem(grid_, L"工具提示", QPGRID_TEXT);
    const int colour = QPGrid_AddItem(grid_, L"背景颜色", QPGRID_COLOR);
    Watch(text);
    Watch(colour);
    QL_ProcessEvents();
    QTest_EditGridItem(grid_, text, L"ab");
    ASSERT_FALSE(log_.empty());
    EXPECT_EQ(log_.front().substr(0, 3), L"82:");
    EXPECT_EQ(log_.back(), L"66:" + std::to_wstring(text) + L"=ab");
    // Enter on a value the program set commits it but changes nothing.
    QPGrid_SetItemString(grid_, text, L"same");
    log_.clear();
    QTest_EditGridItem(grid_, text, L"same");
    EXPECT_EQ(log_, std::vector<std::wstring>{L"66:" + std::to_wstring(text) + L"=same"});
    log_.clear();
    QTest_EditGridItem(grid_, colour, L"#00FF00");
    EXPECT_EQ(log_.back(), L"66:" + std::to_wstring(colour) + L"=#00FF00");
    // The last entry alone would not reveal a second commit of the same value, hence the count.
    EXPECT_EQ(std::count(log_.begin(), log_.end(), L"66:" + std::to_wstring(colour) + L"=#00FF00"),
              1);
}

TEST_F(PGridTest, AFileChosenWithTheBrowseButtonIsChangedThenCommitted) {
    const int file = QPGrid_AddItem(grid_, L"图片", QPGRID_FILE);
    QPGrid_SetItemString(grid_, file, L"old.png");
    Watch(file);
    QPGrid_Adjust(grid_);
    QL_ProcessEvents();
    HELE editor = QPGrid_GetItemHEle(grid_, file);
    // Aims 4 pixels inside the right edge at half height, where the browse button is. It is worked
    // out from the editor's size, so the page has to be laid out first.
    const POINT browse{editor->widget->width() - 4, editor->widget->height() / 2};
    // Queued before the click, because the click itself asks for the file and takes the answer.
    QTest_QueueOpenFileAnswer(L"/tmp/new.png");
    QTest_Click(editor, browse);
    const std::wstring id = std::to_wstring(file);
    EXPECT_EQ(log_,
              (std::vector<std::wstring>{L"82:/tmp/new.png", L"66:" + id + L"=/tmp/new.png"}));
    log_.clear();
    QTest_QueueOpenFileAnswer(L"");  // cancelled: nothing changes, nothing is committed
    QTest_Click(editor, browse);
    EXPECT_TRUE(log_.empty());
}

TEST_F(PGridTest, ChoosingAnEntryRaisesBeforeAndAfterEventsThenCommits) {
    const int style = QPGrid_AddItem(grid_, L"指定样式", QPGRID_LIST);
    HELE combo = QPGrid_GetItemHEle(grid_, style);
    QComboBox_AddString(combo, L"编辑");
    QComboBox_EnableEdit(combo, false);
    // A text that is not among the entries, so the value before the choice can be told from the
    // chosen one in the log.
    QComboBox_SetText(combo, L"btnStyle");
    Watch(style);
    QL_ProcessEvents();
    QTest_EditGridItem(grid_, style, L"编辑");
    const std::wstring id = std::to_wstring(style);
    // Event 56 comes while the item still holds the old text, 55 once it holds the new one, and
    // the grid's commit comes last.
    EXPECT_EQ(log_,
              (std::vector<std::wstring>{L"56:btnStyle", L"55:编辑", L"66:" + id + L"=编辑"}));
}

TEST_F(PGridTest, ItemsKeepTheirValuesWithoutEditorsAndOnlyTheEditedItemGetsOne) {
    const int group = QPGrid_AddGroup(grid_, L"外观");
    const int text = QPGrid_AddItem(grid_, L"标题", QPGRID_TEXT, group);
    const int list = QPGrid_AddItem(grid_, L"bFocus", QPGRID_LIST, group);
    const int colour = QPGrid_AddItem(grid_, L"背景颜色", QPGRID_COLOR, group);
    const int file = QPGrid_AddItem(grid_, L"图片", QPGRID_FILE, group);
    EXPECT_EQ(QPGrid_AddItemChoice(grid_, list, L"true"), 0);
    EXPECT_EQ(QPGrid_AddItemChoice(grid_, list, L"false"), 1);
    EXPECT_EQ(QPGrid_AddItemChoice(grid_, text, L"x"), -1);  // not a list
    QPGrid_SetItemString(grid_, text, L"ok");
    QPGrid_SetItemString(grid_, list, L"true");
    QPGrid_SetItemColor(grid_, colour, RGB(0, 0, 255));
    QPGrid_SetItemString(grid_, file, L"a.png");
    QPGrid_Adjust(grid_);
    QL_ProcessEvents();
    // Finds editors at any depth below the grid. A combo box open to typing holds a line edit of
    // its own and would count twice, so the 1 expected later also shows that the list can only be
    // chosen from.
    auto editors = [this] {
        return grid_->widget->findChildren<QLineEdit*>().size() +
               grid_->widget->findChildren<QComboBox*>().size();
    };
    EXPECT_EQ(editors(), 0u);
    EXPECT_EQ(QPGrid_GetItemValue(grid_, text), L"ok");
    EXPECT_EQ(QPGrid_GetItemValue(grid_, list), L"true");
    EXPECT_EQ(QPGrid_GetItemValue(grid_, colour), L"#0000FF");
    EXPECT_EQ(QPGrid_GetItemValue(grid_, file), L"a.png");

    QTest_EditGridItem(grid_, list, L"false");
    EXPECT_EQ(log_, std::vector<std::wstring>{L"66:" + std::to_wstring(list) + L"=false"});
    EXPECT_EQ(editors(), 1u);
    HELE combo = QPGrid_GetItemHEle(grid_, list);
    // Both choices were added before the item had an editor, so the item has to keep them and fill
    // the combo box when it is made.
    EXPECT_EQ(QComboBox_GetCount(combo), 2);
    EXPECT_TRUE(combo->widget->isVisible());
    // Editing another item puts the first back to painted text.
    QTest_EditGridItem(grid_, text, L"new");
    EXPECT_FALSE(combo->widget->isVisible());
    EXPECT_EQ(QPGrid_GetItemValue(grid_, list), L"false");
    EXPECT_EQ(QPGrid_GetItemValue(grid_, text), L"new");
}

TEST_F(PGridTest, AReadOnlyItemShowsItsValueButTakesNoTyping) {
    const int left = QPGrid_AddItem(grid_, L"left", QPGRID_TEXT);
    QPGrid_SetItemString(grid_, left, L"10");
    QPGrid_SetItemReadOnly(grid_, left, true);
    QPGrid_Adjust(grid_);
    QTest_EditGridItem(grid_, left, L"99");
    EXPECT_EQ(QPGrid_GetItemValue(grid_, left), L"10");
}

TEST_F(PGridTest, DeleteAllDropsItemsAndARebuiltPageWorksAlike) {
    const int group = QPGrid_AddGroup(grid_, L"外观");
    const int old = QPGrid_AddItem(grid_, L"标题", QPGRID_TEXT, group);
    HELE oldEditor = QPGrid_GetItemHEle(grid_, old);
    QPGrid_SetSelectItem(grid_, old);
    QPGrid_DeleteAll(grid_);
    EXPECT_EQ(QPGrid_GetItemHEle(grid_, old), nullptr);
    EXPECT_EQ(QPGrid_GetSelectItem(grid_), -1);
    EXPECT_FALSE(QPGrid_SetItemString(grid_, old, L"x"));
    QL_ProcessEvents();  // an editor no returning item took up goes
    EXPECT_FALSE(QEle_IsEle(oldEditor));

    // Repeats the rebuild three times, so a handler or row left behind by an earlier page would
    // show as an extra commit.
    for (int round = 0; round < 3; ++round) {
        QPGrid_DeleteAll(grid_);
        const int g = QPGrid_AddGroup(grid_, L"杂项");
        const int item = QPGrid_AddItem(grid_, L"标题", QPGRID_TEXT, g);
        QPGrid_Adjust(grid_);
        log_.clear();
        QTest_EditGridItem(grid_, item, L"new");
        EXPECT_EQ(log_, std::vector<std::wstring>{L"66:" + std::to_wstring(item) + L"=new"});
        EXPECT_EQ(QPGrid_GetSelectItem(grid_), item);
    }
}

// The same kind of item coming back takes up the editor it had, as a new
// one: what was registered on it or put into it before is gone.
TEST_F(PGridTest, AnItemComingBackAfterDeleteAllTakesUpItsEditorAsNew) {
    const int first = QPGrid_AddItem(grid_, L"指定样式", QPGRID_LIST);
    HELE combo = QPGrid_GetItemHEle(grid_, first);
    QComboBox_AddString(combo, L"old");
    int oldHandlerRuns = 0;
    QEle_RegisterEvent(combo, QEVENT_COMBOBOX_SELECT, [&oldHandlerRuns](HELE, HELE, int) {
        ++oldHandlerRuns;
        return 0;
    });
    // No events run between dropping the page and adding the item again. In the test above that
    // pass is what removes an editor no item took up, so here it would destroy the combo box
    // before it could be reused.
    QPGrid_DeleteAll(grid_);
    const int again = QPGrid_AddItem(grid_, L"指定样式", QPGRID_LIST);
    QPGrid_AddItemChoice(grid_, again, L"编辑");
    QPGrid_SetItemString(grid_, again, L"btnStyle");
    EXPECT_EQ(QPGrid_GetItemHEle(grid_, again), combo);
    // One entry, the new choice: the text put in before the rebuild is gone.
    EXPECT_EQ(QComboBox_GetCount(combo), 1);
    EXPECT_EQ(QComboBox_GetText(combo), L"btnStyle");
    Watch(again);
    QL_ProcessEvents();
    EXPECT_TRUE(QEle_IsEle(combo));
    QTest_EditGridItem(grid_, again, L"编辑");
    const std::wstring id = std::to_wstring(again);
    EXPECT_EQ(log_,
              (std::vector<std::wstring>{L"56:btnStyle", L"55:编辑", L"66:" + id + L"=编辑"}));
    EXPECT_EQ(oldHandlerRuns, 0);
}

// A page shown again with the same rows takes up the rows it had: they show,
// and edits start from, the values and settings of the new page, not what
// their editors held from the old one.
TEST_F(PGridTest, RowsComingBackShowTheNewPageNotWhatTheirEditorsHeld) {
    QPGrid_DeleteAll(grid_);
    int place = QPGrid_AddGroup(grid_, L"位置");
    int left = QPGrid_AddItem(grid_, L"left", QPGRID_TEXT, place);
    int align = QPGrid_AddItem(grid_, L"align", QPGRID_LIST, place);
    QPGrid_AddItemChoice(grid_, align, L"any");
    QPGrid_AddItemChoice(grid_, align, L"left");
    QPGrid_SetItemString(grid_, left, L"10");
    QPGrid_Adjust(grid_);
    // Leaves 15 and left in the two editors, the old contents that the rebuilt page must not show.
    QTest_EditGridItem(grid_, left, L"15");
    QTest_EditGridItem(grid_, align, L"left");
    EXPECT_EQ(QPGrid_GetItemValue(grid_, left), L"15");

    // Rebuilt with the same captions and types in the same order, again without running events in
    // between, but with other choices, other values and a read-only first item.
    QPGrid_DeleteAll(grid_);
    place = QPGrid_AddGroup(grid_, L"位置");
    left = QPGrid_AddItem(grid_, L"left", QPGRID_TEXT, place);
    align = QPGrid_AddItem(grid_, L"align", QPGRID_LIST, place);
    QPGrid_AddItemChoice(grid_, align, L"top");
    QPGrid_AddItemChoice(grid_, align, L"bottom");
    QPGrid_SetItemString(grid_, left, L"20");
    QPGrid_SetItemString(grid_, align, L"top");
    QPGrid_SetItemReadOnly(grid_, left, true);
    QPGrid_Adjust(grid_);
    EXPECT_EQ(QPGrid_GetItemValue(grid_, left), L"20");
    EXPECT_EQ(QPGrid_GetItemValue(grid_, align), L"top");

    log_.clear();
    // The first row is read-only now, so typing 25 must leave 20. The next edit asks for left, a
    // choice of the old page only, and the combo box must still offer just the 2 new ones.
    QTest_EditGridItem(grid_, left, L"25");
    QTest_EditGridItem(grid_, align, L"left");
    EXPECT_EQ(QPGrid_GetItemValue(grid_, left), L"20");
    EXPECT_EQ(QComboBox_GetCount(QPGrid_GetItemHEle(grid_, align)), 2);
    QTest_EditGridItem(grid_, align, L"bottom");
    ASSERT_FALSE(log_.empty());
    EXPECT_EQ(log_.back(), L"66:" + std::to_wstring(align) + L"=bottom");
    // The whole log is searched, since a commit of 25 could have come at any point before the last
    // entry.
    EXPECT_EQ(std::count(log_.begin(), log_.end(), L"66:" + std::to_wstring(left) + L"=25"), 0);
}

TEST_F(PGridTest, ACollapsedGroupHidesItsItemsAndDeletingAGroupTakesItsItems) {
    const int open = QPGrid_AddGroup(grid_, L"外观");
    // Passing false creates the group collapsed, so the user's edit of its item below reaches
    // nothing and the log stays empty.
    const int closed = QPGrid_AddGroup(grid_, L"位置", false);
    const int shown = QPGrid_AddItem(grid_, L"left", QPGRID_TEXT, open);
    const int hidden = QPGrid_AddItem(grid_, L"top", QPGRID_TEXT, closed);
    QPGrid_Adjust(grid_);
    QTest_EditGridItem(grid_, hidden, L"5");
    EXPECT_TRUE(log_.empty());
    QTest_EditGridItem(grid_, shown, L"5");
    EXPECT_EQ(log_, std::vector<std::wstring>{L"66:" + std::to_wstring(shown) + L"=5"});
    EXPECT_TRUE(QPGrid_DeleteItem(grid_, closed));
    // The lookup gives null because the item went with its group; the item of the other group
    // still gets its editor.
    EXPECT_EQ(QPGrid_GetItemHEle(grid_, hidden), nullptr);
    EXPECT_NE(QPGrid_GetItemHEle(grid_, shown), nullptr);
}

// Tab goes from the grid into its items one by one, each shown in its
// editor as it is reached, and on out of the grid after the last; Shift+Tab
// goes back item by item to the grid itself.
TEST_F(PGridTest, TabWalksTheItemsEachInItsEditor) {
    const int group = QPGrid_AddGroup(grid_, L"外观");
    // Has no editor, so Tab passes over it and the first stop is the text item.
    QPGrid_AddItemString(grid_, L"类型", L"button", group);
    // Initializers in braces run from left to right, so the array has the order of the rows and of
    // the Tab stops.
    const int items[] = {QPGrid_AddItem(grid_, L"值", QPGRID_TEXT, group),
                         QPGrid_AddItem(grid_, L"bFocus", QPGRID_LIST, group),
                         QPGrid_AddItem(grid_, L"left", QPGRID_TEXT, group)};
    QPGrid_Adjust(grid_);
    QL_ProcessEvents();
    QEle_SetFocus(grid_);
    for (int item : items) {
        QTest_KeyClickFocus(QVK_TAB);
        EXPECT_EQ(QTest_FocusElement(), QPGrid_GetItemHEle(grid_, item));
        EXPECT_EQ(QPGrid_GetSelectItem(grid_), item);
    }
    // The loop ended on the third item. Three steps back lead to the second, the first and then
    // the grid; the third item's editor is hidden as soon as it is left.
    QTest_KeyClickFocus(QVK_TAB, QMK_SHIFT);
    EXPECT_EQ(QPGrid_GetSelectItem(grid_), items[1]);
    EXPECT_FALSE(QPGrid_GetItemHEle(grid_, items[2])->widget->isVisible());
    QTest_KeyClickFocus(QVK_TAB, QMK_SHIFT);
    QTest_KeyClickFocus(QVK_TAB, QMK_SHIFT);
    EXPECT_EQ(QTest_FocusElement(), grid_);
}

// Escape in an item's editor used to leave what was typed there, and leaving
// the item then committed it.
TEST_F(PGridTest, EscapeLeftTheTypedValueToBeCommitted) {
    for (int type : {QPGRID_TEXT, QPGRID_COLOR, QPGRID_FILE}) {
        QPGrid_DeleteAll(grid_);
        const int item = QPGrid_AddItem(grid_, L"item", type);
        const int other = QPGrid_AddItem(grid_, L"other", QPGRID_TEXT);
        QPGrid_SetItemString(grid_, item, L"kept");
        QPGrid_Adjust(grid_);
        QL_ProcessEvents();
        log_.clear();
        HELE editor = QPGrid_GetItemHEle(grid_, item);
        ASSERT_TRUE(QTest_ClickGridItem(grid_, item));
        // The last argument keeps the text uncommitted, so Escape, key 27, has something to take
        // back.
        QTest_TypeText(editor, L"typed", false);
        QTest_KeyClickFocus(27);
        EXPECT_EQ(QPGrid_GetItemValue(grid_, item), L"kept") << "type " << type;
        // A committed value is the one Escape returns to from then on.
        QTest_EditGridItem(grid_, item, L"new");
        QTest_TypeText(editor, L"again", false);
        QTest_KeyClickFocus(27);
        // Clicking the other item leaves this one, which is the moment its pending text would be
        // committed; new must still be there.
        ASSERT_TRUE(QTest_ClickGridItem(grid_, other));
        EXPECT_EQ(QPGrid_GetItemValue(grid_, item), L"new");
        for (const std::wstring& entry : log_) {
            EXPECT_EQ(entry.find(L"typed"), std::wstring::npos) << entry;
            EXPECT_EQ(entry.find(L"again"), std::wstring::npos) << entry;
        }
    }
}

TEST_F(PGridTest, ScreenReadersFindItemsByTheirNames) {
    const int group = QPGrid_AddGroup(grid_, L"外观");
    QPGrid_AddItemString(grid_, L"类型", L"button", group);
    const int colour = QPGrid_AddItem(grid_, L"背景颜色", QPGRID_COLOR, group);
    QPGrid_SetItemColor(grid_, colour, RGB(0, 0, 255));
    QPGrid_Adjust(grid_);
    QL_ProcessEvents();
    std::vector<QString> names;
    QString typeValue;
    QString colourValue;  // read from the painted row: no editor is made for it
    // Interfaces still to visit. Starting from the grid, the loop takes the last one, records its
    // name and adds its children, so nested rows are reached at any depth; the order of visits
    // does not matter to the checks.
    std::vector<QAccessibleInterface*> pending{
        QAccessible::queryAccessibleInterface(grid_->widget.data())};
    while (!pending.empty()) {
        QAccessibleInterface* iface = pending.back();
        pending.pop_back();
        if (!iface) {
            continue;
        }
        names.push_back(iface->text(QAccessible::Name));
        if (names.back() == "类型") {
            typeValue = iface->text(QAccessible::Value);
        } else if (names.back() == "背景颜色") {
            colourValue = iface->text(QAccessible::Value);
        }
        for (int i = 0; i < iface->childCount(); ++i) {
            pending.push_back(iface->child(i));
        }
    }
    EXPECT_NE(std::find(names.begin(), names.end(), QStringLiteral("外观")), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), QStringLiteral("背景颜色")), names.end());
    EXPECT_EQ(typeValue, QStringLiteral("button"));
    EXPECT_EQ(colourValue, QStringLiteral("#0000FF"));
    // Reading names and values must not have made an editor.
    EXPECT_TRUE(grid_->widget->findChildren<QLineEdit*>().isEmpty());
}

}  // namespace
