#pragma once

// Download keys and the download device on removable drives. A drive is a mounted volume and its
// "letter" is its mount point. The volumes, their sizes and the USB identity behind them come from
// a drive source that tests replace with folder trees.

#include "platform/drives/volumes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

class TVolumeMonitor;

// Where the scans learn about drives.
struct TDriveSource {
    std::function<std::vector<TVolume>()> Volumes = MountedVolumes;
    std::function<std::int64_t(const std::string& mountPoint)> Size = VolumeSize;
    std::function<TUsbIdentity(const TVolume&)> Identity = [](const TVolume& volume) {
        return UsbIdentityOf(volume.Device);
    };
    // True when the volume was unmounted; it may take seconds.
    std::function<bool(const TVolume&)> Eject = EjectVolume;
};

// The mounted volume at the drive; one with only the mount point when none is mounted there.
TVolume VolumeAt(const TDriveSource& source, const std::string& drive);

struct TLaufwerksInfo {
    std::string Drive; // the mount point
    bool Present = false;
    bool Removable = false;
    std::string FileSystem;
    std::string Extra;
};

// The device maker's USB identities of the download device.
struct TQuilloDeviceId {
    const char* VendorId;
    const char* ProductId;
};
extern const TQuilloDeviceId QuilloDeviceIds[5];

// True when the extension, upper-cased, is one of the tachograph download extensions.
bool IsTachoFileName(std::string_view name);
bool HasTachoFiles(const std::string& folder);
// Appends every tachograph file of the folder and of its subfolders: each folder's files first,
// then its subfolders, in the order the file system lists them. Symbolic links are not followed.
void CollectTachoFiles(std::vector<std::string>& list, const std::string& folder);
bool LooksLikeDownloadDrive(const std::string& drive);
// True for a download device; the product id and serial are those of the USB device behind the
// drive even when it is none. `text` is emptied.
bool IsQuilloDrive(const TUsbIdentity& identity, std::string& productId, std::string& text,
                   std::string& serial);

class TDownLoadKey {
public:
    using TKeyFound = std::function<void(TDownLoadKey* sender, const std::string& drive, bool atStartUp)>;
    using TQuilloFound =
        std::function<void(TDownLoadKey* sender, const std::string& drive, const std::string& productId,
                           const std::string& text, const std::string& serial)>;

    explicit TDownLoadKey(TDriveSource source = {});

    bool ScanAll();
    bool ScanKeys();
    bool DrivePresent(const std::string& drive) const;
    // The index in `Drives` of the drive that holds the path, -1 when none does.
    int DriveIndex(const std::string& path) const;

    std::vector<TLaufwerksInfo> Drives;
    TKeyFound OnKeyFound;
    TQuilloFound OnQuilloFound;

private:
    bool Scan(bool atStartUp);

    TDriveSource FSource;
};

// Volume arrival and removal. The monitor thread only wakes the owner (`wake`, on that thread);
// the owner then calls `HandleDeviceChange` on the main thread, which compares the mounted volumes
// with those seen before and raises the events there.
class TComponentUSB {
public:
    using TVolumeEvent = std::function<void(TComponentUSB* sender, const std::string& drive, bool network)>;

    explicit TComponentUSB(std::function<void()> wake, TDriveSource source = {});
    ~TComponentUSB();

    void HandleDeviceChange();

    TVolumeEvent OnVolumeArrival;
    TVolumeEvent OnVolumeRemoval;

private:
    TDriveSource FSource;
    std::vector<TVolume> FKnown;
    std::unique_ptr<TVolumeMonitor> FMonitor;
};

} // namespace qelm
