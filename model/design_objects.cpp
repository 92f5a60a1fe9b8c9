/*
 * Builds and arranges the frame of a designed window, and maps a bar's orientation to its toolbox
 * code. BuildParts must run before Relayout, which stacks menu bar, tool bar and client element
 * from the top down, using the heights of the bars above. Sums with stored sizes saturate, since
 * those may lie anywhere in int's range.
 */
#include "model/design_objects.h"

#include "model/coords.h"

#include <algorithm>

namespace {

// Puts a bar across the window at `top`, keeping its own height; returns the height.
int PlaceBar(HELE bar, CQObject* object, const Borders& borders, int width, int top) {
    // A missing bar takes no height, so what follows moves up.
    if (!bar) {
        return 0;
    }
    RECT rect;
    QEle_GetRect(bar, &rect);
    // The stored height, never the live one (a widget's size is bounded).
    const int height = object ? object->height : rect.bottom - rect.top;
    const RECT placed{borders.left, top, Coord_Sub(width, borders.right), Coord_Add(top, height)};
    QEle_SetRect(bar, &placed);
    if (object) {
        object->left = placed.left;
        object->top = placed.top;
        object->width = Coord_Sub(placed.right, placed.left);
    }
    return height;
}

}  // namespace

CQWindow::~CQWindow() {
    if (QEle_IsEle(ncClient.element)) {
        QEle_Destroy(ncClient.element);
    }
}

void CQWindow::BuildParts(HELE canvasView) {
    ncClient.element = QEle_Create(10, 10, width, height, canvasView);
    QEle_SetUserData(ncClient.element, &ncClient);
    const int clientTop = std::max(captionHeight, borders.top);
    // With the defaults, 300 by 200, caption 28 and borders 8, the client gets left 8, top 28,
    // width 284 and height 164.
    clientPart.element = QEle_Create(
        borders.left, clientTop, Coord_Sub(Coord_Sub(width, borders.left), borders.right),
        Coord_Sub(Coord_Sub(height, clientTop), borders.bottom), ncClient.element);
    QEle_SetUserData(clientPart.element, &clientPart);
}

void CQWindow::Relayout() {
    RECT frame;
    QEle_GetClientRect(ncClient.element, &frame);
    const int w = frame.right - frame.left;
    const int h = frame.bottom - frame.top;
    const int menuHeight = PlaceBar(menuBar, menuBarObject, borders, w, captionHeight);
    const int toolHeight =
        PlaceBar(toolBar, toolBarObject, borders, w, Coord_Add(captionHeight, menuHeight));
    // In a 300 by 200 frame with caption 28, borders 8 and a menu bar 26 high, the client spans 8,
    // 54 to 292, 192.
    const RECT client{
        borders.left,
        Coord_Add(Coord_Add(std::max(captionHeight, borders.top), menuHeight), toolHeight),
        Coord_Sub(w, borders.right), Coord_Sub(h, borders.bottom)};
    QEle_SetRect(clientPart.element, &client);
}

int Object_ShownKind(const CQObject& object) {
    const auto* bar = object.As<OrientationRecord>();
    if (!bar || bar->horizon != 0) {
        return object.kind;
    }
    // A scroll bar of kind 27 with horizon 0 finds the vertical row whose objectCode is 27 and
    // answers 101.
    for (const ElementKind* kind : Kind_ToolboxRows()) {
        if (kind->vertical && kind->objectCode == object.kind) {
            return kind->code;
        }
    }
    return object.kind;
}
