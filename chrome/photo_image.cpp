/*
 * Copies photos between the archive's packed 24-bit rows and QImage, giving an empty result for an
 * empty source.
 */
#include "chrome/photo_image.h"
#include "archive/photo_bitmap.h"

namespace qelm {

QImage PhotoImage(const TPhotoBitmap& photo) {
    if (photo.IsEmpty() || photo.Pixels.size() < std::size_t(photo.Width) * std::size_t(photo.Height) * 3)
        return {};
    QImage image(photo.Width, photo.Height, QImage::Format_RGB888);
    // QImage aligns its scan lines to 4 bytes, so a 5-pixel row of 15 bytes occupies 16; copying
    // row by row skips that padding.
    for (int y = 0; y < photo.Height; ++y)
        std::copy_n(photo.Row(y), std::size_t(photo.Width) * 3, image.scanLine(y));
    return image;
}

TPhotoBitmap PhotoBitmapFromImage(const QImage& image) {
    TPhotoBitmap photo;
    if (image.isNull())
        return photo;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    photo.SetSize(rgb.width(), rgb.height());
    for (int y = 0; y < photo.Height; ++y)
        std::copy_n(rgb.constScanLine(y), std::size_t(photo.Width) * 3, photo.Row(y));
    return photo;
}

} // namespace qelm
