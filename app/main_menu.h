#pragma once
// The main menu popped up by the "主菜单" tool-bar button.

#include "uilib/quillo.h"

enum MainPane : int;

enum MainMenuId : int {
    MENU_VIEW = 600,
    MENU_VIEW_LAYOUT = 601,
    MENU_VIEW_PROPERTIES = 602,
    MENU_VIEW_TOOLBOX = 603,
    MENU_VIEW_OUTPUT = 604,
    MENU_VIEW_FILES = 605,
    MENU_VIEW_RELATIONS = 606,
    MENU_VIEW_STYLES = 607,
    MENU_VIEW_RESOURCES = 608,
    MENU_NEW_PROJECT = 201,
    MENU_NEW_FILE = 202,
    MENU_ADD_FILE = 203,
    MENU_SAVE_FILE = 204,
    MENU_CLOSE_FILE = 205,
    MENU_CLOSE_PROJECT = 206,
    MENU_PREVIEW = 207,
    MENU_EXIT = 208,
    MENU_IMPORT_PROJECT = 209,
    MENU_SUPPORT = 210,
    MENU_UNDO = 211,
    MENU_REDO = 212,
};

class CommandStack;

// A fresh menu with every item; top-level items first, then the view
// submenu. "撤销" and "重做" come first and act on `commands`, the history
// of the file in the active pane (none: both greyed).
HMENUX MainMenu_Build(const CommandStack* commands);

// The pane a view item toggles, or nullptr for other ids.
const MainPane* MainMenu_PaneOfItem(int id);
