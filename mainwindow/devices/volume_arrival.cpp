/*
 * Queues at most one event for an arrived volume. The download device is tested first, for local
 * and network volumes alike, so it is not queued as a key as well.
 */
#include "mainwindow/devices/volume_arrival.h"

#include "acquisition/device_events.h"
#include "acquisition/download_key.h"

namespace qelm {

void QueueArrivedVolume(TXeltEventList& events, const TDriveSource& drives, const std::string& drive,
                        bool network, bool remoteSession) {
    // From here on the events carry the MountPoint of the volume found, not the drive string
    // passed in.
    const TVolume volume = VolumeAt(drives, drive);
    std::string productId, text, serial;
    if (IsQuilloDrive(drives.Identity(volume), productId, text, serial)) {
        events.AddQuilloInserted(nullptr, volume.MountPoint, productId, text, serial);
        return;
    }
    // Both conditions must hold to go on. The size is then tested first, so LooksLikeDownloadDrive
    // is not called for a volume at or above the limit.
    if (!network || !remoteSession)
        return;
    // A size that cannot be read counts as small: it is -1.
    if (drives.Size(volume.MountPoint) < RemoteKeySizeLimit && LooksLikeDownloadDrive(volume.MountPoint))
        events.AddKeyInserted(nullptr, volume.MountPoint, false);
}

} // namespace qelm
