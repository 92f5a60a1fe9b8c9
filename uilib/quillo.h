#pragma once
// The Quillo UI library API as the designer calls it. Every window, element,
// menu, image and drawing call of the designer goes through these functions;
// nothing outside uilib/ sees the toolkit underneath.
//
// Conventions
// - Handles are opaque pointers; nullptr means none.
// - Tree items, list rows and property-grid items are ints; -1 means none.
//   Tree item ids are > 0; 0 stands for the top level as a parent.
// - Coordinates are pixels; element rectangles are relative to the parent
//   element's client area; mouse points are in the receiving element's
//   coordinates.
// - Colours are COLORREF: red in the low byte.
// - Texts are std::wstring / const wchar_t*; no length limit.
// - Handler results: 1 = dealt with, the library stops its own processing of
//   that input (a press never reaches the real button); 0 = go on.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

struct QEleRec;
struct QWndRec;
struct QMenuRec;
struct QImageRec;
struct QDrawRec;
struct QImageListRec;

using HELE = QEleRec*;      // every element: controls, panes, grids, trees, scroll views
using HWINDOW = QWndRec*;   // frame and modal windows
using HMENUX = QMenuRec*;   // popup menus
using HIMAGE = QImageRec*;  // images; owned by the library for the whole run
using HDRAW = QDrawRec*;    // a drawing context, valid during a paint handler
using HIMAGELIST = QImageListRec*;

using COLORREF = std::uint32_t;
constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) {
    return c & 0xFF;
}
constexpr int GetGValue(COLORREF c) {
    return (c >> 8) & 0xFF;
}
constexpr int GetBValue(COLORREF c) {
    return (c >> 16) & 0xFF;
}

struct POINT {
    int x = 0;
    int y = 0;
};
struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
struct SIZE {
    int cx = 0;
    int cy = 0;
};

// The parent of a new element: an element, a window (its client area), or none.
struct QParent {
    QParent(std::nullptr_t = nullptr) {}
    QParent(HELE e) : ele(e) {}
    QParent(HWINDOW w) : wnd(w) {}
    HELE ele = nullptr;
    HWINDOW wnd = nullptr;
};

// ---------------------------------------------------------------------------
// Codes

// Element events: handler (element, element that raised it, argument).
enum QEleEvent : int {
    QEVENT_BUTTON_CLICK = 0,
    QEVENT_MENU_SELECT = 14,  // argument: chosen menu item id
    QEVENT_DESTROY = -1,
    QEVENT_SIZE = 16,
    QEVENT_LIST_SELECT = 50,             // argument: row
    QEVENT_TREE_SELECT = 53,             // argument: item id; a click on the current item too
    QEVENT_COMBOBOX_SELECT = 55,         // argument: new index
    QEVENT_COMBOBOX_SELECT_BEFORE = 56,  // argument: index about to be chosen
    QEVENT_LISTBOX_SELECT = 64,          // argument: row
    QEVENT_PGRID_ITEM = 66,              // argument: item id, -1 for none
    QEVENT_EDIT_CHANGE = 82,             // value of an edit (or grid colour/edit item) changed
    QEVENT_EDIT_TYPED = 83,  // the user typed in an edit: each change, before its commit
};

// Element messages. Paint: handler (element, drawing context).
// Mouse: handler (element, key flags, point in element coordinates).
enum QEleMessage : int {
    QELE_MSG_PAINT = 100,
    QELE_MSG_LBUTTON_DBCLICK = 102,
    QELE_MSG_MOUSEMOVE = 103,
    QELE_MSG_LBUTTON_DOWN = 104,
    QELE_MSG_LBUTTON_UP = 105,
    QELE_MSG_RBUTTON_DOWN = 106,
    QELE_MSG_RBUTTON_UP = 107,
    // Wheel: handler (element, key flags, turn in 120ths of a notch, away
    // from the user positive, point). Offered to the element under the
    // pointer, then to its ancestors, until one returns 1.
    QELE_MSG_MOUSEWHEEL = 108,
};

// Mouse key flags (bit set while held).
enum QKeyFlag : unsigned {
    QMK_LBUTTON = 0x0001,
    QMK_RBUTTON = 0x0002,
    QMK_SHIFT = 0x0004,
    QMK_CONTROL = 0x0008,
};

// Window messages: handler (window, first parameter, second parameter).
enum QWndMessage : int {
    QWM_DESTROY = 2,
    QWM_SIZE = 5,       // second parameter: new client width | height << 16
    QWM_CLOSE = 16,     // the close box or QWnd_CloseWindow; a handler returning 1 keeps it open
    QWM_KEYDOWN = 256,  // first parameter: virtual-key code
    QWM_TIMER = 275,    // first parameter: the timer's id
    QWM_STYLE_CHOOSER = 1524,  // designer's own: second parameter is the chooser kind
    QWM_MENU_COMMAND = 28676,  // first parameter: menu item id
};

// Non-client window messages: handler (window, drawing context).
enum QWndNCMessage : int {
    QWM_NC_PAINT = 1,  // paint over the whole window, after everything else
};

// Virtual-key codes.
enum QVirtualKey : int {
    QVK_TAB = 9,
    QVK_RETURN = 13,
    QVK_SHIFT = 16,
    QVK_CONTROL = 17,
    QVK_MENU = 18,  // Alt
    QVK_LEFT = 37,
    QVK_UP = 38,
    QVK_RIGHT = 39,
    QVK_DOWN = 40,
    QVK_DELETE = 46,
    QVK_0 = 48,
    QVK_A = 65,
    QVK_C = 67,
    QVK_S = 83,
    QVK_V = 86,
    QVK_Y = 89,
    QVK_Z = 90,
    QVK_F4 = 115,
    QVK_F5 = 116,
    QVK_F6 = 117,
    QVK_OEM_PLUS = 187,  // the "=" / "+" key
    QVK_OEM_MINUS = 189,
};

