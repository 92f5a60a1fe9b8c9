#pragma once
// The alignment operations on the rectangles of the selected elements (all
// in their common parent's coordinates), in selection order: the last
// rectangle is the reference.

#include "uilib/quillo.h"

#include <vector>

enum class AlignOp {
    Left,
    Top,
    Right,
    Bottom,
    SameHeight,
    SameWidth,
    SameSize,
    DistributeVertically,
    DistributeHorizontally,
    CentreVertically,    // in the parent
    CentreHorizontally,  // in the parent
};

// True for the operations that change sizes; the others only move.
bool Align_Resizes(AlignOp op);

// The new rectangles, one per input rectangle. `parent` is the parent
// element's own rectangle, used only by the centring operations (which leave
// everything unchanged without one).
std::vector<RECT> Align_Apply(AlignOp op, const std::vector<RECT>& rects, const RECT* parent);
