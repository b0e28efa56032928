#pragma once

// Folders, files and the user's machine; the path strings come from platform/rtl, the child
// processes from platform/system. Paths use "/", and a folder path that must end in a
// separator ends in "/". None reports an error: each gives the result its comment names.

#include "platform/drives/volumes.h"
#include "platform/rtl/paths.h"
#include "platform/system/run_program.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace qelm {

// Creates the folder with every missing parent; true when it exists afterwards. Nothing is
// created on a drive that is gone (DriveExists), so a bare mount point never gets a folder tree.
bool ForceDirectories(std::string_view folder);
// The same, with the reason of a failure.
bool ForceDirectories(std::string_view folder, std::error_code& error);

// True when `path`, lexically normalised and made absolute, lies below `folder`; the folder itself
// is not inside it. Meant for paths built from outside data.
bool IsPathInside(const std::filesystem::path& folder, const std::filesystem::path& path);

// The system's temporary folder with a final "/".
std::string TempFolder();
// The camera still: "ImgZeq.bmp" in this user's private temporary folder, where no other user can
// plant a link or swap the picture before it is loaded; only the name is built.
std::string TempBitmapFileName();
// Creates the first folder in the temporary folder named by the first three characters of `name`
// and five upper-case hex digits counting from 00000 that does not exist yet; returns it with a
// final "/", or empty when none could be created.
std::string MakeTempFolder(std::string_view name);
// Deletes every file and subfolder, then the folder; write-protected entries go too. Symbolic
// links are removed, never followed. Nothing happens for an empty or blank name.
void DeleteFolderTree(std::string_view folder);
// True when the drive of an absolute path is present: a drive is a mount point, and it is present
// only while its file system is mounted there; a bare mount-point folder, or another file system
// mounted at the same place, is not the drive. The path's links are resolved first, so a link to
// a folder on a drive has that drive. The drives known to hold a path are the removable-media
// places /media/<user>/<name>, /run/media/<user>/<name> and /mnt/<name>, and those remembered
// below; a path on no known drive lies on the mount that holds it now and is present. A relative
// or empty path has no drive.
bool DriveExists(std::string_view path);
// The mount point of the drive of an absolute path (links resolved): the deepest known one that
// holds it, else the mount that holds it now; empty for a relative or empty path.
std::string DriveOf(std::string_view path);
// From now on the path's drive is the file system mounted at `mountPoint` (the root is no drive),
// known by its identity when one is given; an unknown identity never replaces a known one.
void RememberDrive(const std::string& mountPoint, const TFileSystemIdentity& identity = {});
// Remembers the drive that holds the folder now, and the file system mounted there, when it is
// present; returns it, empty for the root and for a drive that is gone.
std::string RememberDriveOf(std::string_view folder);
// The folder was chosen by the user: its drive is from now on the file system mounted there now,
// whatever was remembered; nothing changes while none is mounted there.
void AdoptDriveOf(std::string_view folder);
// The file system remembered for the drive; unknown when none is.
TFileSystemIdentity RememberedDriveIdentity(const std::string& drive);
// Tests start again with no remembered drive.
void ForgetDrives();
// A folder that exists; false for an empty path and on any error.
bool DirectoryExists(std::string_view path);

// Gives the owner write permission back; false when the file is missing.
bool ClearReadOnly(std::string_view file);
// Takes every write permission away; false when the file is missing.
bool SetReadOnly(std::string_view file);

double FileTimeToDateTime(std::filesystem::file_time_type fileTime);
// Last-write time as a local date-time; 0 when the file is missing.
double FileDateOf(std::string_view file);
// The size of a file; -1 when it is missing or no regular file.
std::int64_t FileSizeOf(std::string_view file);
// True when the whole buffer was filled from the file's start.
bool ReadFileBytes(std::string_view file, std::span<std::uint8_t> buffer);
// Creates or truncates the file and writes the bytes; true when all were written.
bool WriteFileBytes(std::string_view file, std::span<const std::uint8_t> bytes);

// The host name (at most 15 characters), trimmed; empty on failure.
std::string ComputerName();
// The login name of the user, trimmed; empty on failure.
std::string UserName();

} // namespace qelm