// Cursor ids (the standard system cursors).
enum QCursorId : int {
    QCURSOR_ARROW = 32512,
    QCURSOR_CROSS = 32515,
    QCURSOR_SIZE_NWSE = 32642,
    QCURSOR_SIZE_NESW = 32643,
    QCURSOR_SIZE_WE = 32644,
    QCURSOR_SIZE_NS = 32645,
    QCURSOR_SIZE_ALL = 32646,
};

// Object types returned by QL_GetObjectType. Placeable kinds equal the
// designer's element kind codes.
enum QObjectType : int {
    QOBJ_ERROR = -1,
    QOBJ_WINDOW = 1,
    QOBJ_MODALWINDOW = 2,
    QOBJ_FRAMEWINDOW = 3,
    QOBJ_MENU = 4,
    QOBJ_IMAGE = 5,
    QOBJ_ELE = 20,
    QOBJ_BUTTON = 21,
    QOBJ_RADIO = 22,
    QOBJ_CHECK = 23,
    QOBJ_EDIT = 24,
    QOBJ_EDITFILE = 25,
    QOBJ_COMBOBOX = 26,
    QOBJ_SCROLLBAR = 27,
    QOBJ_SCROLLVIEW = 28,
    QOBJ_LIST = 29,
    QOBJ_LISTBOX = 30,
    QOBJ_TREE = 31,
    QOBJ_MENUBAR = 32,
    QOBJ_PROPERTYPAGE = 33,
    QOBJ_SLIDERBAR = 34,
    QOBJ_PROGRESSBAR = 35,
    QOBJ_TOOLBAR = 36,
    QOBJ_STATIC = 37,
    QOBJ_GROUPBOX = 38,
    QOBJ_PICTURE = 39,
    QOBJ_MONTHCAL = 40,
    QOBJ_DATETIME = 41,
    QOBJ_PROPERTYGRID = 42,
    QOBJ_CHOOSECOLOR = 43,
    QOBJ_PANE = 50,
    QOBJ_TOOLBAR_BUTTON = 51,
    QOBJ_PANE_GROUP = 52,
    QOBJ_SCROLLVIEW_VIEW = 53,  // the content element of a scroll view
    QOBJ_PROPERTYPAGE_LABEL = 62,
};

// Pane states.
enum QPaneState : int {
    QPANE_STATE_DOCKED = 1,      // docked and visible
    QPANE_STATE_HIDDEN_TAB = 2,  // docked, behind another tab of its group
    QPANE_STATE_FLOAT = 3,
    QPANE_STATE_HIDE = 4,
};

// Dock codes of QFrameWnd_AddPane, relative to the reference pane (or the
// frame when there is none).
enum QPaneAlign : int {
    QPANE_ALIGN_LEFT = 1,
    QPANE_ALIGN_TOP = 2,
    QPANE_ALIGN_BOTTOM_OF = 3,
    QPANE_ALIGN_RIGHT = 4,
    QPANE_ALIGN_BOTTOM = 5,
};

// Property-grid item types.
enum QPGridItemType : int {
    QPGRID_TEXT = 1,
    QPGRID_LIST = 2,
    QPGRID_COLOR = 3,
    QPGRID_FILE = 4,
};

// Modal results.
enum QModalResult : int {
    QMODAL_CANCEL = 0,
    QMODAL_OK = 1,
};

// ---------------------------------------------------------------------------
// Handler binding

// Base of every object whose member functions handle library notifications.
class CQEventMsg {
  public:
    virtual ~CQEventMsg() = default;
    virtual void OnEventMsg() {}
};

using QEventHandler = std::function<int(HELE ele, HELE eventEle, int arg)>;
using QMouseHandler = std::function<int(HELE ele, unsigned flags, const POINT& pt)>;
using QMouseMessageHandler =
    std::function<int(HELE ele, int message, unsigned flags, const POINT& pt)>;
using QPaintHandler = std::function<int(HELE ele, HDRAW draw)>;
using QWheelHandler = std::function<int(HELE ele, unsigned flags, int delta, const POINT& pt)>;
using QWndHandler = std::function<int(HWINDOW wnd, std::intptr_t wParam, std::intptr_t lParam)>;
using QWndPaintHandler = std::function<int(HWINDOW wnd, HDRAW draw)>;
// Called for every item of a menu just before it is shown.
using QMenuUpdateHandler = std::function<void(HMENUX menu, int id)>;

// Raw registrations; several handlers per code are called latest first until
// one returns 1. A handler may destroy its element; the library copes.
void QEle_RegisterEvent(HELE ele, int event, QEventHandler handler);
void QEle_RegisterMouse(HELE ele, int message, QMouseHandler handler);  // 102..107
// One handler for several of the messages 102..107, told which arrived; it
// takes its turn among each message's handlers as one registered for each.
// Cheaper than one registration per message on thousands of elements.
void QEle_RegisterMouseMessages(HELE ele, std::initializer_list<int> messages,
                                QMouseMessageHandler handler);
void QEle_RegisterPaint(HELE ele, QPaintHandler handler);  // 100
void QEle_RegisterWheel(HELE ele, QWheelHandler handler);  // 108
void QWnd_RegisterMessage(HWINDOW wnd, int message, QWndHandler handler);
void QWnd_RegisterNCPaint(HWINDOW wnd, QWndPaintHandler handler);  // non-client 1
void QMenu_SetUserUpdateUI(HMENUX menu, QMenuUpdateHandler handler);

