#pragma once
// Images and image lists behind HIMAGE / HIMAGELIST.

#include "uilib/quillo.h"

#include <QImage>
#include <QPixmap>
#include <vector>

struct QImageRec {
    QImage image;
    bool stretch = false;
};

struct QImageListRec {
    int cx = 16;
    int cy = 16;
    bool fixedSize = false;
    std::vector<HIMAGE> images;
    // The image at `index` as it is drawn in a row: scaled to the list's size when fixed.
    QPixmap Pixmap(int index) const;
};
