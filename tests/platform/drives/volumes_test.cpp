#include "platform/drives/volume_monitor.h"
#include "platform/drives/volumes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace qelm {
namespace {

// The mount point must be given with its closing slash, as the volumes hold it. The result points
// into the vector, so it is valid only while that vector lives unchanged; null means no such
// volume.
const TVolume* Find(const std::vector<TVolume>& volumes, const std::string& mountPoint) {
    const auto found = std::find_if(volumes.begin(), volumes.end(),
                                    [&](const TVolume& volume) { return volume.MountPoint == mountPoint; });
    return found == volumes.end() ? nullptr : &*found;
}

TEST(Volumes, ReadsMountPointsDevicesAndKindsFromTheMountTable) {
    test::TTempDir dir;
    const std::string table = (dir / "mountinfo").string();
    // Octal escapes are decoded in the device as well as in the mount point: \040 becomes a space
    // and \134 a backslash, so /dev/sd\134b1 is expected as /dev/sd\b1. The second row carries two
    // optional fields and the last two rows none, so the type has to be found from the dash and
    // not by a fixed column.
    std::ofstream(table)
        << "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
           "41 22 8:17 / /media/usb\\040stick rw,nosuid shared:30 master:2 - vfat /dev/sd\\134b1 rw\n"
           "52 22 0:50 / /mnt/share rw - nfs4 server:/export rw\n"
           "60 22 0:55 / /run/user/1000 rw - tmpfs tmpfs rw\n";
    const std::vector<TVolume> volumes = MountedVolumesOf(table);
    // Stops the test on a wrong count, since the loop below indexes the four expected rows by the
    // volumes' own index.
    ASSERT_EQ(volumes.size(), 4u);
    const struct Expected {
        const char* mountPoint;
        const char* device;
        const char* fileSystem;
        bool network;
    } expected[] = {{"/", "/dev/sda1", "ext4", false},
                    {"/media/usb stick/", "/dev/sd\\b1", "vfat", false},
                    {"/mnt/share/", "server:/export", "nfs4", true},
                    {"/run/user/1000/", "tmpfs", "tmpfs", false}};
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        EXPECT_EQ(volumes[i].MountPoint, expected[i].mountPoint);
        EXPECT_EQ(volumes[i].Device, expected[i].device) << expected[i].mountPoint;
        EXPECT_EQ(volumes[i].FileSystem, expected[i].fileSystem) << expected[i].mountPoint;
        EXPECT_EQ(volumes[i].Network, expected[i].network) << expected[i].mountPoint;
        EXPECT_FALSE(volumes[i].Removable) << "no such block device here: " << expected[i].mountPoint;
    }
    EXPECT_TRUE(MountedVolumesOf((dir / "missing").string()).empty());
}

// Runs on the machine's real mount table and udev database: the root is always mounted.
TEST(Volumes, RealMountTableHoldsTheRootWithASize) {
    const std::vector<TVolume> volumes = MountedVolumes();
    const TVolume* root = Find(volumes, "/");
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->FileSystem.empty());
    EXPECT_GT(VolumeSize("/"), 0);
    // A size that cannot be read is -1, which keeps it apart from a volume of zero bytes.
    EXPECT_EQ(VolumeSize("/no/such/mount/point"), -1);
    for (const TVolume& volume : volumes) {
        EXPECT_EQ(volume.MountPoint.back(), '/');
        const TUsbIdentity identity = UsbIdentityOf(volume.Device);
        // A volume need not be on USB, so an empty vendor id is fine; one that is present has four
        // characters.
        EXPECT_TRUE(identity.VendorId.empty() || identity.VendorId.size() == 4) << volume.Device;
    }
    EXPECT_TRUE(UsbIdentityOf("/dev/null").VendorId.empty());
    EXPECT_TRUE(UsbIdentityOf("").VendorId.empty());
}

// Exit statuses of the forked child, by which it tells the parent what it saw.
enum TChildResult { kWoken = 0, kNotWoken = 1, kNotListed = 2, kNoMountNamespace = 77 };

