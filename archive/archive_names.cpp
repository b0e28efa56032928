/*
 * Finds archived files whose spelling on disk may differ from the name asked for in letter case.
 * ArchivedDiskName does the search, first by a direct look and then by a listing of the folder;
 * ArchivedFilePath and ArchiveTarget build paths on its answer and differ in what they give when
 * nothing is found. Nothing is cached, so each call sees the folder as it is at that moment.
 */
#include "archive/archive_names.h"

#include "platform/rtl/strings.h"
#include "startup/atomic_file.h"
#include "startup/file_tools.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>

namespace qelm {

namespace {

bool IsRegularAt(int folder, const char* name) {
    // With flags 0 a symbolic link is followed, so a link to a regular file counts as one.
    struct stat status {};
    return fstatat(folder, name, &status, 0) == 0 && S_ISREG(status.st_mode);
}

bool IsRegular(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

std::string ArchiveNameKey(std::string_view name) {
    return UpperCase(name);
}

bool SameArchiveName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ArchiveNameKey(a) == ArchiveNameKey(b);
}

std::string ArchivedDiskName(const std::string& folder, std::string_view name) {
    // A name with a slash is refused, so the search cannot leave the folder.
    if (folder.empty() || name.empty() || name.find('/') != std::string_view::npos)
        return {};
    const std::string exact(name);
    if (IsRegular(IncludeTrailingPathDelimiter(folder) + exact))
        return exact;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), &closedir);
    if (!dir)
        return {};
    std::string first;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string_view diskName = entry->d_name;
        // The cheap tests come first, so the file system is asked only about a spelling that would
        // replace the best one so far. For "c_a.ddd" and "C_A.DDD" the second wins, as capitals
        // come before small letters in byte order.
        if (!SameArchiveName(diskName, name) || IsAtomicTemporaryName(diskName) ||
            (!first.empty() && diskName >= first) || !IsRegularAt(dirfd(dir.get()), entry->d_name))
            continue;
        // This copies the name, as the entry's buffer may be overwritten by the next readdir.
        first = diskName;
    }
    return first;
}

std::string ArchivedFilePath(const std::string& folder, std::string_view name) {
    const std::string diskName = ArchivedDiskName(folder, name);
    return diskName.empty() ? std::string() : IncludeTrailingPathDelimiter(folder) + diskName;
}

std::string ArchiveTarget(const std::string& folder, std::string_view name) {
    const std::string archived = ArchivedFilePath(folder, name);
    return archived.empty() ? IncludeTrailingPathDelimiter(folder) + std::string(name) : archived;
}

} // namespace qelm
