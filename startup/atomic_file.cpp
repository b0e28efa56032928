#include "startup/atomic_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <linux/magic.h>
#include <map>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace qelm {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view TemporarySuffix = ".XXXXXX";

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

// The rename itself lives in the folder's entries, which need their own flush.
void SyncFolder(const fs::path& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

fs::path FolderOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : ".";
}

std::string RedirectDevice;

// Removes the file; errno stays that of the failure that led here.
void UnlinkKeepingErrno(const std::string& file) {
    const int error = errno;
    unlink(file.c_str());
    errno = error;
}

// The temporary file's descriptor writes to the redirect device instead, when one is set.
bool Redirect(int fd) {
    if (RedirectDevice.empty())
        return true;
    const int device = open(RedirectDevice.c_str(), O_WRONLY);
    const bool redirected = device >= 0 && dup2(device, fd) >= 0;
    if (device >= 0)
        close(device);
    return redirected;
}

// The temporary file's name beside the target.
std::string TemporaryFor(const fs::path& target) {
    return (FolderOf(target) / ("." + target.filename().string() + std::string(TemporarySuffix))).string();
}

// The bytes in a new temporary file `temp` (a mkstemp pattern), still open and not flushed; -1
// when a step fails, and then no temporary file is left and errno tells why.
int OpenTemporary(std::string& temp, std::string_view bytes, mode_t mode) {
    int fd = mkstemp(temp.data());
    if (fd < 0)
        return -1;
    if (fchmod(fd, mode) == 0 && Redirect(fd) && WriteAll(fd, bytes))
        return fd;
    const int error = errno;
    close(fd);
    unlink(temp.c_str());
    errno = error;
    return -1;
}

// Flushes and closes the temporary file; false, with the file removed, when either fails.
bool FlushTemporary(int fd, const std::string& temp) {
    bool ok = fsync(fd) == 0;
    const int error = errno;
    ok = close(fd) == 0 && ok;
    if (!ok && error != 0)
        errno = error;
    if (!ok)
        UnlinkKeepingErrno(temp);
    return ok;
}

// The bytes, flushed to the disk and checked, in a new temporary file beside the target; none
// when any step fails, and then no temporary file is left and errno tells why.
std::optional<std::string> WriteTemporary(const fs::path& target, std::string_view bytes, mode_t mode,
                                          const TWrittenFileCheck& check) {
    std::string temp = TemporaryFor(target);
    const int fd = OpenTemporary(temp, bytes, mode);
    if (fd < 0 || !FlushTemporary(fd, temp))
        return std::nullopt;
    if (check && !check(temp)) {
        errno = EIO;
        UnlinkKeepingErrno(temp);
        return std::nullopt;
    }
    return temp;
}

// Gives the temporary file the target's name unless that name is taken. Folders on file systems
// without RENAME_NOREPLACE take a hard link instead, which fails the same way on a taken name.
int RenameNoReplace(const std::string& temp, const std::string& target) {
    if (renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    if (link(temp.c_str(), target.c_str()) != 0)
        return errno;
    unlink(temp.c_str());
    return 0;
}

// Closes a temporary file whose data a flush of its file system has already made durable.
bool CloseFlushed(int fd, const std::string& temp) {
    if (close(fd) == 0)
        return true;
    UnlinkKeepingErrno(temp);
    return false;
}

// File systems on a local disk, whose one flush reports every write back that failed since a file
// was opened. Over a network or a user-space file system each file is flushed on its own.
bool FlushesWholeFileSystem(int fd) {
    struct statfs info {};
    if (fstatfs(fd, &info) != 0)
        return false;
    switch (info.f_type) {
    case EXT4_SUPER_MAGIC: // ext2 and ext3 share it
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
        return true;
    default:
        return false;
    }
}

} // namespace

bool WriteFileAtomic(const std::string& fileName, std::string_view bytes, mode_t mode,
                     const TWrittenFileCheck& check) {
    const std::optional<std::string> temp = WriteTemporary(fileName, bytes, mode, check);
    if (!temp)
        return false;
    if (rename(temp->c_str(), fileName.c_str()) != 0) {
        UnlinkKeepingErrno(*temp);
        return false;
    }
    SyncFolder(FolderOf(fileName));
    return true;
}

void RedirectAtomicWrites(const std::string& device) {
    RedirectDevice = device;
}

