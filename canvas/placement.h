#pragma once
// Placing a new element of a toolbox kind inside the one selected container
// (also used by paste).

#include "model/design_objects.h"
#include "uilib/quillo.h"

#include <functional>
#include <memory>

class CDesignerView;

class Placement {
  public:
    // Pane groups have no element to own them; `keepPaneGroup` takes them
    // over for as long as the layout is open.
    using PaneGroupKeeper = std::function<void(std::unique_ptr<CQObject>)>;

    Placement(CDesignerView& designer, PaneGroupKeeper keepPaneGroup)
        : m_designer(designer), m_keepPaneGroup(std::move(keepPaneGroup)) {}

    // A new object of `kind` (a toolbox code) at `pt` inside the element of
    // the only selected object, its tree row under `treeParent`. None when
    // nothing may be placed there (with the message the user sees, if any).
    CQObject* Place(int kind, int treeParent, POINT pt, int client);

  private:
    // Moves `pt` left and up so that a w × h element fits the visible
    // canvas; false (and the message) when it cannot.
    bool FitOnCanvas(POINT& pt, int w, int h);
    CQObject* PlaceWindowBar(int kind, int treeParent, POINT pt);

    CDesignerView& m_designer;
    PaneGroupKeeper m_keepPaneGroup;
};
