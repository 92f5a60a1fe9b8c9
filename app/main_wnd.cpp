/*
 * Builds the frame window with its tool bar and docked panes, and turns clicks, menu picks and
 * keys into commands on the views. Create works in a fixed order: folders, window, hub, tool bar,
 * panes, views, handlers, and last the offer to recover unsaved work. The tool bar, the menu and
 * the shortcut keys call the same command methods, so a command behaves alike from each. The
 * active pane decides which document undo, redo and saving act on. Events are told apart by the
 * handles kept in m_panes and m_toolButtons.
 */
#include "app/main_wnd.h"

#include "app/main_menu.h"
#include "project/command_stack.h"
#include "project/undo_items.h"

#include <cwctype>

namespace {

constexpr const wchar_t* kTitle = L"Quillo界面库-UI设计器-v1.4.9.1";

// Indexed by MainPane, so the order must follow that enum. A title left out would be a null
// pointer.
constexpr const wchar_t* kPaneTitles[PANE_COUNT] = {
    L"布局属性",     L"布局",     L"工具箱", L"提示", L"文件视图",
    L"关联样式属性", L"关系视图", L"样式",   L"资源",
};

struct ToolButton {
    const wchar_t* text;
    const wchar_t* icon;
    bool separatorAfter;
};

// The main tool bar, left to right.
constexpr ToolButton kToolButtons[] = {
    {L"主菜单", L"image_ui/mainMenu.png", true},
    {L"新建", L"image_ui/addFile.png", false},
    {L"添加", L"image_ui/openFile.png", false},
    {L"保存(&S)", L"image_ui/saveFile.png", false},
    {L"关闭(&F4)", L"image_ui/closeFile.png", false},
    {L"预览(&F5)", L"image_ui/run.png", false},
    {L"打包", L"image_ui/compress.png", true},
};
// Positions in kToolButtons, also used to index m_toolButtons. A button added or moved there needs
// the same change here, and the array of seven handles in the class must have room for it.
enum ToolButtonIndex { TB_MAIN_MENU, TB_NEW, TB_ADD, TB_SAVE, TB_CLOSE, TB_PREVIEW, TB_PACK };

// The executable's folder without the trailing separator, first character upper-cased.
std::wstring InstallationFolder() {
    std::wstring path = QL_GetExecutablePath();
    std::size_t cut = path.find_last_of(L"/\\");
    // Without a separator there is no folder to name, and the empty result makes Create fail.
    if (cut == std::wstring::npos) {
        return {};
    }
    path.resize(cut);
    if (!path.empty()) {
        path[0] = static_cast<wchar_t>(std::towupper(path[0]));
    }
    // A program directly under the root, such as /designer, is cut at position 0 and leaves
    // nothing. The root is returned then, because an empty string means failure.
    return path.empty() ? L"/" : path;
}

}  // namespace

CMainWnd::CMainWnd() = default;

CMainWnd::~CMainWnd() {
    // The window may already be gone when the object is destroyed, so the handle alone is not
    // enough.
    if (m_hWindow && QWnd_IsWindow(m_hWindow)) {
        // Set before the close request, so that the window goes without asking.
        m_closingForGood = true;
        QWnd_CloseWindow(m_hWindow);
    }
    // A different hub registered in the meantime stays in place.
    if (&Hub() == this) {
        SetHub(nullptr);
    }
}

