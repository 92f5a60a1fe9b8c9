/*
 * Holds the one open layout and ties it to the canvas, the relation tree, the undo history and the
 * pane title. Read fills m_open and then sets m_layout, which the rest of the code takes as the
 * sign that a layout is open; CloseLayout clears it first and then takes everything else down.
 * Edits reach the title through MarkModified or, by way of the undo stack, OnHistoryChanged. The
 * remaining handlers paint the frame and grid, run the canvas menu and zoom, and ForgetObject
 * drops every reference held here to an object that goes away.
 */
#include "canvas/designer_view.h"

#include <algorithm>
#include <climits>

#include "canvas/layout_commands.h"
#include "canvas/relation_view.h"
#include "canvas/selection_pages.h"
#include "layout/layout_writer.h"
#include "project/data_registry.h"
#include "project/designer_hub.h"
#include "project/undo_items.h"

#include <algorithm>

namespace {

constexpr const wchar_t* kLayoutPaneTitle = L"布局";
constexpr COLORREF kFrameFill = RGB(200, 200, 200);
constexpr COLORREF kFrameLine = RGB(128, 128, 128);
constexpr COLORREF kGridLine = RGB(222, 226, 232);
constexpr int kGridLeastPixels = 6;  // grid lines closer on the screen are thinned out

struct CanvasMenuItem {
    CanvasMenuId id;
    const wchar_t* text;
};
// Both the context menu and the lookup in OnCanvasMenu use this table, so a new entry also needs
// its own case in the switch there; otherwise it would land in the default branch.
constexpr CanvasMenuItem kWindowItems[] = {
    {CANVAS_MENU_HIDE_BORDERS, L"隐藏-边框"},
    {CANVAS_MENU_HIDE_CAPTION, L"隐藏-标题栏"},
    {CANVAS_MENU_SHOW_BORDERS, L"显示-边框"},
    {CANVAS_MENU_SHOW_CAPTION, L"显示-标题栏"},
};

}  // namespace

CDesignerView::~CDesignerView() {
    // Cleared before the objects go, as in CloseLayout: MarkModified does nothing without a
    // layout, should their removal come back through ForgetObject.
    m_layout = nullptr;
    m_open = OpenedLayout{};
}

void CDesignerView::Setup(HELE layoutPane, CanvasHost& host) {
    // The host comes first because nearly everything below reaches the main window, the tree or
    // the pages through it.
    m_host = &host;
    m_hPane = layoutPane;
    m_dragMode = -1;
    m_hCanvas = QSView_Create(25, 25, 200, 200, layoutPane);
    QPane_SetView(layoutPane, m_hCanvas);
    QEle_EnableBorder(m_hCanvas, false);
    QEle_RegisterEventEx(QPane_GetButtonClose(layoutPane), QEVENT_BUTTON_CLICK, this,
                         &CDesignerView::OnPaneClose);
    // Presses on the canvas land on the scroll view's content element.
    HELE view = CanvasView();
    // The designed elements are pictures: the keyboard stays with the canvas.
    QEle_EnableChildFocus(view, false);
    QEle_RegisterEventEx(view, QEVENT_MENU_SELECT, this, &CDesignerView::OnCanvasMenu);
    QEle_RegisterMessageEx(view, QELE_MSG_LBUTTON_DOWN, this, &CDesignerView::OnCanvasLButtonDown);
    QEle_RegisterMessageEx(view, QELE_MSG_RBUTTON_UP, this, &CDesignerView::OnCanvasRButtonUp);
    QEle_RegisterEventEx(m_hCanvas, QEVENT_DESTROY, this, &CDesignerView::OnCanvasDestroy);
    QEle_RegisterWheel(m_hCanvas, [this](HELE ele, unsigned flags, int delta, const POINT& pt) {
        return OnCanvasWheel(ele, flags, delta, pt);
    });
    m_history.Stack().SetOnChanged([this] { OnHistoryChanged(); });
}

void CDesignerView::SetZoom(int percent, const POINT* anchor) {
    // Set refuses a percentage outside the steps' range and the current one, so neither costs a
    // rebuild of the handles and a full redraw.
    if (!m_zoom.Set(percent)) {
        return;
    }
    QSView_SetZoom(m_hCanvas, percent, anchor);
    // Handles keep their size on the screen.
    RecomputeHandles();
    QWnd_RedrawWnd(m_host->MainWindow());
}

bool CDesignerView::OpenLayout(LayoutData* layout) {
    return layout && Read(layout, layout->file);
}

