#pragma once
// The canvas in the "布局" pane: the open window or page drawn as live
// elements inside a scroll view. It owns the open window or page, the
// selection and the modified mark.

#include "canvas/canvas_editing.h"
#include "canvas/canvas_host.h"
#include "canvas/canvas_zoom.h"
#include "canvas/layout_history.h"
#include "layout/layout_canvas.h"
#include "layout/layout_reader.h"
#include "layout/layout_writer.h"
#include "model/design_objects.h"
#include "project/open_document.h"
#include "uilib/quillo.h"
#include "xmldoc/file_error.h"

#include <array>
#include <memory>
#include <vector>

struct LayoutData;

// Context menu commands on the designed window.
enum CanvasMenuId : int {
    CANVAS_MENU_HIDE_BORDERS = 501,
    CANVAS_MENU_HIDE_CAPTION = 502,
    CANVAS_MENU_SHOW_BORDERS = 503,
    CANVAS_MENU_SHOW_CAPTION = 504,
    CANVAS_MENU_UNDO = 505,
    CANVAS_MENU_REDO = 506,
    CANVAS_MENU_SNAP = 507,
    CANVAS_MENU_GRID = 508,
};

// A side sized with the mouse or the keys must stay longer than this.
inline constexpr int kMinimumSide = 10;

class CDesignerView : public CQEventMsg, public LayoutCanvas, public OpenDocument {
  public:
    ~CDesignerView() override;

    void Setup(HELE layoutPane, CanvasHost& host);

    // Reads the layout file onto the canvas; on success it is the open layout.
    bool OpenLayout(LayoutData* layout);
    // Writes the open layout to its file; on success the modified mark goes.
    bool SaveLayout(FileError* error = nullptr);
    void CloseLayout();

    // Keys reaching the canvas through the main window.
    bool OnKeyDown(int virtualKey);  // false for a key the canvas does not act on
    // Selection handles and the rubber band over the canvas, painted last on the main window.
    void PaintSelectionHandles(HDRAW draw);

    void MarkModified() override;

    // Zoom of the canvas (25 to 400 %); the stored places never scale.
    const CanvasZoom& Zoom() const { return m_zoom; }
    // `anchor`, a point of the canvas, keeps showing what it showed.
    void SetZoom(int percent, const POINT* anchor = nullptr);
    void StepZoom(bool in, const POINT* anchor = nullptr) { SetZoom(m_zoom.Next(in), anchor); }
    // Snapping while dragging (on unless turned off in the context menu) and
    // the grid it also snaps to (off until turned on).
    static constexpr int kGridStep = 8;
    bool SnapOn() const { return m_snapOn; }
    bool GridOn() const { return m_gridOn; }
    void SetGrid(bool on);

    // OpenDocument
    bool IsOpen() const override { return m_layout != nullptr; }
    bool Modified() const override { return m_modified; }
    std::wstring FilePath() const override;
    std::wstring FileName() const override;
    bool SaveDocument(FileError* error) override { return SaveLayout(error); }
    bool WriteCopy(const std::wstring& path) override;
    bool OpenCopy(Data* record, const std::wstring& copy) override;
    void FileRenamed() override;
    CommandStack* Commands() override { return &m_history.Stack(); }
    // A drag on the canvas is under way; undo waits for its drop.
    bool Dragging() { return m_editing.Interaction().Dragging(); }

    LayoutHistory& History() { return m_history; }
    // The open layout as read (window, page, pane groups), for pieces read back into it.
    OpenedLayout& Opened() { return m_open; }

    // Selection. Without property pages, choosing makes the object the only one.
    void SelectObject(CQObject* object);
    // Siblings made together (paste) become the selection, the last one shown.
    void SelectObjects(const std::vector<CQObject*>& objects);
    void SelectNCClient();
    void SelectClientRoot();
    void Deselect(CTObject* object);
    // After the selection changed: the handles of the objects that changed
    // are computed again and only their areas repainted.
    void SelectionChanged();
    // Repaints where the selection's handles are; called before and after a
    // move, it repaints the places they left and the ones they came to.
    void RedrawSelection();
    // Repaints where the objects' elements and handles are on the canvas.
    void RedrawHandleAreas(const std::vector<const CTObject*>& objects);
    // After element geometry changed: every handle computed again.
    void RecomputeHandles();
    std::vector<CTObject*>& Selection() { return m_selection; }
    std::vector<CTObject*>& CopyList() { return m_copyList; }
    const std::array<std::vector<RECT>, 8>& HandleRects() const { return m_handles; }

