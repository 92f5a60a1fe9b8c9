#pragma once
// Snapping while an element is dragged or sized: its edges and centre go
// to the nearest edge or centre of a sibling or of the parent's client
// area (and to the grid when it is on) within a reach, and the lines it
// went to are shown as guides.

#include "uilib/quillo.h"

#include <optional>
#include <vector>

// A line at `at` on one axis, `from` to `to` on the other (where it is marked).
struct SnapLine {
    int at = 0;
    int from = 0;
    int to = 0;
};

// The lines of one axis, sorted, found by binary search: a move costs the
// logarithm of the siblings, not their number.
class SnapAxis {
  public:
    void Add(int at, int from, int to) { m_lines.push_back({at, from, to}); }
    // Sorts the lines by place, then by where they are marked.
    void Finish();
    // The line nearest to one of `edges` within `reach`: how far to move
    // and where, or none.
    struct Hit {
        int offset;
        SnapLine line;
    };
    std::optional<Hit> Nearest(const std::vector<int>& edges, int reach) const;
    // Of the lines at `at`, the one marked nearest to `from`..`to`, joined
    // with that span: the guide runs from the element to the one it lines up with.
    SnapLine Guide(int at, int from, int to) const;
    bool Empty() const { return m_lines.empty(); }

  private:
    std::vector<SnapLine> m_lines;
};

// A guide to draw: a vertical line at x (`vertical`) or a horizontal one at y.
struct SnapGuide {
    bool vertical = false;
    SnapLine line;
};

class SnapIndex {
  public:
    // The siblings' rectangles and the parent's client size, in the parent's
    // coordinates; `grid` 0 for no grid.
    void Build(const std::vector<RECT>& siblings, SIZE parent, int grid);
    void Clear();
    bool Built() const { return m_built; }

    // Which edges of the rectangle move: a move takes all and the centres.
    struct Edges {
        bool left, top, right, bottom;
    };
    // Moves the rectangle's moving edges (a move: the whole rectangle) to
    // the nearest lines within `reach`; the guides shown for it.
    std::vector<SnapGuide> Snap(RECT& rect, Edges edges, bool move, int reach) const;

  private:
    std::optional<SnapAxis::Hit> NearestOnAxis(const SnapAxis& axis, const std::vector<int>& edges,
                                               int reach) const;
    SnapAxis m_x;  // vertical lines: lefts, centres, rights
    SnapAxis m_y;
    int m_grid = 0;
    bool m_built = false;
};
