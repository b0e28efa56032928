/*
 * Checks how the data folders behave when their drive is gone, when the user picks or declines a
 * base folder, and when outdated files are looked for. The fixture is itself the window that
 * TDataFolders talks to: its overrides answer from fields the test sets and append a line to
 * FAsked. A test sets Settings and the answers, calls FFolders, and then compares FAsked, whose
 * order shows which request came first.
 */
#include "mainwindow/loop/data_folders.h"

#include "dialogs/outdated_run.h"
#include "platform/rtl/date_time.h"
#include "startup/settings.h"
#include "tests/support/config_sandbox.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <tuple>

namespace qelm {
namespace {

constexpr const char* GoneFolder = "/media/qelmtest-absent/usb/Qelm/";

// The data folders over a window that answers the folder dialog as set and notes the rest.
class DataFolders : public test::TConfigSandbox, private TDataFoldersUi {
protected:
    void SetUp() override {
        TConfigSandbox::SetUp();
        Settings = std::make_unique<TZeqAppSettings>();
        Settings->DataFolder1 = Folder("archive");
        // Settings must exist first, because it is dereferenced here; TearDown goes the other way
        // round. The cast is made here since the private base is reachable inside the class but
        // not from within emplace.
        FFolders.emplace(static_cast<TDataFoldersUi&>(*this), *Settings);
    }
    void TearDown() override {
        // The runner outlives a single test, and a test's lambda captures its locals by reference,
        // so it is cleared before the next test can call it.
        HandleOutdatedFilesRunner = nullptr;
        FFolders.reset();
        Settings.reset();
        TConfigSandbox::TearDown();
    }
    std::string Folder(const std::string& name) const { return (FRoot.Path() / name).string() + "/"; }

    bool ChooseDataFolder(std::string& folder) override {
        Note("choose " + folder);
        // Runs after the request is noted and before the answer, so the hook acts while the dialog
        // counts as open.
        if (FWhileChoosing)
            FWhileChoosing();
        // An empty choice plays the cancelled dialog: the caller's folder stays untouched.
        if (FChosen.empty())
            return false;
        folder = FChosen;
        return true;
    }
    // Notes the setting as it is at the time of the call, which lets a test tell whether the new
    // folder was stored before the monitors were set.
    void SetMonitoredFolders() override { Note("monitor " + Settings->DataFolder1); }
    void RequestDataFolderCheck() override { Note("check again"); }
    bool ShowOutdatedFiles(const std::vector<TOutdatedEntry>& entries) override {
        Note("outdated " + std::to_string(entries.size()));
        return true;
    }
    void Note(const std::string& what) { FAsked.push_back(what); }

    std::optional<TDataFolders> FFolders;
    std::string FChosen;
    std::function<void()> FWhileChoosing;
    std::vector<std::string> FAsked;
};

TEST_F(DataFolders, AFolderOnAGoneDriveIsAskedForAgainInsteadOfMovingToTheDefault) {
    Settings->DataFolder1 = GoneFolder;
    EXPECT_TRUE(FFolders->DataFolderDriveMissing());
    EXPECT_FALSE(FFolders->EnsureDataFolders());
    EXPECT_EQ(Settings->DataFolder1, GoneFolder);
    EXPECT_THAT(FAsked, testing::ElementsAre("check again"));

    Settings->DataFolder1 = Folder("archive");
    EXPECT_FALSE(FFolders->DataFolderDriveMissing());
    EXPECT_TRUE(FFolders->EnsureDataFolders());
    EXPECT_TRUE(std::filesystem::is_directory(Settings->CFilesPath()));
    EXPECT_EQ(FAsked.size(), 1u) << "a present folder is not asked for";
}

TEST_F(DataFolders, AChosenBaseFolderIsStoredBeforeTheMonitorsFollowIt) {
    FChosen = Folder("other");
    EXPECT_TRUE(FFolders->SelectBaseFolder());
    EXPECT_THAT(FAsked, testing::ElementsAre("choose " + Folder("archive"), "monitor " + FChosen));
    // A newly built settings object does not share memory with Settings, so the value must come
    // from what was saved.
    EXPECT_EQ(TZeqAppSettings().DataFolder1, FChosen) << "saved";
}

TEST_F(DataFolders, ADeclinedChoiceKeepsTheFolder) {
    EXPECT_FALSE(FFolders->SelectBaseFolder());
    EXPECT_THAT(FAsked, testing::ElementsAre("choose " + Folder("archive")));
    EXPECT_EQ(Settings->DataFolder1, Folder("archive"));
}

TEST_F(DataFolders, AChoiceAskedForWhileTheDialogIsOpenAnswersAtOnce) {
    FChosen = Folder("other");
    bool nested = false;
    FWhileChoosing = [&] {
        // Cleared before the nested call, so a nested call that did open the dialog could not
        // recurse without end.
        FWhileChoosing = nullptr;
        nested = FFolders->SelectBaseFolder();
    };
    EXPECT_TRUE(FFolders->SelectBaseFolder());
    EXPECT_TRUE(nested);
    EXPECT_EQ(std::count_if(FAsked.begin(), FAsked.end(),
                            [](const std::string& s) { return s.starts_with("choose"); }),
              1);
    // With nothing chosen, false can only come from a dialog that was really asked; a guard still
    // held would give true, as in the nested call.
    FChosen.clear();
    EXPECT_FALSE(FFolders->SelectBaseFolder()) << "the guard is released after the dialog";
}

TEST_F(DataFolders, TheOutdatedCheckRunsAsOfTodayAndAsksThroughTheWindow) {
    std::vector<std::tuple<int, bool, double>> runs;
    HandleOutdatedFilesRunner = [&](int mode, bool selfEmployed, double today,
                                    const TShowOutdatedWindow& show) {
        runs.emplace_back(mode, selfEmployed, today);
        // Two default entries are enough, as the window notes just their number: "outdated 2".
        return show({TOutdatedEntry{}, TOutdatedEntry{}});
    };
    EXPECT_TRUE(FFolders->HandleOutdatedFiles(0, true));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], std::make_tuple(0, true, Date()));
    EXPECT_THAT(FAsked, testing::ElementsAre("outdated 2"));
}

} // namespace
} // namespace qelm
