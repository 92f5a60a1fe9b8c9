/*
 * Builds the main menu from two constant tables and maps view items back to their panes. CMainWnd
 * builds a menu for each popup and passes a picked id to MainMenu_PaneOfItem before trying other
 * commands, so the view table decides both what the submenu shows and which pane an item toggles.
 */
#include "app/main_menu.h"

#include "app/main_wnd.h"
#include "project/undo_items.h"

namespace {

struct MenuItem {
    int id;
    const wchar_t* text;
    int parent;
};

constexpr MenuItem kTopItems[] = {
    {MENU_VIEW, L"视图", QMENU_ROOT},
    {MENU_NEW_PROJECT, L"新建项目", QMENU_ROOT},
    {MENU_IMPORT_PROJECT, L"导入项目", QMENU_ROOT},
    {MENU_NEW_FILE, L"新建文件", QMENU_ROOT},
    {MENU_ADD_FILE, L"添加文件", QMENU_ROOT},
    {MENU_SAVE_FILE, L"保存文件", QMENU_ROOT},
    {MENU_CLOSE_FILE, L"关闭文件", QMENU_ROOT},
    {MENU_CLOSE_PROJECT, L"关闭项目", QMENU_ROOT},
    {MENU_PREVIEW, L"执行测试", QMENU_ROOT},
    {MENU_SUPPORT, L"BUG提交", QMENU_ROOT},
    {MENU_EXIT, L"退出程序", QMENU_ROOT},
};

struct ViewItem {
    int id;
    const wchar_t* text;
    MainPane pane;
};

constexpr ViewItem kViewItems[] = {
    {MENU_VIEW_LAYOUT, L"布局", PANE_LAYOUT},
    {MENU_VIEW_PROPERTIES, L"属性", PANE_LAYOUT_PROPERTIES},
    {MENU_VIEW_TOOLBOX, L"工具箱", PANE_TOOLBOX},
    {MENU_VIEW_OUTPUT, L"输出", PANE_HINT},
    {MENU_VIEW_FILES, L"文件", PANE_FILES},
    {MENU_VIEW_RELATIONS, L"关系", PANE_RELATIONS},
    {MENU_VIEW_STYLES, L"样式", PANE_STYLES},
    {MENU_VIEW_RESOURCES, L"资源", PANE_RESOURCES},
};

}  // namespace

HMENUX MainMenu_Build(const CommandStack* commands) {
    HMENUX menu = QMenu_Create();
    UndoItems_Add(menu, commands, MENU_UNDO, MENU_REDO);
    for (const MenuItem& item : kTopItems) {
        QMenu_AddItem(menu, item.id, item.text, item.parent, 0);
    }
    // Added after the top items because their parent, MENU_VIEW, is one of those.
    for (const ViewItem& item : kViewItems) {
        QMenu_AddItem(menu, item.id, item.text, MENU_VIEW, 0);
    }
    return menu;
}

// Returns a pointer because PANE_LAYOUT_PROPERTIES is 0 and could not double as "no pane". It
// points into the constant table, so it stays valid. For example, 603 gives PANE_TOOLBOX, while
// 600, the submenu itself, gives nullptr.
const MainPane* MainMenu_PaneOfItem(int id) {
    for (const ViewItem& item : kViewItems) {
        if (item.id == id) {
            return &item.pane;
        }
    }
    return nullptr;
}
