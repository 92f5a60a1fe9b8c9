#pragma once
// Links between the parts of uilib that are not element records.

#include "uilib/quillo.h"

#include <QWidget>

// Panes: a press or focus inside a pane makes it its frame's active pane.
void QPane_NoteActivity(QWidget* w);
// Panes: a press on the tab of a merged pane makes that pane the active one.
void QPane_NoteTabPress(QWidget* w, const QPoint& at);
// Panes: a tree, list or grid made inside a pane is named after it for screen readers.
void QPane_NameControl(HELE ele);
// Panes: the pane a dock widget stands for (none for other widgets), and its view.
HELE QPane_OfDock(const QWidget* w);
HELE QPane_View(HELE pane);
// Frames: Tab and Shift+Tab inside a frame window (false when it has no
// stop), F6 and Shift+F6 between its panes; see tab_order.cpp.
bool QFrame_MoveFocus(QWidget* frame, bool next);
void QFrame_FocusNextPane(HWINDOW frame, bool next);
// Elements: a widget made inside a view whose children take no focus takes none.
void QEle_KeepOutOfFocusIfInside(QWidget* w);
// Virtual-key codes of the API and Qt keys.
int QVk_FromQtKey(int qtKey);
int QtKey_FromVk(int vk);
// Liveness of the handles that are not elements or windows.
bool QMenu_IsAlive(const void* handle);
bool QImage_IsAlive(const void* handle);
// Cursors follow the widget under the mouse, as the system's cursor does.
void QCursor_NoteMouseMove(QWidget* w);
