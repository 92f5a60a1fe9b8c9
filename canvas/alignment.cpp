#include "canvas/alignment.h"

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

void MoveTo(RECT& r, Axis axis, int low) {
    const int extent = r.*axis.high - r.*axis.low;
    r.*axis.low = low;
    r.*axis.high = low + extent;
}

void Distribute(std::vector<RECT>& rects, Axis axis) {
    if (rects.size() < 2) {
        return;
    }
    std::vector<std::size_t> order(rects.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return rects[a].*axis.low < rects[b].*axis.low;
    });
    int gaps = 0;
    for (std::size_t i = 1; i < order.size(); ++i) {
        gaps += rects[order[i]].*axis.low - rects[order[i - 1]].*axis.high;
    }
    // Integer division truncates toward zero, negative sums included.
    const int step = gaps / static_cast<int>(order.size() - 1);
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
    const int offset = ((parent->*axis.high - parent->*axis.low) - (highest - lowest)) / 2 - lowest;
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
                MoveTo(r, kHorizontal, r.left + ref.right - r.right);
                break;
            case AlignOp::Bottom:
                MoveTo(r, kVertical, r.top + ref.bottom - r.bottom);
                break;
            case AlignOp::SameHeight:
                r.bottom = r.top + (ref.bottom - ref.top);
                break;
            case AlignOp::SameWidth:
                r.right = r.left + (ref.right - ref.left);
                break;
            case AlignOp::SameSize:
                r.bottom = r.top + (ref.bottom - ref.top);
                r.right = r.left + (ref.right - ref.left);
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