bool CMainWnd::Create() {
    m_shuttingDown = false;
    m_installDir = InstallationFolder();
    if (m_installDir.empty()) {
        return false;
    }
    // Needed before SetUpViews, which puts the recovery folder under dataDir.
    m_configLocation = Config_ChooseLocation(m_installDir);
    m_hWindow = QFrameWnd_CreateWindow(0, 0, 1024, 680, kTitle, nullptr, 1791);
    if (!m_hWindow) {
        return false;
    }
    // Registered before the views are set up. OfferRecoveries also depends on it, since it shows
    // panes through Hub().
    SetHub(this);
    QWnd_RegisterMessageEx(m_hWindow, QWM_STYLE_CHOOSER, this, &CMainWnd::OnStyleChooserRequest);
    CreateToolBar();
    CreatePanes();
    SetUpViews();
    QFrameWnd_AdjustLayout(m_hWindow, 0);
    RegisterWindowHandlers();
    QWnd_ShowWindow(m_hWindow, 5);
    // Comes last because its questions belong to the main window, and accepting one opens a file
    // in a view and shows that view's pane. FindFileRecord supplies the record to open.
    m_recovery.OfferRecoveries([this](const std::wstring& file) { return FindFileRecord(file); });
    return true;
}

void CMainWnd::CreateToolBar() {
    m_hToolBar = QToolBar_Create(0, 0, 10, 32, m_hWindow);
    for (std::size_t i = 0; i < std::size(kToolButtons); ++i) {
        HELE button = QToolBarBtn_Create(20, 20, kToolButtons[i].text);
        QBtn_SetIcon(button, QImage_LoadFile(kToolButtons[i].icon));
        QToolBar_InsertEle(m_hToolBar, button);
        if (kToolButtons[i].separatorAfter) {
            QToolBar_InsertSeparator(m_hToolBar);
        }
        QToolBarBtn_Adjust(button);
        // All buttons share one handler, which finds out which was clicked by comparing handles
        // with m_toolButtons.
        QEle_RegisterEventEx(button, QEVENT_BUTTON_CLICK, this, &CMainWnd::OnToolBarClick);
        m_toolButtons[i] = button;
    }
    QEle_EnableToolTips(m_toolButtons[TB_CLOSE], true);
    QEle_SetToolTips(m_toolButtons[TB_CLOSE], L"关闭所有打开的文件");
}

void CMainWnd::CreatePanes() {
    for (int i = 0; i < PANE_COUNT; ++i) {
        m_panes[i] = QPane_Create(kPaneTitles[i], m_hWindow);
    }
    // Each pane is placed against the frame (nullptr) or a pane already added, so the order
    // matters: files at the left of the frame, the layout right of the files, the toolbox right of
    // the layout.
    QFrameWnd_AddPane(m_hWindow, nullptr, m_panes[PANE_FILES], QPANE_ALIGN_LEFT, 50);
    QFrameWnd_AddPane(m_hWindow, m_panes[PANE_FILES], m_panes[PANE_LAYOUT], QPANE_ALIGN_RIGHT, 78);
    QFrameWnd_AddPane(m_hWindow, m_panes[PANE_LAYOUT], m_panes[PANE_TOOLBOX], QPANE_ALIGN_RIGHT,
                      30);
    QFrameWnd_AddPane(m_hWindow, nullptr, m_panes[PANE_HINT], QPANE_ALIGN_BOTTOM, 10);
    // The merges make three groups: files, layout properties and relations; layout, styles and
    // resources; toolbox and style properties. A third pane joins through the group handle
    // returned by the first merge.
    HELE groupA =
        QFrameWnd_MergePane(m_hWindow, m_panes[PANE_FILES], m_panes[PANE_LAYOUT_PROPERTIES], 50);
    QFrameWnd_MergePaneToGroup(m_hWindow, groupA, m_panes[PANE_RELATIONS], 50);
    HELE groupB = QFrameWnd_MergePane(m_hWindow, m_panes[PANE_LAYOUT], m_panes[PANE_STYLES], 50);
    QFrameWnd_MergePaneToGroup(m_hWindow, groupB, m_panes[PANE_RESOURCES], 50);
    QFrameWnd_MergePane(m_hWindow, m_panes[PANE_TOOLBOX], m_panes[PANE_STYLE_PROPERTIES], 50);
    QPane_Show(m_panes[PANE_FILES]);
    QPane_Show(m_panes[PANE_LAYOUT]);
    QFrameWnd_AdjustLayout(m_hWindow, 0);
    // Done after the layout has been adjusted, so the panes already have their places when their
    // size is fixed.
    for (MainPane fixed : {PANE_LAYOUT_PROPERTIES, PANE_TOOLBOX, PANE_FILES, PANE_RELATIONS}) {
        QPane_SetFixedSize(m_panes[fixed], true);
    }
}

