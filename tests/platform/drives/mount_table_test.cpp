/*
 * Checks how a path is matched to its mount, and how file system types and server names are
 * judged. The fixture writes a small mount table into a temporary folder and points the lookup at
 * it, so the path checks answer from known rows. The type and server checks pass their values in
 * directly, and the last test runs without the fixture.
 */
#include "platform/drives/mount_table.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qelm {
namespace {

class MountTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Optional fields before the lone dash may be absent, as in the rows after the first. Two
        // rows share /srv/over to test stacked mounts, and \040 is the octal escape for a space.
        std::ofstream(FDir / "mountinfo")
            << "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
               "52 22 0:50 / /srv/share rw - nfs4 Files.example:/export rw\n"
               "53 52 0:51 / /srv/share/local rw - tmpfs tmpfs rw\n"
               "54 22 0:52 / /srv/over rw - ext4 /dev/sdb1 rw\n"
               "55 22 0:53 / /srv/over rw - fuse.sshfs user@Box.example:/home rw\n"
               "56 22 0:54 / /srv/my\\040disk rw - vfat /dev/sdc1 rw\n";
        SetMountTableFile((FDir / "mountinfo").string());
    }
    void TearDown() override { SetMountTableFile(""); }

    test::TTempDir FDir;
};

TEST_F(MountTableTest, APathLiesOnTheDeepestLastListedMount) {
    // A match needs whole path components: /srv/sharednot/x falls to the root, not to /srv/share.
    // The .. in /srv/share/../over/a is resolved first, and of the two mounts on /srv/over the
    // later row, fuse.sshfs, wins.
    const struct {
        const char* path;
        const char* mountPoint;
        const char* fileSystem;
    } cases[] = {
        {"/home/u/Qelm/", "/", "ext4"},
        {"/srv/share", "/srv/share/", "nfs4"},
        {"/srv/share/Qelm/Data/", "/srv/share/", "nfs4"},
        {"/srv/share/local/x", "/srv/share/local/", "tmpfs"},
        {"/srv/sharednot/x", "/", "ext4"},
        {"/srv/share/../over/a", "/srv/over/", "fuse.sshfs"},
        {"/srv/my disk/Qelm", "/srv/my disk/", "vfat"},
    };
    for (const auto& c : cases) {
        const std::optional<TMount> mount = MountOf(c.path);
        ASSERT_TRUE(mount) << c.path;
        EXPECT_EQ(mount->MountPoint, c.mountPoint) << c.path;
        EXPECT_EQ(mount->FileSystem, c.fileSystem) << c.path;
    }
    EXPECT_FALSE(MountOf("relative/path"));
    EXPECT_FALSE(MountOf(""));
    EXPECT_TRUE(IsMountPoint("/srv/share"));
    EXPECT_TRUE(IsMountPoint("/srv/my disk/"));
    EXPECT_FALSE(IsMountPoint("/srv/share/Qelm"));
}

TEST_F(MountTableTest, NetworkMountsNameTheirServer) {
    const struct {
        const char* fileSystem;
        const char* source;
        bool network;
        bool remote;
        const char* server;
    } cases[] = {
        {"nfs4", "Files.example:/export", true, true, "files.example"},
        {"nfs", "[fe80::1]:/export", true, true, "fe80::1"},
        {"cifs", "//NAS/archive", true, true, "nas"},
        {"smb3", "\\\\nas\\archive", true, true, "nas"},
        {"fuse.sshfs", "user@Box.example:/home", true, true, "box.example"},
        {"fuse.encfs", "encfs", false, true, ""},
        {"fuse", "/dev/fuse", false, true, ""},
        {"ext4", "/dev/sda1", false, false, ""},
        {"tmpfs", "tmpfs", false, false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsNetworkFileSystem(c.fileSystem), c.network) << c.fileSystem;
        EXPECT_EQ(IsRemoteFileSystem(c.fileSystem), c.remote) << c.fileSystem;
        // The server is compared for network types only; in the other rows that column is a
        // filler.
        if (c.network) {
            EXPECT_EQ(MountServerName({"/x/", c.source, c.fileSystem, "/"}), c.server) << c.source;
        }
    }
}

TEST(MountTable, TheRealTableHoldsTheRoot) {
    const std::optional<TMount> root = MountOf("/");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->MountPoint, "/");
    EXPECT_TRUE(IsMountPoint("/"));
}

} // namespace
} // namespace qelm