// Member-function bindings, as the designer writes them:
//   QEle_RegisterEventEx(btn, QEVENT_BUTTON_CLICK, this, &CMainWnd::OnSave);
template <class T>
void QEle_RegisterEventEx(HELE ele, int event, T* obj, int (T::*fn)(HELE, HELE, int)) {
    QEle_RegisterEvent(ele, event,
                       [obj, fn](HELE e, HELE s, int a) { return (obj->*fn)(e, s, a); });
}
template <class T>
void QEle_RegisterMessageEx(HELE ele, int message, T* obj,
                            int (T::*fn)(HELE, unsigned, const POINT&)) {
    QEle_RegisterMouse(ele, message, [obj, fn](HELE e, unsigned f, const POINT& p) {
        return (obj->*fn)(e, f, p);
    });
}
template <class T>
void QEle_RegisterMessageEx(HELE ele, int /*QELE_MSG_PAINT*/, T* obj, int (T::*fn)(HELE, HDRAW)) {
    QEle_RegisterPaint(ele, [obj, fn](HELE e, HDRAW d) { return (obj->*fn)(e, d); });
}
template <class T>
void QWnd_RegisterMessageEx(HWINDOW wnd, int message, T* obj,
                            int (T::*fn)(HWINDOW, std::intptr_t, std::intptr_t)) {
    QWnd_RegisterMessage(wnd, message, [obj, fn](HWINDOW w, std::intptr_t a, std::intptr_t b) {
        return (obj->*fn)(w, a, b);
    });
}
template <class T>
void QWnd_RegisterNCMessageEx(HWINDOW wnd, int /*QWM_NC_PAINT*/, T* obj,
                              int (T::*fn)(HWINDOW, HDRAW)) {
    QWnd_RegisterNCPaint(wnd, [obj, fn](HWINDOW w, HDRAW d) { return (obj->*fn)(w, d); });
}
template <class T>
void QMenu_SetUserUpdateUIEx(HMENUX menu, T* obj, void (T::*fn)(HMENUX, int)) {
    QMenu_SetUserUpdateUI(menu, [obj, fn](HMENUX m, int id) { (obj->*fn)(m, id); });
}

// ---------------------------------------------------------------------------
// Library

// QInitQuillo flags.
enum QInitFlag : int {
    QINIT_NO_DISPLAY = 1,  // draw into memory only: no screen is needed or used
};
bool QInitQuillo(int flags);  // creates the application object if none exists
void QRunQuillo();            // message loop until the last frame window closes
void QL_ProcessEvents();      // delivers pending input, posts and repaints, then returns
// QL_ProcessEvents, then waits until the display server has carried out what
// was sent to it (drawn the repaints), so that timing a step includes them.
void QL_SyncDisplay();
// Ends the typing in the focused field as leaving it would, so that it
// commits its text (event 82); the focus then goes back to it. For commands
// given by a key or a tool button, which leave the focus where it is.
void QL_CommitTyping();
int QL_GetObjectType(const void* handle);

// OS services with the meaning the designer relies on.
std::wstring QL_GetExecutablePath();  // full path of the running program
// Starts `program` with `args` as a separate process (no shell). False when it cannot start.
bool QL_StartProcess(const std::wstring& program, const std::vector<std::wstring>& args);
bool QL_OpenUrl(const std::wstring& url);  // desktop's URL handler
// High bit set while held (Ctrl, Alt, Shift), as of the input event being handled.
short QL_GetAsyncKeyState(int vk);
void QL_SetCursor(int cursorId);
// Open-file chooser; empty when cancelled. Filter "描述|*.a;*.b|描述|*.c".
std::wstring QL_ChooseOpenFile(HWINDOW owner, const std::wstring& filter,
                               const std::wstring& initialDir);
std::wstring QL_ChooseFolder(HWINDOW owner, const std::wstring& title);
// Creates one folder level; false when it exists already or cannot be made.
bool QL_CreateFolder(const std::wstring& path);
// Renames a file; false when `to` exists already (it is never replaced) or
// the rename fails.
bool QL_RenameFile(const std::wstring& from, const std::wstring& to);
// Save-file chooser; empty when cancelled.
std::wstring QL_ChooseSaveFile(HWINDOW owner, const std::wstring& filter,
                               const std::wstring& initialPath);

// Message boxes with one OK button. `owner` may be an element, a window or none.
int QMessageBox(QParent owner, const std::wstring& text, const std::wstring& caption,
                int style = 1);
// A question with one button per text, the first the default; returns the
// index of the button chosen, -1 when the box is closed (Escape).
int QMessageBox_Ask(QParent owner, const std::wstring& text, const std::wstring& caption,
                    const std::vector<std::wstring>& buttons);

// ---------------------------------------------------------------------------
// Windows

HWINDOW QFrameWnd_CreateWindow(int x, int y, int cx, int cy, const std::wstring& title,
                               HWINDOW parent = nullptr, int style = 1791);
HWINDOW QModalWnd_CreateWindow(int cx, int cy, const std::wstring& title, HWINDOW owner,
                               int style = 1596);
int QModalWnd_DoModal(HWINDOW wnd);  // runs until DoOk/DoCancel/close; returns the result
void QModalWnd_DoOk(HWINDOW wnd);
void QModalWnd_DoCancel(HWINDOW wnd);

