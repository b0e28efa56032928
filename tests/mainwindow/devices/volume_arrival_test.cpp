/*
 * Checks which arriving volumes become events in the queue. The download device is known by its
 * USB identity; a key must be a small network volume in a remote session that holds a tachograph
 * file. The drive source reads the fixture's members at each call, so a test changes size,
 * identity or files first and then calls QueueArrivedVolume.
 */
#include "mainwindow/devices/volume_arrival.h"

#include "acquisition/device_events.h"
#include "acquisition/download_key.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace qelm {
namespace {

// One volume on a folder holding a card file; its size and USB identity as the case says.
class VolumeArrival : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(FRoot.Path() / "key");
        std::ofstream(FRoot.Path() / "key" / "C_1.DDD") << "x";
        FDrive = (FRoot.Path() / "key").string() + "/";
        FDrives.Volumes = [this] { return std::vector<TVolume>{{FDrive, "/dev/sdz1", "vfat", true, false}}; };
        FDrives.Size = [this](const std::string&) { return FSize; };
        FDrives.Identity = [this](const TVolume&) { return FIdentity; };
    }

    test::TTempDir FRoot;
    std::string FDrive;
    TDriveSource FDrives;
    std::int64_t FSize = 1 << 20;
    TUsbIdentity FIdentity;
    TXeltEventList FEvents;
};

TEST_F(VolumeArrival, TheDownloadDeviceArrivingTwiceBeforeATickQueuesOneEvent) {
    FIdentity = {"2F4A", "0101", "S1"};
    QueueArrivedVolume(FEvents, FDrives, FDrive, false, false);
    // Small, on the network and remote, this volume would also pass as a key, but the identity
    // decides: no key event joins the one already queued.
    QueueArrivedVolume(FEvents, FDrives, FDrive, true, true);
    EXPECT_EQ(FEvents.Count(), 1u);
    EXPECT_TRUE(FEvents.IsQueued(xeQuilloInserted, FDrive));
}

TEST_F(VolumeArrival, AKeyIsQueuedOnlyForASmallNetworkVolumeInARemoteSession) {
    // The limit is 128 MiB, or 134,217,728 bytes: one byte less is queued, the limit itself is
    // not. A size of -1 does not rule a key out.
    const struct {
        bool Network;
        bool Remote;
        std::int64_t Size;
        bool Queued;
    } cases[] = {
        {true, false, 1 << 20, false}, {false, true, 1 << 20, false},    {true, true, 134'217'727, true},
        {true, true, -1, true},        {true, true, 134'217'728, false},
    };
    for (const auto& c : cases) {
        // A new queue for each case, so an event from an earlier row cannot count.
        TXeltEventList events;
        FSize = c.Size;
        QueueArrivedVolume(events, FDrives, FDrive, c.Network, c.Remote);
        EXPECT_EQ(events.IsQueued(xeKeyInserted, FDrive), c.Queued)
            << "network " << c.Network << " remote " << c.Remote << " size " << c.Size;
        EXPECT_EQ(events.Count(), c.Queued ? 1u : 0u);
    }
}

TEST_F(VolumeArrival, ASmallRemoteVolumeWithoutTachographFilesQueuesNothing) {
    std::filesystem::remove(FRoot.Path() / "key" / "C_1.DDD");
    QueueArrivedVolume(FEvents, FDrives, FDrive, true, true);
    EXPECT_EQ(FEvents.Count(), 0u);
}

} // namespace
} // namespace qelm
