#pragma once
// Input as the window system delivers it: through the element's top-level
// window, the pointer moved over the point first, so that hover, enter and
// the window's own dispatch cost what they cost a user.

#include "uilib/quillo.h"

void Bench_WindowClick(HELE ele, POINT pt, bool alt = false);
// A drag as the window system delivers it: the left button pressed at `pt`
// of `ele` (its coordinates, however it is zoomed), the pointer moved by
// shown pixels from there, then released where it is.
void Bench_WindowPress(HELE ele, POINT pt);
void Bench_WindowMoveBy(POINT by);
void Bench_WindowRelease();
// A key pressed and released in the window of `ele`, at its focused widget,
// with Ctrl held when asked.
void Bench_WindowKey(HELE ele, int virtualKey, bool ctrl = false);
