/*
 * Works on folders, file permissions, whole-buffer reads and writes, and the question which drive
 * holds a path. For a drive, the path's links are resolved, then the remembered mount points and
 * the usual media places are searched; the mount table names the drive only when neither knows it.
 * ForceDirectories asks DriveExists before it creates anything under an absolute path.
 * RememberedDrives is shared state, read and changed under DrivesLock.
 */
#include "startup/file_tools.h"

#include "platform/drives/mount_table.h"
#include "platform/drives/volumes.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "platform/system/special_folders.h"
#include "startup/text_tools.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <unistd.h>

namespace qelm {

namespace fs = std::filesystem;

namespace {

// The path's elements without a trailing empty one, after making it absolute and normal.
std::vector<fs::path> NormalElements(const fs::path& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error).lexically_normal();
    std::vector<fs::path> elements;
    if (error)
        return elements;
    for (const fs::path& element : absolute) {
        // A path with a final slash ends in an empty element; dropping it makes /a/b/ equal to
        // /a/b.
        if (!element.empty())
            elements.push_back(element);
    }
    return elements;
}

// Owner read, write and search, so that the folder's entries can be removed.
void OpenForRemoval(const fs::path& folder) {
    std::error_code error;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, error);
}

void RemoveTree(const fs::path& folder) {
    // Removing an entry needs write and search permission on its folder, so the folder is opened
    // before it is listed.
    OpenForRemoval(folder);
    std::error_code error;
    // increment sets error anew, so an entry that could not be removed does not stop the others
    // from being tried.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::directory_entry& entry = *it;
        // is_directory follows links. The second test sends a link to a folder to fs::remove,
        // which takes away the link and leaves its target.
        if (entry.is_directory(error) && !entry.is_symlink(error))
            RemoveTree(entry.path());
        else
            fs::remove(entry.path(), error);
    }
    fs::remove(folder, error);
}

// The mutex is not recursive: a function holding it must not call KnownDriveOf, RememberDrive or
// RememberedDriveIdentity.
std::mutex DrivesLock;
// Keys are normal mount points with a final "/". An entry may hold an unknown identity: the place
// is then known as a drive, but not which file system belongs there.
std::map<std::string, TFileSystemIdentity> RememberedDrives;

std::string NormalFolder(const fs::path& path) {
    // The final "/" lets KnownDriveOf compare by prefix: /data/a/ does not match /data/ab/.
    return IncludeTrailingPathDelimiter(path.lexically_normal().string());
}

// The places where removable media are mounted: /media/<user>/<name>, /run/media/<user>/<name>
// and /mnt/<name> stand for a drive whether it is mounted or not.
std::string MediaPlaceOf(const fs::path& path) {
    std::vector<std::string> elements;
    for (const fs::path& element : path.lexically_normal())
        if (!element.empty() && element != "/")
            elements.push_back(element.string());
    auto rootOfLength = [&](std::size_t count) {
        std::string root = "/";
        for (std::size_t i = 0; i < count; ++i)
            root += elements[i] + "/";
        return root;
    };
    // /run/media/user/STICK/docs gives /run/media/user/STICK/. The length is tested first, so that
    // elements is not read past its end; /media/user alone is no drive.
    if (elements.size() >= 4 && elements[0] == "run" && elements[1] == "media")
        return rootOfLength(4);
    if (elements.size() >= 3 && elements[0] == "media")
        return rootOfLength(3);
    if (elements.size() >= 2 && elements[0] == "mnt")
        return rootOfLength(2);
    return {};
}

// The deepest drive known to hold the folder: one it was seen on, or a media place.
std::string KnownDriveOf(const std::string& folder) {
    std::string drive = MediaPlaceOf(folder);
    std::lock_guard lock(DrivesLock);
    // All matches are prefixes of one folder, so the longest is the deepest: with /data/ and
    // /data/archive/ remembered, /data/archive/x/ belongs to /data/archive/.
    for (const auto& [remembered, identity] : RememberedDrives)
        if (folder.starts_with(remembered) && remembered.size() > drive.size())
            drive = remembered;
    return drive;
}

// The folder with its links resolved, so that a link to a drive is known by the drive.
std::string RealFolder(std::string_view path) {
    return NormalFolder(RealPathOf(std::string(path)));
}

