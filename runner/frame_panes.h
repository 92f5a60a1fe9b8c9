#pragma once
// The panes of a frame window: each pane element read from the layout becomes
// the view of a real pane, docked as its "align" and "destID" (or its
// group's) say; the panes of a group share one tabbed place.

#include "runner/runner_canvas.h"

void Runner_DockPanes(HWINDOW frame, const std::vector<ReadObject>& objects, SIZE clientArea);
