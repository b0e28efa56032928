// A data folder on a drive that is gone: the window asks for another before any list loads.
#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "dialogs/archive_dialogs.h"
#include "startup/entry/program_entry.h"
#include "startup/file_tools.h"
#include "startup/registry_store.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "tests/mainwindow/lists/list_archive.h"
#include "tests/support/mount_sandbox.h"

#include <filesystem>
#include <set>

namespace qelm {
namespace {

// A path on a drive that is not there, as opposed to a folder that is merely missing from a
// present drive.
constexpr const char* GoneFolder = "/media/qelmtest-absent/usb/Qelm/";

// Starts the main loop with a data folder whose drive is gone and answers the folder question from
// a list. Ending the program is replaced by a counter, so a test can check it and go on.
class DataFolderCheck : public test::TMainFormSandbox {
protected:
    void SetUp() override {
        TMainFormSandbox::SetUp();
        // Marks the first-run wizard as done, so it does not come before the folder question.
        RegWriteBool("Configured", true);
        FKeptHalt = HaltProgram;
        HaltProgram = [this] { ++FHalts; };
        Settings->DataFolder1 = GoneFolder;
        // Saved as well as set, so that a settings object made later reads the same gone folder.
        Settings->Save();
    }
    void TearDown() override {
        // These are global hooks, and the ones set by the tests may point into this fixture, so
        // none may stay behind for the next test.
        HaltProgram = FKeptHalt;
        SelectOtherDataFolderRunner = nullptr;
        RunImportWindowRunner = nullptr;
        TMainFormSandbox::TearDown();
    }
    // The answers in turn; each call records the folder it was shown.
    void Answer(std::vector<std::pair<bool, std::string>> answers) {
        // The folder goes in as the current one and comes out as the chosen one; on a refusal it
        // is left alone. The answers are copied because the hook is called long after Answer has
        // returned.
        SelectOtherDataFolderRunner = [this, answers](QWidget*, std::string& folder) {
            FShown.push_back(folder);
            // Once true it stays true, so a single question asked after lists or branch rows were
            // loaded is enough to be noticed.
            FLoadedWhenAsked = FLoadedWhenAsked || Form().Loop().State().ListsLoaded ||
                               test::ListView(Form(), "FActiveCompanyListView")->GetItemCount() > 0;
            // The call's number picks the answer, and the last one repeats: with two answers,
            // calls 1, 2 and 3 get the first, second and second. The list must hold at least one
            // answer.
            const auto& [ok, chosen] = answers.at(std::min(FShown.size(), answers.size()) - 1);
            if (ok)
                folder = chosen;
            return ok;
        };
    }
    void Ticks(int count) {
        THobixMainForm_2934& form = Form();
        form.Loop().StateForTests().SmartCardCheckPending = false;
        for (int i = 0; i < count; ++i)
            form.Loop().Tick();
    }

