#pragma once

// Photo files into pixels and back: JPEG through libjpeg-turbo, and the uncompressed 24- and
// 32-bit Windows bitmaps that older photos were saved as. Broken or truncated input gives false,
// and so does a JPEG of more than 50 megapixels.

#include "archive/photo_bitmap.h"

#include <cstdint>
#include <span>
#include <string>

namespace qelm {

bool DecodeJpeg(std::span<const std::uint8_t> bytes, TPhotoBitmap& bitmap);
// The encoder's default settings.
bool EncodeJpeg(const TPhotoBitmap& bitmap, std::string& bytes);
bool DecodeBmp(std::span<const std::uint8_t> bytes, TPhotoBitmap& bitmap);
// An uncompressed 24-bit bitmap, rows from the bottom as the format keeps them.
std::string EncodeBmp(const TPhotoBitmap& bitmap);

} // namespace qelm
