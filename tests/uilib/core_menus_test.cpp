// Popup menus through the chooser seam, as the main menu and context menus use them.

#include "tests/uilib/uilib_fixture.h"

namespace {

// Pops up menus without a user: a chooser callback answers with an item id, and the tests check
// where that id is delivered and what the recorded menus held. MakeMenu gives two root items, 600
// and 208, with 601 and 602 below 600. A menu is gone once its popup closes, so a new one is built
// for each popup.
class MenusTest : public UilibTest {
  protected:
    HMENUX MakeMenu() {
        HMENUX menu = QMenu_Create();
        QMenu_AddItem(menu, 600, L"视图");
        QMenu_AddItem(menu, 208, L"退出程序");
        QMenu_AddItem(menu, 601, L"布局", 600);
        QMenu_AddItem(menu, 602, L"属性", 600);
        return menu;
    }
};

TEST_F(MenusTest, ChoiceGoesToElementEventOrWindowMessage) {
    HWINDOW frame = MakeFrame(400, 300);
    HELE canvas = QEle_Create(0, 0, 100, 100, frame);
    int eventId = 0;
    int messageId = 0;
    QEle_RegisterEvent(canvas, QEVENT_MENU_SELECT, [&](HELE, HELE, int id) {
        eventId = id;
        return 1;
    });
    QWnd_RegisterMessage(frame, QWM_MENU_COMMAND, [&](HWINDOW, std::intptr_t id, std::intptr_t) {
        messageId = static_cast<int>(id);
        return 1;
    });
    QTest_SetMenuChooser([](const QTestMenu&) { return 601; });

    // With an element as last argument the choice reaches that element's event and the window
    // hears nothing; the second popup leaves it out, and the same id arrives as the window's
    // message.
    QMenu_Popup(MakeMenu(), frame, 10, 20, canvas);
    EXPECT_EQ(eventId, 601);
    EXPECT_EQ(messageId, 0);

    eventId = 0;
    QMenu_Popup(MakeMenu(), frame, 10, 20);
    EXPECT_EQ(messageId, 601);
    EXPECT_EQ(eventId, 0);

    ASSERT_EQ(QTest_PoppedMenus().size(), 2u);
    EXPECT_EQ(QTest_PoppedMenus()[0].screenPoint.y, 20);
}

TEST_F(MenusTest, NoChoiceSubmenuHeadAndGreyedItemDeliverNothing) {
    HWINDOW frame = MakeFrame(400, 300);
    int messages = 0;
    QWnd_RegisterMessage(frame, QWM_MENU_COMMAND, [&](HWINDOW, std::intptr_t, std::intptr_t) {
        ++messages;
        return 1;
    });
    // -1 stands for no choice, 600 is the head of a submenu, and 700 is added below as a disabled
    // item.
    for (int answer : {-1, 600, 700}) {
        QTest_SetMenuChooser([answer](const QTestMenu&) { return answer; });
        HMENUX menu = MakeMenu();
        QMenu_AddItem(menu, 700, L"撤销", QMENU_ROOT, QMENU_ITEM_DISABLED);
        QMenu_Popup(menu, frame, 0, 0);
    }
    EXPECT_EQ(messages, 0);
    // The last recorded item is 700, added after those of MakeMenu; the first is 600.
    EXPECT_FALSE(QTest_PoppedMenus().back().items.back().enabled);
    EXPECT_TRUE(QTest_PoppedMenus().back().items.front().enabled);
}

TEST_F(MenusTest, UpdateHandlerSetsChecksBeforeShowing) {
    HWINDOW frame = MakeFrame(400, 300);
    HMENUX menu = MakeMenu();
    std::vector<int> updated;
    QMenu_SetUserUpdateUI(menu, [&](HMENUX m, int id) {
        updated.push_back(id);
        QMenu_SetItemCheck(m, id, id == 602);
    });
    QTest_SetMenuChooser([](const QTestMenu&) { return -1; });
    QMenu_Popup(menu, frame, 0, 0);
    // The handler runs once per item, the submenu head included, and does so even though the
    // chooser then picks nothing.
    EXPECT_EQ(updated, (std::vector<int>{600, 208, 601, 602}));
    const QTestMenu& shown = QTest_PoppedMenus().at(0);
    for (const QTestMenuItem& item : shown.items) {
        EXPECT_EQ(item.checked, item.id == 602) << item.id;
    }
    EXPECT_EQ(QL_GetObjectType(menu), QOBJ_ERROR);  // gone once closed
}

}  // namespace
