#pragma once
// While an item view does not have the keyboard, its selected row shows a
// tint of the highlight instead of the full highlight, as a tree's does, so
// that the keyboard's place stays plain to see among the panes.

class QAbstractItemView;

namespace quillo::data {

void TintSelectionWhileUnfocused(QAbstractItemView* view);

}  // namespace quillo::data
