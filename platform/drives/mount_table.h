#pragma once

// The system's mount table as /proc/self/mountinfo lists it: which file system is mounted where.
// Reading it touches no mounted file system, and resolving a path's links never looks into a
// network or FUSE mount, so a hung network share cannot block the caller.

#include <optional>
#include <string>
#include <vector>

namespace qelm {

struct TMount {
    std::string MountPoint; // with a final "/"
    std::string Source;     // the device or the share ("server:/export", "//server/share")
    std::string FileSystem; // "ext4", "nfs4", "fuse.sshfs" ...
    std::string Root;       // the folder of the file system seen there: "/" unless a bind mount
};

// The mounts of a table in the format of /proc/self/mountinfo, in its order.
std::vector<TMount> MountTableOf(const std::string& mountInfoFile);
// The mounts of this process, or of the table that tests put in its place.
std::vector<TMount> MountTable();
// Tests read a table of their own making in place of /proc/self/mountinfo; empty restores it.
void SetMountTableFile(const std::string& mountInfoFile);

// The absolute path with the links of its deepest existing part resolved, normalised, the rest
// as written. Never looks into a network or FUSE mount, where a look-up may hang: the path is
// taken as it stands from there on. A relative path comes back as given.
std::string RealPathOf(const std::string& path);
// The mount that holds an absolute path: the last-listed mount at the longest mount point that
// the path, its links resolved (RealPathOf), lies in. None for a relative path.
std::optional<TMount> MountOf(const std::string& path);
// True when a file system is mounted exactly at the folder (links resolved).
bool IsMountPoint(const std::string& folder);

// A file system that lives on another machine: NFS, SMB/CIFS, SSHFS and their kin.
bool IsNetworkFileSystem(const std::string& fileSystem);
// A network file system or any FUSE mount: changes made on its far side reach no kernel watch.
bool IsRemoteFileSystem(const std::string& fileSystem);
// The host of a network mount's source ("server:/export", "//server/share", "user@server:path"),
// lower-cased; empty when the source names no host.
std::string MountServerName(const TMount& mount);

} // namespace qelm
