/*
 * Runs a complete sync between a device folder and the local archive inside a sandbox, then
 * compares the files on both sides. Each test lays out both trees first, calls Run once and checks
 * contents, missing files and reported progress. Downloads travel from the device to the archive,
 * while messages, driver lists and deletions are reconciled in both directions. The expected texts
 * use CRLF line ends, as the list files are compared whole.
 */
#include "acquisition/quillo_sync.h"
#include "tests/acquisition/folder_tree.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace qelm {
namespace {

using test::Exists;
using test::ReadText;
using test::WriteText;

constexpr const char* kDriver = "D01_12345678901234";

// Looks at the write bits of owner, group and others instead of trying to open the file, because
// root could write to it regardless. A missing file counts as not read-only, so the check also
// proves that the copy exists.
bool IsReadOnly(const std::string& file) {
    struct stat info {};
    return stat(file.c_str(), &info) == 0 && (info.st_mode & 0222) == 0;
}

class QuilloSyncTest : public test::TArchiveSandbox {
protected:
    std::string Device() const { return Folder("device"); }
    std::string DeviceMessages() const { return Device() + "Messages/"; }
    // Reads the setting anew at each call, so the path follows a test that changes the message
    // folder.
    std::string LocalMessages() const { return Settings->MessageFolder; }

    bool Run() {
        TSyncQuillo sync;
        sync.OnProgress = [this](int percent) { FProgress.push_back(percent); };
        return sync.Run(Device());
    }

