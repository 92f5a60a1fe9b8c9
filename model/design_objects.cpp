#include "model/design_objects.h"

#include <algorithm>

namespace {

// Puts a bar across the window at `top`, keeping its own height; returns the height.
int PlaceBar(HELE bar, CQObject* object, const Borders& borders, int width, int top) {
    if (!bar) {
        return 0;
    }
    RECT rect;
    QEle_GetRect(bar, &rect);
    const int height = rect.bottom - rect.top;
    const RECT placed{borders.left, top, width - borders.right, top + height};
    QEle_SetRect(bar, &placed);
    if (object) {
        object->left = placed.left;
        object->top = placed.top;
        object->width = placed.right - placed.left;
        object->height = height;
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
    clientPart.element = QEle_Create(borders.left, clientTop, width - borders.left - borders.right,
                                     height - clientTop - borders.bottom, ncClient.element);
    QEle_SetUserData(clientPart.element, &clientPart);
}

void CQWindow::Relayout() {
    RECT frame;
    QEle_GetClientRect(ncClient.element, &frame);
    const int w = frame.right - frame.left;
    const int h = frame.bottom - frame.top;
    const int menuHeight = PlaceBar(menuBar, menuBarObject, borders, w, captionHeight);
    const int toolHeight = PlaceBar(toolBar, toolBarObject, borders, w, captionHeight + menuHeight);
    const RECT client{borders.left, std::max(captionHeight, borders.top) + menuHeight + toolHeight,
                      w - borders.right, h - borders.bottom};
    QEle_SetRect(clientPart.element, &client);
}

int Object_ShownKind(const CQObject& object) {
    const auto* bar = object.As<OrientationRecord>();
    if (!bar || bar->horizon != 0) {
        return object.kind;
    }
    for (const ElementKind* kind : Kind_ToolboxRows()) {
        if (kind->vertical && kind->objectCode == object.kind) {
            return kind->code;
        }
    }
    return object.kind;
}
