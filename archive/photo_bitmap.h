#pragma once

// A photo as plain pixels: 24 bits per pixel, red, green and blue, rows from the top.

#include <cstdint>
#include <vector>

namespace qelm {

struct TPhotoBitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels; // Width * Height * 3

    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    void SetSize(int width, int height);
    std::uint8_t* Row(int y) { return Pixels.data() + static_cast<std::size_t>(y) * Width * 3; }
    const std::uint8_t* Row(int y) const { return Pixels.data() + static_cast<std::size_t>(y) * Width * 3; }
};

// The whole source drawn into the whole target size with bicubic interpolation, proportions not
// kept; a shrinking source is filtered over its whole footprint, so no pixels are skipped.
TPhotoBitmap StretchBicubic(const TPhotoBitmap& source, int width, int height);
// Only the source rectangle from (left, top), sourceWidth × sourceHeight; what of it lies outside
// the source comes out black.
TPhotoBitmap StretchBicubic(const TPhotoBitmap& source, int left, int top, int sourceWidth, int sourceHeight,
                            int width, int height);

} // namespace qelm