bool ChangeWritePermission(std::string_view file, fs::perms perms, fs::perm_options options) {
    std::error_code error;
    if (!fs::exists(fs::path(file), error))
        return false;
    fs::permissions(fs::path(file), perms, options, error);
    return !error;
}

} // namespace

bool ForceDirectories(std::string_view folder) {
    std::error_code error;
    return ForceDirectories(folder, error);
}

bool ForceDirectories(std::string_view folder, std::error_code& error) {
    error.clear();
    if (Trim(folder).empty()) {
        error = std::make_error_code(std::errc::invalid_argument);
        return false;
    }
    const fs::path path(folder);
    // A relative path has no drive and DriveExists would refuse it, so only absolute paths are
    // asked about.
    if (path.is_absolute() && !DriveExists(folder)) {
        error = std::make_error_code(std::errc::no_such_device);
        return false;
    }
    fs::create_directories(path, error);
    std::error_code ignored;
    // The folder's presence decides, not the call's result: an error is dropped when the folder is
    // there after all, for instance because another process made it.
    if (fs::is_directory(path, ignored)) {
        error.clear();
        return true;
    }
    // A false result comes with a reason in error, even when create_directories reported none.
    if (!error)
        error = std::make_error_code(std::errc::not_a_directory);
    return false;
}

bool IsPathInside(const fs::path& folder, const fs::path& path) {
    if (folder.empty() || path.empty())
        return false;
    const std::vector<fs::path> outer = NormalElements(folder);
    const std::vector<fs::path> inner = NormalElements(path);
    // Whole elements are compared, so /a/bc is not inside /a/b, and /a/b/../c counts as /a/c.
    // Links are not resolved. An empty outer list means no absolute path could be formed.
    return !outer.empty() && inner.size() > outer.size() &&
           std::equal(outer.begin(), outer.end(), inner.begin());
}

std::string TempFolder() {
    std::error_code error;
    const fs::path folder = fs::temp_directory_path(error);
    return IncludeTrailingPathDelimiter(error ? "/tmp" : folder.string());
}

std::string TempBitmapFileName() {
    return PrivateTempFolder() + "ImgZeq.bmp";
}

std::string MakeTempFolder(std::string_view name) {
    const std::string prefix = TempFolder() + SafeFileName(Copy(name, 1, 3));
    // The upper bound is the largest number that five hex digits hold.
    for (std::uint32_t number = 0; number <= 0xFFFFF; ++number) {
        const std::string folder = prefix + IntToHex(number, 5);
        std::error_code error;
        // create_directory returns false without an error when the folder already exists; then the
        // next number is tried. A real error ends the search, as further numbers would likely meet
        // it too.
        if (fs::create_directory(folder, error))
            return folder + "/";
        if (error)
            return {};
    }
    return {};
}

void DeleteFolderTree(std::string_view folder) {
    if (Trim(folder).empty())
        return;
    std::error_code error;
    const fs::path path(folder);
    if (fs::is_directory(fs::symlink_status(path, error)))
        RemoveTree(path);
}

bool DirectoryExists(std::string_view path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(fs::path(path), error);
}

std::string DriveOf(std::string_view path) {
    if (!fs::path(path).is_absolute())
        return {};
    const std::string folder = RealFolder(path);
    const std::string known = KnownDriveOf(folder);
    // A known drive goes before the mount table: with nothing mounted at /mnt/disk, a path below
    // it still belongs to /mnt/disk/ and not to the mount above.
    if (!known.empty())
        return known;
    const std::optional<TMount> mount = MountOf(folder);
    return mount ? mount->MountPoint : "/";
}

bool DriveExists(std::string_view path) {
    if (!fs::path(path).is_absolute())
        return false;
    const std::string known = KnownDriveOf(RealFolder(path));
    // No known drive means the path lies on whatever mount holds it now, which is present by
    // definition.
    if (known.empty())
        return true;
    const std::optional<TMount> mount = MountOf(known);
    // For a bare mount point the table names the mount above it, so a different mount point means
    // the drive is gone.
    if (!mount || mount->MountPoint != known)
        return false;
    const TFileSystemIdentity remembered = RememberedDriveIdentity(known);
    // Without a remembered identity, whichever file system is mounted there is accepted.
    return !remembered.Known() || SameFileSystem(remembered, FileSystemIdentityOf(*mount));
}

