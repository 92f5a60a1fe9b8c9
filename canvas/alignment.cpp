/*
 * Computes new rectangles for a selection without touching any element. Align_Apply copies its
 * input and handles the edge and size operations one rectangle at a time against the last one; for
 * spacing and centring it hands the whole copy to Distribute or Centre, since these depend on all
 * the rectangles together. An Axis names the pair of edges to work on, so one routine serves both
 * directions. Results keep the input order.
 */
#include "canvas/alignment.h"

#include "model/coords.h"

#include <algorithm>
#include <numeric>

namespace {

// The axis an operation works on: top/bottom or left/right.
struct Axis {
    int RECT::*low;
    int RECT::*high;
};
constexpr Axis kVertical{&RECT::top, &RECT::bottom};
constexpr Axis kHorizontal{&RECT::left, &RECT::right};

// Places and sizes may lie anywhere in int's range: the sums are taken wide
// and saturate when stored.
void MoveTo(RECT& r, Axis axis, long long low) {
    // The extent is read before the low edge is overwritten; taken afterwards it would mix the new
    // edge with the old one.
    const long long extent = static_cast<long long>(r.*axis.high) - r.*axis.low;
    r.*axis.low = Coord_Clamp(low);
    r.*axis.high = Coord_Clamp(low + extent);
}

long long Extent(const RECT& r, Axis axis) {
    return static_cast<long long>(r.*axis.high) - r.*axis.low;
}

// Keeps the rectangle with the lowest edge and evens out the gaps behind it. Spans 0-10, 20-30 and
// 50-60 have gaps of 10 + 20 = 30, so the step is 15 and they become 0-10, 25-35 and 50-60.
// Overlaps count as negative gaps.
void Distribute(std::vector<RECT>& rects, Axis axis) {
    if (rects.size() < 2) {
        return;
    }
    // Indices are sorted, not the rectangles, so the output stays in input order; equal edges keep
    // their selection order.
    std::vector<std::size_t> order(rects.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return rects[a].*axis.low < rects[b].*axis.low;
    });
    long long gaps = 0;
    for (std::size_t i = 1; i < order.size(); ++i) {
        gaps += static_cast<long long>(rects[order[i]].*axis.low) - rects[order[i - 1]].*axis.high;
    }
    // Integer division truncates toward zero, negative sums included.
    const long long step = gaps / static_cast<long long>(order.size() - 1);
    for (std::size_t i = 1; i < order.size(); ++i) {
        MoveTo(rects[order[i]], axis, rects[order[i - 1]].*axis.high + step);
    }
}

void Centre(std::vector<RECT>& rects, Axis axis, const RECT* parent) {
    if (!parent) {
        return;
    }
    int lowest = 10000;
    int highest = 0;
    for (const RECT& r : rects) {
        lowest = std::min(lowest, r.*axis.low);
        highest = std::max(highest, r.*axis.high);
    }
    // One offset for all keeps the spacing within the group. With a parent 200 wide and spans
    // 20-40 and 60-80 it is (200 - 60) / 2 - 20 = 50, giving 70-90 and 110-130.
    const long long offset =
        (Extent(*parent, axis) - (static_cast<long long>(highest) - lowest)) / 2 - lowest;
    for (RECT& r : rects) {
        MoveTo(r, axis, r.*axis.low + offset);
    }
}

}  // namespace

std::vector<RECT> Align_Apply(AlignOp op, const std::vector<RECT>& rects, const RECT* parent) {
    std::vector<RECT> out = rects;
    if (out.empty()) {
        return out;
    }
    const RECT ref = rects.back();
    for (RECT& r : out) {
        switch (op) {
            case AlignOp::Left:
                MoveTo(r, kHorizontal, ref.left);
                break;
            case AlignOp::Top:
                MoveTo(r, kVertical, ref.top);
                break;
            case AlignOp::Right:
                MoveTo(r, kHorizontal, static_cast<long long>(ref.right) - Extent(r, kHorizontal));
                break;
            case AlignOp::Bottom:
                MoveTo(r, kVertical, static_cast<long long>(ref.bottom) - Extent(r, kVertical));
                break;
            case AlignOp::SameHeight:
                r.bottom = Coord_Clamp(r.top + Extent(ref, kVertical));
                break;
            case AlignOp::SameWidth:
                r.right = Coord_Clamp(r.left + Extent(ref, kHorizontal));
                break;
            case AlignOp::SameSize:
                r.bottom = Coord_Clamp(r.top + Extent(ref, kVertical));
                r.right = Coord_Clamp(r.left + Extent(ref, kHorizontal));
                break;
            default:
                break;
        }
    }
    switch (op) {
        case AlignOp::DistributeVertically:
            Distribute(out, kVertical);
            break;
        case AlignOp::DistributeHorizontally:
            Distribute(out, kHorizontal);
            break;
        case AlignOp::CentreVertically:
            Centre(out, kVertical, parent);
            break;
        case AlignOp::CentreHorizontally:
            Centre(out, kHorizontal, parent);
            break;
        default:
            break;
    }
    return out;
}

bool Align_Resizes(AlignOp op) {
    return op == AlignOp::SameHeight || op == AlignOp::SameWidth || op == AlignOp::SameSize;
}
