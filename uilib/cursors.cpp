// Cursor ids on Qt cursors. A cursor set by a handler stays on the widget
// under the mouse until the mouse moves on, as the system's cursor does.

#include "uilib/internal/hooks.h"
#include "uilib/internal/test_state.h"

#include <QPointer>
#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<int, Qt::CursorShape>, 7> kCursors{{
    {QCURSOR_ARROW, Qt::ArrowCursor},
    {QCURSOR_CROSS, Qt::CrossCursor},
    {QCURSOR_SIZE_NWSE, Qt::SizeFDiagCursor},
    {QCURSOR_SIZE_NESW, Qt::SizeBDiagCursor},
    {QCURSOR_SIZE_WE, Qt::SizeHorCursor},
    {QCURSOR_SIZE_NS, Qt::SizeVerCursor},
    {QCURSOR_SIZE_ALL, Qt::SizeAllCursor},
}};

QPointer<QWidget> g_underMouse;
QPointer<QWidget> g_withCursor;

}  // namespace

void QCursor_NoteMouseMove(QWidget* w) {
    if (g_withCursor) {
        g_withCursor->unsetCursor();
        g_withCursor = nullptr;
    }
    g_underMouse = w;
}

void QL_SetCursor(int cursorId) {
    QTestSeams().lastCursor = cursorId;
    Qt::CursorShape shape = Qt::ArrowCursor;
    for (auto [id, qt] : kCursors) {
        if (id == cursorId) {
            shape = qt;
        }
    }
    if (g_underMouse) {
        g_underMouse->setCursor(shape);
        g_withCursor = g_underMouse;
    }
}