// Reads the content from `copy` but opens it under the record's own identity. The kind is checked
// before the cast, as only a layout record may be treated as LayoutData.
bool CDesignerView::OpenCopy(Data* record, const std::wstring& copy) {
    if (!record || record->kind != DATA_LAYOUT || !Read(static_cast<LayoutData*>(record), copy)) {
        return false;
    }
    // The copy stands in for the file: saving writes the file itself.
    if (m_open.window) {
        m_open.window->file = m_layout->file;
    } else if (m_open.page) {
        m_open.page->file = m_layout->file;
    }
    MarkModified();
    // The content came from the copy, not from the layout's file, so no point in the history may
    // count as saved; otherwise undoing could clear the modified mark.
    m_history.Stack().ForgetSavedPoint();
    return true;
}

// Reads `source` as the content of `layout`; on success it is the open layout.
bool CDesignerView::Read(LayoutData* layout, const std::wstring& source) {
    // Only one layout is open at a time: the caller has to close the current one first, or the
    // read is refused.
    if (m_layout) {
        return false;
    }
    std::vector<std::wstring> styleFiles;
    for (const StyleData* style : layout->refStyles) {
        styleFiles.push_back(style->file);
    }
    OpenedLayout opened;
    // Reset before reading, not after: InsertTreeItem, part of the canvas interface handed to
    // Layout_Read, registers objects in the history, and a later reset would drop them.
    m_history.Reset();
    const bool ok = Layout_Read(*this, source, styleFiles, opened);
    // The kind is recorded even when the read fails afterwards; a negative value means none was
    // found.
    if (opened.layoutKind >= 0) {
        layout->layoutType = opened.layoutKind;
    }
    if (!ok) {
        return false;
    }
    // Reading went into a local, so a failure above leaves m_open and m_layout as they were; only
    // a complete result is taken over.
    m_open = std::move(opened);
    if (CQWindow* window = m_open.window.get()) {
        m_history.RegisterWindow(&window->ncClient, &window->clientPart);
    }
    // Set only after the read: until now MarkModified and OnHistoryChanged returned early, so
    // building the elements did not count as an edit.
    m_layout = layout;
    Data_SetOpenLayout(layout);
    m_host->RelationView().SetRootItems(m_open.ncRootItem, m_open.clientRootItem);
    m_pageMode = m_open.page != nullptr;
    m_modified = false;
    if (m_pageMode) {
        QEle_RegisterMessageEx(m_open.page->element, QELE_MSG_PAINT, this,
                               &CDesignerView::OnGridPaint);
        FitScrollSize();
    } else {
        ShowOpenedWindow();
    }
    SetPaneTitle(layout->fileName);
    return true;
}

void CDesignerView::ShowOpenedWindow() {
    CQWindow& window = *m_open.window;
    HELE frame = window.ncClient.element;
    QEle_RegisterMessageEx(frame, QELE_MSG_PAINT, this, &CDesignerView::OnFramePaint);
    QEle_RegisterEventEx(frame, QEVENT_SIZE, this, &CDesignerView::OnFrameSize);
    QEle_RegisterMessageEx(window.clientPart.element, QELE_MSG_PAINT, this,
                           &CDesignerView::OnGridPaint);
    m_editing.Interaction().RegisterWindowParts(window);
    // Comes after the registrations and needs m_open already filled, since Window() supplies the
    // window to lay out. The scroll size follows from the window's stored size.
    RelayoutWindow();
    FitScrollSize();
}

void CDesignerView::FitScrollSize() {
    int width = 0;
    int height = 0;
    if (CQWindow* window = m_open.window.get()) {
        width = window->width;
        height = window->height;
    } else if (m_open.page) {
        width = m_open.page->width;
        height = m_open.page->height;
    }
    // A size read from a file may be absurd; the sum must not overflow.
    auto withMargin = [](int size) {
        // The 20 leaves the 10 units before the window or page and as much behind it. A width of
        // 300 gives 320, a negative one or an empty canvas gives 20, and a sum beyond int stops at
        // INT_MAX.
        return static_cast<int>(std::min<long long>(std::max(size, 0) + 20LL, INT_MAX));
    };
    QSView_SetSize(m_hCanvas, withMargin(width), withMargin(height));
}

