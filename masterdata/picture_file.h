#pragma once

// A picture file chosen for a photo, decoded by what its bytes are, not by its name: JPEG, Windows
// bitmaps (the uncompressed ones directly, palette and run-length ones through Qt), GIF and PNG,
// which a file typed into the open dialog may be whatever the dialog's filter offers.

#include "archive/photo_bitmap.h"

#include <string>

namespace qelm {

// False, and `picture` unchanged, for an unreadable or undecodable file or an empty picture.
bool LoadPictureFile(const std::string& fileName, TPhotoBitmap& picture);

} // namespace qelm
