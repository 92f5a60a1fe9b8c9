#pragma once
// The dashed rectangle dragged over the empty area of the client area or of a
// container: on release it gives the children it touches.

#include "uilib/quillo.h"

#include <vector>

class CRelationView;
class CQObject;

class RubberBand {
  public:
    // A press at `pt` (in `parent`'s coordinates) on the empty area of
    // `parent`, whose relation-tree row is `parentItem`.
    void Begin(HELE parent, int parentItem, POINT pt);
    bool Tracks(HELE element) const { return m_parent && m_parent == element; }
    HELE Parent() const { return m_parent; }
    bool Dragged() const { return m_moved; }
    void Move(HWINDOW main, POINT pt);
    // The unlocked children the rectangle touched, in tree order; none when
    // the pointer never moved (a click).
    std::vector<CQObject*> End(HWINDOW main, const CRelationView& tree);
    // Over the canvas, painted last on the main window with the handles.
    void Paint(HDRAW draw, const RECT& visible) const;

  private:
    RECT Rect() const;        // in the parent's coordinates, press and pointer inclusive
    RECT WindowRect() const;  // the same in main-window coordinates
    HELE m_parent = nullptr;
    int m_parentItem = -1;
    POINT m_from{};
    POINT m_to{};
    bool m_moved = false;
};