TNewFileResult WriteNewFileAtomic(const std::string& fileName, std::string_view bytes, mode_t mode) {
    std::error_code error;
    if (fs::exists(fs::symlink_status(fileName, error)))
        return TNewFileResult::NameTaken;
    const std::optional<std::string> temp = WriteTemporary(fileName, bytes, mode, {});
    if (!temp)
        return TNewFileResult::Failed;
    if (const int failure = RenameNoReplace(*temp, fileName); failure != 0) {
        unlink(temp->c_str());
        return failure == EEXIST ? TNewFileResult::NameTaken : TNewFileResult::Failed;
    }
    SyncFolder(FolderOf(fileName));
    return TNewFileResult::Written;
}

TAtomicWriteBatch::~TAtomicWriteBatch() {
    for (const TStaged& staged : FStaged)
        if (staged.Fd >= 0) {
            close(staged.Fd);
            unlink(staged.Temp.c_str());
        }
}

void TAtomicWriteBatch::Add(const std::string& fileName, std::string_view bytes, bool replace, mode_t mode) {
    TStaged staged{fileName, TemporaryFor(fileName), -1, replace};
    std::error_code error;
    if (!replace && fs::exists(fs::symlink_status(fileName, error))) {
        staged.Result = TNewFileResult::NameTaken;
    } else {
        staged.Fd = OpenTemporary(staged.Temp, bytes, mode);
        staged.FlushedWhole = staged.Fd >= 0 && FlushesWholeFileSystem(staged.Fd);
        // A file flushed on its own goes to the disk now, so that its flush mostly finds it
        // written; a file system flushed whole writes its files back together.
        if (staged.Fd >= 0 && !staged.FlushedWhole)
            sync_file_range(staged.Fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    }
    FStaged.push_back(std::move(staged));
}

// One flush of a file system makes all of the batch's files on it durable: a flush of each file
// waits for the disk's journal once per file.
void TAtomicWriteBatch::FlushFileSystems() {
    std::map<dev_t, std::vector<TStaged*>> byDevice;
    for (TStaged& staged : FStaged) {
        struct stat info {};
        if (staged.FlushedWhole && fstat(staged.Fd, &info) == 0)
            byDevice[info.st_dev].push_back(&staged);
    }
    for (auto& [device, files] : byDevice)
        if (syncfs(files.front()->Fd) == 0)
            for (TStaged* staged : files)
                staged->Flushed = true;
}

TNewFileResult TAtomicWriteBatch::TakeName(TStaged& staged) {
    if (!(staged.Flushed ? CloseFlushed(staged.Fd, staged.Temp) : FlushTemporary(staged.Fd, staged.Temp)))
        return TNewFileResult::Failed;
    if (staged.Replace) {
        if (rename(staged.Temp.c_str(), staged.Target.c_str()) == 0)
            return TNewFileResult::Written;
    } else if (const int failure = RenameNoReplace(staged.Temp, staged.Target); failure == 0) {
        return TNewFileResult::Written;
    } else if (failure == EEXIST) {
        unlink(staged.Temp.c_str());
        return TNewFileResult::NameTaken;
    }
    unlink(staged.Temp.c_str());
    return TNewFileResult::Failed;
}

std::vector<TNewFileResult> TAtomicWriteBatch::Commit() {
    FlushFileSystems();
    std::vector<TNewFileResult> results;
    std::set<fs::path> folders;
    for (TStaged& staged : FStaged) {
        if (staged.Fd >= 0) {
            staged.Result = TakeName(staged);
            staged.Fd = -1;
            if (staged.Result == TNewFileResult::Written)
                folders.insert(FolderOf(staged.Target));
        }
        results.push_back(staged.Result);
    }
    for (const fs::path& folder : folders)
        SyncFolder(folder);
    FStaged.clear();
    return results;
}

bool IsAtomicTemporaryName(std::string_view fileName) {
    const std::size_t random = TemporarySuffix.size() - 1;
    if (fileName.size() < TemporarySuffix.size() + 2 || fileName[0] != '.' ||
        fileName[fileName.size() - TemporarySuffix.size()] != '.')
        return false;
    return std::ranges::all_of(fileName.substr(fileName.size() - random),
                               [](unsigned char c) { return std::isalnum(c) != 0; });
}

void RemoveStaleTemporaries(const std::string& folder, int minAgeSeconds) {
    const auto oldest = fs::file_time_type::clock::now() - std::chrono::seconds(minAgeSeconds);
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code entryError;
        if (!IsAtomicTemporaryName(it->path().filename().string()) || !it->is_regular_file(entryError))
            continue;
        const fs::file_time_type written = it->last_write_time(entryError);
        if (!entryError && written < oldest)
            fs::remove(it->path(), entryError);
    }
}

} // namespace qelm
