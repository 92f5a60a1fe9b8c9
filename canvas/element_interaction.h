#pragma once
// The mouse on the canvas: selecting elements, moving and sizing them by
// their handles, sizing the designed window, placing the armed toolbox kind.

#include "canvas/layout_commands.h"
#include "canvas/rubber_band.h"
#include "canvas/snapping.h"
#include "model/design_objects.h"
#include "uilib/quillo.h"

#include <memory>
#include <vector>

class CDesignerView;
class Placement;
class KeyboardCommands;

class CElementInteraction : public CQEventMsg {
  public:
    CElementInteraction(CDesignerView& designer, Placement& placement, KeyboardCommands& commands)
        : m_designer(designer), m_placement(placement), m_commands(commands) {}

    // The handlers of a placed element (called when it is attached).
    void RegisterElement(HELE element, CQObject* object);
    // The handlers of the designed window's frame and client area.
    void RegisterWindowParts(CQWindow& window);
    // The pressed selection is gone (deleted, layout closed): no drag goes on.
    void CancelDrag() {
        m_moved = false;
        m_sized = false;
        m_starts.clear();
        m_dragEdit.reset();
        m_frameEdit.reset();
        EndSnap();
    }
    // A press on an element or the window is being dragged: its change is
    // recorded at the drop.
    bool Dragging() const { return m_dragEdit || m_frameEdit; }
    const RubberBand& Band() const { return m_band; }
    // The guides of the snap in progress, over the canvas.
    void PaintGuides(HDRAW draw, const RECT& visible) const;

  private:
    int OnLButtonDown(CQObject* object, const POINT& pt);
    int OnMouseMove(CQObject* object, const POINT& pt);
    int OnLButtonUp(CQObject* object, unsigned flags, const POINT& pt);
    int OnRButtonUp(CQObject* object, const POINT& pt);
    int OnFrameLButtonDown(CQWindow* window, const POINT& pt);
    int OnFrameMouseMove(CQWindow* window, const POINT& pt);
    int OnFrameLButtonUp(CQWindow* window, const POINT& pt);
    int OnClientLButtonDown(CQWindow* window, const POINT& pt);

    // A press on the empty area of `parent` (the selection before it was
    // `before`) may draw a band; its release selects what the band touched.
    void BeginBand(HELE parent, int parentItem, const POINT& pt, std::vector<CTObject*> before);
    void EndBand(unsigned flags);

    // The handle (1 to 8) of the first selected object under `pt`, 0 for none.
    int HitHandle(const POINT& pt) const;
    // A drag starts: the pointer's place and the stored places of the selection.
    void BeginDrag(HELE element, const POINT& pt);
    // How far the pointer has gone since the press (`pt` in `element`'s coordinates).
    POINT DragDelta(HELE element, const POINT& pt) const;
    void MoveElement(CQObject* object, POINT delta);
    void ResizeElement(CQObject* object, POINT delta);
    void MoveSelection(POINT delta);
    // The lines the dragged selection may snap to: its parent's and the
    // other children's.
    void BeginSnap(HELE element);
    // `rect` snapped (unless Alt is held or snapping is off), with the guides shown.
    RECT Snapped(RECT rect, SnapIndex::Edges edges, bool move);
    void ShowGuides(std::vector<SnapGuide> guides);
    void RedrawGuides() const;
    void ShowMoved(CQObject& object, bool resized);
    void EndSnap();
    void PlaceArmedKind(int treeParent, const POINT& pt, int client);

    // A selected object's stored place when the drag began.
    struct DragStart {
        CQObject* object;
        int left, top, width, height;
    };

    CDesignerView& m_designer;
    Placement& m_placement;
    KeyboardCommands& m_commands;
    POINT m_pressAt{};                // the press in the pressed element's parent's coordinates
    std::vector<DragStart> m_starts;  // in selection order
    RubberBand m_band;
    SnapIndex m_snap;
    HELE m_snapParent = nullptr;              // whose coordinates the guides are in
    std::vector<SnapGuide> m_guides;          // shown while the drag goes on
    std::vector<CTObject*> m_bandBefore;      // kept for a Shift release
    SIZE m_frameStart{};                      // the window's size when its resize began
    SIZE m_frameSize{};                       // the size the resize has reached
    bool m_moved = false;                     // the pressed selection moved during this drag
    bool m_sized = false;                     // the pressed element was resized during this drag
    std::unique_ptr<PlaceEdit> m_dragEdit;    // a whole drag is one change to undo
    std::unique_ptr<WindowEdit> m_frameEdit;  // so is a whole resize of the window
};
