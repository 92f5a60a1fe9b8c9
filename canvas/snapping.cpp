/*
 * Finds the small shift that brings a dragged rectangle's edges onto nearby lines, and the guides
 * to draw for it. Build collects the lines of siblings and parent into one sorted axis for x and
 * one for y; Snap then queries each axis on its own, lets the grid compete, and shifts the
 * rectangle in place. Until Build has run, and again after Clear, Snap changes nothing.
 */
#include "canvas/snapping.h"

#include <algorithm>
#include <cstdlib>

namespace {

int Centre(int from, int to) {
    return from + (to - from) / 2;
}

// The nearest multiple of `grid` to one of `edges` within `reach`.
std::optional<SnapAxis::Hit> NearestGrid(const std::vector<int>& edges, int grid, int reach) {
    std::optional<SnapAxis::Hit> best;
    for (int edge : edges) {
        // The remainder is made non-negative so that `below` is not above the edge for negative
        // places either: edge -3 on a grid of 8 gives -8, and the candidates are -8 and 0.
        const int below = edge - ((edge % grid) + grid) % grid;
        for (int at : {below, below + grid}) {
            const int offset = at - edge;
            if (std::abs(offset) <= reach && (!best || std::abs(offset) < std::abs(best->offset))) {
                // The empty span 0 to 0 marks a grid hit, which Snap tells by from < to failing.
                best = SnapAxis::Hit{offset, {at, 0, 0}};
            }
        }
    }
    return best;
}

}  // namespace

void SnapAxis::Finish() {
    // Nearest and Guide search by `at` with lower_bound, so this has to run after the last Add.
    std::sort(m_lines.begin(), m_lines.end(), [](const SnapLine& a, const SnapLine& b) {
        return a.at != b.at ? a.at < b.at : a.from < b.from;
    });
}

SnapLine SnapAxis::Guide(int at, int from, int to) const {
    // Zero when the spans overlap, else the distance between them: a line marked 10 to 20 is 30
    // away from 50 to 60, and the guide joined from both runs 10 to 60.
    auto gap = [&](const SnapLine& line) { return std::max({0, line.from - to, from - line.to}); };
    const auto first = std::lower_bound(m_lines.begin(), m_lines.end(), at,
                                        [](const SnapLine& line, int a) { return line.at < a; });
    const SnapLine* best = nullptr;
    for (auto it = first; it != m_lines.end() && it->at == at; ++it) {
        if (!best || gap(*it) < gap(*best)) {
            best = &*it;
        }
    }
    if (!best) {
        return {at, from, to};
    }
    return {at, std::min(best->from, from), std::max(best->to, to)};
}

std::optional<SnapAxis::Hit> SnapAxis::Nearest(const std::vector<int>& edges, int reach) const {
    std::optional<Hit> best;
    for (int edge : edges) {
        auto above = std::lower_bound(m_lines.begin(), m_lines.end(), edge,
                                      [](const SnapLine& line, int at) { return line.at < at; });
        // In sorted lines only the first one at or after the edge and the one just before it can
        // be nearest. For edge 100 with lines at 97 and 104 the offsets are 4 and -3, so -3 wins;
        // end() stands for a missing neighbour.
        for (auto it : {above, above == m_lines.begin() ? m_lines.end() : above - 1}) {
            if (it == m_lines.end()) {
                continue;
            }
            const int offset = it->at - edge;
            if (std::abs(offset) <= reach && (!best || std::abs(offset) < std::abs(best->offset))) {
                best = Hit{offset, *it};
            }
        }
    }
    return best;
}

void SnapIndex::Build(const std::vector<RECT>& siblings, SIZE parent, int grid) {
    Clear();
    for (const RECT& r : siblings) {
        for (int x : {r.left, Centre(r.left, r.right), r.right}) {
            m_x.Add(x, r.top, r.bottom);
        }
        for (int y : {r.top, Centre(r.top, r.bottom), r.bottom}) {
            m_y.Add(y, r.left, r.right);
        }
    }
    for (int x : {0, parent.cx / 2, parent.cx}) {
        m_x.Add(x, 0, parent.cy);
    }
    for (int y : {0, parent.cy / 2, parent.cy}) {
        m_y.Add(y, 0, parent.cx);
    }
    m_x.Finish();
    m_y.Finish();
    m_grid = grid;
    m_built = true;
}

void SnapIndex::Clear() {
    m_x = SnapAxis{};
    m_y = SnapAxis{};
    m_grid = 0;
    m_built = false;
}

// A sibling's or the parent's line wins over the grid at the same distance.
std::optional<SnapAxis::Hit> SnapIndex::NearestOnAxis(const SnapAxis& axis,
                                                      const std::vector<int>& edges,
                                                      int reach) const {
    std::optional<SnapAxis::Hit> hit = axis.Nearest(edges, reach);
    // Also keeps NearestGrid from dividing by zero when there is no grid.
    if (m_grid > 0) {
        const std::optional<SnapAxis::Hit> onGrid = NearestGrid(edges, m_grid, reach);
        if (onGrid && (!hit || std::abs(onGrid->offset) < std::abs(hit->offset))) {
            hit = onGrid;
        }
    }
    return hit;
}

std::vector<SnapGuide> SnapIndex::Snap(RECT& rect, Edges edges, bool move, int reach) const {
    std::vector<SnapGuide> guides;
    if (!m_built) {
        return guides;
    }
    std::vector<int> xs;
    std::vector<int> ys;
    if (move) {
        xs = {rect.left, Centre(rect.left, rect.right), rect.right};
        ys = {rect.top, Centre(rect.top, rect.bottom), rect.bottom};
    } else {
        // Only moving edges are candidates; with none on an axis the list is empty, nothing is
        // hit, and that axis stays as it is.
        if (edges.left)
            xs.push_back(rect.left);
        if (edges.right)
            xs.push_back(rect.right);
        if (edges.top)
            ys.push_back(rect.top);
        if (edges.bottom)
            ys.push_back(rect.bottom);
    }
    if (const auto hit = NearestOnAxis(m_x, xs, reach)) {
        // A move shifts both sides by the same offset and so keeps the size: 52 to 92 snapped to a
        // line at 50 becomes 50 to 90. Sizing by the right edge leaves the left one alone.
        if (move || edges.left)
            rect.left += hit->offset;
        if (move || edges.right)
            rect.right += hit->offset;
        if (hit->line.from < hit->line.to) {  // a grid line needs no guide: the grid shows it
            guides.push_back({true, m_x.Guide(hit->line.at, rect.top, rect.bottom)});
        }
    }
    if (const auto hit = NearestOnAxis(m_y, ys, reach)) {
        if (move || edges.top)
            rect.top += hit->offset;
        if (move || edges.bottom)
            rect.bottom += hit->offset;
        if (hit->line.from < hit->line.to) {
            guides.push_back({false, m_y.Guide(hit->line.at, rect.left, rect.right)});
        }
    }
    return guides;
}
