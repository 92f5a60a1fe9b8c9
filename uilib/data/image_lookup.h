#pragma once
// Pictures of an image list as the data widgets draw them.

#include "uilib/quillo.h"

#include <QPixmap>

namespace quillo::data {

QPixmap ImageListPixmap(HIMAGELIST images, int index);  // null when none
QSize ImageListSize(HIMAGELIST images);                 // empty when none

}  // namespace quillo::data
