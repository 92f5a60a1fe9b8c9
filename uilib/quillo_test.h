#pragma once
// Seams for tests. All of them are off until a test installs them; QTest_Reset
// turns every one off again and forgets what was recorded.

#include "uilib/quillo.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

void QTest_Reset();

// Message boxes: recorded instead of shown while a recorder is on.
struct QTestMessageBox {
    void* owner = nullptr;  // the HELE or HWINDOW given, or nullptr
    std::wstring text;
    std::wstring caption;
    std::vector<std::wstring> buttons;  // a question's buttons; empty for one OK button
};
void QTest_RecordMessageBoxes(bool on);
const std::vector<QTestMessageBox>& QTest_MessageBoxes();
void QTest_ClearMessageBoxes();
// Questions (QMessageBox_Ask) take their answers, button indexes, from this
// queue; one asked with the queue empty is answered -1 (closed) and counted.
void QTest_QueueQuestionAnswer(int button);
int QTest_UnansweredQuestionCount();

// While a script is set, message boxes are also shown for real, and
// `script` runs once a box is up; it must close the box (a key, a click). A
// box it leaves open is closed and counted as an unended modal.
void QTest_SetMessageBoxScript(std::function<void()> script);

// Modal windows: `script` runs once the modal loop has started, with the
// dialog shown; it must end the dialog (QModalWnd_DoOk / DoCancel, or a click
// on its button). A loop the script leaves running is ended with cancel and
// counted as an unended modal, which the test checks.
void QTest_SetModalScript(std::function<void(HWINDOW dialog)> script);
int QTest_UnendedModalCount();

// File and folder choosers answer from these queues (empty answer = cancel).
void QTest_QueueOpenFileAnswer(const std::wstring& path);
void QTest_QueueFolderAnswer(const std::wstring& path);
// The colour chooser of a colour picker answers from this queue (empty = cancel).
void QTest_QueueColorAnswer(COLORREF color);
void QTest_QueueSaveFileAnswer(const std::wstring& path);

// Timers: delivers QWM_TIMER now for every timer set on `wnd`, as if their
// time had come.
void QTest_FireTimers(HWINDOW wnd);

// Popup menus: while a chooser is installed, QMenu_Popup does not block; the
// update handler runs, the menu's items are recorded, and the chooser's answer
// (an id, or -1 for none) is delivered as a real choice would be.
struct QTestMenuItem {
    int id = 0;
    std::wstring text;
    int parentId = QMENU_ROOT;
    bool checked = false;
    bool enabled = true;
};
struct QTestMenu {
    std::vector<QTestMenuItem> items;
    POINT screenPoint;
};
void QTest_SetMenuChooser(std::function<int(const QTestMenu& menu)> chooser);
const std::vector<QTestMenu>& QTest_PoppedMenus();

// Launches: recorded instead of started while the recorder is on.
struct QTestLaunch {
    std::wstring program;  // empty for a URL
    std::vector<std::wstring> args;
    std::wstring url;
};
void QTest_RecordLaunches(bool on, bool reportSuccess = true);
const std::vector<QTestLaunch>& QTest_Launches();

// Accessibility events the library sends for what has no widget of its own
// (tree rows and the boxes bound to them), recorded while on, as a screen
// reader gets them.
struct QTestAccessEvent {
    // "focus", "selection" (the current row), "selection add", "selection remove",
    // "expanded", "collapsed", "checked", "unchecked"
    std::wstring kind;
    std::wstring name;  // the name of the row or box
};
void QTest_RecordAccessEvents(bool on);
const std::vector<QTestAccessEvent>& QTest_AccessEvents();

// Key state of Ctrl, Alt and Shift as QL_GetAsyncKeyState reports it.
void QTest_SetKeyDown(int vk, bool down);

// The executable's path, so that a test's installation folder is a temporary folder.
void QTest_SetExecutablePath(const std::wstring& path);

