/*
 * Finds, loads, saves and shrinks the photo that belongs to a record key. Every access builds its
 * path through PhotoBase, which turns the key into a file name and refuses a path outside the
 * photo folder. Loading prefers the JPEG and can fall back to the bitmap file, while saving writes
 * JPEG only. Settings must exist before any photo is loaded or saved.
 */
#include "archive/photos.h"

#include "archive/photo_codecs.h"
#include "startup/atomic_file.h"
#include "startup/file_tools.h"
#include "startup/settings.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace qelm {

namespace {

// The base path of the key's photo files; none when the folder is unset or the name would leave it.
std::optional<std::string> PhotoBase(std::string_view key) {
    const std::string folder = Settings->ImagesPath();
    if (folder.empty() || key.empty())
        return std::nullopt;
    // Joined without a separator, so the folder path has to end with one.
    const std::string base = folder + PhotoFileName(key);
    if (!IsPathInside(folder, base + ".jpg"))
        return std::nullopt;
    return base;
}

// An empty file gives an empty vector, not none; both decoders then refuse it.
std::optional<std::vector<std::uint8_t>> ReadWhole(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

bool LoadThumbnail(std::string_view key, int width, TPhotoBitmap& bitmap) {
    // Loaded into a separate bitmap, so that the caller's keeps its content when there is no
    // photo.
    TPhotoBitmap photo;
    if (!LoadPhotoBitmap(key, false, photo))
        return false;
    bitmap = StretchBicubic(photo, width, ThumbnailHeight);
    return true;
}

void RemoveFile(const std::string& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return;
    // A read-only mark could otherwise block the removal.
    ClearReadOnly(file);
    std::filesystem::remove(file, error);
}

} // namespace

std::string PhotoFileName(std::string_view key) {
    std::string name(key);
    for (char& c : name) {
        // Compared as unsigned, so the bytes of UTF-8 letters are not taken for control
        // characters. "AB/12" becomes "AB_12".
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || std::string_view("\"*/:<>?\\|").find(c) != std::string_view::npos)
            c = '_';
    }
    return name;
}

bool LoadPhotoBitmap(std::string_view key, bool jpegOnly, TPhotoBitmap& bitmap) {
    const std::optional<std::string> base = PhotoBase(key);
    if (!base)
        return false;
    std::error_code error;
    if (std::filesystem::is_regular_file(*base + ".jpg", error)) {
        TPhotoBitmap decoded;
        const auto bytes = ReadWhole(*base + ".jpg");
        if (bytes && DecodeJpeg(*bytes, decoded)) {
            if (decoded.Width > 0)
                bitmap = std::move(decoded);
            return true;
        }
    }
    if (jpegOnly || !std::filesystem::is_regular_file(*base + ".bmp", error))
        return false;
    const auto bytes = ReadWhole(*base + ".bmp");
    return bytes && DecodeBmp(*bytes, bitmap);
}

bool LoadPhotoImage(std::string_view key, bool jpegOnly, TPhotoBitmap& picture) {
    // Unlike LoadPhotoBitmap, a failure here leaves the picture empty, so no earlier photo stays
    // in it.
    picture = TPhotoBitmap();
    return !key.empty() && LoadPhotoBitmap(key, jpegOnly, picture);
}

bool SavePhotoImage(std::string_view key, const TPhotoBitmap& picture) {
    const std::string folder = Settings->ImagesPath();
    // A folder on a drive that is not there is not made.
    if (key.empty() || folder.empty() || (folder.starts_with("/") && !DriveExists(folder)))
        return false;
    const std::optional<std::string> base = PhotoBase(key);
    if (!base || !ForceDirectories(folder))
        return false;
    // Removing a photo also returns false: true means only that a new photo was stored.
    if (picture.IsEmpty()) {
        RemoveFile(*base + ".jpg");
        RemoveFile(*base + ".bmp");
        return false;
    }
    // The new photo is complete on disk before the older forms go.
    std::string jpeg;
    if (!EncodeJpeg(picture, jpeg) || !WriteFileAtomic(*base + ".jpg", jpeg))
        return false;
    // A leftover bitmap file would show the old photo again if the JPEG were ever missing or
    // unreadable.
    RemoveFile(*base + ".bmp");
    return true;
}

bool LoadDriverThumbnail(std::string_view key, TPhotoBitmap& bitmap) {
    return LoadThumbnail(key, DriverThumbnailWidth, bitmap);
}

bool LoadVehicleThumbnail(std::string_view key, TPhotoBitmap& bitmap) {
    return LoadThumbnail(key, VehicleThumbnailWidth, bitmap);
}

} // namespace qelm