// Show commands of QWnd_ShowWindow.
enum QShowCommand : int {
    QSW_HIDE = 0,
    QSW_MAXIMIZE = 3,
    QSW_SHOW = 5,
    QSW_MINIMIZE = 6,
    QSW_RESTORE = 9,
};
void QWnd_ShowWindow(HWINDOW wnd, int cmdShow);
bool QWnd_IsMaximized(HWINDOW wnd);
// Without the system frame the window has no system caption or border: its
// elements draw the non-client area and move or size the window themselves.
void QWnd_EnableSystemFrame(HWINDOW wnd, bool enable);
// Places the window on the screen (frame rectangle, screen coordinates).
void QWnd_MoveWindow(HWINDOW wnd, int x, int y, int cx, int cy);
// Centres the window on its screen.
void QWnd_CenterWindow(HWINDOW wnd);
// Clips the window to a rectangle with rounded corners (radius in pixels, 0: square).
void QWnd_SetRoundCorner(HWINDOW wnd, int radius);
// Draws the window as it would appear, without showing it, into a PNG file.
bool QWnd_SaveImage(HWINDOW wnd, const std::wstring& pngPath);
void QWnd_CloseWindow(HWINDOW wnd);
void QWnd_RedrawWnd(HWINDOW wnd, bool immediate = false);
// Repaints only `rect` (window client coordinates), the non-client layer included.
void QWnd_RedrawRect(HWINDOW wnd, const RECT* rect);
// Repaints many rectangles; many that cover most of the area they span are
// repainted as that one area, which costs less than tracking each.
void QWnd_RedrawRects(HWINDOW wnd, const RECT* rects, std::size_t count);
HWINDOW QWnd_GetHWnd(HWINDOW wnd);  // the window itself, as an owner for dialogs
void QWnd_SetTitle(HWINDOW wnd, const std::wstring& title);
std::wstring QWnd_GetTitle(HWINDOW wnd);
void QWnd_GetClientRect(HWINDOW wnd, RECT* rect);
void QWnd_GetRect(HWINDOW wnd, RECT* rect);  // on screen
// The non-client margins of a window without the system frame: a frame's
// panes dock inside them. The system frame draws its own.
void QWnd_SetBorderSize(HWINDOW wnd, int left, int top, int right, int bottom);
int QWnd_GetCaptionHeight(HWINDOW wnd);
void QWnd_EnableDragBorder(HWINDOW wnd, bool enable);
void QWnd_SetImage(HWINDOW wnd, HIMAGE image);  // background
void QWnd_SetTransparentFlag(HWINDOW wnd, int flag);
// A timer delivering QWM_TIMER with `id` every `ms` milliseconds until killed;
// setting it again restarts it.
void QWnd_SetTimer(HWINDOW wnd, int id, int ms);
void QWnd_KillTimer(HWINDOW wnd, int id);
// Queued delivery to the window's handlers of `message`.
void QWnd_PostMessage(HWINDOW wnd, int message, std::intptr_t wParam, std::intptr_t lParam);
// Client point of the window to screen coordinates.
void QWnd_ClientToScreen(HWINDOW wnd, POINT* pt);
bool QWnd_IsWindow(HWINDOW wnd);

// Frame window panes. A pane is an element with a title, a tool-bar slot, a
// view slot and a close button.
HELE QPane_Create(const std::wstring& title, HWINDOW frame);
// Docks `pane` on side `align` of `refPane` (or of the frame with none),
// taking `size` percent of the reference's area.
bool QFrameWnd_AddPane(HWINDOW frame, HELE refPane, HELE pane, int align, int size);
// Merges `pane` with `destPane` into a tabbed group; returns the group element.
HELE QFrameWnd_MergePane(HWINDOW frame, HELE destPane, HELE pane, int size);
bool QFrameWnd_MergePaneToGroup(HWINDOW frame, HELE group, HELE pane, int size);
void QFrameWnd_AdjustLayout(HWINDOW frame, int flags);
HELE QFrameWnd_GetActivatePane(HWINDOW frame);  // last pane pressed or focused
// The keyboard's way through a frame: Tab and Shift+Tab go through the tool
// bar, then the panes as they stand on the screen (top to bottom, then left
// to right), each pane's controls together in reading order; panes hidden,
// floating or behind another tab of their group are passed over (the tabs
// themselves are no stops: a pane is brought forward from the menu). F6 and
// Shift+F6, when the window's key handler leaves them, move the focus to the
// next or previous shown pane, onto its view when that takes the focus.

void QPane_Show(HELE pane);   // state 1 (raises it within its group)
void QPane_Hide(HELE pane);   // state 4
void QPane_PopUp(HELE pane);  // brings a pane of state 2 to the front
int QPane_GetState(HELE pane);
void QPane_SetTitle(HELE pane, const std::wstring& title);
std::wstring QPane_GetTitle(HELE pane);
void QPane_SetView(HELE pane, HELE view);  // the view fills the pane below its tool bar
void QPane_SetToolBar(HELE pane, HELE toolBar);
HELE QPane_GetButtonClose(HELE pane);  // raises event 0 when clicked
void QPane_SetFixedSize(HELE pane, bool fixed);
HWINDOW QPane_GetFrame(HELE pane);

// ---------------------------------------------------------------------------
// Elements (common)

