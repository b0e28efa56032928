/*
 * Turns mount table entries into volumes and asks udev about the block device behind each one. The
 * path from a device name to udev runs through BlockDevice, which the volume list, the file system
 * identity and the USB identity share. Each of these opens its own udev context, so the calls keep
 * no state between them. Where udev knows nothing, the fields it would fill keep their defaults.
 * Ejecting is left to external programs.
 */
#include "platform/drives/volumes.h"

#include "platform/drives/mount_table.h"

#include "platform/rtl/paths.h"
#include "platform/system/run_program.h"

#include <libudev.h>
#include <memory>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>

namespace qelm {

namespace {

struct TUdevDeleter {
    void operator()(udev* context) const { udev_unref(context); }
    void operator()(udev_device* device) const { udev_device_unref(device); }
};
using TUdev = std::unique_ptr<udev, TUdevDeleter>;
using TUdevDevice = std::unique_ptr<udev_device, TUdevDeleter>;

// Finds the device by number rather than by name, and stat follows links, so a link to a device
// node works too. st_rdev is the device that the node stands for; st_dev would be the file system
// that holds the node. Null for an empty name, a failed stat or anything but a block device.
TUdevDevice BlockDevice(udev* context, const std::string& device) {
    struct stat info {};
    if (device.empty() || stat(device.c_str(), &info) != 0 || !S_ISBLK(info.st_mode))
        return nullptr;
    return TUdevDevice(udev_device_new_from_devnum(context, 'b', info.st_rdev));
}

std::string Attribute(udev_device* device, const char* name) {
    const char* value = udev_device_get_sysattr_value(device, name);
    return value ? value : "";
}

// A partition is removable when its disk is; USB sticks often say so only through their bus.
bool IsRemovable(udev_device* block) {
    // The parent is borrowed from `block` and must not be released. A whole disk has no disk above
    // it and is then asked itself.
    udev_device* disk = udev_device_get_parent_with_subsystem_devtype(block, "block", "disk");
    if (!disk)
        disk = block;
    if (Attribute(disk, "removable") == "1")
        return true;
    const char* bus = udev_device_get_property_value(block, "ID_BUS");
    return bus && std::string(bus) == "usb";
}

std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Keeps the order of the mounts. Without a udev context the volumes are still listed, with
// Removable left false.
std::vector<TVolume> VolumesOf(const std::vector<TMount>& mounts) {
    std::vector<TVolume> volumes;
    TUdev context(udev_new());
    for (const TMount& mount : mounts) {
        TVolume volume;
        volume.MountPoint = mount.MountPoint;
        volume.Device = mount.Source;
        volume.FileSystem = mount.FileSystem;
        volume.Network = IsNetworkFileSystem(mount.FileSystem);
        if (context) {
            TUdevDevice block = BlockDevice(context.get(), volume.Device);
            volume.Removable = block && IsRemovable(block.get());
        }
        volumes.push_back(volume);
    }
    return volumes;
}

} // namespace

TFileSystemIdentity FileSystemIdentityOf(const TMount& mount) {
    TFileSystemIdentity identity{mount.FileSystem, mount.Source, mount.Root, {}};
    // Only a device file is looked at: a share's source is no path here.
    if (!mount.Source.starts_with("/dev/"))
        return identity;
    TUdev context(udev_new());
    if (const TUdevDevice block = context ? BlockDevice(context.get(), mount.Source) : nullptr)
        if (const char* uuid = udev_device_get_property_value(block.get(), "ID_FS_UUID"))
            identity.Uuid = uuid;
    return identity;
}

// The root counts even when the UUIDs match, so two subtrees of one file system mounted apart are
// different. If only one side has a UUID, it is ignored and the other three fields decide.
bool SameFileSystem(const TFileSystemIdentity& a, const TFileSystemIdentity& b) {
    if (!a.Uuid.empty() && !b.Uuid.empty())
        return a.Uuid == b.Uuid && a.Root == b.Root;
    return a.FileSystem == b.FileSystem && a.Source == b.Source && a.Root == b.Root;
}

std::vector<TVolume> MountedVolumes() {
    return VolumesOf(MountTable());
}

std::vector<TVolume> MountedVolumesOf(const std::string& mountInfoFile) {
    return VolumesOf(MountTableOf(mountInfoFile));
}

std::int64_t VolumeSize(const std::string& mountPoint) {
    struct statvfs info {};
    if (statvfs(mountPoint.c_str(), &info) != 0)
        return -1;
    // f_blocks counts units of f_frsize, not of f_bsize. 2000000 blocks of 4096 bytes give
    // 8192000000, which needs the 64-bit product.
    return static_cast<std::int64_t>(info.f_blocks) * static_cast<std::int64_t>(info.f_frsize);
}

TUsbIdentity UsbIdentityOf(const std::string& device) {
    TUsbIdentity identity;
    TUdev context(udev_new());
    if (!context)
        return identity;
    TUdevDevice block = BlockDevice(context.get(), device);
    if (!block)
        return identity;
    // The vendor, product and serial attributes belong to the USB device node, further up than the
    // disk. The node is borrowed from `block`, which has to live until they are read.
    udev_device* usb = udev_device_get_parent_with_subsystem_devtype(block.get(), "usb", "usb_device");
    if (!usb)
        return identity;
    identity.VendorId = Upper(Attribute(usb, "idVendor"));
    identity.ProductId = Upper(Attribute(usb, "idProduct"));
    identity.Serial = Attribute(usb, "serial");
    return identity;
}

bool EjectVolume(const TVolume& volume) {
    using namespace std::chrono_literals;
    // udisks may wait for a busy drive or for a password dialog; the key must not hold the program.
    return EjectVolumeWithin(volume, 15s);
}

// No path runs more than two programs, so a limit of 15 s can add up to about 30 s.
bool EjectVolumeWithin(const TVolume& volume, std::chrono::milliseconds limit) {
    if (!volume.Device.empty() &&
        RunProgramWithin("udisksctl", {"unmount", "-b", volume.Device}, limit) == 0) {
        // Power-off comes only after a successful unmount. Its result is ignored, since the volume
        // is already unmounted and that is what true reports.
        RunProgramWithin("udisksctl", {"power-off", "-b", volume.Device}, limit);
        return true;
    }
    return !volume.MountPoint.empty() && RunProgramWithin("umount", {volume.MountPoint}, limit) == 0;
}

} // namespace qelm
