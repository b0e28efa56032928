#pragma once
// A record's photo as a picture the bars and list rows can draw.
#include <QImage>

namespace qelm {

struct TPhotoBitmap;

// A null image for an empty photo.
QImage PhotoImage(const TPhotoBitmap& photo);
// Any image as 24-bit pixels; an empty photo for a null image.
TPhotoBitmap PhotoBitmapFromImage(const QImage& image);

} // namespace qelm