// udisksctl and umount as scripts that log their arguments and answer as each case says; a
// udisks that hangs is ended at the time limit and umount takes over.
TEST(Volumes, EjectFallsBackToUmountWhenUdisksFailsOrHangs) {
    // The log column fixes the order of commands: power-off follows only a successful unmount, and
    // umount is tried once udisksctl has failed or run out of time. The hanging answers use exec,
    // so the sleep replaces the shell and is itself the process that was started.
    const struct Case {
        const char* what;
        const char* udisks;
        const char* umount;
        bool ejected;
        const char* log;
    } cases[] = {
        {"udisks unmounts", "exit 0", "exit 0", true,
         "udisksctl unmount -b /dev/sdz1\nudisksctl power-off -b /dev/sdz1\n"},
        {"udisks refuses", "exit 1", "exit 0", true,
         "udisksctl unmount -b /dev/sdz1\numount /media/u/KEY/\n"},
        {"both refuse", "exit 1", "exit 32", false, "udisksctl unmount -b /dev/sdz1\numount /media/u/KEY/\n"},
        {"udisks hangs", "exec sleep 30", "exit 0", true,
         "udisksctl unmount -b /dev/sdz1\numount /media/u/KEY/\n"},
        {"umount hangs", "exit 1", "exec sleep 30", false,
         "udisksctl unmount -b /dev/sdz1\numount /media/u/KEY/\n"},
    };
    const char* oldPath = std::getenv("PATH");
    const std::string keptPath = oldPath ? oldPath : "";
    for (const Case& c : cases) {
        test::TTempDir bin;
        const std::string log = (bin / "log").string();
        for (const auto& [name, answer] : {std::pair{"udisksctl", c.udisks}, std::pair{"umount", c.umount}}) {
            // Each script logs its call before it answers, so a command that hangs and is ended
            // still leaves its line. The stream is a temporary that closes at the end of the
            // statement, so the script is complete before it is made executable.
            std::ofstream(bin / name) << "#!/bin/sh\necho " << name << " \"$@\" >> " << log << "\n"
                                      << answer << "\n";
            std::filesystem::permissions(bin / name, std::filesystem::perms::owner_all);
        }
        // The scripts' folder goes in front of the old PATH, so they hide the real tools while sh
        // and sleep are still found.
        setenv("PATH", (bin.Path().string() + ":" + keptPath).c_str(), 1);
        const auto start = std::chrono::steady_clock::now();
        const bool ejected = EjectVolumeWithin({"/media/u/KEY/", "/dev/sdz1", "vfat", true, false},
                                               std::chrono::milliseconds(500));
        const auto took = std::chrono::steady_clock::now() - start;
        // PATH is put back before the checks and before the next case, which would otherwise build
        // on this one's folder.
        setenv("PATH", keptPath.c_str(), 1);
        EXPECT_EQ(ejected, c.ejected) << c.what;
        std::ifstream in(log);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.log) << c.what;
        // Far below the 30 seconds of the sleeping scripts, so a pass shows that the 500 ms limit
        // ended them.
        EXPECT_LT(took, std::chrono::seconds(3)) << c.what;
    }
}

// In a mount namespace of its own, so that the machine's mounts stay as they are.
int MountWhileMonitoring(const std::string& mountPoint) {
    // A new namespace starts with copies of the mounts and their sharing, so a mount made here
    // could still spread to the machine. Making the whole tree private, down from the root, cuts
    // that link.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return kNoMountNamespace;
    std::atomic<bool> woken = false;
    // The monitor watches from its construction on.
    TVolumeMonitor monitor([&] { woken = true; });
    // Clears a wake that came while the monitor was being set up, so that only the mount below
    // should count.
    woken = false;
    if (mount("qelm", mountPoint.c_str(), "tmpfs", 0, "size=1m") != 0)
        return kNoMountNamespace;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!woken && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::vector<TVolume> volumes = MountedVolumes();
    const TVolume* mounted = Find(volumes, mountPoint + "/");
    // The missing wake is reported ahead of the listing, so a monitor that stays silent gives
    // kNotWoken even when the volume is listed.
    if (!woken)
        return kNotWoken;
    return mounted && mounted->FileSystem == "tmpfs" ? kWoken : kNotListed;
}

TEST(VolumeMonitor, AMountWakesTheOwnerAndShowsInTheVolumes) {
    test::TTempDir dir;
    const std::string mountPoint = dir.Path().string();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child leaves with _exit so that it neither goes on through the test runner nor runs the
    // destructors and exit handlers copied from the parent. Its mount goes away with its
    // namespace.
    if (child == 0)
        _exit(MountWhileMonitoring(mountPoint));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit status to read, so that fails here.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kNoMountNamespace)
        GTEST_SKIP() << "mounting needs the right to make a mount namespace";
    EXPECT_NE(WEXITSTATUS(status), kNotWoken) << "the monitor did not tell of the mount";
    EXPECT_EQ(WEXITSTATUS(status), kWoken) << "the new mount is not among the volumes";
}

} // namespace
} // namespace qelm
