#pragma once
// Pictures of one size, each with a mask colour whose pixels stay transparent.
#include "platform/ui/color.h"
#include <QImage>
#include <vector>

namespace qelm {

class TBitmap;
class TCanvas;

class TImageList {
public:
    TImageList(int width, int height) : FWidth(width), FHeight(height) {}
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int Count() const { return int(FImages.size()); }
    // Returns the new image's index.
    int AddMasked(const TBitmap& bitmap, TColor maskColor);
    void Draw(TCanvas& canvas, int x, int y, int index) const;
    // The image with its transparent pixels; a null image for a bad index.
    QImage Image(int index) const;
    void Clear() { FImages.clear(); }

private:
    int FWidth;
    int FHeight;
    std::vector<QImage> FImages;
};

} // namespace qelm