// Gathers what the writer needs as plain pointers into the open layout, so the result must be used
// before the layout closes or changes. m_layout must be set: the include lists are read through it
// without a check.
LayoutSource CDesignerView::WriteSource() const {
    LayoutSource source;
    source.layoutKind = m_open.layoutKind;
    source.window = m_open.window.get();
    source.page = m_open.page;
    source.ncRootItem = m_open.ncRootItem;
    source.clientRootItem = m_open.clientRootItem;
    source.tree = &m_host->RelationView();
    source.reference = m_open.reference ? m_open.reference->RootElement() : nullptr;
    if (const ProjectData* project = Data_GetActiveProject()) {
        source.projectDir = project->directory;
    }
    for (const StyleData* style : m_layout->refStyles) {
        // Style files go in before resource files, each group in the order the layout refers to
        // them.
        source.includes.push_back(style->file);
    }
    for (const ResData* res : m_layout->refRes) {
        source.includes.push_back(res->file);
    }
    return source;
}

bool CDesignerView::SaveLayout(FileError* error) {
    if (!m_layout) {
        return false;
    }
    const WriteResult result = Layout_Write(WriteSource());
    // A message is shown whether or not the write succeeded, so it is no sign of failure; only
    // `ok` decides that.
    if (!result.message.empty()) {
        QMessageBox(m_host->MainWindow(), result.message, L"提示");
    }
    if (!result.ok) {
        if (error) {
            *error = result.error;
        }
        // A failed save leaves the modified mark, the title and the history's saved point as they
        // were, so the layout still counts as unsaved.
        return false;
    }
    m_modified = false;
    SetPaneTitle(m_layout->fileName);
    m_history.Stack().SetSaved();
    return true;
}

bool CDesignerView::WriteCopy(const std::wstring& path) {
    if (!m_layout) {
        return false;
    }
    LayoutSource source = WriteSource();
    // With its own target the write leaves the layout's file alone. Unlike SaveLayout, this shows
    // no message and touches neither the modified mark nor the saved point.
    source.targetFile = path;
    return Layout_Write(source).ok;
}

std::wstring CDesignerView::FilePath() const {
    return m_layout ? m_layout->file : std::wstring();
}

std::wstring CDesignerView::FileName() const {
    return m_layout ? m_layout->fileName : std::wstring();
}

// The window or page writes to, and reads its header from, its own file.
void CDesignerView::FileRenamed() {
    if (!m_layout) {
        return;
    }
    if (m_open.window) {
        m_open.window->file = m_layout->file;
    } else if (m_open.page) {
        m_open.page->file = m_layout->file;
    }
    SetPaneTitle(m_modified ? m_layout->fileName + L" *" : m_layout->fileName);
}

void CDesignerView::CloseLayout() {
    if (!m_layout) {
        return;
    }
    // Forgotten first: the elements going now do not mark the layout modified.
    m_layout = nullptr;
    Data_SetOpenLayout(nullptr);
    if (SelectionPages* pages = m_host->Pages()) {
        pages->ClearLayoutPage();
    }
    m_host->RelationView().DeleteAllItems();
    // No element is left for the hint to be about; -1 is no kind's code.
    m_host->ShowHint(-1);
    // The page is held by a plain pointer and its element is destroyed by hand, while the window
    // is owned by m_open and goes with the assignment below. The page must go first, as that
    // assignment loses the pointer to it.
    if (m_pageMode) {
        QEle_Destroy(m_open.page->element);
    }
    m_open = OpenedLayout{};
    m_pageMode = false;
    m_modified = false;
    // Emptied before RecomputeHandles, which rebuilds the handles from the selection and would
    // otherwise ask for the rectangles of elements already gone.
    m_selection.clear();
    m_copyList.clear();
    EndDrag();
    RecomputeHandles();
    FitScrollSize();  // no scroll bars over the empty canvas
    m_history.Reset();
    SetPaneTitle(kLayoutPaneTitle);
}

// Keyboard commands land with the editing tools.
bool CDesignerView::OnKeyDown(int virtualKey) {
    return m_editing.Keyboard().OnKeyDown(virtualKey);
}

void CDesignerView::MarkModified() {
    if (!m_layout) {
        return;
    }
    // The hub hears of every change, while the title is set only when the mark first appears.
    Hub().DocumentChanged();
    if (m_modified) {
        return;
    }
    m_modified = true;
    SetPaneTitle(m_layout->fileName + L" *");
}

// The mark follows the history: undoing back to the saved state clears it.
void CDesignerView::OnHistoryChanged() {
    if (!m_layout) {
        return;
    }
    Hub().DocumentChanged();
    const bool modified = !m_history.Stack().AtSaved();
    if (modified != m_modified) {
        m_modified = modified;
        SetPaneTitle(modified ? m_layout->fileName + L" *" : m_layout->fileName);
    }
}

