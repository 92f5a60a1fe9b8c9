// List box and report list: rows, item data, images, and the selection
// events a user's click raises (and a program's selection does not).

#include "tests/uilib/uilib_fixture.h"
#include "uilib/data/tree_view.h"
#include "uilib/internal/ele_rec.h"

#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>

#include <functional>
#include <utility>
#include <vector>

namespace {

// Fills list boxes, a report list and a tree in the fixture's dialog and checks their rows, data,
// pictures and selection. The two tests of selection events follow one order: the program selects
// a row, QL_ProcessEvents lets a late event arrive, then a simulated click selects another, and
// the recorded rows must hold the click alone. The last test compares pixels of a selected row
// with the focus on the view and then on an edit.
class ListsTest : public UilibTest {
  protected:
    void SetUp() override {
        UilibTest::SetUp();
        dialog_ = MakeDialog(400, 300);
    }
    HWINDOW dialog_ = nullptr;
};

TEST_F(ListsTest, ListBoxRaisesRowEventOnUserClickOnly) {
    HELE box = QListBox_Create(10, 10, 200, 200, dialog_);
    for (const wchar_t* text : {L"指针", L"element -基础元素", L"button - 按钮"}) {
        QListBox_AddString(box, text, 0);
    }
    int data = 3;
    QListBox_SetItemData(box, 2, &data);
    // The pointer itself comes back, so the list hands out the caller's address and not a copy.
    EXPECT_EQ(QListBox_GetItemData(box, 2), &data);
    EXPECT_EQ(QListBox_GetCount(box), 3);
    std::vector<int> rows;
    QEle_RegisterEvent(box, QEVENT_LISTBOX_SELECT, [&](HELE, HELE, int row) {
        rows.push_back(row);
        return 0;
    });
    QListBox_SetSelectItem(box, 0);
    EXPECT_EQ(QListBox_GetSelectItem(box), 0);
    QL_ProcessEvents();
    QTest_ClickListBoxRow(box, 2);
    EXPECT_EQ(rows, std::vector<int>{2});
    EXPECT_EQ(QListBox_GetSelectItem(box), 2);
    EXPECT_EQ(QListBox_GetItemText(box, 1), L"element -基础元素");
    QListBox_DeleteAll(box);
    EXPECT_EQ(QListBox_GetCount(box), 0);
    // Still the one click: emptying the box while row 2 was selected raised no further selection
    // event.
    EXPECT_TRUE(rows.size() == 1);
}

TEST_F(ListsTest, ListBoxShowsImagesOfItsImageListAndNamesRowsForScreenReaders) {
    QTemporaryDir dir;
    const QString png = dir.filePath("icon.png");
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    ASSERT_TRUE(icon.save(png));
    HIMAGELIST images = QImageList_Create(16, 16);
    QImageList_AddImage(images, QImage_LoadFile(png.toStdWString()));
    HELE box = QListBox_Create(10, 10, 200, 200, dialog_);
    QListBox_AddString(box, L"指针", 0);
    QListBox_AddString(box, L"none");
    // Set after the rows were added, and it still gives row 0 the picture with index 0; row 1 was
    // added without an index and stays bare.
    QListBox_SetImageList(box, images);
    auto* widget = qobject_cast<QListWidget*>(box->widget.data());
    EXPECT_FALSE(widget->item(0)->icon().isNull());
    EXPECT_TRUE(widget->item(1)->icon().isNull());
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->childCount(), 1);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), QStringLiteral("指针"));
}

