// Drawing calls of paint handlers, over the painter of the paint in progress.

#include "uilib/internal/draw_rec.h"
#include "uilib/internal/ele_rec.h"
#include "uilib/internal/hooks.h"
#include "uilib/internal/image_rec.h"

#include <QPainter>

namespace {

// One pixel wide at any zoom.
QPen LinePen(COLORREF color) {
    QPen pen(QColorFrom(color));
    pen.setCosmetic(true);
    return pen;
}

}  // namespace

void QDraw_FillSolidRect(HDRAW draw, const RECT* rect, COLORREF color) {
    if (draw && draw->painter && rect) {
        draw->painter->fillRect(QRectFrom(*rect), QColorFrom(color));
    }
}

void QDraw_FrameRect(HDRAW draw, const RECT* rect, COLORREF color) {
    if (!draw || !draw->painter || !rect || rect->right <= rect->left ||
        rect->bottom <= rect->top) {
        return;
    }
    // One pixel inside the rectangle, as the system's frame is.
    draw->painter->save();
    draw->painter->setPen(LinePen(color));
    draw->painter->setBrush(Qt::NoBrush);
    draw->painter->drawRect(QRectFrom(*rect).adjusted(0, 0, -1, -1));
    draw->painter->restore();
}

void QDraw_TextOut(HDRAW draw, int x, int y, const std::wstring& text, COLORREF color) {
    if (!draw || !draw->painter) {
        return;
    }
    // (x, y) is the top-left corner of the text.
    draw->painter->save();
    draw->painter->setPen(QColorFrom(color));
    draw->painter->drawText(QRect(x, y, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, QStr(text));
    draw->painter->restore();
}

void QDraw_Line(HDRAW draw, int x1, int y1, int x2, int y2, COLORREF color) {
    if (!draw || !draw->painter) {
        return;
    }
    draw->painter->save();
    draw->painter->setPen(LinePen(color));
    draw->painter->drawLine(x1, y1, x2, y2);
    draw->painter->restore();
}

bool QDraw_GetClipBox(HDRAW draw, RECT* rect) {
    if (!draw || !draw->painter || !rect || !draw->painter->hasClipping()) {
        return false;
    }
    *rect = RectFrom(draw->painter->clipBoundingRect().toAlignedRect());
    return true;
}

void QDraw_Image(HDRAW draw, HIMAGE image, const RECT* rect) {
    if (draw && draw->painter && rect && QImage_IsAlive(image)) {
        QImage_Paint(*draw->painter, *image, QRectFrom(*rect));
    }
}