HELE QEle_Create(int x, int y, int cx, int cy, QParent parent);
void QEle_Destroy(HELE ele);  // destroys the subtree; event -1 on each element, children first
bool QEle_IsEle(HELE ele);    // still alive
void QEle_SetUserData(HELE ele, void* data);
void* QEle_GetUserData(HELE ele);
void QEle_SetId(HELE ele, int id);
int QEle_GetId(HELE ele);
void QEle_GetRect(HELE ele, RECT* rect);  // in the parent's client coordinates
// Many elements' rectangles and parents at once, as QEle_GetRect and
// QEle_GetParentEle give them; a destroyed element's parent is none.
void QEle_GetRects(const HELE* eles, std::size_t count, RECT* rects, HELE* parents);
void QEle_SetRect(HELE ele, const RECT* rect, bool redraw = false);
// Many elements placed at once, as QEle_SetRect places each without a repaint.
void QEle_SetRects(const HELE* eles, const RECT* rects, std::size_t count);
void QEle_GetClientRect(HELE ele, RECT* rect);  // 0, 0, width, height
// Converts between the element's coordinates and its window's client
// coordinates, which are the pixels shown (scaled inside a zoomed scroll view).
void QEle_PointToNCWnd(HELE ele, POINT* pt);
void QEle_RectToNCWnd(HELE ele, RECT* rect);
void QEle_RectsToNCWnd(HELE ele, RECT* rects, std::size_t count);  // many at once
void QEle_ShowEle(HELE ele, bool show);
bool QEle_IsShowEle(HELE ele);
void QEle_EnableEle(HELE ele, bool enable);
bool QEle_IsEnableEle(HELE ele);
void QEle_EnableBorder(HELE ele, bool enable);
void QEle_EnableFocus(HELE ele, bool enable);
void QEle_SetFocus(HELE ele);
// True while the keyboard focus is on the element or on an element inside it.
bool QEle_IsFocus(HELE ele);
// Off: no element inside `ele`, now or later, takes the keyboard focus (a
// view that shows elements as pictures of themselves); a click there
// focuses the nearest element around them that takes it.
void QEle_EnableChildFocus(HELE ele, bool enable);
void QEle_EnableToolTips(HELE ele, bool enable);
void QEle_SetToolTips(HELE ele, const std::wstring& tip);
// What screen readers say of the element after its name (for a view, what it
// shows now); a change is read out while the element has the keyboard.
void QEle_SetAccessibleDescription(HELE ele, const std::wstring& text);
void QEle_SetBkTransparent(HELE ele, bool transparent);
void QEle_SetBkColor(HELE ele, COLORREF color);
void QEle_SetTextColor(HELE ele, COLORREF color);
// An image under the element's content, as its drawing mode says; none removes it.
void QEle_SetBkImage(HELE ele, HIMAGE image);
void QEle_RedrawEle(HELE ele, bool immediate = false);
HELE QEle_GetParentEle(HELE ele);  // none at the top of a window or pane
HWINDOW QEle_GetHWindow(HELE ele);
HWINDOW QEle_GetHWnd(HELE ele);  // as QEle_GetHWindow: the window that owns the element
int QEle_GetChildCount(HELE ele);
HELE QEle_GetChildByIndex(HELE ele, int index);
// The element's place among its parent's children, which is also their
// stacking (later ones lie above); -1 for an element without a parent.
int QEle_GetChildIndex(HELE ele);
// Moves the element to `index` among them (beyond the last: last).
void QEle_SetChildIndex(HELE ele, int index);
// The direct child under `pt` (element coordinates), visible ones only, or none.
HELE QEle_HitChildEle(HELE ele, const POINT* pt);
void QEle_SetCapture(HELE ele);
void QEle_ReleaseCapture(HELE ele);

// ---------------------------------------------------------------------------
// Element kinds

HELE QBtn_Create(int x, int y, int cx, int cy, const std::wstring& text, QParent parent);
void QBtn_SetText(HELE btn, const std::wstring& text);
std::wstring QBtn_GetText(HELE btn);
void QBtn_SetIcon(HELE btn, HIMAGE icon);
// The button Return presses in its modal window (one per window).
void QBtn_SetDefault(HELE btn, bool isDefault);
// Caption alignment: one horizontal and one vertical value, or-ed.
enum QTextAlign : int {
    QTEXT_LEFT = 0,
    QTEXT_CENTER = 1,
    QTEXT_RIGHT = 2,
    QTEXT_TOP = 0,
    QTEXT_VCENTER = 4,
    QTEXT_BOTTOM = 8,
};
void QBtn_SetTextAlign(HELE btn, int align);
// Where the icon sits beside the caption.
enum QIconAlign : int { QICON_LEFT, QICON_TOP, QICON_RIGHT, QICON_BOTTOM };
void QBtn_SetIconAlign(HELE btn, int align);
// State images. A push button shows the leave, stay (pointer over it), down,
// check (checked) or disable image; a radio or check button the first four
// while unchecked and the *_CHECK ones while checked. A state without an
// image shows the leave image of its check state.
enum QButtonImage : int {
    QBTN_IMAGE_LEAVE,
    QBTN_IMAGE_STAY,
    QBTN_IMAGE_DOWN,
    QBTN_IMAGE_DISABLE,
    QBTN_IMAGE_CHECK,  // push buttons
    QBTN_IMAGE_LEAVE_CHECK,
    QBTN_IMAGE_STAY_CHECK,
    QBTN_IMAGE_DOWN_CHECK,
    QBTN_IMAGE_DISABLE_CHECK,
    QBTN_IMAGE_COUNT,
};
void QBtn_SetImage(HELE btn, int state, HIMAGE image);
// Radio and check buttons. Checking a radio unchecks the other radios of its
// parent element; unchecking one leaves them as they are.
void QBtn_SetCheck(HELE btn, bool check);
bool QBtn_IsCheck(HELE btn);
HELE QRadio_Create(int x, int y, int cx, int cy, const std::wstring& text, QParent parent);
HELE QCheck_Create(int x, int y, int cx, int cy, const std::wstring& text, QParent parent);

