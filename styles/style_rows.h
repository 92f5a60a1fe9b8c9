#pragma once
// A style property's value in a property-grid row, for the style editor and
// the style property page alike: the row's type and choices, what it shows
// and how a typed value is taken.

#include "styles/format/style_format.h"
#include "uilib/quillo.h"

// Adds a row of `prop` under `group`; file rows choose paths relative to the
// designer's folder, with the image filter when asked.
int StyleRow_Add(HELE grid, const StyleProp& prop, const wchar_t* label, int group,
                 bool imageFilter);
void StyleRow_Show(HELE grid, int item, const StyleProp& prop, int part, const StyleSlot& slot);
// Stores the row's value. A colour is "#" and hexadecimal digits (red in the
// third byte from the right); a text that gives no colour stores nothing,
// shows the field again and returns false.
bool StyleRow_Take(HELE grid, int item, const StyleProp& prop, int part, const StyleSlot& slot);
