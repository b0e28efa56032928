// The import controller over a scripted window: no main window, its own settings, loop and queue.
#include "controls/jaqo_label.h"
#include "dialogs/notify_message.h"
#include "dialogs/notify_message_form.h"
#include "mainwindow/imports/import_controller.h"
#include "mainwindow/imports/import_controller_ui.h"
#include "mainwindow/loop/main_loop.h"
#include "mainwindow/sending/send_queue.h"
#include "platform/ui/timer.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "tests/mainwindow/loop/recording_tasks.h"
#include "tests/support/config_sandbox.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/mount_sandbox.h"
#include "tests/support/samples.h"

#include <QWidget>
#include <filesystem>
#include <fstream>

namespace qelm {
namespace {

namespace fs = std::filesystem;

constexpr const char* CardSample = "g1_card_ES.tgd";
constexpr const char* OtherCardSample = "g1_card_RU.ddd";

// Records what the controller asks of the window; `Busy` stands for an open dialog.
class TScriptedImportWindow final : public TImportControllerUi {
public:
    bool Busy = false;
    int CardScans = 0;
    int VuScans = 0;
    std::vector<std::string> ShownDrivers;
    QWidget OwnerWidget;

    QWidget* Owner() override { return &OwnerWidget; }
    bool IsBusy() override { return Busy; }
    void SetWindowEnabled(bool) override {}
    void ShowProgressPanel(const std::string&) override {}
    void ShowWaitingPanel(int) override {}
    void SetProgressText(const std::string&) override {}
    int ProgressPosition() override { return FPosition; }
    void SetProgressMax(int) override {}
    void SetProgressPosition(int position) override { FPosition = position; }
    void HideProgressPanel() override {}
    void HideNoDataPanel() override {}
    void UpdateNoDataPanel() override {}
    void ProcessMessages() override {}
    void ScanCardCatalogue() override { ++CardScans; }
    void ScanVuCatalogue() override { ++VuScans; }
    void ResortAndReshow(bool) override {}
    void RefreshListPages() override {}
    void UpdateStatusBarCounts() override {}
    void GoToDriver(const std::string& key) override { ShownDrivers.push_back(key); }
    void SetMonitoredFolders() override {}
    bool EnsureDataFolders() override { return true; }
    bool RunDialog(const std::string&, const std::function<void()>& run) override {
        run();
        return true;
    }
    void Reactivate() override {}

private:
    int FPosition = 0;
};

class ImportControllerAlone : public test::TConfigSandbox {
protected:
    void SetUp() override {
        TConfigSandbox::SetUp();
        FSettings.DataFolder1 = (FRoot.Path() / "archive").string() + "/";
        FSettings.ImportFolder = (FRoot.Path() / "watched").string() + "/";
        FSettings.AskSendFTP = FSettings.AskSendEmail = FSettings.AutoSendFTP = FSettings.AutoSendEmail = false;
        fs::create_directories(FSettings.CFilesPath());
        fs::create_directories(FSettings.MFilesPath());
        fs::create_directories(FSettings.ImportFolder);
        FLoop = std::make_unique<TMainLoop>(
            FTasks, FSettings, FSends, [] { return 1000u; }, [] { return 46000.0; });
        FImports = std::make_unique<TImportController>(FWindow, FSettings, *FLoop, FSends, FTimer);
    }
    void TearDown() override {
        if (TNotifyMessageForm* notice = NotifyBox.Form())
            notice->hide();
        FImports.reset();
        TConfigSandbox::TearDown();
    }
    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // The notice shown since the last call, hidden again; empty when none showed.
    static std::string Notice() {
        TNotifyMessageForm* notice = NotifyBox.Form();
        if (!notice || !notice->isVisible())
            return {};
        notice->hide();
        return notice->MessageLabel->CaptionUTF8();
    }

