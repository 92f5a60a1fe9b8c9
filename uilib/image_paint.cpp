// Drawing an image into a rectangle by its drawing mode.

#include "uilib/internal/ele_rec.h"
#include "uilib/internal/image_rec.h"

#include <cmath>

namespace {

// Nine-grid: the corners at their size, the edges stretched along, the middle both ways.
void PaintNineGrid(QPainter& painter, const QImageRec& rec, const QRect& target) {
    const QImage& image = rec.image;
    const int srcX[] = {0, rec.grid.left, image.width() - rec.grid.right, image.width()};
    const int srcY[] = {0, rec.grid.top, image.height() - rec.grid.bottom, image.height()};
    // A target smaller than the borders shares itself between them.
    const int left = std::min(rec.grid.left, target.width() / 2);
    const int right = std::min(rec.grid.right, target.width() - left);
    const int top = std::min(rec.grid.top, target.height() / 2);
    const int bottom = std::min(rec.grid.bottom, target.height() - top);
    const int dstX[] = {target.left(), target.left() + left, target.right() + 1 - right,
                        target.right() + 1};
    const int dstY[] = {target.top(), target.top() + top, target.bottom() + 1 - bottom,
                        target.bottom() + 1};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QRect src(srcX[col], srcY[row], srcX[col + 1] - srcX[col],
                            srcY[row + 1] - srcY[row]);
            const QRect dst(dstX[col], dstY[row], dstX[col + 1] - dstX[col],
                            dstY[row + 1] - dstY[row]);
            if (!src.isEmpty() && !dst.isEmpty()) {
                painter.drawImage(dst, image, src);
            }
        }
    }
}

}  // namespace

void QImage_Paint(QPainter& painter, const QImageRec& rec, const QRect& target, double scale) {
    if (rec.image.isNull() || target.isEmpty()) {
        return;
    }
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    // At a zoom the image is laid out as at its own scale and shown scaled, so
    // what keeps its own size (corners, tiles, the unstretched image) grows too.
    QRect area = target;
    if (scale > 0 && scale != 1.0 && rec.mode != QIMAGE_DRAW_STRETCH) {
        painter.translate(target.topLeft());
        painter.scale(scale, scale);
        area = QRect(0, 0, static_cast<int>(std::ceil(target.width() / scale)),
                     static_cast<int>(std::ceil(target.height() / scale)));
    }
    switch (rec.mode) {
        case QIMAGE_DRAW_STRETCH:
            painter.drawImage(area, rec.image);
            break;
        case QIMAGE_DRAW_TILE:
            painter.drawTiledPixmap(area, QPixmap::fromImage(rec.image));
            break;
        case QIMAGE_DRAW_NINEGRID:
            PaintNineGrid(painter, rec, area);
            break;
        default:
            painter.drawImage(area.topLeft(), rec.image);
            break;
    }
    painter.restore();
}

QPixmap QImage_Render(const QImageRec& rec, QSize size) {
    QPixmap pixmap(size.expandedTo(QSize(1, 1)));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QImage_Paint(painter, rec, QRect(QPoint(0, 0), size));
    return pixmap;
}
