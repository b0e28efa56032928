#pragma once

// Mounted volumes: what the program calls a drive is a mount point. The list comes from
// /proc/self/mountinfo; removability and the USB identity of the device behind a volume from udev.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace qelm {

// The USB device that holds a volume, as udev names it; empty for a volume on no USB device.
struct TUsbIdentity {
    std::string VendorId;  // four hexadecimal digits, upper case
    std::string ProductId; // four hexadecimal digits, upper case
    std::string Serial;
};

struct TVolume {
    std::string MountPoint; // with a final "/"
    std::string Device;     // the block device ("/dev/sdb1"), empty for others
    std::string FileSystem;
    bool Removable = false;
    bool Network = false;
};

// What tells one file system from another mounted at one place: the mount table's type, source
// and root, and for a block device the UUID that udev knows of its file system.
struct TFileSystemIdentity {
    std::string FileSystem;
    std::string Source;
    std::string Root;
    std::string Uuid;
    bool Known() const { return !FileSystem.empty(); }
};

struct TMount;
TFileSystemIdentity FileSystemIdentityOf(const TMount& mount);
// Both UUIDs decide when both are known, since a stick may come back as another device; else the
// type, the source and the root.
bool SameFileSystem(const TFileSystemIdentity& a, const TFileSystemIdentity& b);

// Every mounted volume, in the order the system lists them.
std::vector<TVolume> MountedVolumes();
// The volumes of a mount table in the format of /proc/self/mountinfo.
std::vector<TVolume> MountedVolumesOf(const std::string& mountInfoFile);
// The volume's size in bytes; -1 when it cannot be read.
std::int64_t VolumeSize(const std::string& mountPoint);
// The identity of the removable USB device behind a block device.
TUsbIdentity UsbIdentityOf(const std::string& device);
// Unmounts the volume and powers its device off through udisks, falling back to umount when udisks
// fails; never through a shell, each program with a time limit. Blocks: callers on the window
// thread run it elsewhere. True when the volume was unmounted.
bool EjectVolume(const TVolume& volume);
// The same with another time limit for each program.
bool EjectVolumeWithin(const TVolume& volume, std::chrono::milliseconds limit);

} // namespace qelm
