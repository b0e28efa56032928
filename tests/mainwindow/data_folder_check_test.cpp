// A data folder on a drive that is gone: the window asks for another before any list loads.
#include "archive/drivers_table.h"
#include "chrome/kuvo_list_view.h"
#include "startup/entry/program_entry.h"
#include "startup/registry_store.h"
#include "tests/mainwindow/list_archive.h"
#include "tests/mainwindow/main_form_sandbox.h"

#include <filesystem>
#include <set>

namespace qelm {
namespace {

constexpr const char* GoneFolder = "/media/qelmtest-absent/usb/Qelm/";

// Starts the program's window with a stored data folder that does not exist and drives its loop by
// hand. The folder dialog and the halt are replaced, so a test supplies the answers and counts the
// halts.
class DataFolderCheck : public test::TMainFormSandbox {
protected:
    void SetUp() override {
        TMainFormSandbox::SetUp();
        // With this set the first-run wizard stays away. The wizard test sets it back to false.
        RegWriteBool("Configured", true);
        // The original is kept and put back in TearDown because the replacement captures this
        // fixture. Counting takes the place of ending the test process.
        FKeptHalt = HaltProgram;
        HaltProgram = [this] { ++FHalts; };
        Settings->DataFolder1 = GoneFolder;
        // Saved as well as set, so that settings read anew start from the missing folder too.
        Settings->Save();
    }
    void TearDown() override {
        HaltProgram = FKeptHalt;
        SelectOtherDataFolderRunner = nullptr;
        TMainFormSandbox::TearDown();
    }
    // The answers in turn; each call records the folder it was shown.
    void Answer(std::vector<std::pair<bool, std::string>> answers) {
        SelectOtherDataFolderRunner = [this, answers](QWidget*, std::string& folder) {
            FShown.push_back(folder);
            // The last answer repeats once the others are used up: with two answers, the third
            // call takes index min(3, 2) - 1 = 1. At least one answer is needed, as at() throws on
            // an empty list.
            const auto& [ok, chosen] = answers.at(std::min(FShown.size(), answers.size()) - 1);
            if (ok)
                folder = chosen;
            return ok;
        };
    }
    void Ticks(int count) {
        THobixMainForm_2934& form = Form();
        // Cleared before the first tick, so that no card check is pending while the ticks are
        // counted.
        form.Loop().StateForTests().SmartCardCheckPending = false;
        for (int i = 0; i < count; ++i)
            form.Loop().Tick();
    }

    std::function<void()> FKeptHalt;
    int FHalts = 0;
    std::vector<std::string> FShown;
};

TEST_F(DataFolderCheck, AChosenFolderIsStoredAndTheListsLoadFromIt) {
    const std::string chosen = (FRoot.Path() / "other").string() + "/";
    // The first answer accepts the same missing folder again, which must lead to a second question
    // instead of a load.
    Answer({{true, GoneFolder}, {true, chosen}});
    Ticks(6);
    ASSERT_EQ(FShown.size(), 2u) << "the same gone folder is asked for again on the next tick";
    EXPECT_EQ(FShown[0], GoneFolder);
    EXPECT_EQ(Settings->DataFolder1, chosen);
    // A newly made settings object reads what was stored, so this checks the saved value and not
    // the one in memory.
    EXPECT_EQ(TZeqAppSettings().DataFolder1, chosen) << "saved";
    EXPECT_TRUE(Form().Loop().StateForTests().ListsLoaded);
    EXPECT_TRUE(std::filesystem::is_directory(chosen + "C_Files"));
    EXPECT_EQ(FHalts, 0);
}

TEST_F(DataFolderCheck, NoChoiceEndsTheProgramWithTheSettingsUnchanged) {
    Answer({{false, ""}});
    // A single tick is enough to ask and, on a refusal, to halt. The stored folder has to stay as
    // it was.
    Ticks(1);
    EXPECT_EQ(FHalts, 1);
    EXPECT_FALSE(Form().Loop().StateForTests().ListsLoaded);
    EXPECT_EQ(TZeqAppSettings().DataFolder1, GoneFolder);
}

// The first-run wizard may choose another data folder: the lists then come from that one only.
TEST_F(DataFolderCheck, AWizardThatChoosesAnotherFolderLoadsThatFolderAlone) {
    const std::string oldFolder = (FRoot.Path() / "old").string() + "/";
    const std::string newFolder = (FRoot.Path() / "new").string() + "/";
    // The archive is written to whichever folder is set at the moment, so the setting is switched
    // for each one. The sizes differ, 2 and 3 against 1 and 5, so the counts below reveal which
    // folder was loaded.
    Settings->DataFolder1 = newFolder;
    test::WriteListArchive(2, 3, 0);
    Settings->DataFolder1 = oldFolder;
    test::WriteListArchive(1, 5, 0);
    Settings->Save();
    RegWriteBool("Configured", false);
    ExecuteConfigWizardRunner = [newFolder](QWidget*) {
        Settings->DataFolder1 = newFolder;
        return true;
    };
    // Collects paths only, so the comparison shows files that were added or removed.
    auto listing = [](const std::string& folder) {
        std::set<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            files.insert(entry.path().string());
        return files;
    };
    // Taken before the first tick, so that it holds just what the test itself wrote there.
    const std::set<std::string> oldFiles = listing(oldFolder);
    Ticks(8);
    ExecuteConfigWizardRunner = nullptr;
    EXPECT_EQ(Form().ListView("FActiveDriverListView")->GetItemCount(), 2) << "the last driver is inactive";
    EXPECT_EQ(Form().ListView("FActiveCompanyListView")->GetItemCount(), 2);
    EXPECT_EQ(listing(oldFolder), oldFiles) << "nothing is written below the old folder";
}

} // namespace
} // namespace qelm