// Event 82 when the user commits a changed text (Enter or leaving the field).
HELE QEdit_Create(int x, int y, int cx, int cy, QParent parent, bool multiLine = false);
void QEdit_SetText(HELE edit, const std::wstring& text);
std::wstring QEdit_GetText(HELE edit);
void QEdit_SetReadOnly(HELE edit, bool readOnly);
// Shows the text as dots (a password); QEdit_GetText still gives it.
void QEdit_EnablePassword(HELE edit, bool enable);
// Several lines (Return starts a new one) or one; the text is kept.
void QEdit_EnableMultiLine(HELE edit, bool enable);
// Takes digits only.
void QEdit_EnableNumber(HELE edit, bool enable);

HELE QEditFile_Create(int x, int y, int cx, int cy, QParent parent);
void QEditFile_SetOpenFileType(HELE edit, const std::wstring& filter);
// A file chosen with the button is given relative to `dir`, with "\" between
// its parts as on Windows.
void QEditFile_SetRelativeDir(HELE edit, const std::wstring& dir);

HELE QComboBox_Create(int x, int y, int cx, int cy, QParent parent);
int QComboBox_AddString(HELE combo, const std::wstring& text, int data = 0);
void QComboBox_EnableEdit(HELE combo, bool enable);
int QComboBox_GetSelectItem(HELE combo);
void QComboBox_SetSelectItem(HELE combo, int index);
std::wstring QComboBox_GetText(HELE combo);
void QComboBox_SetText(HELE combo, const std::wstring& text);
int QComboBox_GetCount(HELE combo);
void QComboBox_DeleteAll(HELE combo);
// The height of the opened list in pixels.
void QComboBox_SetDropDownHeight(HELE combo, int height);

HELE QSBar_Create(int x, int y, int cx, int cy, bool horizon, QParent parent);
HELE QSliderBar_Create(int x, int y, int cx, int cy, bool horizon, QParent parent);
HELE QProgBar_Create(int x, int y, int cx, int cy, bool horizon, QParent parent);
// The largest value (the smallest is 0).
void QSBar_SetRange(HELE bar, int range);
void QSliderBar_SetRange(HELE slider, int range);
void QProgBar_SetRange(HELE progress, int range);
// Any of the three kinds: horizontal or vertical.
void QBar_EnableHorizon(HELE bar, bool horizon);

HELE QSView_Create(int x, int y, int cx, int cy, QParent parent);
void QSView_SetSize(HELE sview, int cx, int cy);  // size of the scrollable content
HELE QSView_GetView(HELE sview);                  // the content element; children go here
int QSView_GetHViewPos(HELE sview);
int QSView_GetVViewPos(HELE sview);
void QSView_GetViewRect(HELE sview, RECT* rect);  // visible area, 0-based
// Shows the content at `percent` of its size: the places, sizes and drawing
// of its elements scale, while every rectangle, point and paint the API gives
// or takes for them stays in unscaled coordinates (the content size, view
// rectangle and positions above too); only the conversions to window
// coordinates give shown pixels.
// `anchor` (in the scroll view's coordinates) names a point of the view
// that shows the same content after the change; none keeps the scroll
// positions' content at the top left.
void QSView_SetZoom(HELE sview, int percent, const POINT* anchor = nullptr);
int QSView_GetZoom(HELE sview);
// Scroll bars of a scroll view, list, list box, tree or property grid: shown
// when needed, or never.
void QSView_EnableHScroll(HELE sview, bool enable);
void QSView_EnableVScroll(HELE sview, bool enable);

HELE QList_Create(int x, int y, int cx, int cy, QParent parent);
int QList_AddColumn(HELE list, int width, const std::wstring& title, int image = -1);
int QList_AddItem(HELE list, const std::wstring& text, int image = -1);
void QList_SetItemText(HELE list, int row, int column, const std::wstring& text, int image = -1);
std::wstring QList_GetItemText(HELE list, int row, int column);
void QList_SetItemData(HELE list, int row, void* data);
void* QList_GetItemData(HELE list, int row);
int QList_GetSelectItem(HELE list);
void QList_SetSelectItem(HELE list, int row);
bool QList_DeleteItem(HELE list, int row);
void QList_DeleteAllItems(HELE list);
int QList_GetItemCount(HELE list);
void QList_EnableMultilineSelect(HELE list, bool enable);
void QList_EnableHeader(HELE list, bool enable);  // the column titles

HELE QListBox_Create(int x, int y, int cx, int cy, QParent parent);
int QListBox_AddString(HELE listBox, const std::wstring& text, int image = -1);
void QListBox_SetItemData(HELE listBox, int row, void* data);
void* QListBox_GetItemData(HELE listBox, int row);
int QListBox_GetSelectItem(HELE listBox);
void QListBox_SetSelectItem(HELE listBox, int row);  // raises no event
std::wstring QListBox_GetItemText(HELE listBox, int row);
int QListBox_GetCount(HELE listBox);
void QListBox_DeleteAll(HELE listBox);
void QListBox_SetImageList(HELE listBox, HIMAGELIST images);

HELE QTree_Create(int x, int y, int cx, int cy, QParent parent);
// Appends (insertAfter -1) an item under `parent` (0: top level), or puts it first
// (insertAfter QTREE_FIRST) or after the sibling `insertAfter`; returns its id (> 0).
constexpr int QTREE_FIRST = 0;
int QTree_InsertItem(HELE tree, const std::wstring& text, int parent = 0, int image = -1,
                     int selectImage = -1, int insertAfter = -1, bool expand = true);
