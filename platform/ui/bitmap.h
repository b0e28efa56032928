#pragma once
// A 24-bit off-screen picture with a canvas, and the ways the program builds
// its skin pictures from pixel tables.
#include "platform/ui/canvas.h"
#include "platform/ui/color.h"
#include <QImage>
#include <memory>
#include <span>

namespace qelm {

class TBitmap {
public:
    TBitmap() = default;
    TBitmap(int width, int height) { SetSize(width, height); }
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    // Ends any drawing on the old picture; a new picture starts white.
    void SetSize(int width, int height);
    TCanvas& Canvas();
    // Ends the canvas' painter so that the picture can be read and copied freely.
    void ReleaseCanvas() { FCanvas.reset(); }
    const QImage& Image() const { return FImage; }
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

private:
    QImage FImage;
    std::unique_ptr<TCanvas> FCanvas;
};

// Width × height colours ($00BBGGRR), row by row from the top, each row left to right.
void BitmapFromPixels(TBitmap& bitmap, std::span<const TColor> pixels, int width, int height);
// dest := source with left and right swapped.
void MirrorBitmap(TBitmap& dest, const TBitmap& source);
// dest := the 1-pixel-wide column x of source.
void CopyBitmapColumn(TBitmap& dest, const TBitmap& source, int x);

} // namespace qelm
