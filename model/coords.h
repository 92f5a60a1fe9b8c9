#pragma once
// Positions and sizes come from files and from typing and may lie anywhere
// in int's range: the arithmetic on them saturates at its ends instead of
// overflowing.

#include "uilib/quillo.h"

#include <algorithm>
#include <climits>

inline int Coord_Clamp(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

inline int Coord_Add(int a, int b) {
    return Coord_Clamp(static_cast<long long>(a) + b);
}

inline int Coord_Sub(int a, int b) {
    return Coord_Clamp(static_cast<long long>(a) - b);
}

// The rectangle of a place given by its left, top, width and height.
inline RECT Coord_Rect(int left, int top, int width, int height) {
    return {left, top, Coord_Add(left, width), Coord_Add(top, height)};
}