    // Shows the object where it is stored (the page root at 10, 10 whatever
    // its stored place: that offset belongs to the view).
    void ShowPlace(CQObject& object);
    void ShowPlaces(const std::vector<CQObject*>& objects);  // many at once
    bool IsPageRoot(const CTObject* object) const {
        return object && object == static_cast<const CTObject*>(m_open.page);
    }
    // The room inside a parent element, from its design object where it has one.
    SIZE InnerSize(HELE parent) const;

    // Menu bar, tool bar and client area placed again; handles follow.
    void RelayoutWindow();
    // The canvas scrolls over the open window or page, placed at 10, 10, and 10 beyond.
    void FitScrollSize();

    HELE Canvas() const { return m_hCanvas; }
    CQWindow* Window() const { return m_open.window.get(); }
    CQPage* Page() const { return m_open.page; }
    bool PageMode() const { return m_pageMode; }
    CanvasHost& Host() { return *m_host; }

    // Mouse interaction state of the canvas (element dragging and sizing).
    int m_dragMode = -1;  // -1 none, 0 moving, 1..8 sizing by that handle
    POINT m_pressPoint;

    // LayoutCanvas
    HELE CanvasView() override;
    int InsertRootItem(const std::wstring& text) override;
    void DeleteTreeItem(int item) override;
    int InsertTreeItem(int parentItem, CQObject* object) override;
    void RegisterElementHandlers(HELE element, CQObject* object) override;
    void ForgetObject(CQObject* object) override;

  private:
    RECT ShownPlace(const CQObject& object) const;
    bool Read(LayoutData* layout, const std::wstring& source);
    LayoutSource WriteSource() const;
    void EndDrag();
    void SetPaneTitle(const std::wstring& title);
    void OnHistoryChanged();
    void ShowOpenedWindow();
    void SetSelectionOnly(CTObject* object);
    void AppendHandles(const CTObject* object);
    void DescribeSelection();
    void PaintHandles(HDRAW draw, const RECT& visible);
    void PaintZoom(HDRAW draw, const RECT& visible) const;

    int OnPaneClose(HELE ele, HELE eventEle, int arg);
    int OnCanvasMenu(HELE ele, HELE eventEle, int id);
    int OnCanvasLButtonDown(HELE ele, unsigned flags, const POINT& pt);
    int OnCanvasRButtonUp(HELE ele, unsigned flags, const POINT& pt);
    int OnCanvasDestroy(HELE ele, HELE eventEle, int arg);
    int OnCanvasWheel(HELE ele, unsigned flags, int delta, const POINT& pt);
    int OnFramePaint(HELE ele, HDRAW draw);
    int OnGridPaint(HELE ele, HDRAW draw);
    int OnFrameSize(HELE ele, HELE eventEle, int arg);

    // Element handlers registered at attach (element interaction).

    CanvasHost* m_host = nullptr;
    HELE m_hPane = nullptr;
    HELE m_hCanvas = nullptr;
    LayoutData* m_layout = nullptr;  // the open layout, none when closed
    OpenedLayout m_open;
    bool m_pageMode = false;
    bool m_modified = false;
    CanvasZoom m_zoom;
    bool m_snapOn = true;
    bool m_gridOn = false;
    std::vector<CTObject*> m_selection;
    std::vector<CTObject*> m_copyList;
    std::array<std::vector<RECT>, 8> m_handles;
    std::vector<CTObject*> m_handleObjects;  // whose handles m_handles holds, in order
    LayoutHistory m_history{*this};
    CanvasEditing m_editing{
        *this,
        [this](std::unique_ptr<CQObject> group) { m_open.paneGroups.push_back(std::move(group)); },
        [this] { m_host->Save(); }};
};