    std::vector<int> FProgress;
};

TEST_F(QuilloSyncTest, NewDownloadsGoIntoTheArchiveFoldersReadOnly) {
    WriteText(Device() + "C_Files/new.DDD", "card");
    WriteText(Device() + "C_Files/known.DDD", "device copy");
    WriteText(Device() + "C_Files/notes.txt", "no download");
    WriteText(Device() + "M_Files/unit.V1B", "unit");
    WriteText(Settings->CFilesPath() + "known.DDD", "archive copy");
    // The names differ only in letter case. Linux would keep both files, so the sync has to find
    // the match itself and leave the archive copy alone.
    WriteText(Device() + "C_Files/Twin.ddd", "device copy");
    WriteText(Settings->CFilesPath() + "TWIN.DDD", "archive copy");
    WriteText(Settings->CFilesPath() + "local.DDD", "stays local");
    Settings->DoubleSave = true;
    // Without a message folder the run still succeeds and stops after the downloads.
    Settings->MessageFolder.clear();

    ASSERT_TRUE(Run());
    EXPECT_EQ(ReadText(Settings->CFilesPath() + "new.DDD"), "card");
    EXPECT_TRUE(IsReadOnly(Settings->CFilesPath() + "new.DDD"));
    EXPECT_TRUE(IsReadOnly(Settings->CFilesPath2() + "new.DDD"));
    EXPECT_EQ(ReadText(Settings->CFilesPath() + "known.DDD"), "archive copy");
    EXPECT_FALSE(Exists(Settings->CFilesPath() + "Twin.ddd")) << "a name the archive holds in other letters";
    EXPECT_FALSE(Exists(Settings->CFilesPath() + "notes.txt"));
    EXPECT_EQ(ReadText(Settings->MFilesPath2() + "unit.V1B"), "unit");
    EXPECT_FALSE(Exists(Device() + "C_Files/local.DDD"));
    // Card files take the progress to 30, and unit files repeat the same steps 30 higher, up to
    // 60. The steps are alike although one folder holds four files and the other one. The rest, up
    // to 100, belongs to the messages, which are left out here.
    EXPECT_EQ(FProgress, (std::vector<int>{3, 6, 6, 30, 33, 36, 36, 60}));
}

TEST_F(QuilloSyncTest, LicenceChecksMergeByDriverKeyAndNumber) {
    WriteText(LocalMessages() + "drvlics.vkd", "D01_12345678901234 00100 local\r\n"
                                               "D01_99999999999999 00500 local\r\n");
    WriteText(DeviceMessages() + "drvlics.vkd", "D01_12345678901234 00200 device\r\n"
                                                "D01_99999999999999 00400 device\r\n"
                                                "D02_55555555555555 00001 device\r\n");
    // The higher number wins for each driver key: 200 from the device replaces 100, while the
    // local 500 stays against 400. A key known only to the device is added.
    ASSERT_TRUE(Run());
    EXPECT_EQ(ReadText(LocalMessages() + "drvlics.vkd"), "D01_12345678901234 00200 device\r\n"
                                                         "D01_99999999999999 00500 local\r\n"
                                                         "D02_55555555555555 00001 device\r\n");
    // The merged list is kept locally only; the device's file is removed.
    EXPECT_FALSE(Exists(DeviceMessages() + "drvlics.vkd"));
    EXPECT_EQ(FProgress.back(), 100);
}

TEST_F(QuilloSyncTest, KnownDriversTakeOnlyNewLinesOfDriverKeyLength) {
    WriteText(LocalMessages() + "KnownDrivers.txt", "local header\r\nD01_12345678901234\r\n");
    // A driver key has 18 characters: three, an underscore and fourteen digits. The lines of 17
    // and 19 characters are therefore dropped, and the known key is not doubled. The first line
    // has 18 characters too, yet it is not taken over either.
    WriteText(DeviceMessages() + "KnownDrivers.txt",
              "D01_00000000000000\r\nD01_12345678901234\r\nD01_1234567890123\r\nD01_123456789012345\r\n"
              "D02_55555555555555\r\n");
    ASSERT_TRUE(Run());
    // The local header survives although it is no driver key, since the length rule applies to
    // incoming lines only.
    const std::string merged = "local header\r\nD01_12345678901234\r\nD02_55555555555555\r\n";
    EXPECT_EQ(ReadText(LocalMessages() + "KnownDrivers.txt"), merged);
    EXPECT_EQ(ReadText(DeviceMessages() + "KnownDrivers.txt"), merged);
}

TEST_F(QuilloSyncTest, MessagesTravelBothWaysAndReadOnesLeaveTheUnreadSide) {
    const std::string d = DeviceMessages() + kDriver + "/";
    const std::string l = LocalMessages() + kDriver + "/";
    WriteText(l + "20260101100000.zeqmsg", "to the driver");
    WriteText(d + "20260102100000.zeqmsg", "from the device");
    // Read in the office, still unread on the device.
    WriteText(l + "Read/20260103100000.zeqmsg", "read here");
    WriteText(d + "20260103100000.zeqmsg", "read here");
    // Read on the device, still unread in the office.
    WriteText(d + "Read/20260104100000.zeqmsg", "read there");
    WriteText(l + "20260104100000.zeqmsg", "read there");
    WriteText(l + "D01_12345678901234.vkdrv", "driver list");
    // Message names consist of fourteen digits and the extension, so this one must not reach the
    // device.
    WriteText(l + "notes.zeqmsg", "not a message name");
    // A device folder with a name one character short is no driver's.
    WriteText(DeviceMessages() + "D01_1234567890123/20260105100000.zeqmsg", "x");

    ASSERT_TRUE(Run());
    EXPECT_EQ(ReadText(d + "20260101100000.zeqmsg"), "to the driver");
    EXPECT_EQ(ReadText(l + "20260102100000.zeqmsg"), "from the device");
    // Having been read on one side settles it for both: the unread copy disappears and the message
    // turns up under Read there.
    EXPECT_FALSE(Exists(d + "20260103100000.zeqmsg"));
    EXPECT_EQ(ReadText(d + "Read/20260103100000.zeqmsg"), "read here");
    EXPECT_FALSE(Exists(l + "20260104100000.zeqmsg"));
    EXPECT_EQ(ReadText(l + "Read/20260104100000.zeqmsg"), "read there");
    EXPECT_EQ(ReadText(d + "D01_12345678901234.vkdrv"), "driver list");
    EXPECT_FALSE(Exists(d + "notes.zeqmsg"));
    EXPECT_FALSE(Exists(LocalMessages() + "D01_1234567890123"));
}

TEST_F(QuilloSyncTest, DeletedNamesRemoveMessagesAndOtherNamesAreIgnored) {
    const std::string d = DeviceMessages() + kDriver + "/";
    const std::string l = LocalMessages() + kDriver + "/";
    WriteText(l + "Deleted.txt", "20260101100000.zeqmsg\r\n");
    // Only the first entry is a message name. The second climbs out of the driver's folder, past
    // Messages and the device folder, and the third names a file that exists; neither may cause a
    // deletion.
    WriteText(d + "Deleted.txt", "20260102100000.zeqmsg\r\n../../../outside.zeqmsg\r\nKnownDrivers.txt\r\n");
    WriteText(d + "20260101100000.zeqmsg", "deleted in the office");
    // Lies under Read, so a deletion has to reach that subfolder as well as the unread messages.
    WriteText(l + "Read/20260102100000.zeqmsg", "deleted on the device");
    WriteText(Path("outside.zeqmsg"), "outside");
    WriteText(d + "KnownDrivers.txt", "kept");

    ASSERT_TRUE(Run());
    EXPECT_FALSE(Exists(d + "20260101100000.zeqmsg"));
    EXPECT_FALSE(Exists(l + "Read/20260102100000.zeqmsg"));
    EXPECT_TRUE(Exists(Path("outside.zeqmsg")));
    EXPECT_TRUE(Exists(d + "KnownDrivers.txt"));
    // Local names come first, then the new ones from the device. Ignored names are still carried
    // over, so they have to be checked again whenever the list is used.
    const std::string merged = "20260101100000.zeqmsg\r\n20260102100000.zeqmsg\r\n../../../outside.zeqmsg\r\n"
                               "KnownDrivers.txt\r\n";
    EXPECT_EQ(ReadText(l + "Deleted.txt"), merged);
    EXPECT_EQ(ReadText(d + "Deleted.txt"), merged);
}

TEST_F(QuilloSyncTest, FailedCopyEndsTheRun) {
    // A folder where the archive expects a file: the copy cannot replace it.
    WriteText(Device() + "C_Files/a.DDD", "a");
    // The inner folder keeps the obstacle from being empty, so it cannot simply be removed or
    // replaced by a file.
    std::filesystem::create_directories(Settings->CFilesPath() + "a.DDD/inside");
    WriteText(Device() + "M_Files/unit.V1B", "unit");
    EXPECT_FALSE(Run());
    // Card files are handled before unit files, so the failure there must keep this one from being
    // copied.
    EXPECT_FALSE(Exists(Settings->MFilesPath() + "unit.V1B"));
}

} // namespace
} // namespace qelm
