#include "acquisition/folder_monitors.h"
#include "platform/drives/mount_table.h"
#include "tests/acquisition/folder_tree.h"
#include "tests/support/mount_sandbox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>

namespace qelm {
namespace {

using namespace std::chrono_literals;
using test::ReadText;
using test::WriteText;

// Collects the posted messages; the tests wait for them with a generous time-out.
class TPostBox {
public:
    TPostMessageProc Proc() {
        return [this](unsigned msg, std::intptr_t wParam, std::intptr_t) {
            std::lock_guard lock(FLock);
            FMessages.emplace_back(msg, wParam);
            FChanged.notify_all();
        };
    }
    bool WaitFor(unsigned msg, std::intptr_t wParam, std::chrono::milliseconds timeout = 20s) {
        std::unique_lock lock(FLock);
        return FChanged.wait_for(lock, timeout, [&] { return Has(msg, wParam); });
    }
    // True when the message came within a short while; for messages that must not come.
    bool Came(unsigned msg, std::intptr_t wParam) { return WaitFor(msg, wParam, 400ms); }
    void Clear() {
        std::lock_guard lock(FLock);
        FMessages.clear();
    }

private:
    bool Has(unsigned msg, std::intptr_t wParam) const {
        return std::find(FMessages.begin(), FMessages.end(), std::pair{msg, wParam}) != FMessages.end();
    }
    std::mutex FLock;
    std::condition_variable FChanged;
    std::vector<std::pair<unsigned, std::intptr_t>> FMessages;
};

class FolderMonitorsTest : public test::TArchiveSandbox {
protected:
    // An overlay whose upper folder the test writes directly, as another machine writes a share:
    // no kernel watch on the merged folder sees that. "mountinfo" names the merged folder a
    // network share. False when this machine has no overlay file system.
    bool MountShareOverlay(test::TMountSandbox& mounts, const std::string& upperFolder) {
        const std::string base = Folder("overlay");
        std::filesystem::create_directories(base);
        EXPECT_TRUE(mounts.MountTmpfs(base));
        for (const std::string& folder :
             {std::string("lower"), "upper/" + upperFolder, std::string("work"), std::string("merged")})
            std::filesystem::create_directories(base + folder);
        WriteText(Path("mountinfo"), "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                     "2 1 0:40 / " +
                                         base + "merged rw - nfs4 server:/export rw\n");
        return mounts.Overlay(base + "lower", base + "upper", base + "work", base + "merged");
    }
};

TEST_F(FolderMonitorsTest, RenameIntoImportFolderSchedulesItsTask) {
    const std::string import = Folder("import");
    const std::string cards = Folder("cards");
    std::filesystem::create_directories(import + "sub");
    std::filesystem::create_directories(cards);
    WriteText(Path("outside.DDD"), "x");
    WriteText(import + "sub/existing.DDD", "x");
    TPostBox box;
    TFileSystemMonitorThread monitor(box.Proc(), {{cards, 0}, {Folder("missing"), 1}, {import, 2}});
    EXPECT_EQ(monitor.KindOf(1), 2); // the missing folder is not watched
    EXPECT_EQ(monitor.KindOf(2), -1);

    std::filesystem::rename(Path("outside.DDD"), import + "sub/new.DDD");
    EXPECT_TRUE(box.WaitFor(WM_SCHEDULETASK, 2));
    EXPECT_FALSE(box.Came(WM_SCHEDULETASK, 0));

    // Before a reload only names count there; afterwards last writes do too.
    box.Clear();
    WriteText(import + "sub/existing.DDD", "changed");
    EXPECT_FALSE(box.Came(WM_SCHEDULETASK, 2));
    monitor.SetFolders({{import, 6}, {cards, 0}});
    ASSERT_TRUE(monitor.WaitUntilWatching(20s)) << "the new watches were never in place";
    WriteText(import + "sub/existing.DDD", "changed again");
    EXPECT_TRUE(box.WaitFor(WM_SCHEDULETASK, 6));
}

// A file that another machine drops into a share reaches no kernel watch. An overlay whose upper
// folder is written directly behaves alike, so the test writes there; the folder counts as a
// network share only through the mount table that the test gives.
TEST_F(FolderMonitorsTest, AFolderOnANetworkShareIsListedAgainAndItsChangesScheduleItsTask) {
    test::TMountSandbox mounts;
    if (!mounts.Usable())
        GTEST_SKIP() << mounts.Why();
    if (!MountShareOverlay(mounts, "import"))
        GTEST_SKIP() << "no overlay file system here";
    const std::string base = Folder("overlay");
    const std::string import = base + "merged/import/";
    struct Case {
        const char* what;
        bool share;
    } cases[] = {{"a plain folder", false}, {"a folder on a share", true}};
    for (const Case& c : cases) {
        SetMountTableFile(c.share ? Path("mountinfo").string() : "");
        TPostBox box;
        TFileSystemMonitorThread monitor(box.Proc(), {{import, 2}});
        ASSERT_TRUE(monitor.WaitUntilWatching(20s)) << "its first round never listed the folder";
        WriteText(base + "upper/import/" + c.what + ".DDD", "x");
        // A share is listed again every two seconds; a plain folder must stay silent that long.
        EXPECT_EQ(box.WaitFor(WM_SCHEDULETASK, 2, c.share ? 20s : 3500ms), c.share) << c.what;
    }
    SetMountTableFile("");
}

// The terminal on another machine writes the message folder of a share: neither a new
// "KnownDrivers.txt" nor a driver's read message reached a kernel watch.
TEST_F(FolderMonitorsTest, AMessageFolderOnANetworkShareIsListedAgainAndItsChangesAreTold) {
    test::TMountSandbox mounts;
    if (!mounts.Usable())
        GTEST_SKIP() << mounts.Why();
    const std::string driver = "D01_12345678901234";
    if (!MountShareOverlay(mounts, "messages/" + driver))
        GTEST_SKIP() << "no overlay file system here";
    const std::string base = Folder("overlay");
    const std::string upper = base + "upper/messages/";
    WriteText(upper + "KnownDrivers.txt", "header\r\n");
    SetMountTableFile(Path("mountinfo").string());
    TPostBox box;
    TMessageFilesMonitorThread monitor(box.Proc(), base + "merged/messages/");
    ASSERT_TRUE(monitor.WaitUntilWatching(20s)) << "its first round never listed the folder";

    WriteText(upper + "KnownDrivers.txt", "header\r\nD01_12345678901234\r\n");
    std::filesystem::last_write_time(upper + "KnownDrivers.txt",
                                     std::filesystem::last_write_time(upper + "KnownDrivers.txt") + 5s);
    EXPECT_TRUE(box.WaitFor(WM_MESSAGEFILESCHANGED, 0)) << "the new list of drivers was not told";

    monitor.SetSubFolder(driver);
    ASSERT_TRUE(monitor.WaitUntilWatching(20s)) << "the driver's folder was never listed";
    std::filesystem::create_directories(upper + driver + "/Read");
    WriteText(upper + driver + "/Read/20260101120000.zeqmsg", "x");
    EXPECT_TRUE(box.WaitFor(WM_MESSAGEFILESCHANGED, 1)) << "the read message was not told";
    SetMountTableFile("");
}

TEST_F(FolderMonitorsTest, SameFoldersWithOtherKindsDoNotReload) {
    const std::string import = Folder("import");
    std::filesystem::create_directories(import);
    TPostBox box;
    TFileSystemMonitorThread monitor(box.Proc(), {{import, 2}});
    monitor.SetFolders({{import, 5}});
    EXPECT_EQ(monitor.KindOf(0), 2);
}

TEST_F(FolderMonitorsTest, MessageMonitorSignalsKnownDriversAndDriverFolder) {
    const std::string messages = Settings->MessageFolder;
    const std::string driver = "D01_12345678901234";
    std::filesystem::create_directories(messages + driver);
    WriteText(messages + "KnownDrivers.txt", "header\r\n");
    const auto time = std::filesystem::last_write_time(messages + "KnownDrivers.txt");
    TPostBox box;
    TMessageFilesMonitorThread monitor(box.Proc(), messages);

    // New content with the old modification time tells nothing.
    WriteText(messages + "staged", "header\r\nD01_12345678901234\r\n");
    std::filesystem::last_write_time(messages + "staged", time);
    std::filesystem::rename(messages + "staged", messages + "KnownDrivers.txt");
    WriteText(messages + "other.txt", "x");
    EXPECT_FALSE(box.Came(WM_MESSAGEFILESCHANGED, 0));
    std::filesystem::last_write_time(messages + "KnownDrivers.txt", time + 5s);
    WriteText(messages + "other.txt", "y");
    EXPECT_TRUE(box.WaitFor(WM_MESSAGEFILESCHANGED, 0));

    monitor.SetSubFolder(driver);
    ASSERT_TRUE(monitor.WaitUntilWatching(20s)) << "the driver's folder was never watched";
    WriteText(messages + driver + "/Read/20260101120000.zeqmsg", "x");
    EXPECT_TRUE(box.WaitFor(WM_MESSAGEFILESCHANGED, 1));
}

TEST_F(FolderMonitorsTest, MonitorsStopPromptly) {
    TPostBox box;
    const auto start = std::chrono::steady_clock::now();
    {
        TMessageFilesMonitorThread messages(box.Proc(), Folder("missing"));
        messages.SetSubFolder("../outside");
        TFileSystemMonitorThread folders(box.Proc(), {{Settings->CFilesPath(), 0}});
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

TEST_F(FolderMonitorsTest, CopyFileDataKeepsOrReplacesAndLeavesNoPartialFile) {
    const std::string folder = Folder("copy");
    WriteText(folder + "source", std::string(5000, 'a'));
    WriteText(folder + "kept", "old");

    EXPECT_TRUE(CopyFileData(folder + "source", folder + "kept", true));
    EXPECT_EQ(ReadText(folder + "kept"), "old");
    EXPECT_TRUE(CopyFileData(folder + "source", folder + "kept", false));
    EXPECT_EQ(ReadText(folder + "kept"), std::string(5000, 'a'));

    EXPECT_FALSE(CopyFileData(folder + "absent", folder + "target", false));
    EXPECT_FALSE(test::Exists(folder + "target"));
    EXPECT_FALSE(CopyFileData(folder + "source", folder + "missing/target", false));
    // No temporary file stays behind.
    EXPECT_EQ(ListFolderFiles(folder).size(), 2u);
}

TEST_F(FolderMonitorsTest, BackupCopyAddsExactlyTheMissingFiles) {
    const std::string source = Settings->CFilesPath();
    const std::string target = Settings->CFilesPath2();
    WriteText(source + "a.DDD", "a");
    WriteText(source + "b.DDD", "b");
    WriteText(source + "sub/c.DDD", "c");
    WriteText(source + ".d.DDD.h4Lf0X", "half of a download whose save was killed");
    WriteText(target + "b.DDD", "mirror");

    EXPECT_EQ(StartBackupCopy(source, target), nullptr); // DoubleSave is off
    EXPECT_FALSE(test::Exists(target + "a.DDD"));

    Settings->DoubleSave = true;
    auto copy = StartBackupCopy(source, target);
    ASSERT_NE(copy, nullptr);
    copy->Wait();
    EXPECT_EQ(ReadText(target + "a.DDD"), "a");
    EXPECT_EQ(ReadText(target + "b.DDD"), "mirror");
    EXPECT_FALSE(test::Exists(target + "sub"));
    EXPECT_FALSE(test::Exists(target + ".d.DDD.h4Lf0X"));

    std::filesystem::remove_all(Path("data2"));
    copy = StartBackupCopy(source, target);
    ASSERT_NE(copy, nullptr);
    copy->Wait();
    EXPECT_EQ(ListFolderFiles(target).size(), 2u);
}

} // namespace
} // namespace qelm
