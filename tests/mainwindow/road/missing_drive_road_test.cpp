// The real program with its data folder on a drive that is gone: it asks for another folder before
// any list loads, and Cancel ends it without touching the stored settings.
#include "tests/mainwindow/road/road_session.h"
#include "tests/support/mount_sandbox.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace qelm {
namespace {

class MissingDriveRoad : public test::TRoadSession {
protected:
    std::string StoredSettings() const {
        std::ifstream file(FRoot / "config" / "Qelm" / "Zeq3.ini", std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }
    int TraceCount(const std::string& line) const {
        const auto lines = Trace();
        return int(std::count(lines.begin(), lines.end(), line));
    }
    // Every file under the folder with its bytes, and every subfolder.
    std::map<std::string, std::string> Contents(const std::filesystem::path& folder) const {
        std::map<std::string, std::string> contents;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            std::ifstream file(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            if (entry.is_regular_file())
                bytes << file.rdbuf();
            contents[std::filesystem::relative(entry.path(), folder).string()] = bytes.str();
        }
        return contents;
    }
    // Starts the program, cancels the data-folder dialog it must show and waits for the end.
    void ExpectTheFolderAskedForAndCancelled() {
        QProcess& program = Start({});
        ASSERT_TRUE(ClickControl("TSelBaseFolderForm", "AbbruchKnopf", 0))
            << "the data-folder dialog did not show\n"
            << TraceWithoutControls();
        ASSERT_TRUE(program.waitForFinished(10000)) << "Cancel did not end the program";
        EXPECT_EQ(TraceCount("reload master lists"), 0);
        EXPECT_FALSE(std::filesystem::exists(FRoot / "home/Documents/Qelm"))
            << "the default archive was made";
    }
    // A disk's files kept in a folder of the test, bound at the drive's mount point.
    std::filesystem::path Disk() const { return FRoot / "disk"; }
    std::filesystem::path Drive() const { return FRoot / "usb"; }
    void MakeDisk() const {
        std::filesystem::create_directories(Disk() / "Qelm/C_Files");
        std::filesystem::create_directories(Drive());
        std::ofstream(Disk() / "Qelm/C_Files/CARD_0001.DDD") << "archived card";
    }
    test::TMountSandbox FMounts;
};

TEST_F(MissingDriveRoad, CancelInTheFolderDialogEndsTheProgramWithTheSettingsUnchanged) {
    WriteSettings(
        [](TZeqAppSettings& settings) { settings.DataFolder1 = "/media/qelmtest-absent/usb/Qelm/"; });
    const std::string before = StoredSettings();
    ASSERT_NE(before.find("qelmtest-absent"), std::string::npos);
    QProcess& program = Start({});
    ASSERT_TRUE(ClickControl("TSelBaseFolderForm", "AbbruchKnopf", 0))
        << "the data-folder dialog did not show\n"
        << TraceWithoutControls();
    ASSERT_TRUE(program.waitForFinished(10000)) << "Cancel did not end the program";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(StoredSettings(), before);
    EXPECT_EQ(TraceCount("reload branches"), 0);
    EXPECT_EQ(TraceCount("reload master lists"), 0);
}

// ~/qdata -> the drive: the link's drive is the drive it leads to, so once that is unmounted the
// start asks, and neither builds a tree in the bare mount point nor opens the default archive.
TEST_F(MissingDriveRoad, ADataFolderThroughALinkToAnUnmountedDriveIsAskedFor) {
    if (!FMounts.Usable())
        GTEST_SKIP() << FMounts.Why();
    MakeDisk();
    ASSERT_TRUE(FMounts.Bind(Disk().string(), Drive().string()));
    std::filesystem::create_directory_symlink(Drive(), FRoot / "qdata");
    WriteSettings(
        [this](TZeqAppSettings& settings) { settings.DataFolder1 = (FRoot / "qdata/Qelm/").string(); });
    ASSERT_TRUE(FMounts.Unmount(Drive().string()));
    const auto disk = Contents(Disk());
    const std::string settings = StoredSettings();

    ExpectTheFolderAskedForAndCancelled();
    EXPECT_TRUE(std::filesystem::is_empty(Drive())) << "a tree was built in the bare mount point";
    EXPECT_EQ(Contents(Disk()), disk);
    EXPECT_EQ(StoredSettings(), settings);
}

// A run ended by "uninstall" saves no settings; its drive must be known all the same: the next
// start with the drive unmounted, or with another disk mounted at its place, asks for the folder.
TEST_F(MissingDriveRoad, TheDriveOfARunEndedByUninstallIsKnownAtTheNextStart) {
    if (!FMounts.Usable())
        GTEST_SKIP() << FMounts.Why();
    for (const bool anotherDisk : {false, true}) {
        FMounts.Unmount(Drive().string());
        std::filesystem::remove_all(FRoot / "config");
        std::filesystem::remove_all(Disk());
        std::filesystem::remove(TracePath());
        MakeDisk();
        WriteSettings(
            [this](TZeqAppSettings& settings) { settings.DataFolder1 = (Drive() / "Qelm/").string(); });
        ASSERT_TRUE(FMounts.Bind(Disk().string(), Drive().string()));
        StopProgram(StartProgram());
        ASSERT_TRUE(std::filesystem::is_directory(Disk() / "Qelm/Data")) << "the first run made no tree";
        ASSERT_TRUE(FMounts.Unmount(Drive().string()));
        if (anotherDisk) {
            ASSERT_TRUE(FMounts.MountTmpfs(Drive().string(), "another-disk"));
        }
        const auto disk = Contents(Disk());
        std::filesystem::remove(TracePath());

        ExpectTheFolderAskedForAndCancelled();
        EXPECT_TRUE(std::filesystem::is_empty(Drive())) << anotherDisk << ": a tree was built there";
        EXPECT_EQ(Contents(Disk()), disk) << anotherDisk;
    }
}

// A folder on a share whose server is gone: every look into it hangs, so the start must ask
// about the server before it looks, whichever of the folders lies there.
TEST_F(MissingDriveRoad, AShareWhoseServerIsGoneIsAskedAboutBeforeItIsLookedInto) {
    if (!FMounts.Usable())
        GTEST_SKIP() << FMounts.Why();
    using TShared = std::function<void(TZeqAppSettings&, const std::string& share)>;
    const std::pair<const char*, TShared> cases[] = {
        {"data folder", [](TZeqAppSettings& s, const std::string& share) { s.DataFolder1 = share; }},
        {"second data folder", [](TZeqAppSettings& s, const std::string& share) { s.DataFolder2 = share; }},
        {"message folder", [](TZeqAppSettings& s, const std::string& share) { s.MessageFolder = share; }},
        {"import folder", [](TZeqAppSettings& s, const std::string& share) { s.ImportFolder = share; }},
    };
    std::filesystem::create_directories(FRoot / "mirror");
    for (const auto& [what, shared] : cases) {
        const std::filesystem::path share = FRoot / "share" / what;
        std::filesystem::create_directories(share);
        WriteSettings([&](TZeqAppSettings& settings) {
            settings.DataFolder2 = (FRoot / "mirror/").string();
            settings.DoubleSave = true;
            shared(settings, (share / "Qelm/").string());
        });
        ASSERT_TRUE(FMounts.MountHungFuse(share.string(), "fuse.sshfs", "qelmtest-absent.invalid:/export"));
        std::filesystem::remove(TracePath());
        // The pointer rests where the last question's button was: a press without a move into
        // the new window is lost.
        FScreen->MoveTo(0, 0);
        QProcess& program = Start({});
        const bool asked = ClickControl("TXELTQuestionForm", "JaKnopf", 0, 30);
        FMounts.Unhang();
        ASSERT_TRUE(asked) << what << ": the server question did not show\n" << TraceWithoutControls();
        // It may have ended while the click was watched.
        ASSERT_TRUE(program.state() == QProcess::NotRunning || program.waitForFinished(10000))
            << what << ": Yes did not end the program\n"
            << TraceWithoutControls();
        EXPECT_EQ(program.exitCode(), 0) << what;
    }
}

} // namespace
} // namespace qelm