// Every Setup comes before the first Connect, because Connect hands the views to one another. The
// relation view takes the designer view in its Setup and therefore follows it.
void CMainWnd::SetUpViews() {
    m_propertyView.Setup(m_panes[PANE_LAYOUT_PROPERTIES]);
    m_toolBoxView.Setup(m_panes[PANE_TOOLBOX], [this](int kind) {
        m_toolKind = kind;
        m_outPutView.ShowHint(kind);
    });
    m_outPutView.Setup(m_panes[PANE_HINT]);
    m_fileView.Setup(m_panes[PANE_FILES]);
    m_alignView.Setup(m_panes[PANE_LAYOUT]);
    m_designerView.Setup(m_panes[PANE_LAYOUT], *this);
    m_styleView.Setup(m_panes[PANE_STYLES]);
    m_relationView.Setup(m_panes[PANE_RELATIONS], m_designerView);
    m_heleProView.Setup(m_panes[PANE_STYLE_PROPERTIES]);
    m_resView.Setup(m_panes[PANE_RESOURCES]);
    m_propertyView.Connect(m_designerView, m_relationView, m_heleProView, m_outPutView, m_hWindow);
    m_alignView.Connect(m_designerView);
    m_heleProView.Connect(m_propertyView, m_styleView);
    // The order layout, style, resource must stay: OfferRecoveries turns a record's kind into
    // index 0, 1 or 2 of this list.
    m_recovery.Setup(m_hWindow, m_configLocation.dataDir + L"/recovery",
                     {&m_designerView, &m_styleView, &m_resView});
}

// Called once the views are set up and connected, because these handlers pass events straight on
// to them.
void CMainWnd::RegisterWindowHandlers() {
    QWnd_RegisterNCMessageEx(m_hWindow, QWM_NC_PAINT, this, &CMainWnd::OnNCPaint);
    QWnd_RegisterMessageEx(m_hWindow, QWM_MENU_COMMAND, this, &CMainWnd::OnMenuCommand);
    QWnd_RegisterMessageEx(m_hWindow, QWM_KEYDOWN, this, &CMainWnd::OnKeyDown);
    QWnd_RegisterMessageEx(m_hWindow, QWM_DESTROY, this, &CMainWnd::OnDestroy);
    QWnd_RegisterMessageEx(m_hWindow, QWM_CLOSE, this, &CMainWnd::OnClose);
}

void CMainWnd::DisarmToolbox() {
    // Cleared here directly, so ToolKind reports the pointer without relying on the toolbox's
    // callback.
    m_toolKind = 0;
    m_toolBoxView.Disarm();
}

int CMainWnd::OnToolBarClick(HELE ele, HELE eventEle, int) {
    // Only a click that started on the button itself counts; one passed on from another element is
    // ignored.
    if (ele != eventEle) {
        return 0;
    }
    if (ele == m_toolButtons[TB_MAIN_MENU]) {
        PopUpMainMenu();
    } else if (ele == m_toolButtons[TB_NEW]) {
        // Without a project "新建" starts one: the first thing a new user needs.
        if (Data_GetActiveProject()) {
            NewFile();
        } else {
            NewProject();
        }
    } else if (ele == m_toolButtons[TB_ADD]) {
        AddFile();
    } else if (ele == m_toolButtons[TB_SAVE]) {
        Save();
    } else if (ele == m_toolButtons[TB_CLOSE]) {
        CloseFiles();
    } else if (ele == m_toolButtons[TB_PREVIEW]) {
        Preview();
    }
    // "打包" has no command.
    return 0;
}

