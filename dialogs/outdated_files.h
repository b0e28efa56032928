#pragma once
// Removing outdated archive files: deleted outright or moved into a backup folder's "C/" (card
// files) or "M/" (vehicle unit files).
#include <string>

namespace qelm {

// Deletes the file even when it is read-only; true when no file of that path is left (also
// when there never was one). A folder of that name is no file and stays.
bool DeleteFileForced(const std::string& path);

// Moves sourceFolder + name into target's "C/" or "M/", creating it; a target that cannot be
// made (its drive gone) is reported as a failed save of the target. A name already there
// deletes the source only when the backup's file holds the same bytes (and is not the source
// itself, nor in a view of its folder); otherwise both stay, the file is reported as kept beside
// it and the result is false.
// True when the source is gone; false for an empty or relative target, which would land under
// the working folder.
bool MoveOutdatedFile(const std::string& target, const std::string& sourceFolder, const std::string& name,
                      bool isCardFile);

} // namespace qelm