    TZeqAppSettings FSettings;
    TRecordingTasks FTasks;
    TSendQueue FSends;
    TTimer FTimer;
    TScriptedImportWindow FWindow;
    std::unique_ptr<TMainLoop> FLoop;
    std::unique_ptr<TImportController> FImports;
};

TEST_F(ImportControllerAlone, EveryTaskWaitsForABusyWindowAndTouchesNothing) {
    Write(FSettings.ImportFolder + "C_1.DDD", "card");
    Write(FSettings.CFilesPath() + "C_2.DDD", "card");
    FWindow.Busy = true;
    EXPECT_FALSE(FImports->ImportFolder1Task());
    EXPECT_FALSE(FImports->ImportFolder2Task());
    EXPECT_FALSE(FImports->ImportRemoteDownloadFolder());
    EXPECT_FALSE(FImports->RescanCardFilesTask("D1"));
    EXPECT_FALSE(FImports->RescanVuFilesTask());
    EXPECT_EQ(FWindow.CardScans + FWindow.VuScans, 0);
    EXPECT_TRUE(FWindow.ShownDrivers.empty());
    EXPECT_TRUE(fs::exists(FSettings.ImportFolder + "C_1.DDD"));

    FWindow.Busy = false;
    EXPECT_TRUE(FImports->RescanCardFilesTask("D1"));
    EXPECT_TRUE(FImports->RescanVuFilesTask());
    EXPECT_EQ(FWindow.CardScans, 1);
    EXPECT_EQ(FWindow.VuScans, 1);
    EXPECT_EQ(FWindow.ShownDrivers, std::vector<std::string>{"D1"});
}

TEST_F(ImportControllerAlone, AMissingFolderIsDoneWithoutAnImport) {
    fs::remove_all(FSettings.ImportFolder);
    FSettings.ImportFolder2 = (FRoot.Path() / "gone").string() + "/";
    FSettings.VantorTempFolder = (FRoot.Path() / "gone too").string() + "/";
    EXPECT_TRUE(FImports->ImportFolder1Task());
    EXPECT_TRUE(FImports->ImportFolder2Task());
    EXPECT_TRUE(FImports->ImportRemoteDownloadFolder());
    EXPECT_EQ(FWindow.CardScans + FWindow.VuScans, 0);
    EXPECT_EQ(Notice(), "");
}

// A settings file can name an import folder that the options would refuse: a link to the data
// folder or a bind mount of it. Its import is refused with the options' message, said once, until
// the setting names another folder; no archived file is touched.
TEST_F(ImportControllerAlone, AnImportFolderReachingTheDataFolderIsRefusedUntilChanged) {
    Write(FSettings.CFilesPath() + "C_1.ddd", "card");
    const std::string link = (FRoot.Path() / "link").string();
    fs::create_directory_symlink(FSettings.DataFolder1, link);
    FSettings.ImportFolder = link + "/";
    FSettings.ImportFolder2 = FSettings.CFilesPath();
    EXPECT_TRUE(FImports->ImportFolder1Task());
    EXPECT_EQ(Notice(), LangText(3130));
    EXPECT_TRUE(FImports->ImportFolder1Task());
    EXPECT_EQ(Notice(), "") << "said once";
    EXPECT_TRUE(FImports->ImportFolder2Task());
    EXPECT_EQ(Notice(), LangText(3130)) << "a folder of its own";
    EXPECT_EQ(FWindow.CardScans + FWindow.VuScans, 0);
    EXPECT_TRUE(fs::exists(FSettings.CFilesPath() + "C_1.ddd"));

    FSettings.ImportFolder = (FRoot.Path() / "watched").string() + "/";
    Write(FSettings.ImportFolder + "C_2.DDD", "x");
    EXPECT_TRUE(FImports->ImportFolder1Task());
    EXPECT_NE(Notice(), LangText(3130)) << "another folder is imported again";
}

// A FUSE view of the data folder has a device of its own, so no identity shows it as the data
// folder: each archived download is found there as a twin with equal bytes. Its import is refused by
// the same message, once, and the archive stays as it was.
TEST_F(ImportControllerAlone, AFuseViewOfTheDataFolderIsRefusedOnceAndDeletesNothing) {
    test::TMountSandbox mounts;
    if (!mounts.Usable())
        GTEST_SKIP() << mounts.Why();
    if (const std::string missing = mounts.FuseMissing(); !missing.empty())
        GTEST_SKIP() << missing;
    const auto sample = test::ReadSample(CardSample);
    if (!sample)
        GTEST_SKIP() << "sample downloads not found (set QELM_SAMPLES)";
    std::ofstream(FSettings.ImportFolder + CardSample, std::ios::binary)
        .write(reinterpret_cast<const char*>(sample->data()), std::streamsize(sample->size()));
    ASSERT_TRUE(FImports->ImportFolder1Task());
    ASSERT_TRUE(fs::exists(FSettings.CFilesPath() + CardSample));
    Notice();
    const auto archive = test::FolderSnapshot(FSettings.DataFolder1);
    FSettings.ImportFolder = (FRoot.Path() / "view").string() + "/";
    fs::create_directories(FSettings.ImportFolder);
    ASSERT_TRUE(mounts.BindFs(FSettings.DataFolder1, FSettings.ImportFolder));
    EXPECT_TRUE(FImports->ImportFolder1Task());
    EXPECT_EQ(Notice(), LangText(3130));
    EXPECT_TRUE(FImports->ImportFolder1Task());
    EXPECT_EQ(Notice(), "") << "said once";
    ASSERT_TRUE(mounts.Unmount(FSettings.ImportFolder));
    EXPECT_EQ(test::FolderSnapshot(FSettings.DataFolder1), archive);
}

// The folder watcher reports the files that the card reader has archived and scanned already: a
// card folder as it was at its last scan is not scanned again, any change to it is.
TEST_F(ImportControllerAlone, ARescanScansTheCardFolderOnlyWhenItChangedSinceTheLastScan) {
    struct TCase {
        const char* Change;
        std::function<void(const std::string& folder)> Apply;
        int Scans;
    };
    const TCase cases[] = {
        {"nothing", [](const std::string&) {}, 0},
        {"a new file", [](const std::string& folder) { Write(folder + "C_9.DDD", "new"); }, 1},
        {"a file rewritten", [](const std::string& folder) { Write(folder + "C_1.DDD", "longer card"); }, 1},
        {"a file removed", [](const std::string& folder) { fs::remove(folder + "C_1.DDD"); }, 1},
    };
    for (const TCase& c : cases) {
        fs::remove_all(FSettings.CFilesPath());
        fs::create_directories(FSettings.CFilesPath());
        Write(FSettings.CFilesPath() + "C_1.DDD", "card");
        FImports->ScanCardFiles();
        FWindow.CardScans = 0;
        c.Apply(FSettings.CFilesPath());
        ASSERT_TRUE(FImports->RescanCardFilesTask(""));
        EXPECT_EQ(FWindow.CardScans, c.Scans) << c.Change;
        ASSERT_TRUE(FImports->RescanCardFilesTask(""));
        EXPECT_EQ(FWindow.CardScans, c.Scans) << c.Change << ": and once only";
    }
}

TEST_F(ImportControllerAlone, TheFirstRescanAlwaysScans) {
    EXPECT_TRUE(FImports->RescanCardFilesTask(""));
    EXPECT_EQ(FWindow.CardScans, 1);
}

// A card file dropped again after its import is the same download as its rewritten archive
// form: the next import of the folder removes it and counts it as present once. Another file
// under that name stays.
TEST_F(ImportControllerAlone, AReimportedCardFileIsRemovedAndAnotherOfItsNameStays) {
    const auto sample = test::ReadSample(CardSample);
    const auto other = test::ReadSample(OtherCardSample);
    if (!sample || !other)
        GTEST_SKIP() << "sample downloads not found (set QELM_SAMPLES)";
    const std::string dropped = FSettings.ImportFolder + CardSample;
    const auto drop = [&](const std::vector<std::uint8_t>& bytes) {
        std::ofstream(dropped, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    };
    drop(*sample);
    ASSERT_TRUE(FImports->ImportFolder1Task());
    ASSERT_TRUE(fs::exists(FSettings.CFilesPath() + CardSample));
    ASSERT_FALSE(fs::exists(dropped));
    Notice();

    drop(*sample);
    ASSERT_TRUE(FImports->ImportFolder1Task());
    EXPECT_FALSE(fs::exists(dropped)) << "the same download";
    EXPECT_EQ(Notice(), LangText(1518));

    // Another driver's download under that name.
    drop(*other);
    ASSERT_TRUE(FImports->ImportFolder1Task());
    EXPECT_TRUE(fs::exists(dropped)) << "another file of the name";
    EXPECT_EQ(test::ReadFileBytes(dropped), *other);
    EXPECT_EQ(Notice(), LangText(1518));
}

// An import scanned the archive folders itself, so the rescans the watcher armed for its files are dropped.
TEST_F(ImportControllerAlone, AFolderImportScansOnceAndDropsTheWatchersRescans) {
    const auto sample = test::ReadSample(CardSample);
    if (!sample)
        GTEST_SKIP() << "sample downloads not found (set QELM_SAMPLES)";
    std::ofstream(FSettings.ImportFolder + CardSample, std::ios::binary)
        .write(reinterpret_cast<const char*>(sample->data()), std::streamsize(sample->size()));
    FLoop->WMScheduleTask(0);
    FLoop->WMScheduleTask(1);
    ASSERT_TRUE(FImports->ImportFolder1Task());
    EXPECT_EQ(FWindow.CardScans, 1);
    EXPECT_EQ(FWindow.VuScans, 1);
    EXPECT_EQ(FLoop->State().FDriverRescanCountdown, -1);
    EXPECT_EQ(FLoop->State().VuFilesRescanCountdown, -1);
}

} // namespace
} // namespace qelm