void CMainWnd::PopUpMainMenu() {
    HELE button = m_toolButtons[TB_MAIN_MENU];
    // The rectangle goes from button to window coordinates, and its lower left corner then to
    // screen coordinates, so the menu opens just below the button.
    RECT rect;
    QEle_GetClientRect(button, &rect);
    QEle_RectToNCWnd(button, &rect);
    POINT corner{rect.left, rect.bottom};
    QWnd_ClientToScreen(m_hWindow, &corner);
    // Built anew for each popup, so that undo and redo belong to the pane that is active now.
    HMENUX menu = MainMenu_Build(ActiveCommands());
    QMenu_SetUserUpdateUIEx(menu, this, &CMainWnd::OnMenuUpdate);
    QMenu_Popup(menu, m_hWindow, corner.x, corner.y);
}

void CMainWnd::OnMenuUpdate(HMENUX menu, int id) {
    if (const MainPane* pane = MainMenu_PaneOfItem(id)) {
        // A tick means docked, the one state in which TogglePane hides the pane. A floating or
        // tucked-away pane is shown unticked, and picking it brings it up.
        QMenu_SetItemCheck(menu, id, QPane_GetState(m_panes[*pane]) == QPANE_STATE_DOCKED);
    }
}

// Hiding a docked pane or showing a hidden one changes the space the other panes share, so those
// two cases go on to adjust the layout. Popping up a tab or showing a floating pane does not, and
// returns early.
void CMainWnd::TogglePane(HELE pane) {
    switch (QPane_GetState(pane)) {
        case QPANE_STATE_DOCKED:
            QPane_Hide(pane);
            break;
        case QPANE_STATE_HIDDEN_TAB:
            QPane_PopUp(pane);
            QWnd_RedrawWnd(m_hWindow);
            return;
        case QPANE_STATE_FLOAT:
            QPane_Show(pane);
            return;
        case QPANE_STATE_HIDE:
            QPane_Show(pane);
            break;
        default:
            return;
    }
    QFrameWnd_AdjustLayout(m_hWindow, 0);
    QWnd_RedrawWnd(m_hWindow);
}

int CMainWnd::OnMenuCommand(HWINDOW, std::intptr_t wParam, std::intptr_t) {
    RunCommand(static_cast<int>(wParam));
    return 1;
}

void CMainWnd::RunCommand(int id) {
    if (const MainPane* pane = MainMenu_PaneOfItem(id)) {
        TogglePane(m_panes[*pane]);
        return;
    }
    // ActiveCommands may be nullptr here, when the active pane has no open file. An id that is
    // neither a pane nor undo or redo goes on to the switch.
    if (UndoItems_Run(ActiveCommands(), id, MENU_UNDO, MENU_REDO)) {
        return;
    }
    switch (id) {
        case MENU_NEW_PROJECT:
            NewProject();
            break;
        case MENU_IMPORT_PROJECT:
            ImportProject();
            break;
        case MENU_NEW_FILE:
            NewFile();
            break;
        case MENU_ADD_FILE:
            AddFile();
            break;
        case MENU_SAVE_FILE:
            Save();
            break;
        case MENU_CLOSE_FILE:
            CloseFiles();
            break;
        case MENU_CLOSE_PROJECT:
            m_fileView.CloseActiveProject();
            break;
        case MENU_PREVIEW:
            Preview();
            break;
        case MENU_SUPPORT:
            OpenSupportPage();
            break;
        case MENU_EXIT:
            // Unlike in the destructor, m_closingForGood stays false, so closing may still ask
            // about unsaved changes.
            QWnd_CloseWindow(m_hWindow);
            break;
        default:
            break;
    }
}

int CMainWnd::OnStyleChooserRequest(HWINDOW, std::intptr_t, std::intptr_t chooserKind) {
    const int kind = static_cast<int>(chooserKind);
    // The callback holds its own copy of kind, so it does not depend on this handler still running
    // when a style is chosen.
    m_styleChooser.Open(
        m_hWindow, kind, m_propertyView.RememberedStyle(), m_styleView,
        [this, kind](const std::wstring& name) { m_propertyView.TakeChosenStyle(kind, name); });
    return 1;
}

