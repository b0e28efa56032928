/*
 * Exercises the path, folder, drive and attribute helpers on real files in a throw-away folder.
 * The drive tests mount and unmount file systems through a sandbox and skip themselves where it is
 * not usable. Their order matters: RememberDriveOf has to see the drive while it is mounted,
 * because DriveExists and ForceDirectories later judge the bare mount point by what was
 * remembered. That memory outlives a single round, so ForgetDrives ends each one.
 */
#include "startup/file_tools.h"

#include "platform/rtl/date_time.h"
#include "platform/system/special_folders.h"
#include "tests/support/mount_sandbox.h"
#include "tests/support/temp_dir.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace qelm {
namespace {

namespace fs = std::filesystem;

// The stream is a temporary, so it is flushed and closed at the end of the statement and the file
// is complete on return.
void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// One write bit is enough, so a file counts as read-only here just when owner, group and others
// have all lost theirs. Reading the mode bits also works for root, for whom a trial write would
// succeed regardless.
bool IsWritableByAnyone(const fs::path& file) {
    const auto perms = fs::status(file).permissions();
    return (perms & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) !=
           fs::perms::none;
}

// Points the temporary folder at a test folder for the lifetime of the object.
class TTempFolderOverride {
public:
    explicit TTempFolderOverride(const fs::path& folder) {
        // The value is copied into a string because the pointer from getenv may not survive the
        // setenv that follows.
        if (const char* old = std::getenv("TMPDIR"))
            FOld = old;
        setenv("TMPDIR", folder.c_str(), 1);
    }
    // An empty FOld stands for a variable that was not set, so it is removed again instead of
    // being left set to nothing.
    ~TTempFolderOverride() { FOld.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", FOld.c_str(), 1); }

private:
    std::string FOld;
};

// Whole path parts count after . and .. are resolved, not leading text:
// /data/drivers/x/../../drivers2/a becomes /data/drivers2/a, which begins with the folder's text
// but lies beside it. A folder is not inside itself, and an empty folder or path gives false.
TEST(FileTools, IsPathInsideChecksTheNormalisedPath) {
    const struct {
        const char* Folder;
        const char* Path;
        bool Inside;
    } cases[] = {
        {"/data/drivers", "/data/drivers/a.zqdrv", true},
        {"/data/drivers/", "/data/drivers/sub/a", true},
        {"/data/drivers", "/data/drivers/./a", true},
        {"/data/drivers", "/data/drivers/../a", false},
        {"/data/drivers", "/data/drivers/x/../../drivers2/a", false},
        {"/data/drivers", "/data/drivers2/a", false},
        {"/data/drivers", "/data/drivers", false},
        {"/data/drivers", "/data/drivers/", false},
        {"/data/drivers", "/etc/passwd", false},
        {"/data/drivers", "", false},
        {"", "/data/a", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPathInside(c.Folder, c.Path), c.Inside) << c.Folder << " " << c.Path;
    EXPECT_TRUE(IsPathInside(fs::current_path(), "sub/file"));
    EXPECT_FALSE(IsPathInside(fs::current_path(), "../file"));
}

TEST(FileTools, MakeTempFolderCountsUpToTheFirstFreeName) {
    test::TTempDir temp;
    // Declared after temp and so destroyed before it: TMPDIR has its old value back by the time
    // the folder it named is given up.
    TTempFolderOverride override(temp.Path());
    const std::string tempFolder = IncludeTrailingPathDelimiter(temp.Path().string());
    EXPECT_EQ(TempFolder(), tempFolder);
    EXPECT_EQ(TempBitmapFileName(), PrivateTempFolder() + "ImgZeq.bmp");
    // The name is the first three letters of the prefix and a five-digit number, so Zequlon and
    // Zeq share one series.
    EXPECT_EQ(MakeTempFolder("Zequlon"), tempFolder + "Zeq00000/");
    // 00000 was made by the call above and 00001 is taken here, so the next free number is 2.
    // Taken names are skipped even when their folders are empty.
    fs::create_directory(temp / "Zeq00001");
    EXPECT_EQ(MakeTempFolder("Zeq"), tempFolder + "Zeq00002/");
    EXPECT_TRUE(fs::is_directory(temp / "Zeq00002"));
    // The slash becomes %, which keeps the result a single name below the temporary folder; an
    // unchanged ../ would lead out of it.
    EXPECT_EQ(MakeTempFolder("../"), tempFolder + "..%00000/");
}

TEST(FileTools, DeleteFolderTreeRemovesProtectedEntriesAndNeverFollowsLinks) {
    test::TTempDir temp;
    const fs::path outside = temp / "outside";
    fs::create_directories(outside);
    WriteText(outside / "keep.txt", "keep");
    const fs::path tree = temp / "tree";
    fs::create_directories(tree / "sub" / "deeper");
    WriteText(tree / "a.DDD", "a");
    WriteText(tree / "sub" / "deeper" / "b.DDD", "b");
    SetReadOnly((tree / "a.DDD").string());
    // The link has to be removed as a link. Descending through it would delete keep.txt, which is
    // not part of the tree.
    fs::create_directory_symlink(outside, tree / "sub" / "link");
    // Removing an entry needs write permission on the folder holding it, so for an ordinary user
    // b.DDD can go only after deeper has been made writable again.
    fs::permissions(tree / "sub" / "deeper", fs::perms::owner_read | fs::perms::owner_exec);

    DeleteFolderTree(tree.string());
    EXPECT_FALSE(fs::exists(tree));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));

