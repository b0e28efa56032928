/*
 * Loads a picture file into a bitmap, choosing the decoder by the first bytes of the content, so a
 * wrong file extension does no harm. JPEG and BMP go to the archive's own decoders, GIF and PNG to
 * Qt, which also takes the BMP files that the first decoder refuses.
 */
#include "masterdata/picture_file.h"

#include "archive/photo_codecs.h"
#include "chrome/photo_image.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace qelm {

namespace {

bool StartsWith(const std::vector<std::uint8_t>& bytes, std::string_view magic) {
    // The size is checked first, so a short or empty file does not match. Bytes are compared
    // unsigned, since a plain char may hold 0xFF as -1.
    return bytes.size() >= magic.size() &&
           std::equal(magic.begin(), magic.end(), bytes.begin(),
                      [](char m, std::uint8_t b) { return std::uint8_t(m) == b; });
}

bool DecodeWithQt(const std::vector<std::uint8_t>& bytes, const char* format, TPhotoBitmap& picture) {
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    // The reader works through the buffer on `data`, so both must live until read() is done.
    QBuffer buffer(&data);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    picture = PhotoBitmapFromImage(image);
    return true;
}

} // namespace

bool LoadPictureFile(const std::string& fileName, TPhotoBitmap& picture) {
    // A folder opens as a stream that throws on reading.
    std::error_code error;
    if (!std::filesystem::is_regular_file(fileName, error))
        return false;
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        return false;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    // Decoding goes into a local bitmap, so the caller's picture stays as it was when loading
    // fails.
    TPhotoBitmap decoded;
    bool ok = false;
    if (StartsWith(bytes, "\xFF\xD8"))
        ok = DecodeJpeg(bytes, decoded);
    else if (StartsWith(bytes, "BM"))
        ok = DecodeBmp(bytes, decoded) || DecodeWithQt(bytes, "bmp", decoded);
    else if (StartsWith(bytes, "GIF8"))
        ok = DecodeWithQt(bytes, "gif", decoded);
    else if (StartsWith(bytes, "\x89PNG\r\n\x1A\n"))
        ok = DecodeWithQt(bytes, "png", decoded);
    if (!ok || decoded.IsEmpty())
        return false;
    picture = std::move(decoded);
    return true;
}

} // namespace qelm
