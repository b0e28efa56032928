/*
 * Synchronizes a local archive with a target folder and compares both file trees, the outcome and
 * what the view was told. Each run gets new folders, planted files with chosen times and a
 * recording view, which then goes into RunFolderSync together with the target entry. The tests
 * cover which side wins, which folders are left out, the signature check on incoming downloads,
 * and how a failure or a cancel ends the run.
 */
#include "dialogs/folder_sync.h"
#include "tests/dialogs/import_fixture.h"
#include "tests/dialogs/sync_fixture.h"
#include "tests/fixtures/test_pki.h"
#include "tests/support/settings_sandbox.h"
#include <functional>
#include <gtest/gtest.h>

namespace qelm {
namespace {

namespace fs = std::filesystem;
using test::FileSeconds;
using test::ReadTree;
using test::TRecordingRunView;
using test::TSyncSides;
using test::TTree;
using test::WriteFileAt;

// Mode 0 copies both ways, 1 from the local archive to the target and 2 from the target to the
// local archive. With cmOnly set, the run keeps to C_Files and M_Files and leaves Data alone.
TDirEntry Target(const TSyncSides& sides, std::uint8_t mode, bool cmOnly) {
    return {"stick", sides.Target().string(), mode, cmOnly};
}

TEST(FolderSync, CopiesWhatIsMissingOrOlder) {
    // Local and Target are the complete trees expected after the run, so a stray file fails the
    // case as well as a missing one. Copied adds up both directions. DataChanged is expected only
    // where a Data file reaches the local side; a backup that writes one to the target leaves it
    // false.
    struct TCase {
        const char* Name;
        std::uint8_t Mode;
        bool CMOnly;
        std::function<void(const TSyncSides&)> Arrange;
        TTree Local, Target;
        int Copied;
        bool DataChanged;
    } cases[] = {
        {"both ways: each side gets the other's files",
         0,
         true,
         [](const TSyncSides& s) {
             WriteFileAt(s.Local() / "C_Files/a.ddd", "a", 1000);
             WriteFileAt(s.Target() / "M_Files/sub/b.ddd", "b", 2000);
         },
         {{"C_Files/a.ddd", "a"}, {"M_Files/sub/b.ddd", "b"}},
         {{"C_Files/a.ddd", "a"}, {"M_Files/sub/b.ddd", "b"}},
         2,
         false},
        {"only toward the older side; equal times copy nothing",
         0,
         true,
         [](const TSyncSides& s) {
             // The time decides: 3000 beats 1000, so "new" goes to the target. At 1500 on both
             // sides nothing moves although the bytes differ, so contents are not compared.
             WriteFileAt(s.Local() / "C_Files/x.ddd", "new", 3000);
             WriteFileAt(s.Target() / "C_Files/x.ddd", "old", 1000);
             WriteFileAt(s.Local() / "M_Files/y.ddd", "mine", 1500);
             WriteFileAt(s.Target() / "M_Files/y.ddd", "theirs", 1500);
         },
         {{"C_Files/x.ddd", "new"}, {"M_Files/y.ddd", "mine"}},
         {{"C_Files/x.ddd", "new"}, {"M_Files/y.ddd", "theirs"}},
         1,
         false},
        {"a name in other letters is the same file on either side",
         0,
         true,
         [](const TSyncSides& s) {
             // Card.ddd and CARD.DDD count as one file with equal times, so neither side gains a
             // second copy. For the unit 3000 beats 1000, and the newer bytes land under the name
             // the local side already uses.
             WriteFileAt(s.Local() / "C_Files/Card.ddd", "card", 1500);
             WriteFileAt(s.Target() / "C_Files/CARD.DDD", "card", 1500);
             WriteFileAt(s.Local() / "M_Files/unit.ddd", "old", 1000);
             WriteFileAt(s.Target() / "M_Files/UNIT.DDD", "new", 3000);
         },
         {{"C_Files/Card.ddd", "card"}, {"M_Files/unit.ddd", "new"}},
         {{"C_Files/CARD.DDD", "card"}, {"M_Files/UNIT.DDD", "new"}},
         1,
         false},
        {"cache and manual folders stay where they are",
         0,
         false,
         [](const TSyncSides& s) {
             // The run covers Data here, so the manual stays behind because of its folder and not
             // because Data is left out. The dot file lies directly in M_Files and is passed over
             // for its name.
             WriteFileAt(s.Local() / "C_Files/Cache/c.bin", "c", 1000);
             WriteFileAt(s.Target() / "Data/x/MANUAL/m.pdf", "m", 1000);
             WriteFileAt(s.Local() / "M_Files/.u.ddd.Ab12Cd", "half", 1000);
         },
         {{"C_Files/Cache/c.bin", "c"}, {"M_Files/.u.ddd.Ab12Cd", "half"}},
         {{"Data/x/MANUAL/m.pdf", "m"}},
         0,
         false},
        {"C and M only leaves Data alone",
         0,
         true,
         [](const TSyncSides& s) {
             // Each side lacks the other's file, so both would be copied if Data took part.
             WriteFileAt(s.Local() / "Data/drv/d.xml", "d", 1000);
             WriteFileAt(s.Target() / "Data/veh/v.xml", "v", 1000);
         },
         {{"Data/drv/d.xml", "d"}},
         {{"Data/veh/v.xml", "v"}},
         0,
         false},
        {"backup into an empty target makes its folders",
         1,
         false,
         [](const TSyncSides& s) {
             WriteFileAt(s.Local() / "C_Files/a.ddd", "a", 1000);
             WriteFileAt(s.Local() / "M_Files/b.ddd", "b", 1000);
             WriteFileAt(s.Local() / "Data/drv/d.xml", "d", 1000);
         },
         {{"C_Files/a.ddd", "a"}, {"M_Files/b.ddd", "b"}, {"Data/drv/d.xml", "d"}},
         {{"C_Files/a.ddd", "a"}, {"M_Files/b.ddd", "b"}, {"Data/drv/d.xml", "d"}},
         3,
         false},
        {"import from a target without C_Files still brings its M and Data files",
         2,
         false,
         [](const TSyncSides& s) {
             // The target has no C_Files, which must not end the run before M_Files and Data are
             // reached. The local C file shows that this mode sends nothing back.
             WriteFileAt(s.Target() / "M_Files/b.ddd", "b", 1000);
             WriteFileAt(s.Target() / "Data/drv/d.xml", "d", 1000);
             WriteFileAt(s.Local() / "C_Files/mine.ddd", "m", 1000);
         },
         {{"C_Files/mine.ddd", "m"}, {"M_Files/b.ddd", "b"}, {"Data/drv/d.xml", "d"}},
         {{"M_Files/b.ddd", "b"}, {"Data/drv/d.xml", "d"}},
         2,
         true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSyncSides sides;
        c.Arrange(sides);
        TRecordingRunView view;
        const TSyncOutcome outcome = RunFolderSync(Target(sides, c.Mode, c.CMOnly), sides.Archive(), view);
        EXPECT_TRUE(outcome.Succeeded);
        EXPECT_EQ(outcome.Copied, c.Copied);
        EXPECT_EQ(outcome.DataChanged, c.DataChanged);
        EXPECT_EQ(ReadTree(sides.Local()), c.Local);
        EXPECT_EQ(ReadTree(sides.Target()), c.Target);
        EXPECT_TRUE(view.Errors.empty());
        // The box appears exactly once, even when no file was copied; the bar separates its lines.
        EXPECT_EQ(view.Infos, std::vector<std::string>{"Process successfully completed.|" +
                                                       std::to_string(c.Copied) + " files copied."});
    }
}

TEST(FolderSync, CopiesKeepTheSourceTimeAndTheProgressCounts) {
    TSyncSides sides;
    // The times lie far in the past, so a copy that was given the current time would show below.
    WriteFileAt(sides.Local() / "C_Files/a.ddd", "a", 1'000'000);
    WriteFileAt(sides.Local() / "C_Files/Cache/skip", "s", 1000);
    WriteFileAt(sides.Target() / "M_Files/b.ddd", "b", 2'000'000);
    TRecordingRunView view;
    RunFolderSync(Target(sides, 0, true), sides.Archive(), view);
    EXPECT_EQ(FileSeconds(sides.Target() / "C_Files/a.ddd"), 1'000'000);
    EXPECT_EQ(FileSeconds(sides.Local() / "M_Files/b.ddd"), 2'000'000);
    // Two files counted, and each side's pass looks at the copies made before.
    EXPECT_EQ(view.Maximum, 4);
    EXPECT_EQ(view.Labels.front(), "Synchronization in progress. Please wait.");
    EXPECT_EQ(view.Labels[1], "Checking Data...");
    EXPECT_NE(std::find(view.Labels.begin(), view.Labels.end(), "Copying a.ddd"), view.Labels.end());

    // A second run copies nothing: the times came along.
    TRecordingRunView again;
    EXPECT_EQ(RunFolderSync(Target(sides, 0, true), sides.Archive(), again).Copied, 0);
}

// Drops the contents, since signed downloads are too long to spell out. The paths keep the tree's
// order, which the expected list has to follow.
std::vector<std::string> PathsOf(const TTree& tree) {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : tree)
        paths.push_back(path);
    return paths;
}

// Downloads brought into C_Files and M_Files pass the import's check; Data holds no downloads.
TEST(FolderSync, DownloadsEnterTheArchiveOnlyWhenTheirSignaturesHold) {
    TSyncSides sides;
    fs::create_directories(sides.Target() / "C_Files");
    fs::create_directories(sides.Target() / "M_Files/sub");
    test::WriteBytes(sides.Target() / "C_Files/good.DDD", test::ValidCard());
    // This card and the 400 letters in M_Files/x.DDD are the two files to be refused: one has a
    // broken signature, the other is no download.
    test::WriteBytes(sides.Target() / "C_Files/forged.DDD", test::CardWithBadSignature());
    test::WriteBytes(sides.Target() / "M_Files/sub/unit.DDD", test::ValidVehicleUnit());
    WriteFileAt(sides.Target() / "M_Files/x.DDD", std::string(400, 'U'), 1000);
    WriteFileAt(sides.Target() / "Data/d.xml", "d", 1000);
    TSyncFolders archive = sides.Archive();
    // Set on this test's copy of the folders. The other tests leave it unset, which lets their
    // one-letter files through.
    archive.AcceptDownload = DownloadCheckUnder(test::TestPki().RootKey);
    TRecordingRunView view;
    const TSyncOutcome outcome = RunFolderSync(Target(sides, 2, false), archive, view);
    // Refusals do not fail the run: three files are copied, two are refused and the outcome is
    // still a success.
    EXPECT_TRUE(outcome.Succeeded);
    EXPECT_EQ(outcome.Refused, 2);
    EXPECT_EQ(PathsOf(ReadTree(sides.Local())),
              (std::vector<std::string>{"C_Files/good.DDD", "Data/d.xml", "M_Files/sub/unit.DDD"}))
        << "refused files and their temporary copies are left out";
    EXPECT_EQ(view.Infos, std::vector<std::string>{"Process successfully completed.|3 files copied.|2 files "
                                                   "with incorrect signature not imported."});
}

TEST(FolderSync, FailuresStopTheRunWithTheirBox) {
    // CancelAfter is -1 in the cases that must fail by themselves, without a cancel.
    struct TCase {
        const char* Name;
        std::function<void(const TSyncSides&)> Arrange;
        int CancelAfter;
        std::function<std::string(const TSyncSides&)> Error;
    } cases[] = {
        {"a destination file that cannot be written",
         [](const TSyncSides& s) { fs::create_directories(s.Target() / "M_Files/b.ddd"); }, -1,
         [](const TSyncSides& s) {
             // The message names the source file on the local side, not the destination that
             // failed.
             return "The following file cannot be copied:|" + (s.Local() / "M_Files/b.ddd").string();
         }},
        {"a destination folder that cannot be made",
         [](const TSyncSides& s) { WriteFileAt(s.Target() / "M_Files", "file", 1000); }, -1,
         [](const TSyncSides& s) {
             return "The following folder cannot be accessed:|" + (s.Target() / "M_Files/").string();
         }},
        {"cancel", [](const TSyncSides& s) { WriteFileAt(s.Local() / "M_Files/c.ddd", "c", 1000); }, 2,
         [](const TSyncSides&) { return std::string("Procedd cancelled."); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSyncSides sides;
        // C_Files is handled before M_Files, so this copy is done by the time the run stops.
        WriteFileAt(sides.Local() / "C_Files/a.ddd", "a", 1000);
        WriteFileAt(sides.Local() / "M_Files/b.ddd", "b", 1000);
        c.Arrange(sides);
        TRecordingRunView view;
        view.CancelAfter = c.CancelAfter;
        const TSyncOutcome outcome = RunFolderSync(Target(sides, 1, true), sides.Archive(), view);
        EXPECT_FALSE(outcome.Succeeded);
        EXPECT_EQ(view.Errors, std::vector<std::string>{c.Error(sides)});
        EXPECT_TRUE(view.Infos.empty());
        // Copies made before the stop stay in place; nothing is rolled back.
        EXPECT_EQ(ReadTree(sides.Target() / "C_Files"), (TTree{{"a.ddd", "a"}}));
    }
}

} // namespace
} // namespace qelm
