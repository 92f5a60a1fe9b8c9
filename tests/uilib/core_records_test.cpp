// Records behind element handles: freed with their elements, and handles of
// destroyed elements refused without reading what was freed.

#include "tests/uilib/uilib_fixture.h"
#include "uilib/internal/pointer_set.h"

#include <vector>

namespace {

class RecordsTest : public UilibTest {};

// Grid items of every editor kind, rebuilt as a property page is on every selection.
void FillGrid(HELE grid) {
    int group = QPGrid_AddGroup(grid, L"基本");
    QPGrid_AddItemString(grid, L"名称", L"ok", group);
    QPGrid_AddItem(grid, L"样式", 2, group);
    QPGrid_AddItem(grid, L"颜色", 3, group);
    QPGrid_AddItem(grid, L"图片", 4, group);
}

TEST_F(RecordsTest, DestroyedElementsKeptTheirRecordsForTheWholeRun) {
    HWINDOW frame = MakeFrame();
    QL_ProcessEvents();
    const std::size_t before = QTest_ElementRecordCount();
    HELE grid = QPGrid_Create(0, 0, 300, 400, frame);
    for (int rebuild = 0; rebuild < 3; ++rebuild) {
        QPGrid_DeleteAll(grid);
        FillGrid(grid);
        QL_ProcessEvents();
    }
    HELE holder = QEle_Create(0, 0, 500, 500, frame);
    for (int i = 0; i < 20; ++i) {
        HELE group = QGBox_Create(i, i, 100, 100, L"组", holder);
        QBtn_Create(1, 1, 50, 20, L"确定", group);
    }
    QL_ProcessEvents();
    EXPECT_GT(QTest_ElementRecordCount(), before + 40);
    QEle_Destroy(holder);
    QEle_Destroy(grid);
    QL_ProcessEvents();
    EXPECT_EQ(QTest_ElementRecordCount(), before);

    HWINDOW dialog = QModalWnd_CreateWindow(200, 100, L"对话框", frame, 0);
    QBtn_Create(1, 1, 50, 20, L"确定", dialog);
    const std::size_t windows = QTest_WindowRecordCount();
    QWnd_CloseWindow(dialog);
    QL_ProcessEvents();
    EXPECT_EQ(QTest_WindowRecordCount(), windows - 1);
    EXPECT_EQ(QTest_ElementRecordCount(), before);
}

TEST_F(RecordsTest, StaleHandlesAreRefusedAfterTheirRecordsAreFreed) {
    HWINDOW frame = MakeFrame();
    HELE parent = QEle_Create(0, 0, 200, 200, frame);
    HELE button = QBtn_Create(5, 5, 60, 20, L"确定", parent);
    HWINDOW dialog = QModalWnd_CreateWindow(200, 100, L"对话框", frame, 0);
    QEle_Destroy(parent);
    QWnd_CloseWindow(dialog);
    QL_ProcessEvents();  // the records are freed here

    for (HELE stale : {parent, button}) {
        EXPECT_FALSE(QEle_IsEle(stale));
        EXPECT_EQ(QL_GetObjectType(stale), QOBJ_ERROR);
        RECT rect{1, 2, 3, 4};
        QEle_GetRect(stale, &rect);
        EXPECT_EQ(rect.right, 3) << "a refused call leaves its output alone";
        QEle_SetRect(stale, &rect, true);
        QEle_ShowEle(stale, false);
        QEle_SetUserData(stale, &rect);
        EXPECT_EQ(QEle_GetUserData(stale), nullptr);
        EXPECT_EQ(QEle_GetParentEle(stale), nullptr);
        EXPECT_EQ(QEle_GetChildCount(stale), 0);
        EXPECT_EQ(QBtn_GetText(stale), L"");
        QEle_RegisterEvent(stale, QEVENT_BUTTON_CLICK, [](HELE, HELE, int) { return 1; });
        QEle_Destroy(stale);
    }
    EXPECT_FALSE(QWnd_IsWindow(dialog));
    EXPECT_EQ(QL_GetObjectType(dialog), QOBJ_ERROR);
    QWnd_CloseWindow(dialog);
    // A stale parent makes a parentless element, not one hung on freed memory.
    HELE orphan = QEle_Create(0, 0, 10, 10, parent);
    EXPECT_EQ(QEle_GetParentEle(orphan), nullptr);
    QEle_Destroy(orphan);
}

// The live set grows, reuses the places of erased members and never
// answers for a pointer it does not hold (a stale handle).
TEST(PointerSet, HoldsExactlyWhatWasInsertedAndNotErasedThroughGrowthAndReuse) {
    std::vector<long long> cells(5000);
    QPointerSet set;
    for (const long long& cell : cells) {
        EXPECT_TRUE(set.insert(&cell));
    }
    EXPECT_FALSE(set.insert(&cells[7]));
    for (std::size_t i = 0; i < cells.size(); i += 2) {
        EXPECT_TRUE(set.erase(&cells[i]));
    }
    EXPECT_FALSE(set.erase(&cells[0]));
    for (int round = 0; round < 3; ++round) {  // churn: erased places are taken again
        for (std::size_t i = 0; i < cells.size(); i += 2) {
            set.insert(&cells[i]);
        }
        for (std::size_t i = 0; i < cells.size(); i += 2) {
            set.erase(&cells[i]);
        }
    }
    EXPECT_EQ(set.size(), cells.size() / 2);
    EXPECT_EQ(set.members().size(), cells.size() / 2);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(set.contains(&cells[i]), i % 2 == 1) << i;
    }
    EXPECT_FALSE(set.contains(nullptr));
    EXPECT_FALSE(set.contains(cells.data() + cells.size()));
}

}  // namespace
