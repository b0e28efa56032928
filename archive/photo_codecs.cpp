/*
 * Converts between photo file bytes and top-down RGB pixels, with libjpeg for JPEG and by hand for
 * Windows bitmaps. Each JPEG direction is split in two: the outer function owns the codec
 * structure, the error handler and the result, while the inner one makes the codec calls and is
 * where an error jumps back to. The outer function can therefore clean up in the same way after
 * success and failure. The bitmap functions read and write the header fields at fixed offsets, low
 * byte first.
 */
#include "archive/photo_codecs.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace qelm {

namespace {

// Far above any photo of a driver or vehicle: 50 megapixels, 150 MB of pixels.
constexpr std::uint64_t MaxJpegPixels = 50'000'000;

// libjpeg reports errors by a call that must not return: jump back out of the codec call.
struct TJpegError {
    // Must stay the first member: JpegErrorExit gets only a pointer to the manager and casts it
    // back to the whole structure.
    jpeg_error_mgr Manager{};
    std::jmp_buf Jump{};
};

void JpegErrorExit(j_common_ptr info) {
    std::longjmp(reinterpret_cast<TJpegError*>(info->err)->Jump, 1);
}

// Replaces libjpeg's own handler, which would print warnings to the error stream.
void JpegQuiet(j_common_ptr, int) {}

// Has to run before the codec structure is created, because creation can already report an error
// through it.
void UseErrorHandler(jpeg_common_struct& info, TJpegError& error) {
    info.err = jpeg_std_error(&error.Manager);
    error.Manager.error_exit = JpegErrorExit;
    error.Manager.emit_message = JpegQuiet;
}

// Reads the decompressor into the bitmap; false on any error of libjpeg.
bool ReadJpeg(jpeg_decompress_struct& info, TJpegError& error, std::span<const std::uint8_t> bytes,
              TPhotoBitmap& bitmap) {
    // setjmp gives 0 when called and 1 when JpegErrorExit jumps back. The jump skips destructors,
    // so objects that own memory belong in the caller, not in this function. The jump target is
    // valid only while this function runs.
    if (setjmp(error.Jump))
        return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;
    // The header alone names the size: a damaged one must not take gigabytes.
    if (std::uint64_t(info.image_width) * info.image_height > MaxJpegPixels)
        return false;
    // Must follow jpeg_read_header, which sets a default of its own. With RGB asked for, a
    // greyscale photo also yields three bytes per pixel, as the bitmap's rows need.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    bitmap.SetSize(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = bitmap.Row(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

bool WriteJpeg(jpeg_compress_struct& info, TJpegError& error, const TPhotoBitmap& bitmap,
               unsigned char*& buffer, unsigned long& size) {
    if (setjmp(error.Jump))
        return false;
    jpeg_create_compress(&info);
    // The buffer comes in null, so libjpeg allocates it with malloc; that is why EncodeJpeg
    // releases it with std::free.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(bitmap.Width);
    info.image_height = static_cast<JDIMENSION>(bitmap.Height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Derives its settings from in_color_space, which therefore has to be set first.
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<std::uint8_t*>(bitmap.Row(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

// Reads a little-endian number of up to four bytes, starting from its highest: 36 10 in hex gives
// 0x1036. The caller makes sure that the bytes exist.
std::uint32_t Le(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

} // namespace

bool DecodeJpeg(std::span<const std::uint8_t> bytes, TPhotoBitmap& bitmap) {
    if (bytes.empty())
        return false;
    jpeg_decompress_struct info{};
    TJpegError error;
    UseErrorHandler(*reinterpret_cast<jpeg_common_struct*>(&info), error);
    TPhotoBitmap decoded;
    const bool ok = ReadJpeg(info, error, bytes, decoded);
    jpeg_destroy_decompress(&info);
    // The caller's bitmap changes only after a complete decode.
    if (ok)
        bitmap = std::move(decoded);
    return ok;
}

bool EncodeJpeg(const TPhotoBitmap& bitmap, std::string& bytes) {
    if (bitmap.IsEmpty())
        return false;
    jpeg_compress_struct info{};
    TJpegError error;
    UseErrorHandler(*reinterpret_cast<jpeg_common_struct*>(&info), error);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool ok = WriteJpeg(info, error, bitmap, buffer, size);
    jpeg_destroy_compress(&info);
    if (ok)
        bytes.assign(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return ok;
}

bool DecodeBmp(std::span<const std::uint8_t> bytes, TPhotoBitmap& bitmap) {
    constexpr std::size_t fileHeader = 14, infoHeader = 40;
    if (bytes.size() < fileHeader + infoHeader || bytes[0] != 'B' || bytes[1] != 'M')
        return false;
    const std::uint32_t offset = Le(bytes, 10, 4);
    const auto width = static_cast<std::int32_t>(Le(bytes, 18, 4));
    const auto height = static_cast<std::int32_t>(Le(bytes, 22, 4));
    const std::uint32_t bits = Le(bytes, 28, 2);
    const std::uint32_t compression = Le(bytes, 30, 4);
    const bool topDown = height < 0;
    // A negative height marks rows stored from the top. It is widened before the sign changes, as
    // the lowest 32-bit value has no positive counterpart.
    const std::int64_t rows = topDown ? -static_cast<std::int64_t>(height) : height;
    if (width <= 0 || rows <= 0 || width > 30000 || rows > 30000 || (bits != 24 && bits != 32) ||
        (compression != 0 && !(compression == 3 && bits == 32)))
        return false;
    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes and are
    // stored in 16.
    const std::size_t stride = (static_cast<std::size_t>(width) * bits / 8 + 3) / 4 * 4;
    // Testing the offset first keeps the subtraction from wrapping. This is the last check, so the
    // bitmap is untouched whenever the result is false.
    if (offset > bytes.size() || (bytes.size() - offset) / stride < static_cast<std::size_t>(rows))
        return false;
    bitmap.SetSize(width, static_cast<int>(rows));
    for (int y = 0; y < bitmap.Height; ++y) {
        const std::size_t line = static_cast<std::size_t>(topDown ? y : rows - 1 - y);
        const std::uint8_t* in = bytes.data() + offset + line * stride;
        std::uint8_t* out = bitmap.Row(y);
        for (int x = 0; x < width; ++x, in += bits / 8) {
            // The file stores blue, green, red; a fourth byte in 32-bit pixels is skipped.
            out[x * 3] = in[2];
            out[x * 3 + 1] = in[1];
            out[x * 3 + 2] = in[0];
        }
    }
    return true;
}

std::string EncodeBmp(const TPhotoBitmap& bitmap) {
    const std::size_t stride = (static_cast<std::size_t>(bitmap.Width) * 3 + 3) / 4 * 4;
    const std::size_t size = 54 + stride * bitmap.Height;
    // Row padding and the header fields not set below, compression among them, rely on this zero
    // fill. A 5 x 2 picture takes 54 + 2 * 16 = 86 bytes.
    std::string bytes(size, '\0');
    auto put = [&bytes](std::size_t at, std::uint32_t value, int length) {
        for (int i = 0; i < length; ++i)
            bytes[at + i] = static_cast<char>(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, static_cast<std::uint32_t>(size), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<std::uint32_t>(bitmap.Width), 4);
    put(22, static_cast<std::uint32_t>(bitmap.Height), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, static_cast<std::uint32_t>(stride * bitmap.Height), 4);
    for (int y = 0; y < bitmap.Height; ++y) {
        const std::uint8_t* in = bitmap.Row(bitmap.Height - 1 - y);
        char* out = bytes.data() + 54 + stride * y;
        for (int x = 0; x < bitmap.Width; ++x) {
            out[x * 3] = static_cast<char>(in[x * 3 + 2]);
            out[x * 3 + 1] = static_cast<char>(in[x * 3 + 1]);
            out[x * 3 + 2] = static_cast<char>(in[x * 3]);
        }
    }
    return bytes;
}

} // namespace qelm