void QTree_SetItemData(HELE tree, int item, void* data);
void* QTree_GetItemData(HELE tree, int item);
void QTree_SetItemText(HELE tree, int item, const std::wstring& text);
std::wstring QTree_GetItemText(HELE tree, int item);
void QTree_SetItemImage(HELE tree, int item, int image);
int QTree_GetItemImage(HELE tree, int item);
void QTree_Expand(HELE tree, int item, bool expand);
bool QTree_DeleteItem(HELE tree, int item);  // with its children
void QTree_DeleteAllItems(HELE tree);
int QTree_GetSelectItem(HELE tree);          // -1 when none
void QTree_SelectItem(HELE tree, int item);  // raises no event
// Shows the row selected beside the current one (a selection of several);
// raises no event. Screen readers read such rows as selected.
void QTree_SetItemSelected(HELE tree, int item, bool selected);
int QTree_HitTest(HELE tree, const POINT* pt);      // element coordinates; -1 when none
int QTree_GetFirstItem(HELE tree);                  // first top-level item or -1
int QTree_GetChildItem(HELE tree, int item);        // first child or -1
int QTree_GetNextSiblingItem(HELE tree, int item);  // or -1
int QTree_GetParentItem(HELE tree, int item);       // 0 at the top level, -1 for an unknown item
void QTree_SetImageList(HELE tree, HIMAGELIST images);
// Binds `ele` to `item`: the tree shows and hit-tests it at (x, y, cx, cy)
// inside the row; it stays an element (messages, events, check state) without
// a widget of its own. The element is destroyed with the item.
void QTree_SetItemBindEle(HELE tree, int item, HELE ele, int x, int y, int cx, int cy);
// A check box the tree keeps in the row itself, drawn at (x, y, cx, cy) as a
// bound element is, without an element: cheap at thousands of rows. A click
// on it, or Space on the current row (Ctrl+Space: its second box), asks the
// tree's check handlers; then it toggles. Returns its index among the row's
// bound boxes and elements, -1 for an unknown item.
int QTree_AddItemCheck(HELE tree, int item, const std::wstring& text, int x, int y, int cx, int cy,
                       bool checked = false);
bool QTree_GetItemCheck(HELE tree, int item, int index);
void QTree_SetItemCheck(HELE tree, int item, int index, bool checked);  // raises nothing
// Sees a click on a row's own check box with its state before the click;
// handlers run latest first until one returns 1, which keeps the state.
using QTreeCheckHandler = std::function<int(HELE tree, int item, int index, bool checked)>;
void QTree_RegisterCheck(HELE tree, QTreeCheckHandler handler);
int QTree_GetItemCount(HELE tree);
// Looks: the expand buttons, dotted lines joining the items, buttons and
// lines for the top-level items too (all on by default), and the row height
// (0: from the font).
void QTree_EnableButton(HELE tree, bool enable);
void QTree_EnableLine(HELE tree, bool enable);
void QTree_EnableRootLine(HELE tree, bool enable);
void QTree_SetItemHeight(HELE tree, int height);

HELE QMenuBar_Create(int x, int y, int cx, int cy, QParent parent);
HELE QToolBar_Create(int x, int y, int cx, int cy,
                     QParent parent);  // a window parent: the frame's tool bar
HELE QToolBarBtn_Create(int cx, int cy, const std::wstring& text);
void QToolBarBtn_Adjust(HELE btn);
int QToolBar_InsertEle(HELE toolBar, HELE ele, int index = -1);
int QToolBar_InsertSeparator(HELE toolBar, int index = -1);

HELE QStatic_Create(int x, int y, int cx, int cy, const std::wstring& text, QParent parent);
void QStatic_SetText(HELE st, const std::wstring& text);
std::wstring QStatic_GetText(HELE st);
void QStatic_AdjustSize(HELE st);
// Makes the label the name of `field`: screen readers announce the field by
// it and find the field from it.
void QStatic_SetBuddy(HELE st, HELE field);
HELE QGBox_Create(int x, int y, int cx, int cy, const std::wstring& text, QParent parent);
void QGBox_SetText(HELE box, const std::wstring& text);
// The area inside the box's frame, below its title, in the box's coordinates.
void QGBox_GetInnerRect(HELE box, RECT* rect);
HELE QPic_Create(int x, int y, int cx, int cy, QParent parent);
// The image is drawn at its own size from the top left corner; an image
// loaded to stretch fills the picture. nullptr clears it.
void QPic_SetImage(HELE pic, HIMAGE image);
HELE QMonthCal_Create(int x, int y, int cx, int cy, QParent parent);
HELE QDateTime_Create(int x, int y, int cx, int cy, QParent parent);
HELE QCHColor_Create(int x, int y, int cx, int cy, QParent parent);
void QCHColor_SetColor(HELE chooser, COLORREF color);
COLORREF QCHColor_GetColor(HELE chooser);

// Property page: labels (elements of type 62) across the top, each bound to a page element.
HELE QPPage_Create(int x, int y, int cx, int cy, QParent parent);
int QPPage_AddLabel(HELE ppage, const std::wstring& text, HELE bindEle = nullptr);  // index
HELE QPPage_GetLabel(HELE ppage, int index);
int QPPage_GetLabelIndex(HELE ppage, HELE label);
int QPPage_GetLabelCount(HELE ppage);
void QPPage_SetBindEle(HELE ppage, int index, HELE page);
void QPPage_SetLabelHeight(HELE ppage, int height);
void QPPage_SetLabelSpacing(HELE ppage, int spacing);
void QPPage_SetLabelWidth(HELE ppage, int index, int width);  // 0: fit the text
void QPPage_EnableScrollButton(HELE ppage, bool enable);
void QPPage_Adjust(HELE ppage);
void QPPage_SetSelect(HELE ppage, int index);

