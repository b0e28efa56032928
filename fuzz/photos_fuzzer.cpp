// A photo of a driver or vehicle as the archive reads it: JPEG or BMP.
#include "archive/photo_bitmap.h"
#include "archive/photo_codecs.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    qelm::TPhotoBitmap bitmap;
    qelm::DecodeJpeg(bytes, bitmap);
    qelm::TPhotoBitmap bmp;
    qelm::DecodeBmp(bytes, bmp);
    return 0;
}