// Only the keys acted on here are taken: every other key goes on to the
// focused control, so Tab, Return, Escape and typing work in every pane.
int CMainWnd::OnKeyDown(HWINDOW, std::intptr_t wParam, std::intptr_t) {
    // The order of the tests matters: window-wide keys first, then undo and redo, then saving, and
    // the canvas keys last. Returning 1 takes the key, 0 passes it on.
    const int key = static_cast<int>(wParam);
    // The tool bar's labels promise these from anywhere in the window.
    if (key == QVK_F4) {
        CloseFiles();
        return 1;
    }
    if (key == QVK_F5) {
        Preview();
        return 1;
    }
    // Undo and redo in the pane that has the file; an edit keeps its own, and
    // so does a grid row being typed in, which would otherwise commit its text
    // after the undo. A drag under way on the canvas would record itself over
    // an undone step.
    if (CommandStack* commands = ActiveCommands();
        commands && !QPGrid_IsTypingPending() &&
        UndoItems_RunKey(*commands, key,
                         commands != m_designerView.Commands() || !m_designerView.Dragging())) {
        return 1;
    }
    HELE active = QFrameWnd_GetActivatePane(m_hWindow);
    // The resource view hides the canvas: its keys there would move or
    // delete elements out of sight.
    const bool canvasPane = active == m_panes[PANE_LAYOUT] || active == m_panes[PANE_RELATIONS];
    // Saving follows the active pane from every pane, as the tool bar's button does.
    if (!canvasPane && key == QVK_S && (QL_GetAsyncKeyState(QVK_CONTROL) & 0x8000)) {
        // With the layout or relation pane active, Ctrl+S is not handled here but goes on to the
        // designer view's OnKeyDown. The high bit tested above means that Ctrl is down at this
        // moment.
        Save();
        return 1;
    }
    // Up and Down move through the relation view's rows.
    if (active == m_panes[PANE_RELATIONS] && (key == QVK_UP || key == QVK_DOWN)) {
        return 0;
    }
    // Tab walks the elements from the canvas only; from anywhere else it
    // moves the focus on, so that no pane keeps the keyboard.
    if (key == QVK_TAB && !QEle_IsFocus(m_designerView.Canvas())) {
        return 0;
    }
    // The designer view is asked only when one of its two panes is active, and a key it does not
    // use still goes on to the focused control.
    return canvasPane && m_designerView.OnKeyDown(key) ? 1 : 0;
}

CommandStack* CMainWnd::ActiveCommands() {
    HELE active = QFrameWnd_GetActivatePane(m_hWindow);
    OpenDocument* document = nullptr;
    // The property pages edit the layout's elements: their changes are the
    // layout's history too.
    if (active == m_panes[PANE_LAYOUT] || active == m_panes[PANE_RELATIONS] ||
        active == m_panes[PANE_LAYOUT_PROPERTIES] || active == m_panes[PANE_STYLE_PROPERTIES]) {
        document = &m_designerView;
    } else if (active == m_panes[PANE_STYLES]) {
        document = &m_styleView;
    } else if (active == m_panes[PANE_RESOURCES]) {
        document = &m_resView;
    }
    // The result is nullptr for a view without an open file and for the file, toolbox and hint
    // panes. The menu then greys undo and redo, and OnKeyDown skips them.
    return document && document->IsOpen() ? document->Commands() : nullptr;
}

int CMainWnd::OnDestroy(HWINDOW, std::intptr_t, std::intptr_t) {
    // The canvas side reads this through ShuttingDown; Create clears it again.
    m_shuttingDown = true;
    return 0;
}

int CMainWnd::OnNCPaint(HWINDOW, HDRAW draw) {
    // The handles are drawn with the frame window's draw handle, as part of its non-client
    // painting.
    m_designerView.PaintSelectionHandles(draw);
    return 0;
}