TEST_F(ListsTest, ReportListKeepsColumnsDataAndSelection) {
    HELE list = QList_Create(10, 10, 300, 100, dialog_);
    EXPECT_EQ(QList_AddColumn(list, 80, L"文件名"), 0);
    EXPECT_EQ(QList_AddColumn(list, 60, L"类型"), 1);
    EXPECT_EQ(QList_AddColumn(list, 140, L"路径"), 2);
    for (const wchar_t* name : {L"a.css", L"b.res", L"c.css"}) {
        const int row = QList_AddItem(list, name);
        QList_SetItemText(list, row, 2, L"/p/" + std::wstring(name));
    }
    QList_SetItemText(list, 1, 1, L"资源");
    EXPECT_EQ(QList_GetItemText(list, 1, 1), L"资源");
    EXPECT_EQ(QList_GetItemText(list, 2, 2), L"/p/c.css");
    int data = 1;
    QList_SetItemData(list, 2, &data);

    std::vector<int> rows;
    QEle_RegisterEvent(list, QEVENT_LIST_SELECT, [&](HELE, HELE, int row) {
        rows.push_back(row);
        return 0;
    });
    QList_SetSelectItem(list, 0);
    QL_ProcessEvents();
    QTest_ClickListRow(list, 2);
    EXPECT_EQ(rows, std::vector<int>{2});
    EXPECT_EQ(QList_GetSelectItem(list), 2);

    EXPECT_TRUE(QList_DeleteItem(list, 0));
    // With three rows, one already removed, row 5 is out of range and the call reports false
    // without removing anything, so the count is 2.
    EXPECT_FALSE(QList_DeleteItem(list, 5));
    EXPECT_EQ(QList_GetItemCount(list), 2);
    EXPECT_EQ(QList_GetItemData(list, 1), &data);  // rows below move up
    QList_DeleteAllItems(list);
    // No selection reads as -1, since 0 is a valid row.
    EXPECT_EQ(QList_GetSelectItem(list), -1);
}

// The colour of the selected row's first pixels while the view has the
// keyboard, and while an edit beside it has it.
struct RowLook {
    QColor focused;
    QColor unfocused;
};

// Gives the view the focus, grabs it, then moves the focus to the other element and grabs again,
// which leaves the focus there. The point is asked for anew at each grab, after events have run,
// so it follows the current layout.
RowLook LookOfSelectedRow(HELE view, HELE other, const std::function<QPoint()>& rowPoint) {
    RowLook look;
    QEle_SetFocus(view);
    QL_ProcessEvents();
    look.focused = view->widget->grab().toImage().pixelColor(rowPoint());
    QEle_SetFocus(other);
    QL_ProcessEvents();
    look.unfocused = view->widget->grab().toImage().pixelColor(rowPoint());
    return look;
}

// The selected row of every view looked the same with the keyboard
// elsewhere: a keyboard user could not tell which pane had it.
TEST_F(ListsTest, SelectedRowsLookedFocusedWhileTheKeyboardWasElsewhere) {
    HELE edit = QEdit_Create(10, 250, 100, 24, dialog_);
    HELE box = QListBox_Create(10, 10, 150, 100, dialog_);
    QListBox_AddString(box, L"one");
    QListBox_SetSelectItem(box, 0);
    auto* boxWidget = qobject_cast<QListWidget*>(box->widget.data());
    HELE tree = QTree_Create(170, 10, 150, 100, dialog_);
    const int item = QTree_InsertItem(tree, L"one");
    QTree_SelectItem(tree, item);
    auto* treeWidget = static_cast<quillo::data::TreeView*>(tree->widget.data());
    QL_ProcessEvents();
    const std::pair<HELE, std::function<QPoint()>> views[] = {
        {box,
         [boxWidget] {
             // Item rectangles are in viewport coordinates, while the grab covers the whole widget
             // with its frame, so the point is mapped between the two.
             const QRect r = boxWidget->visualItemRect(boxWidget->item(0));
             return boxWidget->viewport()->mapTo(boxWidget, QPoint(r.left() + 1, r.center().y()));
         }},
        {tree,
         [treeWidget, item] {
             const QRect r = treeWidget->textRect(item);
             return QPoint(r.left() + 1, r.center().y());
         }},
    };
    for (const auto& [view, point] : views) {
        // Lightness runs from 0 to 255, so a focused row of 100 needs at least 141 once the focus
        // is gone.
        const RowLook look = LookOfSelectedRow(view, edit, point);
        // Plainly lighter, not a shade apart.
        EXPECT_GT(look.unfocused.lightness() - look.focused.lightness(), 40)
            << QL_GetObjectType(view);
        // A selection that vanished would leave a white row and pass the lightness check, so white
        // is ruled out separately.
        EXPECT_NE(look.unfocused, QColor(Qt::white)) << "the selection still shows";
    }
}

}  // namespace
