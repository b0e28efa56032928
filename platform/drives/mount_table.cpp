/*
 * Reads the mount table and answers questions about absolute paths by comparing text with its
 * mount points. A query reads the table afresh, resolves the path's links element by element
 * against it and picks the longest mount point that begins the result. Folders are compared with a
 * final slash on both sides, so "/mnt/a/" does not claim "/mnt/ab/". The name of the table file is
 * the only state that changes between calls, and a lock guards it.
 */
#include "platform/drives/mount_table.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace qelm {

namespace fs = std::filesystem;

namespace {

std::mutex TableFileLock;
std::string TableFile;

// mountinfo writes blanks, tabs, newlines and backslashes in paths as three octal digits.
std::string Unescape(const std::string& field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // "\040" becomes character 32, a blank. A backslash with fewer than three characters after
        // it is copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size()) {
            text += static_cast<char>(std::stoi(field.substr(i + 1, 3), nullptr, 8));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string NormalFolder(const std::string& path) {
    // Works on the text alone, without touching the disk: "/mnt/a/../b" becomes "/mnt/b/".
    return WithSlash(fs::path(path).lexically_normal().string());
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace

std::vector<TMount> MountTableOf(const std::string& mountInfoFile) {
    std::vector<TMount> mounts;
    std::ifstream table(mountInfoFile);
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string id, parent, numbers, root, mountPoint, field;
        fields >> id >> parent >> numbers >> root >> mountPoint;
        // The number of optional fields varies, so they are skipped up to the lone "-", after
        // which the file system and the source follow.
        while (fields >> field && field != "-") {
        }
        TMount mount;
        fields >> mount.FileSystem >> mount.Source;
        if (mountPoint.empty())
            continue;
        // Unescaping has to wait until the line is split, or a blank inside a path would end the
        // field early.
        mount.MountPoint = WithSlash(Unescape(mountPoint));
        mount.Source = Unescape(mount.Source);
        mount.Root = Unescape(root);
        mounts.push_back(std::move(mount));
    }
    return mounts;
}

std::vector<TMount> MountTable() {
    std::string file;
    {
        // The lock covers only the copying of the name; the file is read after its release.
        std::lock_guard lock(TableFileLock);
        file = TableFile;
    }
    return MountTableOf(file.empty() ? "/proc/self/mountinfo" : file);
}

void SetMountTableFile(const std::string& mountInfoFile) {
    std::lock_guard lock(TableFileLock);
    TableFile = mountInfoFile;
}

namespace {

// The result points into `table` and must not outlive it; null means that no mount point begins
// the path.
const TMount* HolderOf(const std::vector<TMount>& table, const std::string& path) {
    const std::string folder = NormalFolder(path);
    const TMount* holder = nullptr;
    for (const TMount& mount : table) {
        // Equal length passes too, so of two mounts at the same point the later one, which covers
        // the earlier, wins.
        const bool longer = !holder || mount.MountPoint.size() >= holder->MountPoint.size();
        if (longer && folder.starts_with(mount.MountPoint))
            holder = &mount;
    }
    return holder;
}

bool OnRemoteMount(const std::vector<TMount>& table, const fs::path& path) {
    const TMount* holder = HolderOf(table, path.string());
    return holder && IsRemoteFileSystem(holder->FileSystem);
}

// The link's target, or empty when the path is no link.
std::string LinkTarget(const fs::path& path) {
    struct stat info {};
    // lstat looks at the link itself, where stat would follow it.
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return {};
    char target[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), target, sizeof target);
    // readlink writes no closing zero, so the length has to be passed on.
    return length <= 0 ? std::string() : std::string(target, std::size_t(length));
}

std::string RealPathIn(const std::vector<TMount>& table, const std::string& path) {
    fs::path rest = fs::path(path).lexically_normal();
    // Each pass resolves the first link found and starts again from the root: with /a/b linking to
    // /x, "/a/b/c" becomes "/x/c". The limit of 40 ends links that lead in a circle.
    for (int links = 0; links < 40; ++links) {
        fs::path real = "/";
        auto element = rest.begin();
        std::string target;
        for (++element; element != rest.end() && target.empty(); ++element) {
            // The mount is checked before LinkTarget, because even an lstat on a hung share can
            // block.
            if (element->empty() || OnRemoteMount(table, real / *element))
                break;
            target = LinkTarget(real / *element);
            if (target.empty())
                real /= *element;
        }
        if (target.empty()) {
            for (; element != rest.end(); ++element)
                real /= *element;
            return real.string();
        }
        // A relative target counts from the folder that holds the link, which is what `real` names
        // here.
        fs::path after = fs::path(target).is_absolute() ? fs::path(target) : real / target;
        // The loop's own ++element has already stepped past the link, so only the parts after it
        // are added.
        for (; element != rest.end(); ++element)
            after /= *element;
        rest = after.lexically_normal();
    }
    return rest.string();
}

} // namespace

std::string RealPathOf(const std::string& path) {
    if (path.empty() || path.front() != '/')
        return path;
    const std::string real = RealPathIn(MountTable(), path);
    return path.back() == '/' ? WithSlash(real) : real;
}

std::optional<TMount> MountOf(const std::string& path) {
    if (path.empty() || path.front() != '/')
        return std::nullopt;
    const std::vector<TMount> table = MountTable();
    // Links and holder are looked up in the same table, so a mount made in between cannot make
    // them disagree.
    const TMount* holder = HolderOf(table, RealPathIn(table, path));
    return holder ? std::optional<TMount>(*holder) : std::nullopt;
}

bool IsMountPoint(const std::string& folder) {
    const std::optional<TMount> mount = MountOf(folder);
    // For "/mnt/a/sub" held by "/mnt/a/" the two differ, so a folder merely inside a mount gives
    // false.
    return mount && mount->MountPoint == NormalFolder(RealPathOf(folder));
}

bool IsNetworkFileSystem(const std::string& fileSystem) {
    static const std::set<std::string> kinds = {
        "nfs",   "nfs4",        "cifs",        "smb3",   "smbfs",          "sshfs",        "fuse.sshfs",
        "9p",    "afs",         "ceph",        "coda",   "fuse.glusterfs", "glusterfs",    "davfs",
        "ncpfs", "fuse.davfs2", "fuse.rclone", "lustre", "fuse.s3fs",      "fuse.smbnetfs"};
    return kinds.count(fileSystem) > 0;
}

bool IsRemoteFileSystem(const std::string& fileSystem) {
    return IsNetworkFileSystem(fileSystem) || fileSystem == "fuse" || fileSystem == "fuseblk" ||
           fileSystem.starts_with("fuse.");
}

std::string MountServerName(const TMount& mount) {
    std::string source = mount.Source;
    if (source.starts_with("//") || source.starts_with("\\\\")) {
        source = source.substr(2);
        return Lower(source.substr(0, source.find_first_of("/\\")));
    }
    const std::size_t at = source.find('@');
    const std::size_t colon = source.find(':');
    // An "@" counts as the end of a user name only before the first colon: "user@host:/x" loses
    // "user@", while "host:/a@b" stays whole.
    if (at != std::string::npos && (colon == std::string::npos || at < colon))
        source = source.substr(at + 1);
    // A bracketed address has colons of its own, so it is handled before the split at a colon:
    // "[::1]:/export" gives "::1".
    if (source.starts_with("[")) {
        const std::size_t close = source.find(']');
        return close == std::string::npos ? std::string() : Lower(source.substr(1, close - 1));
    }
    const std::size_t hostEnd = source.find(':');
    // A device such as "/dev/sda1" has no colon and gives an empty name.
    return hostEnd == std::string::npos || hostEnd == 0 ? std::string() : Lower(source.substr(0, hostEnd));
}

} // namespace qelm
