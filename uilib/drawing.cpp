// Drawing calls of paint handlers, over the painter of the paint in progress.

#include "uilib/internal/draw_rec.h"
#include "uilib/internal/ele_rec.h"
#include "uilib/internal/hooks.h"
#include "uilib/internal/image_rec.h"

#include <QPainter>
#include <optional>
#include <vector>

namespace {

// One pixel wide at any zoom.
QPen LinePen(COLORREF color) {
    QPen pen(QColorFrom(color));
    pen.setCosmetic(true);
    return pen;
}

// The clip box of the repaint in progress, in the painter's coordinates;
// none when everything is painted.
std::optional<QRect> ClipBox(const QPainter& painter) {
    if (!painter.hasClipping()) {
        return std::nullopt;
    }
    return painter.clipBoundingRect().toAlignedRect();
}

}  // namespace

void QDraw_FillSolidRect(HDRAW draw, const RECT* rect, COLORREF color) {
    QDraw_FillSolidRects(draw, rect, rect ? 1 : 0, color);
}

void QDraw_FrameRect(HDRAW draw, const RECT* rect, COLORREF color) {
    QDraw_FrameRects(draw, rect, rect ? 1 : 0, color);
}

void QDraw_FillSolidRects(HDRAW draw, const RECT* rects, std::size_t count, COLORREF color) {
    if (!draw || !draw->painter || !rects) {
        return;
    }
    const QColor fill = QColorFrom(color);
    for (std::size_t i = 0; i < count; ++i) {
        draw->painter->fillRect(QRectFrom(rects[i]), fill);
    }
}

void QDraw_FrameRects(HDRAW draw, const RECT* rects, std::size_t count, COLORREF color) {
    if (!draw || !draw->painter || !rects) {
        return;
    }
    // One pixel inside each rectangle, as the system's frame is. A frame the
    // repaint does not reach is left out: stroking a large one clipped away
    // (a window's outline for a handle inside it) costs more than the rest.
    const std::optional<QRect> clip = ClipBox(*draw->painter);
    std::vector<QRect> frames;
    frames.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const QRect r = QRectFrom(rects[i]);
        if (r.isEmpty() ||
            (clip && (!clip->intersects(r) || r.adjusted(1, 1, -1, -1).contains(*clip)))) {
            continue;
        }
        frames.push_back(r.adjusted(0, 0, -1, -1));
    }
    if (frames.empty()) {
        return;
    }
    draw->painter->save();
    draw->painter->setPen(LinePen(color));
    draw->painter->setBrush(Qt::NoBrush);
    draw->painter->drawRects(frames.data(), static_cast<int>(frames.size()));
    draw->painter->restore();
}

void QDraw_TextOut(HDRAW draw, int x, int y, const std::wstring& text, COLORREF color) {
    if (!draw || !draw->painter) {
        return;
    }
    // (x, y) is the top-left corner of the text; a line the repaint does not
    // reach is not laid out at all.
    const std::optional<QRect> clip = ClipBox(*draw->painter);
    if (clip && !clip->intersects(QRect(x, y, 100000, draw->painter->fontMetrics().height()))) {
        return;
    }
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
