#pragma once
// Images and image lists behind HIMAGE / HIMAGELIST.

#include "uilib/quillo.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <vector>

struct QImageRec {
    QImage image;
    int mode = QIMAGE_DRAW_NORMAL;  // how it fills a rectangle
    RECT grid;                      // nine-grid border sizes (left, top, right, bottom)
};

// Draws `image` into `target` as its mode says, clipped to `target`; what
// keeps the image's own size is shown at `scale` (the element's zoom).
void QImage_Paint(QPainter& painter, const QImageRec& image, const QRect& target,
                  double scale = 1.0);
// The image drawn at `size` as its mode says (transparent where it leaves nothing).
QPixmap QImage_Render(const QImageRec& image, QSize size);

struct QImageListRec {
    int cx = 16;
    int cy = 16;
    bool fixedSize = false;
    std::vector<HIMAGE> images;
    // The image at `index` as it is drawn in a row: scaled to the list's size when fixed.
    QPixmap Pixmap(int index) const;
};