// The title shows at once; a docked pane's content is unchanged and needs no
// redraw (a canvas of thousands of elements).
void CDesignerView::SetPaneTitle(const std::wstring& title) {
    QPane_SetTitle(m_hPane, title);
    if (QPane_GetState(m_hPane) == QPANE_STATE_FLOAT) {
        QWnd_RedrawWnd(m_host->MainWindow());
    }
}

void CDesignerView::RelayoutWindow() {
    if (CQWindow* window = Window()) {
        window->Relayout();
        // Handles are computed from the elements' current sizes, so they have to follow the
        // relayout, not precede it.
        RecomputeHandles();
    }
}

// Canvas handlers.

int CDesignerView::OnPaneClose(HELE ele, HELE eventEle, int) {
    // If the question about unsaved changes is answered with false, the layout stays open.
    if (ele == eventEle && Hub().AskToSaveChanges(OPEN_LAYOUT)) {
        CloseLayout();
    }
    return 0;
}

int CDesignerView::OnCanvasLButtonDown(HELE ele, unsigned, const POINT& pt) {
    // A press on a child element is left to that element; only one on the bare canvas puts the
    // toolbox back to the pointer.
    if (QEle_HitChildEle(ele, &pt)) {
        return 0;
    }
    m_host->DisarmToolbox();
    return 1;
}

// A page has no window to change: its menu holds only undo and redo.
int CDesignerView::OnCanvasRButtonUp(HELE ele, unsigned, const POINT& pt) {
    if (!m_layout || QEle_HitChildEle(ele, &pt)) {
        return 0;
    }
    HMENUX menu = QMenu_Create();
    UndoItems_Add(menu, &m_history.Stack(), CANVAS_MENU_UNDO, CANVAS_MENU_REDO);
    if (!m_pageMode && Window()) {
        for (const CanvasMenuItem& item : kWindowItems) {
            QMenu_AddItem(menu, item.id, item.text);
        }
    }
    QMenu_AddItem(menu, CANVAS_MENU_SNAP, L"拖动时吸附对齐");
    QMenu_SetItemCheck(menu, CANVAS_MENU_SNAP, m_snapOn);
    QMenu_AddItem(menu, CANVAS_MENU_GRID, L"显示网格");
    QMenu_SetItemCheck(menu, CANVAS_MENU_GRID, m_gridOn);
    // The point arrives in the element's coordinates and the popup wants the screen's, so it goes
    // through the window's in between.
    POINT screen = pt;
    QEle_PointToNCWnd(ele, &screen);
    QWnd_ClientToScreen(m_host->MainWindow(), &screen);
    QMenu_Popup(menu, m_host->MainWindow(), screen.x, screen.y, ele);
    return 1;
}

// The commands change only the current values; the file keeps the saved ones.
int CDesignerView::OnCanvasMenu(HELE ele, HELE eventEle, int id) {
    if (ele != eventEle) {
        return 0;
    }
    // Undo, redo and the two switches are handled before the window is looked up, so they work for
    // a page as well. The switches are view settings and make no history entry.
    if (UndoItems_Run(&m_history.Stack(), id, CANVAS_MENU_UNDO, CANVAS_MENU_REDO)) {
        return 1;
    }
    if (id == CANVAS_MENU_SNAP) {
        m_snapOn = !m_snapOn;
        return 1;
    }
    if (id == CANVAS_MENU_GRID) {
        SetGrid(!m_gridOn);
        return 1;
    }
    CQWindow* window = Window();
    const auto item = std::find_if(std::begin(kWindowItems), std::end(kWindowItems),
                                   [id](const CanvasMenuItem& i) { return i.id == id; });
    // Any id outside the table stops here, which leaves showing the caption as the only case for
    // the default branch below.
    if (!window || item == std::end(kWindowItems)) {
        return 0;
    }
    // Opened before the first value changes and finished after the relayout, so the edit spans the
    // whole change.
    WindowEdit edit(m_history);
    switch (id) {
        case CANVAS_MENU_HIDE_BORDERS:
            window->borders = Borders{0, 0, 0, 0};
            break;
        case CANVAS_MENU_HIDE_CAPTION:
            window->captionHeight = 0;
            break;
        case CANVAS_MENU_SHOW_BORDERS:
            window->borders = window->savedBorders;
            break;
        default:
            window->captionHeight = 28;
            break;
    }
    RelayoutWindow();
    QEle_RedrawEle(m_hCanvas);
    // What the canvas shows, not what the file holds.
    edit.Finish(item->text, false);
    return 1;
}