    std::function<void()> FKeptHalt;
    int FHalts = 0;
    std::vector<std::string> FShown;
    bool FLoadedWhenAsked = false;
};

TEST_F(DataFolderCheck, AChosenFolderIsStoredAndTheListsLoadFromIt) {
    const std::string chosen = (FRoot.Path() / "other").string() + "/";
    // The archive is written to whichever folder the settings name, so they point at the chosen
    // one just for that and then back at the gone one.
    Settings->DataFolder1 = chosen;
    test::WriteListArchive(1, 4, 0);
    Settings->DataFolder1 = GoneFolder;
    // The first answer picks the gone folder again, which must lead to a second question and not
    // to a load.
    Answer({{true, GoneFolder}, {true, chosen}});
    Ticks(6);
    ASSERT_EQ(FShown.size(), 2u) << "the same gone folder is asked for again on the next tick";
    EXPECT_EQ(FShown[0], GoneFolder);
    EXPECT_FALSE(FLoadedWhenAsked);
    EXPECT_EQ(test::ListView(Form(), "FActiveDriverListView")->GetItemCount(), 3) << "the last driver is inactive";
    EXPECT_EQ(Settings->DataFolder1, chosen);
    // A new settings object reads the stored values, which shows that the choice was saved and not
    // just held in memory.
    EXPECT_EQ(TZeqAppSettings().DataFolder1, chosen) << "saved";
    EXPECT_TRUE(Form().Loop().StateForTests().ListsLoaded);
    EXPECT_TRUE(std::filesystem::is_directory(chosen + "C_Files"));
    EXPECT_EQ(FHalts, 0);
}

TEST_F(DataFolderCheck, NoChoiceEndsTheProgramWithTheSettingsUnchanged) {
    // The dialog is cancelled. As the halt only counts here, the checks can also see that nothing
    // was loaded and the stored folder was kept.
    Answer({{false, ""}});
    Ticks(1);
    EXPECT_EQ(FHalts, 1);
    EXPECT_FALSE(Form().Loop().StateForTests().ListsLoaded);
    EXPECT_EQ(TZeqAppSettings().DataFolder1, GoneFolder);
}

TEST_F(DataFolderCheck, APresentDriveAsksNothing) {
    // The folder itself is not made here; that its drive is present is enough for no question to
    // come.
    Settings->DataFolder1 = (FRoot.Path() / "present").string() + "/";
    Settings->Save();
    Answer({{false, ""}});
    Ticks(4);
    EXPECT_TRUE(FShown.empty());
    EXPECT_TRUE(Form().Loop().State().ListsLoaded);
    EXPECT_EQ(FHalts, 0);
}

// The data folder's disk was unmounted since the last run and its mount point folder stayed: the
// start asks for a folder and builds nothing into the bare mount point.
TEST_F(DataFolderCheck, AFolderOnADiskUnmountedSinceTheLastRunIsAskedFor) {
    test::TMountSandbox mounts;
    // Mounting is not possible on every system, so the test is skipped there with the reason.
    if (!mounts.Usable())
        GTEST_SKIP() << mounts.Why();
    const std::filesystem::path disk = FRoot.Path() / "disk";
    std::filesystem::create_directories(disk);
    ASSERT_TRUE(mounts.MountTmpfs(disk.string()));
    const std::string onDisk = (disk / "Qelm").string() + "/";
    Settings->DataFolder1 = onDisk;
    // The folders are made while the disk is mounted, so unmounting takes them away and leaves the
    // mount point empty.
    ASSERT_TRUE(Settings->EnsureDataFolders());
    Settings->Save();
    ASSERT_TRUE(mounts.Unmount(disk.string()));
    // Together with the new settings object this imitates a new run of the program: what was known
    // of the drives is dropped, then the stored settings are read again.
    ForgetDrives();
    Settings = std::make_unique<TZeqAppSettings>();
    const std::string chosen = (FRoot.Path() / "other").string() + "/";
    Answer({{true, chosen}});
    Ticks(4);
    EXPECT_EQ(FShown, std::vector<std::string>{onDisk});
    EXPECT_FALSE(FLoadedWhenAsked);
    EXPECT_EQ(Settings->DataFolder1, chosen);
    EXPECT_TRUE(std::filesystem::is_empty(disk)) << "the bare mount point got a folder tree";
    ForgetDrives();
}

// Another disk mounted where the data folder's disk was is not taken for it; once the user picks
// the folder on it in the dialog, it is the drive, and the start goes on there.
TEST_F(DataFolderCheck, TheFolderChosenAgainOnAnotherDiskIsTakenThere) {
    test::TMountSandbox mounts;
    if (!mounts.Usable())
        GTEST_SKIP() << mounts.Why();
    const std::filesystem::path disk = FRoot.Path() / "disk";
    std::filesystem::create_directories(disk);
    ASSERT_TRUE(mounts.MountTmpfs(disk.string(), "old-disk"));
    const std::string onDisk = (disk / "Qelm").string() + "/";
    RegWriteString("DataFolder1", onDisk);
    Settings->DataFolder1 = onDisk;
    ASSERT_TRUE(Settings->EnsureDataFolders());
    ASSERT_TRUE(mounts.Unmount(disk.string()));
    ASSERT_TRUE(mounts.MountTmpfs(disk.string(), "new-disk"));
    ForgetDrives();
    Settings = std::make_unique<TZeqAppSettings>();
    // The answer is the very path that was asked about. Only the user's choice makes it
    // acceptable, as the disk below it is still the other one.
    Answer({{true, onDisk}});
    Ticks(4);
    EXPECT_EQ(FShown, std::vector<std::string>{onDisk}) << "asked once, not again for the folder chosen";
    EXPECT_TRUE(Form().Loop().State().ListsLoaded);
    EXPECT_TRUE(std::filesystem::is_directory(disk / "Qelm/C_Files"));
    EXPECT_EQ(FHalts, 0);
    ForgetDrives();
}

// A drive gone after the start: an import neither moves the archive to the default folder nor
// waits for the question, which comes on the next tick.
TEST_F(DataFolderCheck, AnImportOnADriveGoneSinceTheStartAsksOnTheNextTick) {
    const std::string present = (FRoot.Path() / "present").string() + "/";
    Settings->DataFolder1 = present;
    Ticks(4);
    ASSERT_TRUE(Form().Loop().State().ListsLoaded);
    // Changes only the running settings after the lists have loaded, as if the drive had vanished
    // during the session.
    Settings->DataFolder1 = GoneFolder;
    // Reports a finished import without opening a window or reading the file, which does not
    // exist.
    RunImportWindowRunner = [](QWidget*, const std::vector<std::string>&,
                               const std::function<void(int, int)>&, std::vector<TArchivedImport>&,
                               std::vector<std::string>&) { return true; };
    Answer({{true, present}});
    Form().ImportFiles({(FRoot.Path() / "card.DDD").string()}, false);
    RunImportWindowRunner = nullptr;
    // Right after the import the folder must be unchanged and no question asked; the single tick
    // below brings both the question and the new folder.
    EXPECT_EQ(Settings->DataFolder1, GoneFolder);
    EXPECT_TRUE(FShown.empty());
    Ticks(1);
    EXPECT_EQ(FShown, std::vector<std::string>{GoneFolder});
    EXPECT_EQ(Settings->DataFolder1, present);
}

// The first-run wizard may choose another data folder: the lists then come from that one only.
TEST_F(DataFolderCheck, AWizardThatChoosesAnotherFolderLoadsThatFolderAlone) {
    const std::string oldFolder = (FRoot.Path() / "old").string() + "/";
    const std::string newFolder = (FRoot.Path() / "new").string() + "/";
    // The two archives differ in size so that the lists show where they came from: the new folder
    // has 2 branches and 3 drivers, the old one 1 branch and 5 drivers. The old one is written
    // last and stays the current folder.
    Settings->DataFolder1 = newFolder;
    test::WriteListArchive(2, 3, 0);
    Settings->DataFolder1 = oldFolder;
    test::WriteListArchive(1, 5, 0);
    Settings->Save();
    // Makes the loop run the wizard, which the set-up had marked as done.
    RegWriteBool("Configured", false);
    // As the wizard finishes: its own firm goes into the branches of the folder it chose.
    ExecuteConfigWizardRunner = [newFolder](QWidget*) {
        Settings->DataFolder1 = newFolder;
        Settings->Save();
        // Reads the branches of the folder just chosen, so the firm is changed and saved there and
        // not in the old folder's table.
        CompanyTable->Reload();
        TCompanyData* firm = CompanyTable->MainCompany();
        if (!firm)
            return false;
        firm->Name = "Brandt Logistik";
        return CompanyTable->Save();
    };
    // Collects all paths below a folder. Compared before and after, they reveal any file or folder
    // that was added or removed.
    auto listing = [](const std::string& folder) {
        std::set<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            files.insert(entry.path().string());
        return files;
    };
    const std::set<std::string> oldFiles = listing(oldFolder);
    Ticks(8);
    ExecuteConfigWizardRunner = nullptr;
    // Of the new folder's 3 drivers 2 are active. The old folder would give 4, and both loaded
    // together 6.
    EXPECT_EQ(test::ListView(Form(), "FActiveDriverListView")->GetItemCount(), 2) << "the last driver is inactive";
    std::set<std::string> branches;
    TKuvoListView* branchList = test::ListView(Form(), "FActiveCompanyListView");
    for (int i = 0; i < branchList->GetItemCount(); ++i)
        branches.insert(branchList->GetItem(i)->Texts()[0]);
    EXPECT_EQ(branches.size(), 2u) << "the new folder's branches, the first of them the firm";
    EXPECT_TRUE(branches.contains("Brandt Logistik"));
    EXPECT_EQ(listing(oldFolder), oldFiles) << "nothing is written below the old folder";
}

} // namespace
} // namespace qelm
