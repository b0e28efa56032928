/*
 * Runs ImportFolderFiles on temporary folders and checks what reaches the archive, what is counted
 * and which sources remain. A typical test fills the watched folder, calls Run and hands
 * result.Archived to DeleteFilesForced, because the sources of copied files are left for the
 * caller to delete. A source whose name is already archived with equal bytes is removed by the run
 * itself. The later tests let the watched folder reach the archive through a link or a mount,
 * where that removal would destroy the archived file.
 */
#include "acquisition/file_types.h"
#include "mainwindow/imports/folder_import.h"
#include "startup/settings.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/support/config_sandbox.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/mount_sandbox.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace qelm {
namespace {

namespace fs = std::filesystem;

// Kinds come from the file's name here, so the sorting and copying show without real downloads.
class FolderImport : public test::TConfigSandbox {
protected:
    // Both data folders end with a slash, since paths are built by plain joining. Only the first
    // archive's folders are created; a test that uses the mirror creates its folders itself.
    void SetUp() override {
        TConfigSandbox::SetUp();
        FSettings.DataFolder1 = (FRoot.Path() / "archive").string() + "/";
        FSettings.DataFolder2 = (FRoot.Path() / "archive2").string() + "/";
        fs::create_directories(FSettings.CFilesPath());
        fs::create_directories(FSettings.MFilesPath());
        fs::create_directories(Folder());
    }
    std::string Folder() const { return (FRoot.Path() / "watched").string() + "/"; }
    void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // The first letter decides: C is a card, E a card that is archived in rewritten form, M a
    // vehicle unit. Another letter leaves the kind to the extension, and x.DDD then counts among
    // the others.
    TFolderImportResult Run(const TFolderImportHooks& hooks = {}) {
        auto kindOf = [](const std::string&, const std::string& name) {
            return name[0] == 'C'   ? int(tfkCard)
                   : name[0] == 'E' ? int(tfkCardExt)
                   : name[0] == 'M' ? int(tfkVehicleUnit)
                                    : int(tfkByExtension);
        };
        return ImportFolderFiles(Folder(), FSettings, kindOf, hooks);
    }
    static bool Exists(const std::string& path) { return fs::exists(path); }

