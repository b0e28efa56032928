/*
 * Decides whether two paths mean the same file or folder: by device and inode, by content, or by
 * trial. FolderWithin climbs from the existing part of a path to the root and compares identities
 * on the way. ProbeFolders goes further: it makes a file in one folder and looks whether it turns
 * up in the other. TFolderProbes keeps those answers, so a pair is tried once per object.
 */
#include "startup/file_identity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace qelm {

namespace fs = std::filesystem;

namespace {

bool StatOf(const fs::path& path, struct stat& status) {
    return !path.empty() && stat(path.c_str(), &status) == 0;
}

bool SameIdentity(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The deepest existing folder of the path with its links resolved: a folder that is still to be
// created lies where its first existing parent lies.
fs::path ExistingPart(const std::string& path) {
    std::error_code error;
    fs::path current = fs::absolute(path, error);
    if (error)
        return {};
    current = current.lexically_normal();
    while (!current.empty()) {
        // canonical fails while a part is missing, so the loop drops one name at a time: /data/a/b
        // with only /data present gives /data.
        const fs::path resolved = fs::canonical(current, error);
        if (!error)
            return resolved;
        // The root's parent is the root itself; without this check the loop would never end.
        if (current == current.root_path())
            return {};
        current = current.parent_path();
    }
    return {};
}

// A name no folder holds yet, so that no cached look-up of a view answers for it.
std::string ProbeName() {
    std::random_device random;
    const std::uint64_t number = (std::uint64_t(random()) << 32) | random();
    char name[40];
    std::snprintf(name, sizeof name, "__probe%016llx.tmp", static_cast<unsigned long long>(number));
    return name;
}

} // namespace

bool SameFileIdentity(const std::string& a, const std::string& b) {
    struct stat first {};
    struct stat second {};
    return StatOf(a, first) && StatOf(b, second) && SameIdentity(first, second);
}

bool SameFileBytes(const std::string& a, const std::string& b) {
    std::error_code error;
    // A failed size query gives the largest number, which differs from a real size. When both fail
    // the numbers match, and only error tells.
    if (fs::file_size(a, error) != fs::file_size(b, error) || error)
        return false;
    std::ifstream first(a, std::ios::binary), second(b, std::ios::binary);
    if (!first || !second)
        return false;
    return std::equal(std::istreambuf_iterator<char>(first), {}, std::istreambuf_iterator<char>(second), {});
}

bool FolderWithin(const std::string& inner, const std::string& outer) {
    struct stat target {};
    if (inner.empty() || !StatOf(outer, target))
        return false;
    for (fs::path folder = ExistingPart(inner); !folder.empty(); folder = folder.parent_path()) {
        struct stat status {};
        if (StatOf(folder, status) && SameIdentity(status, target))
            return true;
        if (folder == folder.root_path())
            break;
    }
    return false;
}

bool FoldersShareFiles(const std::string& a, const std::string& b) {
    return FolderWithin(a, b) || FolderWithin(b, a);
}

TFolderSight ProbeFolders(const std::string& folder, const std::string& other) {
    std::error_code error;
    if (!fs::is_directory(folder, error) || !fs::is_directory(other, error))
        return TFolderSight::Apart;
    if (SameFileIdentity(folder, other))
        return TFolderSight::Same;
    const fs::path probe = fs::path(folder) / ProbeName();
    // O_EXCL refuses a name that already exists, so the unlink below removes only the file made
    // here.
    const int made = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (made < 0)
        return TFolderSight::Unknown;
    close(made);
    const fs::path lookedFor = fs::path(other) / probe.filename();
    struct stat seen {};
    const bool same = stat(lookedFor.c_str(), &seen) == 0;
    // errno is read before unlink can change it. Only ENOENT shows the folders apart; another
    // failure, such as a denied search, proves nothing.
    const bool missing = !same && errno == ENOENT;
    unlink(probe.c_str());
    return same ? TFolderSight::Same : missing ? TFolderSight::Apart : TFolderSight::Unknown;
}

TFolderSight TFolderProbes::Sight(const std::string& folder, const std::string& other) {
    const auto key = std::pair(folder, other);
    if (const auto found = FSights.find(key); found != FSights.end())
        return found->second;
    // The key keeps the order of the two folders, so the swapped pair is probed for itself.
    // Unknown is kept as well and not tried again.
    return FSights[key] = ProbeFolders(folder, other);
}

} // namespace qelm
