#include "platform/drives/volume_monitor.h"
#include "platform/drives/volumes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qelm {

// Runs on the machine's real mount table and udev database: the root is always mounted.
TEST(Volumes, RealMountTableHoldsTheRootWithASize) {
    const std::vector<TVolume> volumes = MountedVolumes();
    const auto root = std::find_if(volumes.begin(), volumes.end(),
                                   [](const TVolume& volume) { return volume.MountPoint == "/"; });
    ASSERT_NE(root, volumes.end());
    EXPECT_FALSE(root->FileSystem.empty());
    EXPECT_GT(VolumeSize("/"), 0);
    EXPECT_EQ(VolumeSize("/no/such/mount/point"), -1);
    for (const TVolume& volume : volumes) {
        EXPECT_EQ(volume.MountPoint.back(), '/');
        const TUsbIdentity identity = UsbIdentityOf(volume.Device);
        EXPECT_TRUE(identity.VendorId.empty() || identity.VendorId.size() == 4) << volume.Device;
    }
    EXPECT_TRUE(UsbIdentityOf("/dev/null").VendorId.empty());
    EXPECT_TRUE(UsbIdentityOf("").VendorId.empty());
}

TEST(VolumeMonitor, StartsAndStopsOnTheRealUdev) {
    TVolumeMonitor monitor([] {});
}

} // namespace qelm