int CDesignerView::OnCanvasDestroy(HELE ele, HELE eventEle, int) {
    if (ele == eventEle) {
        // The canvas is going itself: the layout is forgotten before its objects, so their removal
        // is not taken for an edit. Events from other elements are ignored.
        m_layout = nullptr;
        m_open = OpenedLayout{};
    }
    return 0;
}

void CDesignerView::SetGrid(bool on) {
    m_gridOn = on;
    QEle_RedrawEle(m_hCanvas);
}

// Under the elements of the client area or page; lines too close on the
// screen at a small zoom are left out.
int CDesignerView::OnGridPaint(HELE ele, HDRAW draw) {
    if (!m_gridOn) {
        return 0;
    }
    RECT area{};
    QEle_GetClientRect(ele, &area);
    int step = kGridStep;
    // Compares pixels without dividing: a step of 10 at 25 % gives 250, then 500, both below 600,
    // and stops at 40 units, 10 pixels on the screen. Doubling keeps the remaining lines on the
    // original grid.
    while (step * m_zoom.Percent() < kGridLeastPixels * CanvasZoom::kNormal) {
        step *= 2;
    }
    for (int x = step; x < area.right; x += step) {
        QDraw_Line(draw, x, 0, x, area.bottom, kGridLine);
    }
    for (int y = step; y < area.bottom; y += step) {
        QDraw_Line(draw, 0, y, area.right, y, kGridLine);
    }
    return 0;
}

// Ctrl+wheel zooms about the pointer; the wheel alone scrolls as ever.
int CDesignerView::OnCanvasWheel(HELE, unsigned flags, int delta, const POINT& pt) {
    // Without a delta there is no direction to step in.
    if (!(flags & QMK_CONTROL) || delta == 0) {
        return 0;
    }
    StepZoom(delta > 0, &pt);
    return 1;
}

int CDesignerView::OnFramePaint(HELE ele, HDRAW draw) {
    RECT rect;
    QEle_GetClientRect(ele, &rect);
    QDraw_FillSolidRect(draw, &rect, kFrameFill);
    if (CQWindow* window = Window()) {
        QDraw_TextOut(draw, 8, 8, window->caption);
    }
    // Drawn last, so that neither the fill nor a long caption covers the frame's line.
    QDraw_FrameRect(draw, &rect, kFrameLine);
    return 1;
}

int CDesignerView::OnFrameSize(HELE ele, HELE eventEle, int) {
    if (ele == eventEle) {
        RelayoutWindow();
    }
    return 0;
}

// LayoutCanvas

HELE CDesignerView::CanvasView() {
    return QSView_GetView(m_hCanvas);
}

int CDesignerView::InsertRootItem(const std::wstring& text) {
    return m_host->RelationView().InsertRootItem(text);
}

void CDesignerView::DeleteTreeItem(int item) {
    m_host->RelationView().DeleteItem(item);
}

int CDesignerView::InsertTreeItem(int parentItem, CQObject* object) {
    // Registered here, so objects that enter through the tree are known to the history, which also
    // chooses the row behind which the item goes.
    m_history.Register(object);
    return m_host->RelationView().InsertObjectItem(parentItem, object,
                                                   m_history.RowAfter(parentItem));
}

void CDesignerView::EndDrag() {
    m_dragMode = -1;
    m_editing.Interaction().CancelDrag();
}

// Called for an object that is going away: the tree, history, selection, handles and copy list
// must all let go of it, or they would keep a dangling pointer.
void CDesignerView::ForgetObject(CQObject* object) {
    if (std::find(m_selection.begin(), m_selection.end(), object) != m_selection.end()) {
        // A drag of the selection cannot go on without it (its capture went
        // with the element); a later release must not move or copy anything.
        EndDrag();
    }
    m_host->RelationView().ForgetObject(object);
    m_history.Forget(object);
    Deselect(object);
    std::erase(m_copyList, object);
    // The window keeps its own pointers to its menu bar and tool bar; the element and the object
    // are cleared together so that neither outlives the other.
    if (CQWindow* window = Window()) {
        if (window->menuBarObject == object) {
            window->menuBar = nullptr;
            window->menuBarObject = nullptr;
        }
        if (window->toolBarObject == object) {
            window->toolBar = nullptr;
            window->toolBarObject = nullptr;
        }
    }
    // While the program shuts down, objects going away are not edits, so neither the hub nor the
    // title is told.
    if (!m_host->ShuttingDown()) {
        MarkModified();
    }
}
