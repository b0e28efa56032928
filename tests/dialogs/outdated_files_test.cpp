/*
 * Checks how files older than the history start are found and then listed, deleted or moved to a
 * backup folder. The first tests call DeleteFileForced and MoveOutdatedFile on temporary folders;
 * the OutdatedCheck tests fill two data folders and run HandleOutdatedFiles for a given day and
 * mode: 0 shows a window, 1 does nothing, 2 deletes and 3 moves. In the move tests a source goes
 * away only if the backup holds a separate copy of its bytes; otherwise it stays and is not marked
 * in OutdatedTable. Move failures are reported to a global sink.
 */
#include "archive/cfile_table.h"
#include "archive/mfile_table.h"
#include "archive/outdated_table.h"
#include "archive/save_failures.h"
#include "dialogs/outdated_files.h"
#include "dialogs/outdated_run.h"
#include "platform/rtl/date_time.h"
#include "startup/file_tools.h"
#include "startup/settings.h"
#include "startup/tacho_time.h"
#include "tests/archive/provider_folder.h"
#include "tests/dialogs/import_fixture.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/fixtures/vu_image_builder.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/mount_sandbox.h"
#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>

namespace qelm {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TTempDir;
using test::WriteBytes;

std::string Slash(const fs::path& path) {
    return path.string() + "/";
}

TEST(OutdatedFiles, DeleteFileForcedTakesReadOnlyFilesAndNoFolders) {
    TTempDir dir;
    WriteBytes(dir / "ro", std::vector<std::uint8_t>{1});
    SetReadOnly((dir / "ro").string());
    EXPECT_TRUE(DeleteFileForced((dir / "ro").string()));
    EXPECT_FALSE(fs::exists(dir / "ro"));
    // A file that is already gone counts as deleted, so repeating a deletion is no failure. A
    // folder is refused and keeps its contents.
    EXPECT_TRUE(DeleteFileForced((dir / "missing").string()));
    fs::create_directories(dir / "folder/inner");
    EXPECT_FALSE(DeleteFileForced((dir / "folder").string()));
    EXPECT_TRUE(fs::exists(dir / "folder/inner"));
}

TEST(OutdatedFiles, MoveOutdatedFileSortsIntoCAndMAndKeepsTheBackupCopy) {
    TTempDir dir;
    fs::create_directory(dir / "src");
    const std::string source = Slash(dir / "src"), backup = Slash(dir / "backup");
    WriteBytes(dir / "src/card.ddd", std::vector<std::uint8_t>{1, 2});
    WriteBytes(dir / "src/unit.ddd", std::vector<std::uint8_t>{3});
    SetReadOnly((dir / "src/card.ddd").string());
    // The last argument picks the subfolder, true for C and false for M. The backup folder does
    // not exist yet, so the move has to create the whole path, and the read-only card must move
    // like the other file.
    EXPECT_TRUE(MoveOutdatedFile(backup, source, "card.ddd", true));
    EXPECT_TRUE(MoveOutdatedFile(backup, source, "unit.ddd", false));
    EXPECT_EQ(ReadBytes(dir / "backup/C/card.ddd"), (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(ReadBytes(dir / "backup/M/unit.ddd"), (std::vector<std::uint8_t>{3}));
    EXPECT_TRUE(fs::is_empty(dir / "src"));

    WriteBytes(dir / "src/card.ddd", std::vector<std::uint8_t>{1, 2});
    EXPECT_TRUE(MoveOutdatedFile(backup, source, "card.ddd", true)) << "the backup holds these bytes";
    EXPECT_FALSE(fs::exists(dir / "src/card.ddd"));

    // A missing source counts as moved, but an empty or relative backup folder is refused and the
    // file stays where it is.
    EXPECT_TRUE(MoveOutdatedFile(backup, source, "missing.ddd", true));
    WriteBytes(dir / "src/kept.ddd", std::vector<std::uint8_t>{4});
    EXPECT_FALSE(MoveOutdatedFile("", source, "kept.ddd", true));
    EXPECT_FALSE(MoveOutdatedFile("relative/", source, "kept.ddd", true));
    // A backup folder that cannot be created.
    EXPECT_FALSE(MoveOutdatedFile("/proc/backup/", source, "kept.ddd", true));
    EXPECT_TRUE(fs::exists(dir / "src/kept.ddd"));
}

class TRecordedFailures final : public TSaveFailureSink {
public:
    // The sink is one global pointer, so failures are recorded just while this object lives. The
    // destructor sets it to null instead of restoring an earlier sink, so two of these must not
    // overlap.
    TRecordedFailures() { SetSaveFailureSink(this); }
    ~TRecordedFailures() override { SetSaveFailureSink(nullptr); }
    void SaveFailed(const TSaveFailure& failure) override { Failures.push_back(failure); }
    std::vector<TSaveFailure> Failures;
};

// Another download under a name the backup holds, or a backup folder that is the archive folder
// itself: both files stay and the file is reported.
TEST(OutdatedFiles, MoveOutdatedFileKeepsASourceTheBackupDoesNotHold) {
    TTempDir dir;
    fs::create_directories(dir / "src");
    fs::create_directories(dir / "backup/C");
    const std::string source = Slash(dir / "src");
    WriteBytes(dir / "backup/C/card.ddd", std::vector<std::uint8_t>{1, 2});
    WriteBytes(dir / "src/card.ddd", std::vector<std::uint8_t>{9});
    TRecordedFailures failures;
    EXPECT_FALSE(MoveOutdatedFile(Slash(dir / "backup"), source, "card.ddd", true));
    EXPECT_EQ(ReadBytes(dir / "src/card.ddd"), (std::vector<std::uint8_t>{9}));
    EXPECT_EQ(ReadBytes(dir / "backup/C/card.ddd"), (std::vector<std::uint8_t>{1, 2}));
    ASSERT_EQ(failures.Failures.size(), 1u);
    // The report names the subfolder where the copy failed, not the backup root.
    EXPECT_EQ(failures.Failures[0].Folder, Slash(dir / "backup/C"));
    EXPECT_EQ(failures.Failures[0].FileName, "card.ddd");

    // The backup's "C" folder is a link to the source folder: the file there is the source.
    fs::create_directories(dir / "linked");
    fs::create_directory_symlink(dir / "src", dir / "linked/C");
    // Name and bytes match here because both paths lead to one file. Treating that as an existing
    // backup and deleting the source would destroy the sole copy.
    EXPECT_FALSE(MoveOutdatedFile(Slash(dir / "linked"), source, "card.ddd", true));
    EXPECT_EQ(ReadBytes(dir / "src/card.ddd"), (std::vector<std::uint8_t>{9}));
}

// A backup whose "C" folder is a FUSE view of the archive folder shows the file to move as a
// backup file with equal bytes and another device: it is the source, which must stay.
TEST(OutdatedFiles, ABackupThatViewsTheSourceFolderThroughFuseTakesNothing) {
    TTempDir dir;
    fs::create_directories(dir / "src");
    fs::create_directories(dir / "backup/C");
    WriteBytes(dir / "src/card.ddd", std::vector<std::uint8_t>{1, 2});
    const auto archive = test::FolderSnapshot((dir / "src").string());
    test::TMountSandbox mounts;
    // Mounts need rights and tools that a machine may lack, so the test is skipped there instead
    // of failing.
    if (!mounts.Usable())
        GTEST_SKIP() << mounts.Why();
    if (const std::string missing = mounts.FuseMissing(); !missing.empty())
        GTEST_SKIP() << missing;
    ASSERT_TRUE(mounts.BindFs((dir / "src").string(), (dir / "backup/C").string()));
    TRecordedFailures failures;
    EXPECT_FALSE(MoveOutdatedFile(Slash(dir / "backup"), Slash(dir / "src"), "card.ddd", true));
    // The view is taken down first, so that the comparison reads the source folder alone against
    // the snapshot made before the mount.
    ASSERT_TRUE(mounts.Unmount((dir / "backup/C").string()));
    EXPECT_EQ(test::FolderSnapshot((dir / "src").string()), archive);
    EXPECT_EQ(failures.Failures.size(), 1u);
}

std::vector<std::uint8_t> CardWithActivityIn(int year) {
    test::TCardImageBuilder builder;
    builder.Contents = test::TCardImageBuilder::TypicalContents();
    // The year is applied to the first two days of activity, so the typical contents must hold at
    // least two.
    builder.Contents.Days[0].Date = test::TimeRealOf(year, 3, 1);
    builder.Contents.Days[1].Date = test::TimeRealOf(year, 3, 2);
    return builder.Build();
}

std::vector<std::uint8_t> VuDownloadedIn(int year) {
    test::TVuImageBuilder builder;
    builder.Contents = test::TVuImageBuilder::TypicalContents();
    builder.Contents.Overview.CurrentTime = test::TimeRealOf(year, 12, 31, 10, 0);
    return builder.Build();
}

class OutdatedCheck : public test::TProviderFolder {
protected:
    void SetUp() override {
        TProviderFolder::SetUp();
        fs::create_directories(Second() / "C_Files");
        // Both cards get the same 2012 activity, and their names differ by one day, 31 December
        // 2012 and 1 January 2013. Whatever sets them apart in the checks below must therefore
        // come from the name.
        WriteBytes(CFiles() / OldCard, CardWithActivityIn(2012));
        WriteBytes(CFiles() / NewCard, CardWithActivityIn(2012));
        WriteBytes(MFiles() / OldUnit, VuDownloadedIn(2012));
        // The second folder holds a copy of the old card alone. It checks that both copies are
        // handled, while the file still counts once in the collected list.
        WriteBytes(Second() / "C_Files" / OldCard, CardWithActivityIn(2012));
        // Loading comes last, so that it finds all the files written above.
        Provider->LoadAll();
    }
    int Outdated(double today, bool selfEmployed = false) const {
        return int(CollectOutdatedFiles(HistoryStart(today, selfEmployed)).size());
    }
    static double HistoryStart(double today, bool selfEmployed);

    const std::string OldCard = "C_20121231_1200_MUSTERMANN_DF00000123456001.DDD";
    const std::string NewCard = "C_20130101_1200_MUSTERMANN_DF00000123456001.DDD";
    const std::string OldUnit = "M_20121231_1200_B-XY123.DDD";
    const double Spring2015 = EncodeDate(2015, 3, 15);
};

double OutdatedCheck::HistoryStart(double today, bool selfEmployed) {
    return HistoryStartDate(selfEmployed, today);
}

TEST_F(OutdatedCheck, CutOffFollowsTheQuarterAndModesOneAndNothingGiveFalse) {
    EXPECT_EQ(Outdated(Spring2015), 2); // the old card and the vehicle unit
    // In March 2015 the cut-off takes the file dated 31 December 2012 but not the one dated a day
    // later. In April, a new quarter, it has moved on and takes NewCard too, which makes three.
    EXPECT_EQ(Outdated(EncodeDate(2015, 4, 15)), 3);
    int shown = 0;
    // The comma expression counts the call and then returns true as the window's answer.
    const TShowOutdatedWindow window = [&](const std::vector<TOutdatedEntry>&) { return ++shown, true; };
    EXPECT_FALSE(HandleOutdatedFiles(1, false, Spring2015, window));
    // On this day no file is old enough yet, so even mode 0 returns false without opening the
    // window.
    EXPECT_FALSE(HandleOutdatedFiles(0, false, EncodeDate(2013, 1, 2), window));
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(HandleOutdatedFiles(0, false, Spring2015, window));
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(HandleOutdatedFiles(0, false, Spring2015, nullptr));
    EXPECT_TRUE(fs::exists(CFiles() / OldCard));
}

TEST_F(OutdatedCheck, ModeTwoDeletesFromBothFoldersAndMarks) {
    SetReadOnly((CFiles() / OldCard).string());
    EXPECT_TRUE(HandleOutdatedFiles(2, false, Spring2015, nullptr));
    EXPECT_FALSE(fs::exists(CFiles() / OldCard));
    EXPECT_FALSE(fs::exists(Second() / "C_Files" / OldCard));
    EXPECT_FALSE(fs::exists(MFiles() / OldUnit));
    EXPECT_TRUE(fs::exists(CFiles() / NewCard));
    EXPECT_TRUE(OutdatedTable->IsOutdated(OldCard));
    EXPECT_TRUE(OutdatedTable->IsOutdated(OldUnit));
    // The marks are on disk when the call returns; the test does not save them itself.
    EXPECT_TRUE(fs::exists(DataFolder() / "Out.zqdb"));
}

TEST_F(OutdatedCheck, ModeThreeMovesIntoTheBackupAndMarksOnlyWhatMoved) {
    Settings->DataBackupFolder = Slash(FRoot / "backup");
    // The unit's backup place is taken by a folder, so its move fails and it stays unmarked.
    fs::create_directories(FRoot / "backup/M" / OldUnit / "x");
    // The result is true although the unit's move failed, so it does not mean that every file was
    // moved. The run without a backup folder below returns true as well.
    EXPECT_TRUE(HandleOutdatedFiles(3, false, Spring2015, nullptr));
    EXPECT_TRUE(fs::exists(FRoot / "backup/C" / OldCard));
    EXPECT_FALSE(fs::exists(CFiles() / OldCard));
    EXPECT_FALSE(fs::exists(Second() / "C_Files" / OldCard));
    EXPECT_TRUE(OutdatedTable->IsOutdated(OldCard));
    EXPECT_TRUE(fs::exists(MFiles() / OldUnit));
    EXPECT_FALSE(OutdatedTable->IsOutdated(OldUnit));

    Settings->DataBackupFolder.clear();
    // With the blocking folder gone, the empty backup setting is the one reason left for the unit
    // to stay.
    fs::remove_all(FRoot / "backup/M");
    EXPECT_TRUE(HandleOutdatedFiles(3, false, Spring2015, nullptr));
    EXPECT_TRUE(fs::exists(MFiles() / OldUnit)) << "no backup folder: nothing moves";
    EXPECT_FALSE(OutdatedTable->IsOutdated(OldUnit));
}

// Automatic moves run at every start: a backup folder whose drive is gone fails each of them, and
// each failure names that folder, so that it is told once; nothing is made at the bare mount
// point and every file stays.
TEST_F(OutdatedCheck, ABackupFolderOnAGoneDriveIsToldByItsFolder) {
    fs::create_directories(FRoot / "drive");
    const std::string backup = Slash(FRoot / "drive/backup");
    {
        // The drive has to be mounted while RememberDriveOf looks at it. The sandbox ends with
        // this block and takes the mount with it, leaving an empty directory where the drive was.
        test::TMountSandbox mounts;
        if (!mounts.Usable())
            GTEST_SKIP() << mounts.Why();
        ASSERT_TRUE(mounts.MountTmpfs((FRoot / "drive").string()));
        ASSERT_FALSE(RememberDriveOf(backup).empty());
    }
    Settings->DataBackupFolder = backup;
    TRecordedFailures failures;
    EXPECT_TRUE(HandleOutdatedFiles(3, false, Spring2015, nullptr));
    // Remembered drives are shared state, so they are forgotten before the checks; a failing
    // ASSERT below would leave the test early and carry them into later ones.
    ForgetDrives();
    EXPECT_TRUE(fs::is_empty(FRoot / "drive")) << "no tree in the bare mount point";
    EXPECT_TRUE(fs::exists(CFiles() / OldCard));
    EXPECT_TRUE(fs::exists(MFiles() / OldUnit));
    ASSERT_FALSE(failures.Failures.empty());
    for (const TSaveFailure& failure : failures.Failures) {
        // Each failure names the backup root and not its C or M subfolder, so the card and the
        // unit report the same folder. ENODEV marks the drive as missing, as opposed to a failed
        // write.
        EXPECT_EQ(failure.Folder, backup);
        EXPECT_EQ(failure.Error, ENODEV);
    }
}

} // namespace
} // namespace qelm
