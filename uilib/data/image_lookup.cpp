/*
 * Guards reads of an image list's record: a null list gives a null pixmap and QSize(-1, -1).
 */
#include "uilib/data/image_lookup.h"

#include "uilib/internal/image_rec.h"

namespace quillo::data {

QPixmap ImageListPixmap(HIMAGELIST images, int index) {
    return images ? images->Pixmap(index) : QPixmap();
}

QSize ImageListSize(HIMAGELIST images) {
    return images ? QSize(images->cx, images->cy) : QSize();
}

}  // namespace quillo::data