    DeleteFolderTree("");
    DeleteFolderTree("   ");
    DeleteFolderTree((temp / "missing").string());
    EXPECT_TRUE(fs::exists(outside));
}

// The question is about the drive, not the folder: /no/such/folder is missing, yet the answer is
// true. Below /media, /run/media and /mnt something has to be mounted, and a relative or empty
// path names no drive.
TEST(FileTools, DriveExistsAsksForTheMountPoint) {
    test::TTempDir temp;
    EXPECT_TRUE(DriveExists(temp.Path().string()));
    EXPECT_TRUE(DriveExists("/no/such/folder"));
    EXPECT_FALSE(DriveExists("/media/nobody-qelm/STICK/data"));
    EXPECT_FALSE(DriveExists("/run/media/nobody-qelm/STICK"));
    EXPECT_FALSE(DriveExists("/mnt/nothing-qelm/data"));
    EXPECT_FALSE(DriveExists("relative/path"));
    EXPECT_FALSE(DriveExists(""));
}

// A drive that was seen holding a folder and is unmounted since: the mount point folder stays,
// bare, and must not pass for the drive nor get the folder tree again.
TEST(FileTools, AFolderOnAnUnmountedDriveIsGoneAndNeverMadeAnew) {
    struct Case {
        const char* what;
        bool bindTheFolderItself;
    } cases[] = {{"a small disk with the folder on it", false}, {"a bind mount of the folder", true}};
    for (const Case& c : cases) {
        test::TTempDir temp;
        test::TMountSandbox mounts;
        // GTEST_SKIP returns from the whole test body, so the remaining cases are not tried
        // either.
        if (!mounts.Usable())
            GTEST_SKIP() << mounts.Why();
        const fs::path drive = temp / "drive";
        fs::create_directories(drive);
        fs::create_directories(temp / "source");
        ASSERT_TRUE(c.bindTheFolderItself ? mounts.Bind((temp / "source").string(), drive.string())
                                          : mounts.MountTmpfs(drive.string()))
            << c.what;
        // With the bind mount the folder is the mount point itself, otherwise it lies one level
        // below. The drive expected is the same in both cases.
        const std::string folder =
            c.bindTheFolderItself ? drive.string() + "/" : (drive / "Qelm").string() + "/";
        ASSERT_TRUE(ForceDirectories(folder + "Data/drv")) << c.what;
        // Must run before the unmount: afterwards nothing in the path tells that a drive was ever
        // there.
        EXPECT_EQ(RememberDriveOf(folder), drive.string() + "/") << c.what;
        EXPECT_EQ(DriveOf(folder + "Data"), drive.string() + "/") << c.what;
        EXPECT_TRUE(DriveExists(folder)) << c.what;

        ASSERT_TRUE(mounts.Unmount(drive.string())) << c.what;
        EXPECT_FALSE(DriveExists(folder)) << c.what;
        EXPECT_FALSE(DriveExists(folder + "Data/drv/")) << c.what;
        std::error_code error;
        // The bare mount point is an ordinary folder on the disk below, so creating the tree would
        // succeed if the remembered drive were not consulted first.
        EXPECT_FALSE(ForceDirectories(folder + "Data/drv", error)) << c.what;
        EXPECT_EQ(error, std::make_error_code(std::errc::no_such_device)) << c.what;
        EXPECT_FALSE(ForceDirectories(folder)) << c.what;
        EXPECT_TRUE(fs::is_empty(drive)) << c.what << ": the bare mount point got a folder";
        EXPECT_TRUE(DriveExists(temp.Path().string())) << "its neighbours are still there";

        // The new tmpfs is empty, so Qelm does not exist on it, and DriveExists still has to say
        // true once the drive is back.
        ASSERT_TRUE(c.bindTheFolderItself ? mounts.Bind((temp / "source").string(), drive.string())
                                          : mounts.MountTmpfs(drive.string()))
            << c.what;
        EXPECT_TRUE(DriveExists(folder)) << c.what << ": back once its file system is mounted there again";
        ForgetDrives();
    }
}

// A data folder typed as a link (~/qdata -> the drive, or -> a folder on it) has the drive the
// link leads to: once that is unmounted, the link's folder is gone and nothing is made there.
TEST(FileTools, AFolderReachedThroughALinkHasTheDriveTheLinkLeadsTo) {
    // The empty target makes the link lead to the mount point, Qelm to a folder below it. After
    // the unmount the first link still opens a bare folder while the second dangles; both count as
    // gone.
    for (const char* target : {"", "Qelm"}) {
        test::TTempDir temp;
        test::TMountSandbox mounts;
        if (!mounts.Usable())
            GTEST_SKIP() << mounts.Why();
        const fs::path drive = temp / "usb";
        fs::create_directories(drive);
        ASSERT_TRUE(mounts.MountTmpfs(drive.string()));
        fs::create_directories(drive / target);
        fs::create_symlink(drive / target, temp / "qdata");
        const std::string folder = (temp / "qdata").string() + "/";
        EXPECT_EQ(RememberDriveOf(folder), drive.string() + "/") << target;
        EXPECT_EQ(DriveOf(folder + "Data/drv/"), drive.string() + "/") << target;

        ASSERT_TRUE(mounts.Unmount(drive.string()));
        EXPECT_FALSE(DriveExists(folder)) << target;
        EXPECT_FALSE(DriveExists(folder + "Data/drv/")) << target;
        EXPECT_FALSE(ForceDirectories(folder + "Data/drv")) << target;
        EXPECT_TRUE(fs::is_empty(drive)) << target << ": the bare mount point got a folder";
        ForgetDrives();
    }
}

// A drive is known by its file system: another one mounted at its place later is not the drive,
// be it another small disk or another folder of the same disk bound there.
TEST(FileTools, AnotherFileSystemAtTheDrivesPlaceIsNotTheDrive) {
    // The first round uses two tmpfs mounts that differ in name, the second two folders of one
    // disk bound in turn, which a check of the device alone could not tell apart.
    for (const bool bound : {false, true}) {
        test::TTempDir temp;
        test::TMountSandbox mounts;
        if (!mounts.Usable())
            GTEST_SKIP() << mounts.Why();
        const fs::path drive = temp / "disk";
        for (const char* folder : {"disk", "first", "second"})
            fs::create_directories(temp / folder);
        auto mountAs = [&](const std::string& name) {
            return bound ? mounts.Bind((temp / name).string(), drive.string())
                         : mounts.MountTmpfs(drive.string(), name);
        };
        ASSERT_TRUE(mountAs("first")) << bound;
        const std::string folder = (drive / "Qelm").string() + "/";
        // Qelm was never made on the disk, so a drive can be remembered for a folder that does not
        // exist yet.
        ASSERT_EQ(RememberDriveOf(folder), drive.string() + "/") << bound;
        ASSERT_TRUE(mounts.Unmount(drive.string())) << bound;

        ASSERT_TRUE(mountAs("second")) << bound;
        EXPECT_FALSE(DriveExists(folder)) << bound;
        // Remembering again must not replace the record. If the second file system were accepted
        // here, the first would no longer be recognised when it returns below.
        EXPECT_EQ(RememberDriveOf(folder), "") << bound << ": the other one took the drive's place";
        EXPECT_FALSE(ForceDirectories(folder + "C_Files")) << bound;
        EXPECT_TRUE(fs::is_empty(drive)) << bound;
        ASSERT_TRUE(mounts.Unmount(drive.string())) << bound;

        // In the tmpfs round this is a fresh, empty file system that shares only the name with the
        // earlier one, and that is enough to be the same drive.
        ASSERT_TRUE(mountAs("first")) << bound;
        EXPECT_TRUE(DriveExists(folder)) << bound << ": the drive's file system is back";
        ForgetDrives();
    }
}

TEST(FileTools, ReadOnlyAttributes) {
    test::TTempDir temp;
    const fs::path file = temp / "card.DDD";
    WriteText(file, "x");
    EXPECT_TRUE(SetReadOnly(file.string()));
    EXPECT_FALSE(IsWritableByAnyone(file));
    EXPECT_TRUE(ClearReadOnly(file.string()));
    EXPECT_TRUE(IsWritableByAnyone(file));
    EXPECT_FALSE(SetReadOnly((temp / "missing").string()));
    EXPECT_FALSE(ClearReadOnly((temp / "missing").string()));
}

TEST(FileTools, FileDateAndSize) {
    test::TTempDir temp;
    const fs::path file = temp / "card.DDD";
    WriteText(file, "12345");
    EXPECT_EQ(FileSizeOf(file.string()), 5);
    EXPECT_EQ(FileSizeOf((temp / "missing").string()), -1);
    EXPECT_EQ(FileSizeOf(temp.Path().string()), -1);
    // Dates count in days, so 1.0 / 1440 is one minute, which leaves room for the time between
    // writing and checking.
    EXPECT_LT(std::fabs(FileDateOf(file.string()) - Now()), 1.0 / 1440);
    EXPECT_EQ(FileDateOf((temp / "missing").string()), 0.0);
}

TEST(FileTools, ReadAndWriteFileBytes) {
    test::TTempDir temp;
    const fs::path file = temp / "image.bin";
    const std::vector<std::uint8_t> bytes{1, 2, 3, 4};
    EXPECT_TRUE(WriteFileBytes(file.string(), bytes));
    EXPECT_TRUE(WriteFileBytes(file.string(), std::span(bytes).first(3))); // truncates
    EXPECT_EQ(FileSizeOf(file.string()), 3);

    std::vector<std::uint8_t> buffer(3);
    EXPECT_TRUE(ReadFileBytes(file.string(), buffer));
    EXPECT_EQ(buffer, (std::vector<std::uint8_t>{1, 2, 3}));
    // The buffer has to be filled completely: 3 bytes cannot fill 4, so the read reports failure.
    std::vector<std::uint8_t> tooLong(4);
    EXPECT_FALSE(ReadFileBytes(file.string(), tooLong));
    EXPECT_FALSE(ReadFileBytes((temp / "missing").string(), buffer));
    EXPECT_FALSE(WriteFileBytes((temp / "missing" / "x.bin").string(), bytes));
}

TEST(FileTools, ComputerAndUserName) {
    const std::string computer = ComputerName();
    EXPECT_FALSE(computer.empty());
    EXPECT_LE(computer.size(), 15u);
    EXPECT_FALSE(UserName().empty());
}

} // namespace
} // namespace qelm