// Real input, sent as toolkit events to the element at element coordinates.
// Modifier flags are QMK_SHIFT / QMK_CONTROL plus QTEST_ALT.
constexpr unsigned QTEST_ALT = 0x1000;
void QTest_MousePress(HELE ele, POINT pt, unsigned modifiers = 0, bool right = false);
void QTest_MouseMove(HELE ele, POINT pt, unsigned modifiers = 0);
void QTest_MouseRelease(HELE ele, POINT pt, unsigned modifiers = 0, bool right = false);
void QTest_Click(HELE ele, POINT pt, unsigned modifiers = 0);
void QTest_RightClick(HELE ele, POINT pt, unsigned modifiers = 0);
void QTest_DoubleClick(HELE ele, POINT pt, unsigned modifiers = 0);
// Press at `from`, moves in steps, release at `to` (element coordinates of `ele`).
void QTest_Drag(HELE ele, POINT from, POINT to, unsigned modifiers = 0);
// A drag as the pointer goes over the screen: press at `from`, moves in
// steps, release at `to`, in the window's client coordinates (shown pixels).
void QTest_DragInWindow(HWINDOW wnd, POINT from, POINT to, unsigned modifiers = 0);
// A turn of the wheel over `pt` of the element (120 a notch, away from the user positive).
void QTest_Wheel(HELE ele, POINT pt, int delta, unsigned modifiers = 0);
// A click on the title bar of the pane, which makes it the active pane and
// acts on nothing inside it.
void QTest_ClickPaneTitle(HELE pane);
// A key press and release delivered to the focused widget of `wnd`
// (or to `ele`'s widget when given).
void QTest_KeyClick(HWINDOW wnd, int vk, unsigned modifiers = 0, HELE ele = nullptr);
// A key press and release where the keyboard focus is, in whatever window
// has it (a message box included).
void QTest_KeyClickFocus(int vk, unsigned modifiers = 0);
// The element that has the keyboard focus (its widget or a part of it); none
// when the focus is elsewhere (a message box) or nowhere.
HELE QTest_FocusElement();
// Replaces the text of an edit or combo box by typing `text`, then Enter
// unless `commit` is false (in a dialog, Enter presses its default button)
// or the edit is multi-line (Enter would be one more line).
void QTest_TypeText(HELE ele, const std::wstring& text, bool commit = true);
// Clicks the tree row `item` (makes it the selection as a user would).
void QTest_ClickTreeItem(HELE tree, int item);
void QTest_DoubleClickTreeItem(HELE tree, int item);
POINT QTest_TreeItemPoint(HELE tree, int item);  // a point inside the row's text
// Clicks the row's bound box or element `index` where it is drawn.
void QTest_ClickTreeItemBox(HELE tree, int item, int index);
// The first item, in tree order, whose text is `text`; -1 when none.
int QTest_FindTreeItem(HELE tree, const std::wstring& text);
void QTest_ClickListBoxRow(HELE listBox, int row);
void QTest_ClickListRow(HELE list, int row);
void QTest_ChooseComboItem(HELE combo, int index);  // as a user picks it from the list
// Property grid: a click on the item's name, which selects it and puts the
// focus in its editor; false when no such item is shown.
bool QTest_ClickGridItem(HELE grid, int item);
// Property grid: the tooltip shown while the pointer rests on the item's
// name; empty when none shows.
std::wstring QTest_GridItemToolTip(HELE grid, int item);
// Property grid: focus the item's editor, replace its value, commit (Enter).
void QTest_EditGridItem(HELE grid, int item, const std::wstring& value);

// Inspection.
// Element and window records held: live ones and destroyed ones not yet freed
// (they are freed once the message loop runs, e.g. QL_ProcessEvents).
std::size_t QTest_ElementRecordCount();
std::size_t QTest_WindowRecordCount();
// The deepest element of the window under its client point `pt`, as the
// pointer would reach it; nullptr when none.
HELE QTest_ElementAt(HWINDOW wnd, POINT pt);
// The visible element of `wnd` (at any depth) whose text is `text`: buttons,
// labels, group boxes; none when there is none.
HELE QTest_FindEle(HWINDOW wnd, const std::wstring& text);
// The first visible element of `wnd` of this object type (QOBJ_LIST...).
HELE QTest_FindEleOfType(HWINDOW wnd, int type);
// The field that accessibility names `label` in `wnd` (the field the label
// belongs to); none when no field carries that name.
HELE QTest_LabelledField(HWINDOW wnd, const std::wstring& label);
// The element holding the keyboard focus in `wnd`, or none.
HELE QTest_FocusEle(HWINDOW wnd);
// Asks the window to close, as its close box does.
void QTest_CloseBox(HWINDOW wnd);
std::vector<HELE> QTest_ToolBarButtons(HELE toolBar);
HELE QTest_FrameToolBar(HWINDOW frame);
std::wstring QTest_ToolTip(HELE ele);
bool QTest_HasIcon(HELE btn);
HIMAGE QTest_PictureImage(HELE pic);  // the image a picture shows, or nullptr
int QTest_Cursor();                   // last cursor id set
// Resizes the window's client area as a user does by dragging its border.
void QTest_ResizeWindow(HWINDOW wnd, int cx, int cy);
// Renders the window into a PNG file (for screenshots from tests and tools).
bool QTest_GrabWindow(HWINDOW wnd, const std::wstring& pngPath);
// The bytes of a PNG picture whose pixel (x, y) has the colour pixel(x, y).
std::string QTest_PngBytes(int cx, int cy, const std::function<COLORREF(int x, int y)>& pixel);
// The colour of one pixel of an image (black outside it).
COLORREF QTest_ImagePixel(HIMAGE image, int x, int y);
// Saves what the window shows on the screen now, as it was last painted
// (areas not repainted since keep their old pixels).
bool QTest_GrabScreen(HWINDOW wnd, const std::wstring& pngPath);
