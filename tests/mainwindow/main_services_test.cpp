/*
 * Exercises the main window's background services: folder monitors that post a message whose
 * wParam tells which folder changed, a teardown in two steps, and remote downloads that post their
 * end. The posting threads append to one list under a lock, and the tests poll that list. Monitors
 * have to exist before folders are handed to them, and the services are stopped before the
 * monitors.
 */
#include "mainwindow/main_services.h"

#include "acquisition/vantor_download.h"
#include "archive/data_provider.h"
#include "archive/driver_messages.h"
#include "evaluation/driver_details_list.h"
#include "evaluation/vehicle_details.h"
#include "startup/settings.h"
#include "tests/support/config_sandbox.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace qelm {
namespace {

// The services over settings whose every watched folder lies in the sandbox; the posts of their
// threads are collected.
class MainServices : public test::TConfigSandbox {
protected:
    void SetUp() override {
        TConfigSandbox::SetUp();
        Settings = std::make_unique<TZeqAppSettings>();
        Settings->DataFolder1 = Folder("archive");
        Settings->ImportFolder = Folder("import");
        Settings->ImportFolder2 = Folder("import2");
        Settings->VantorTempFolder = Folder("terminal");
        Settings->MessageFolder = Folder("messages");
        Settings->OutsideProgramFolder = Folder("outside");
        ASSERT_TRUE(Settings->EnsureDataFolders());
        for (const std::string& folder : {Settings->MessageFolder, Settings->OutsideProgramFolder})
            std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        // Both stops run here even after a test that already made them, so they must bear a second
        // call. They come before Settings is freed.
        FServices.StopServices();
        FServices.StopMonitors();
        Settings.reset();
        TConfigSandbox::TearDown();
    }
    // The closing slash lets a test append a file name directly, as in folder + "new.DDD".
    std::string Folder(const std::string& name) const { return (FRoot.Path() / name).string() + "/"; }
    TPostMessageProc Post() {
        return [this](unsigned msg, std::intptr_t wParam, std::intptr_t lParam) {
            std::lock_guard lock(FLock);
            FPosts.push_back({msg, wParam, lParam});
        };
    }
    // The posts of the message so far, after waiting up to five seconds for the count.
    std::vector<std::intptr_t> WParams(unsigned msg, std::size_t count) {
        std::vector<std::intptr_t> found;
        for (int round = 0; round < 500; ++round) {
            found.clear();
            {
                // Held for the scan and released before the sleep, so that posting threads get in
                // between two rounds. After 500 rounds the caller gets what there is and has to
                // check the count itself.
                std::lock_guard lock(FLock);
                for (const auto& [posted, wParam, lParam] : FPosts)
                    if (posted == msg)
                        found.push_back(wParam);
            }
            if (found.size() >= count)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return found;
    }

    // Declared first and so destroyed last, after the lock and the list that the posting procedure
    // uses through this. The threads must therefore have ended in TearDown.
    TMainServices FServices;
    std::mutex FLock;
    std::vector<std::tuple<unsigned, std::intptr_t, std::intptr_t>> FPosts;
};

TEST_F(MainServices, EachWatchedFolderReportsItsOwnKind) {
    FServices.SetMonitoredFolders(*Settings); // before the monitors: nothing to set
    FServices.CreateMonitors(Post(), Settings->MessageFolder);
    FServices.SetMonitoredFolders(*Settings);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::pair<std::string, int> folders[] = {
        {Settings->CFilesPath(), 0},         {Settings->MFilesPath(), 1},  {Settings->ImportFolder, 2},
        {Settings->OutsideProgramFolder, 3}, {Settings->MessageFolder, 4}, {Settings->VantorTempFolder, 5},
        {Settings->ImportFolder2, 6}};
    for (const auto& [folder, kind] : folders) {
        SCOPED_TRACE(folder);
        {
            // Drops what the previous folder caused, because all posts seen in this round must
            // carry this folder's kind.
            std::lock_guard lock(FLock);
            FPosts.clear();
        }
        std::ofstream(folder + "new.DDD") << "x";
        const std::vector<std::intptr_t> kinds = WParams(WM_SCHEDULETASK, 1);
        // Each() also holds for an empty list, so a monitor that stayed silent has to be caught
        // here.
        ASSERT_FALSE(kinds.empty());
        EXPECT_THAT(kinds, testing::Each(kind));
        // A second report of the same write lands before the next folder's.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
}

TEST_F(MainServices, TheTeardownFreesTheProviderFirstAndTheCachesWithTheMonitors) {
    FServices.CreateServices(Settings->MessageFolder);
    ASSERT_TRUE(FServices.FDataProvider && FServices.FNewsHandler);
    EXPECT_EQ(FServices.FNewsHandler->MessageFolder(), Settings->MessageFolder);
    ASSERT_TRUE(DriverDetailsList && VehicleDetailsList);
    FServices.CreateMonitors(Post(), Settings->MessageFolder);
    FServices.SetMonitoredFolders(*Settings);

    FServices.StopServices();
    // The || makes the check fail if even one of the two objects is still there.
    EXPECT_FALSE(FServices.FDataProvider || FServices.FNewsHandler);
    EXPECT_TRUE(DriverDetailsList && VehicleDetailsList) << "the window drops its queued work in between";
    FServices.StopMonitors();
    EXPECT_FALSE(DriverDetailsList || VehicleDetailsList);
    EXPECT_FALSE(FServices.FFileSystemMonitor || FServices.FMessageFilesMonitor);
    // No earlier step of this test writes into a watched folder, so the whole list must be empty,
    // not just free of this file.
    std::ofstream(Settings->ImportFolder + "late.DDD") << "x";
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::lock_guard lock(FLock);
    EXPECT_TRUE(FPosts.empty()) << "no monitor reports once stopped";
}

// Without the terminal's library a download ends at once; a second one replaces the first.
TEST_F(MainServices, ARemoteDownloadAlwaysPostsItsEnd) {
    FServices.StartRemoteDownload(Post(), Settings->VantorTempFolder, 1, "127.0.0.1");
    FServices.StartRemoteDownload(Post(), Settings->VantorTempFolder, 1, "127.0.0.1");
    // The ends of both downloads must arrive although the stop follows at once; no monitors were
    // created in this test.
    FServices.StopMonitors();
    EXPECT_THAT(WParams(WM_REMOTEDOWNLOADDONE, 2), testing::ElementsAre(0, 0));
}

} // namespace
} // namespace qelm