// Property grid: groups of items; each item is edited by a child element.
// The grid keeps each item's value and settings itself and makes an item's
// element only when the item is edited or its element is asked for.
HELE QPGrid_Create(int x, int y, int cx, int cy, QParent parent);
int QPGrid_AddGroup(HELE grid, const std::wstring& name, bool expand = true);       // group id
int QPGrid_AddItem(HELE grid, const std::wstring& name, int type, int group = -1);  // item id > 0
int QPGrid_AddItemString(HELE grid, const std::wstring& name, const std::wstring& value,
                         int group = -1);  // read-only text item
// The editor of an item: a combo box for type 2, an edit for types 1 and 3
// (the colour item's edit holds "#RRGGBB"), the file edit for type 4.
HELE QPGrid_GetItemHEle(HELE grid, int item);
// A choice of a drop-down list item (index); lists take only their choices.
int QPGrid_AddItemChoice(HELE grid, int item, const std::wstring& text);
// A text, colour or file item whose value is shown but cannot be typed over.
void QPGrid_SetItemReadOnly(HELE grid, int item, bool readOnly);
// The folder a file item's chosen path is made relative to, and its filter
// ("name|pattern;pattern").
void QPGrid_SetItemFile(HELE grid, int item, const std::wstring& relativeDir,
                        const std::wstring& filter);
std::wstring QPGrid_GetItemValue(HELE grid, int item);
bool QPGrid_SetItemString(HELE grid, int item, const std::wstring& value);
bool QPGrid_SetItemColor(HELE grid, int item, COLORREF color);
bool QPGrid_DeleteItem(HELE grid, int item);
void QPGrid_DeleteAll(HELE grid);
void QPGrid_Adjust(HELE grid);
int QPGrid_GetSelectItem(HELE grid);  // -1 when none
void QPGrid_SetSelectItem(HELE grid, int item);
// True while the focused grid editor holds typing not yet committed, the
// text Escape would put back: keys such as Ctrl+Z then belong to the field.
bool QPGrid_IsTypingPending();

// ---------------------------------------------------------------------------
// Menus. A popup menu is destroyed when it closes. Choosing an item raises
// event 14 on `ele` when one is given, else window message 28676 on `owner`.

constexpr int QMENU_ROOT = -1;
constexpr int QMENU_ITEM_DISABLED = 1;  // QMenu_AddItem flag: shown greyed, cannot be chosen
HMENUX QMenu_Create();
void QMenu_AddItem(HMENUX menu, int id, const std::wstring& text, int parentId = QMENU_ROOT,
                   int flags = 0);
void QMenu_SetItemCheck(HMENUX menu, int id, bool check);
bool QMenu_IsItemCheck(HMENUX menu, int id);
void QMenu_Popup(HMENUX menu, HWINDOW owner, int screenX, int screenY, HELE ele = nullptr);

// ---------------------------------------------------------------------------
// Images. Relative paths resolve against the installation folder; "\" is a
// separator; a name not found exactly is matched without regard to case.

HIMAGE QImage_LoadFile(const std::wstring& path, bool stretch = false);  // none when unreadable
// The picture `imageName` inside the zip archive `zipFile`, decrypted with
// `password` (traditional or AES) when it is not empty. None when the archive
// is damaged, the picture missing or unreadable, or the password wrong.
HIMAGE QImage_LoadZip(const std::wstring& zipFile, const std::wstring& imageName,
                      const std::wstring& password = L"");
// How an image fills the rectangle it is drawn into.
enum QImageDrawMode : int {
    QIMAGE_DRAW_NORMAL = 0,    // at its own size from the top-left corner, clipped
    QIMAGE_DRAW_STRETCH = 1,   // scaled to the rectangle
    QIMAGE_DRAW_TILE = 2,      // repeated from the top-left corner
    QIMAGE_DRAW_NINEGRID = 3,  // corners kept, edges and middle stretched
};
// A new image: the part `region` of `image` (none: all of it), drawn by `mode`;
// for the nine-grid mode `grid` holds the widths of the left and right and the
// heights of the top and bottom borders. None when the region misses the image.
HIMAGE QImage_CreateView(HIMAGE image, const RECT* region, int mode, const RECT* grid = nullptr);
// A stand-in for an image the platform cannot give (an application resource):
// `label` on a crossed-out grey field, stretched where it is drawn.
HIMAGE QImage_CreateMissing(const std::wstring& label, int cx, int cy);
int QImage_GetWidth(HIMAGE image);
int QImage_GetHeight(HIMAGE image);
HIMAGELIST QImageList_Create(int cx, int cy);
int QImageList_AddImage(HIMAGELIST list, HIMAGE image);  // index
void QImageList_EnableFixedSize(HIMAGELIST list, bool fixed);
int QImageList_GetCount(HIMAGELIST list);

// ---------------------------------------------------------------------------
// Drawing (inside paint handlers)

void QDraw_FillSolidRect(HDRAW draw, const RECT* rect, COLORREF color);
void QDraw_FrameRect(HDRAW draw, const RECT* rect, COLORREF color);
// Many rectangles of one colour at once, cheaper than one call each.
void QDraw_FillSolidRects(HDRAW draw, const RECT* rects, std::size_t count, COLORREF color);
void QDraw_FrameRects(HDRAW draw, const RECT* rects, std::size_t count, COLORREF color);
void QDraw_TextOut(HDRAW draw, int x, int y, const std::wstring& text,
                   COLORREF color = RGB(0, 0, 0));
void QDraw_Line(HDRAW draw, int x1, int y1, int x2, int y2, COLORREF color);
// Draws the image into `rect` as its drawing mode says.
void QDraw_Image(HDRAW draw, HIMAGE image, const RECT* rect);
// The bounding box of the area being painted; false when nothing limits the paint.
bool QDraw_GetClipBox(HDRAW draw, RECT* rect);
