#pragma once

// Driver and vehicle photos: picture files in the photo folder of the first data folder, named
// after the record key, ".jpg", or ".bmp" for older ones. None of these reports an error: a
// missing or broken file, a missing folder or a failed write give false.

#include "archive/photo_bitmap.h"

#include <string>
#include <string_view>

namespace qelm {

constexpr int DriverThumbnailWidth = 42;
constexpr int VehicleThumbnailWidth = 76;
constexpr int ThumbnailHeight = 57;

// The key with control characters, the double quote and * / : < > ? \ | replaced by "_".
std::string PhotoFileName(std::string_view key);

// The key's photo into the bitmap; a broken ".jpg" lets an existing ".bmp" count, unless only
// JPEG is asked for.
bool LoadPhotoBitmap(std::string_view key, bool jpegOnly, TPhotoBitmap& bitmap);
// The same into an editor's picture, which is emptied first; false at once for an empty key.
bool LoadPhotoImage(std::string_view key, bool jpegOnly, TPhotoBitmap& picture);
// Replaces the key's photo by the picture; an empty picture only removes the old files.
bool SavePhotoImage(std::string_view key, const TPhotoBitmap& picture);

// The whole photo stretched to 42 x 57 or 76 x 57 pixels; the bitmap stays as it was without one.
bool LoadDriverThumbnail(std::string_view key, TPhotoBitmap& bitmap);
bool LoadVehicleThumbnail(std::string_view key, TPhotoBitmap& bitmap);

} // namespace qelm
