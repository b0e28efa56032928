/*
 * Keeps a 32-bit RGB image and, on demand, one canvas that paints on it. The canvas holds a
 * pointer to the image, so resizing ends it first; the pixel helpers work on the image directly.
 */
#include "platform/ui/bitmap.h"

namespace qelm {

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height) {
    // The same size keeps both the contents and the open canvas.
    if (width == Width() && height == Height() && !FImage.isNull())
        return;
    FCanvas.reset();
    FImage = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    FImage.fill(Qt::white);
}

TCanvas& TBitmap::Canvas() {
    if (!FCanvas)
        FCanvas = std::make_unique<TCanvas>(&FImage);
    return *FCanvas;
}

TColor TBitmap::Pixel(int x, int y) const {
    // Reading outside the picture gives black, and writing there does nothing.
    return FImage.valid(x, y) ? FromQRgb(FImage.pixel(x, y)) : clBlack;
}

void TBitmap::SetPixel(int x, int y, TColor color) {
    if (FImage.valid(x, y))
        FImage.setPixel(x, y, ToQColor(color).rgb());
}

void BitmapFromPixels(TBitmap& bitmap, std::span<const TColor> pixels, int width, int height) {
    bitmap.SetSize(width, height);
    // A table that is too short leaves the remaining pixels as they were.
    std::size_t i = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width && i < pixels.size(); ++x)
            bitmap.SetPixel(x, y, pixels[i++]);
}

// The two must be different bitmaps, or the right half would read pixels already overwritten.
void MirrorBitmap(TBitmap& dest, const TBitmap& source) {
    dest.SetSize(source.Width(), source.Height());
    for (int y = 0; y < source.Height(); ++y)
        for (int x = 0; x < source.Width(); ++x)
            dest.SetPixel(source.Width() - 1 - x, y, source.Pixel(x, y));
}

void CopyBitmapColumn(TBitmap& dest, const TBitmap& source, int x) {
    dest.SetSize(1, source.Height());
    for (int y = 0; y < source.Height(); ++y)
        dest.SetPixel(0, y, source.Pixel(x, y));
}

} // namespace qelm