    TZeqAppSettings FSettings;
};

// Archived holds the copied card and unit but not x.DDD, so deleting its entries empties the
// watched folder of the first two alone.
TEST_F(FolderImport, NewFilesReachTheArchiveReadOnlyAndOthersStay) {
    Write(Folder() + "C_1.DDD", "card");
    Write(Folder() + "M_1.DDD", "unit");
    Write(Folder() + "x.DDD", "x");
    const TFolderImportResult result = Run();
    EXPECT_EQ(result.CardsCopied, 1);
    EXPECT_EQ(result.VuCopied, 1);
    EXPECT_EQ(result.Others, 1);
    EXPECT_EQ(result.Archived.size(), 2u);
    const auto perms = fs::status(FSettings.CFilesPath() + "C_1.DDD").permissions();
    EXPECT_EQ(perms & fs::perms::owner_write, fs::perms::none);
    // The run leaves the copied sources in place; this call is what removes them.
    DeleteFilesForced(result.Archived);
    EXPECT_FALSE(Exists(Folder() + "C_1.DDD"));
    EXPECT_TRUE(Exists(Folder() + "x.DDD"));
}

// Both names are taken and both count as already archived, but only C_same.DDD has the archived
// bytes. The missing file shows that the run deletes such a source without the caller's help.
TEST_F(FolderImport, ANameTakenInTheArchiveDeletesTheSourceOnlyWithEqualBytes) {
    Write(FSettings.CFilesPath() + "C_same.DDD", "card");
    Write(FSettings.CFilesPath() + "C_other.DDD", "card");
    Write(Folder() + "C_same.DDD", "card");
    Write(Folder() + "C_other.DDD", "a second download");
    const TFolderImportResult result = Run();
    EXPECT_EQ(result.AlreadyCards, 2);
    EXPECT_EQ(result.CardsCopied, 0);
    EXPECT_FALSE(Exists(Folder() + "C_same.DDD"));
    EXPECT_TRUE(Exists(Folder() + "C_other.DDD")) << "other bytes under a common name are not lost";
}

// A card archived in its rewritten form never has the dropped file's bytes; the same download
// dropped again is still recognised and removed, a different one stays.
TEST_F(FolderImport, ACardDroppedAgainIsRecognisedByItsRewrittenForm) {
    // A real card image is needed here, because E files are parsed and rewritten on their way into
    // the archive.
    test::TCardImageBuilder builder;
    builder.Contents = test::TCardImageBuilder::TypicalContents();
    builder.Contents.WithCardDownload = true;
    const std::vector<std::uint8_t> image = builder.Build();
    auto write = [](const std::string& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    };
    write(Folder() + "E_card.DDD", image);
    ASSERT_EQ(Run().CardsCopied, 1);
    // The same download again: its bytes differ from the archived file's, so only rewriting it the
    // same way can show that they match.
    write(Folder() + "E_card.DDD", image);
    test::TCardImageBuilder otherDriver = builder;
    otherDriver.Contents.FirstNames = "Erik";
    write(Folder() + "E_other.DDD", otherDriver.Build());
    // Puts the other driver's card into the archive under the name E_other.DDD; the next write
    // then replaces the source with the first image. The name is taken while the content is
    // another card's, so the source must stay.
    ASSERT_TRUE(SaveNormalizedCardFile("E_other.DDD", Folder(), FSettings.CFilesPath()));
    write(Folder() + "E_other.DDD", image);
    const TFolderImportResult again = Run();
    EXPECT_EQ(again.AlreadyCards, 2);
    EXPECT_FALSE(Exists(Folder() + "E_card.DDD"));
    EXPECT_TRUE(Exists(Folder() + "E_other.DDD")) << "another download under a taken name stays";
}

// A kind that isn't saved automatically is passed over: the unit is neither copied nor counted as
// other or failed, and the run doesn't report an import.
TEST_F(FolderImport, SwitchedOffKindsStayAndCountNowhere) {
    FSettings.AutoSaveMFiles = false;
    Write(Folder() + "M_1.DDD", "unit");
    const TFolderImportResult result = Run();
    EXPECT_EQ(result.VuCopied + result.AlreadyVu + result.Others + result.Failed, 0);
    EXPECT_FALSE(result.Imported);
    EXPECT_TRUE(Exists(Folder() + "M_1.DDD"));
}

TEST_F(FolderImport, AStoppedCopyKeepsTheFailedAndUnreachedFiles) {
    // The vehicle-unit folder is a file, so every copy into it fails.
    fs::remove(fs::path(FSettings.MFilesPath()));
    // The last character is cut off because it is the slash, and a plain file can't be created
    // under a path ending in one.
    Write(FSettings.MFilesPath().substr(0, FSettings.MFilesPath().size() - 1), "");
    Write(Folder() + "M_1.DDD", "unit");
    Write(Folder() + "C_1.DDD", "card");
    int asked = 0;
    TFolderImportHooks hooks;
    // Answering false stops the run at the first failure, so the question comes once, and for the
    // unit only.
    hooks.AskProceed = [&asked](const std::string& name) {
        ++asked;
        EXPECT_EQ(name, "M_1.DDD");
        return false;
    };
    const TFolderImportResult result = Run(hooks);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(result.Stopped);
    EXPECT_EQ(result.Failed, 1);
    DeleteFilesForced(result.Archived);
    EXPECT_TRUE(Exists(Folder() + "M_1.DDD"));
    // The files are copied from the last found to the first: only those before the stop leave.
    EXPECT_EQ(Exists(Folder() + "C_1.DDD"), !Exists(FSettings.CFilesPath() + "C_1.DDD"));
}

// Archived, such a name would reach FTP commands, mails and lists.
TEST_F(FolderImport, ANameWithAControlCharacterIsAskedAboutAndItsFileStays) {
    // The name carries line breaks, which Linux allows in file names. The leading C makes it a
    // card, so only the control characters can keep it out of the archive.
    const std::string hostile = "C_k\r\nDELE victim.ddd\r\nx.DDD";
    Write(Folder() + hostile, "card");
    Write(Folder() + "M_1.DDD", "unit");
    std::vector<std::string> asked;
    TFolderImportHooks hooks;
    hooks.AskProceed = [&asked](const std::string& name) {
        asked.push_back(name);
        // Going on after the refused name shows that it costs only its own file: the unit is still
        // copied, and the run doesn't count as stopped.
        return true;
    };
    const TFolderImportResult result = Run(hooks);
    EXPECT_EQ(asked, std::vector<std::string>{hostile});
    EXPECT_FALSE(result.Stopped);
    EXPECT_EQ(result.Failed, 1);
    EXPECT_EQ(result.VuCopied, 1);
    DeleteFilesForced(result.Archived);
    EXPECT_TRUE(Exists(Folder() + hostile));
    EXPECT_FALSE(Exists(FSettings.CFilesPath() + hostile));
    EXPECT_FALSE(Exists(Folder() + "M_1.DDD"));
}

// The second card folder must exist before the run. Its copy is checked for the owner's write bit,
// just like the one in the first archive.
TEST_F(FolderImport, TheMirrorInTheSecondDataFolderIsReadOnlyToo) {
    FSettings.DoubleSave = true;
    fs::create_directories(FSettings.CFilesPath2());
    Write(Folder() + "C_1.DDD", "card");
    Run();
    ASSERT_TRUE(Exists(FSettings.CFilesPath2() + "C_1.DDD"));
    const auto perms = fs::status(FSettings.CFilesPath2() + "C_1.DDD").permissions();
    EXPECT_EQ(perms & fs::perms::owner_write, fs::perms::none);
}

// Two pairs differ only in case. C_OLD.DDD meets an archived twin with equal bytes and is deleted;
// C_new.ddd and C_NEW.DDD meet each other within the run, so one is copied and the other stays,
// counted neither as copied nor as already archived.
TEST_F(FolderImport, NamesDifferingOnlyInCaseAreOneArchivedFile) {
    Write(FSettings.CFilesPath() + "C_old.ddd", "card");
    Write(Folder() + "C_OLD.DDD", "card");
    Write(Folder() + "C_new.ddd", "new card");
    Write(Folder() + "C_NEW.DDD", "another new card");
    const TFolderImportResult result = Run();
    EXPECT_EQ(result.CardsCopied, 1);
    EXPECT_EQ(result.AlreadyCards, 1) << "the name archived under other letters is present";
    EXPECT_FALSE(Exists(Folder() + "C_OLD.DDD")) << "equal bytes: the source goes";
    DeleteFilesForced(result.Archived);
    // The two results add up as 0 or 1, so the sum 1 means that exactly one remains, without
    // fixing which.
    EXPECT_EQ(Exists(Folder() + "C_new.ddd") + Exists(Folder() + "C_NEW.DDD"), 1)
        << "the twin that was not copied stays";
    std::vector<std::string> archived;
    for (const auto& entry : fs::directory_iterator(FSettings.CFilesPath()))
        archived.push_back(entry.path().filename().string());
    // Directory order is unspecified. Sorted by bytes, the new card comes before C_old.ddd and is
    // found at index 0.
    std::sort(archived.begin(), archived.end());
    ASSERT_EQ(archived.size(), 2u);
    EXPECT_EQ(archived[0].substr(0, 5), "C_NEW");
    EXPECT_EQ(archived[1], "C_old.ddd");

    // The twin left over now meets a name archived in an earlier run, so this time it counts as
    // already there.
    const TFolderImportResult again = Run();
    EXPECT_EQ(again.AlreadyCards, 1);
    EXPECT_EQ(again.CardsCopied, 0);
}

// Two subfolders holding one name: the first copied is archived, the other is no source of it.
TEST_F(FolderImport, AFileWhoseNameWasArchivedEarlierInTheRunStays) {
    // The import reaches into subfolders, so two sources can carry one name. Only the copied one
    // may be in Archived; were both listed, the deletion would lose the card that was never
    // copied.
    fs::create_directories(Folder() + "a");
    fs::create_directories(Folder() + "b");
    Write(Folder() + "a/C_1.DDD", "one card");
    Write(Folder() + "b/C_1.DDD", "another card");
    const TFolderImportResult result = Run();
    EXPECT_EQ(result.CardsCopied, 1);
    DeleteFilesForced(result.Archived);
    EXPECT_EQ(Exists(Folder() + "a/C_1.DDD") + Exists(Folder() + "b/C_1.DDD"), 1);
}

// The mirror already holds the name in small letters. The first archive takes the new file, while
// the mirror keeps its one spelling.
TEST_F(FolderImport, TheMirrorTakesNoSecondSpellingOfAName) {
    FSettings.DoubleSave = true;
    fs::create_directories(FSettings.CFilesPath2());
    Write(FSettings.CFilesPath2() + "c_1.ddd", "card");
    Write(Folder() + "C_1.DDD", "card");
    Run();
    EXPECT_TRUE(Exists(FSettings.CFilesPath() + "C_1.DDD"));
    EXPECT_FALSE(Exists(FSettings.CFilesPath2() + "C_1.DDD"));
}

// An import folder that reaches the archive's own files (through a link or a bind mount) finds
// each archived file as its own twin with equal bytes: none of them may go.
TEST_F(FolderImport, AFolderThatIsTheDataFolderDeletesNoArchivedFile) {
    Write(FSettings.CFilesPath() + "C_1.ddd", "card");
    Write(FSettings.MFilesPath() + "M_1.DDD", "unit");
    const fs::path data = FSettings.DataFolder1;
    // The slash is cut off so that the path names the folder's own entry, which the link then
    // replaces.
    fs::remove(Folder().substr(0, Folder().size() - 1));
    fs::create_directory_symlink(data, Folder().substr(0, Folder().size() - 1));
    EXPECT_TRUE(ImportFolderHoldsArchive(Folder(), FSettings));
    // The run finds C_1.ddd and M_1.DDD through the link and takes both for already archived.
    // Equal bytes would normally delete the source, but here the source is the archived file
    // itself.
    TFolderImportResult result = Run();
    EXPECT_EQ(result.AlreadyCards + result.AlreadyVu, 2);
    DeleteFilesForced(result.Archived);
    EXPECT_TRUE(Exists(FSettings.CFilesPath() + "C_1.ddd"));
    EXPECT_TRUE(Exists(FSettings.MFilesPath() + "M_1.DDD"));

    // Removes the link alone and leaves the data folder it points to. The empty folder put in its
    // place must no longer count as the archive.
    fs::remove(Folder().substr(0, Folder().size() - 1));
    fs::create_directory(Folder());
    EXPECT_FALSE(ImportFolderHoldsArchive(Folder(), FSettings));
    // The part with the link has been checked by now; where mounts can't be used, only the bind
    // mount below is skipped.
    test::TMountSandbox mounts;
    if (!mounts.Usable())
        GTEST_SKIP() << mounts.Why();
    ASSERT_TRUE(mounts.Bind(data.string(), Folder()));
    EXPECT_TRUE(ImportFolderHoldsArchive(Folder(), FSettings));
    // A subfolder below the mount has to be recognised as well, not just the mount point.
    EXPECT_TRUE(ImportFolderHoldsArchive(Folder() + "C_Files/", FSettings));
    result = Run();
    EXPECT_EQ(result.AlreadyCards + result.AlreadyVu, 2);
    DeleteFilesForced(result.Archived);
    EXPECT_TRUE(Exists(FSettings.CFilesPath() + "C_1.ddd"));
    EXPECT_TRUE(Exists(FSettings.MFilesPath() + "M_1.DDD"));
}

// A view of an archive folder with a device of its own (FUSE, a network share mounted back) or of
// a data subfolder shows every archived file as a twin with equal bytes and another identity;
// deleting one deletes the archived file, and a mirror file deleted comes back through the backup
// copy to be imported again. Such a folder is refused before anything is deleted or copied.
TEST_F(FolderImport, AViewOfAnArchiveFolderByAnyMountIsRefusedAndChangesNothing) {
    struct TCase {
        const char* Name;
        bool Fuse;
        // The folder shown; the data folder itself when none.
        std::string (TZeqAppSettings::*Viewed)() const;
        bool DoubleSave;
    };
    const TCase cases[] = {
        {"a FUSE view of the data folder", true, nullptr, false},
        {"a FUSE view of the card folder", true, &TZeqAppSettings::CFilesPath, false},
        {"a bind of the card folder", false, &TZeqAppSettings::CFilesPath, false},
        {"a bind of the second card folder", false, &TZeqAppSettings::CFilesPath2, true},
        {"a FUSE view of the second card folder", true, &TZeqAppSettings::CFilesPath2, true},
    };
    test::TMountSandbox mounts;
    if (!mounts.Usable())
        GTEST_SKIP() << mounts.Why();
    if (const std::string missing = mounts.FuseMissing(); !missing.empty())
        GTEST_SKIP() << missing;
    for (const TCase& c : cases) {
        FSettings.DoubleSave = c.DoubleSave;
        // Every case starts from empty folders, so nothing left by one mount can affect the next
        // case's snapshots.
        for (const std::string& folder : {FSettings.DataFolder1, FSettings.DataFolder2, Folder()}) {
            fs::remove_all(folder);
            fs::create_directories(folder);
        }
        for (const std::string& folder : {FSettings.CFilesPath(), FSettings.CFilesPath2()}) {
            fs::create_directories(folder);
            Write(folder + "C_1.ddd", "card");
        }
        for (const std::string& folder : {FSettings.MFilesPath(), FSettings.MFilesPath2()}) {
            fs::create_directories(folder);
            Write(folder + "M_1.DDD", "unit");
        }
        // Imported from a view of the mirror, this card would land in the first archive; the
        // snapshot of that folder would then differ.
        Write(FSettings.CFilesPath2() + "C_2.DDD", "a card only the mirror holds");
        // Taken before the mount and compared after it is gone, so the snapshots show the folders
        // themselves and not the view.
        const auto first = test::FolderSnapshot(FSettings.DataFolder1);
        const auto second = test::FolderSnapshot(FSettings.DataFolder2);
        const std::string viewed = c.Viewed ? (FSettings.*c.Viewed)() : FSettings.DataFolder1;
        ASSERT_TRUE(c.Fuse ? mounts.BindFs(viewed, Folder()) : mounts.Bind(viewed, Folder())) << c.Name;
        const TFolderImportResult result = Run();
        // Called although the run should be refused: a source wrongly listed in Archived would be
        // deleted through the view and show up in the comparison.
        DeleteFilesForced(result.Archived);
        EXPECT_TRUE(result.Refused) << c.Name;
        EXPECT_EQ(result.CardsCopied + result.VuCopied, 0) << c.Name;
        // Must succeed before the next case, whose remove_all on the watched folder would
        // otherwise go through the mount and empty the archive. A failure therefore ends the test.
        ASSERT_TRUE(mounts.Unmount(Folder())) << c.Name;
        EXPECT_EQ(test::FolderSnapshot(FSettings.DataFolder1), first) << c.Name;
        EXPECT_EQ(test::FolderSnapshot(FSettings.DataFolder2), second) << c.Name;
    }
}

// Holding works in both directions: the root counts because the data folder lies below it, the
// drop folder because it lies inside the mirror. The mirror matters only while DoubleSave is on,
// and the watched folder beside both archives stays allowed.
TEST_F(FolderImport, AFolderHoldingTheDataFolderOrTheMirrorIsTheArchive) {
    EXPECT_TRUE(ImportFolderHoldsArchive(FRoot.Path().string() + "/", FSettings));
    fs::create_directories(FSettings.DataFolder2);
    const std::string inMirror = FSettings.DataFolder2 + "drop/";
    fs::create_directories(inMirror);
    EXPECT_FALSE(ImportFolderHoldsArchive(inMirror, FSettings)) << "no mirror without double saving";
    FSettings.DoubleSave = true;
    EXPECT_TRUE(ImportFolderHoldsArchive(inMirror, FSettings));
    EXPECT_FALSE(ImportFolderHoldsArchive(Folder(), FSettings));
}

} // namespace
} // namespace qelm