void RememberDrive(const std::string& mountPoint, const TFileSystemIdentity& identity) {
    if (mountPoint.empty() || mountPoint.front() != '/')
        return;
    const std::string drive = NormalFolder(mountPoint);
    // The root is a prefix of every absolute folder; remembered, it would answer for paths on
    // mounts not yet known.
    if (drive == "/")
        return;
    std::lock_guard lock(DrivesLock);
    // The entry is made even when the identity is unknown, so the place counts as a drive from now
    // on.
    TFileSystemIdentity& remembered = RememberedDrives[drive];
    if (identity.Known())
        remembered = identity;
}

void AdoptDriveOf(std::string_view folder) {
    const std::string drive = DriveOf(folder);
    const std::optional<TMount> mount = MountOf(drive);
    const bool mounted = mount && mount->MountPoint == drive;
    // When nothing is mounted there, an unknown identity is passed, which leaves a remembered one
    // as it was.
    RememberDrive(drive, mounted ? FileSystemIdentityOf(*mount) : TFileSystemIdentity());
}

std::string RememberDriveOf(std::string_view folder) {
    // Must come before AdoptDriveOf, which replaces the remembered identity unasked and would take
    // on a different file system mounted at the same place.
    if (!DriveExists(folder))
        return {};
    AdoptDriveOf(folder);
    const std::string drive = DriveOf(folder);
    return drive == "/" ? std::string() : drive;
}

TFileSystemIdentity RememberedDriveIdentity(const std::string& drive) {
    std::lock_guard lock(DrivesLock);
    const auto found = RememberedDrives.find(drive);
    return found == RememberedDrives.end() ? TFileSystemIdentity() : found->second;
}

void ForgetDrives() {
    std::lock_guard lock(DrivesLock);
    RememberedDrives.clear();
}

bool ClearReadOnly(std::string_view file) {
    return ChangeWritePermission(file, fs::perms::owner_write, fs::perm_options::add);
}

bool SetReadOnly(std::string_view file) {
    return ChangeWritePermission(file,
                                 fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                                 fs::perm_options::remove);
}

double FileTimeToDateTime(fs::file_time_type fileTime) {
    // The file clock may count from another epoch, so the time is converted to the system clock
    // before it becomes a local date-time.
    const auto system = std::chrono::file_clock::to_sys(fileTime);
    return LocalDateTimeOf(std::chrono::time_point_cast<std::chrono::system_clock::duration>(system));
}

double FileDateOf(std::string_view file) {
    std::error_code error;
    const auto time = fs::last_write_time(fs::path(file), error);
    return error ? 0.0 : FileTimeToDateTime(time);
}

std::int64_t FileSizeOf(std::string_view file) {
    std::error_code error;
    if (!fs::is_regular_file(fs::path(file), error))
        return -1;
    const auto size = fs::file_size(fs::path(file), error);
    return error ? -1 : static_cast<std::int64_t>(size);
}

bool ReadFileBytes(std::string_view file, std::span<std::uint8_t> buffer) {
    std::ifstream in(fs::path(file), std::ios::binary);
    if (!in)
        return false;
    in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
    // A longer file is fine, a shorter one gives false, though the buffer's start may by then be
    // overwritten.
    return static_cast<std::size_t>(in.gcount()) == buffer.size();
}

bool WriteFileBytes(std::string_view file, std::span<const std::uint8_t> bytes) {
    std::ofstream out(fs::path(file), std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing writes out what is still buffered, so a full disk may show only here; the state is
    // therefore checked afterwards.
    out.close();
    return !out.fail();
}

std::string ComputerName() {
    // The zeroed buffer and the length one below its size keep a final zero even when a long name
    // is cut.
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0)
        return {};
    return Trim(std::string_view(name).substr(0, 15));
}

std::string UserName() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives 0 with found still null, so both are tested. pw_name points
    // into buffer, so the returned string is built while that still exists.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return Trim(found->pw_name);
    const char* user = std::getenv("USER");
    return user ? Trim(user) : std::string();
}

} // namespace qelm
