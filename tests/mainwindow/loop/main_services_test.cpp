/*
 * Runs the services against real folders and their real monitor threads, and judges them by the
 * messages they post. Post() hands out a callback that appends to FPosts under FLock, and WParams
 * polls that list until a predicate is content or time runs out. The tests follow one file into
 * each watched folder, take the teardown through its two stages, and count the end messages of two
 * downloads. Since posts arrive from other threads, FPosts is touched only with FLock held.
 */
#include "mainwindow/loop/main_services.h"

#include "acquisition/vantor_download.h"
#include "archive/data_provider.h"
#include "archive/driver_messages.h"
#include "evaluation/driver_details_list.h"
#include "evaluation/vehicle_details.h"
#include "startup/settings.h"
#include "tests/support/config_sandbox.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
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
    // The callback from Post() holds this fixture's address, and FPosts and FLock are declared
    // after FServices, so they are destroyed before it. A monitor left running until the
    // destructor of FServices could post into dead members; stopping here prevents that. Both
    // stops also run after tests that have already called them, so they must bear a second call.
    void TearDown() override {
        FServices.StopServices();
        FServices.StopMonitors();
        Settings.reset();
        TConfigSandbox::TearDown();
    }
    // The closing slash matters: the tests append a file name directly, as in Folder("import") +
    // "new.DDD".
    std::string Folder(const std::string& name) const { return (FRoot.Path() / name).string() + "/"; }
    TPostMessageProc Post() {
        return [this](unsigned msg, std::intptr_t wParam, std::intptr_t lParam) {
            std::lock_guard lock(FLock);
            FPosts.push_back({msg, wParam, lParam});
        };
    }
    // The parameters of the message's posts so far, once they are enough or after twenty seconds.
    std::vector<std::intptr_t> WParams(unsigned msg,
                                       const std::function<bool(const std::vector<std::intptr_t>&)>& enough) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::vector<std::intptr_t> found;
        // The list is rebuilt from FPosts on each pass, and the predicate and the sleep run
        // without the lock, so the threads can go on posting. After a timeout the caller gets
        // whatever was found, and its own expectation then fails showing those values.
        do {
            found.clear();
            {
                std::lock_guard lock(FLock);
                for (const auto& [posted, wParam, lParam] : FPosts)
                    if (posted == msg)
                        found.push_back(wParam);
            }
            if (enough(found))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } while (std::chrono::steady_clock::now() < end);
        return found;
    }

    TMainServices FServices;
    std::mutex FLock;
    std::vector<std::tuple<unsigned, std::intptr_t, std::intptr_t>> FPosts;
};

TEST_F(MainServices, EachWatchedFolderReportsItsOwnKind) {
    FServices.SetMonitoredFolders(*Settings); // before the monitors: nothing to set
    FServices.CreateMonitors(Post(), Settings->MessageFolder);
    FServices.SetMonitoredFolders(*Settings);
    // A file created before the watch is in place could go unnoticed, so the test waits for the
    // watch before it writes anything.
    ASSERT_TRUE(FServices.FFileSystemMonitor->WaitUntilWatching(std::chrono::seconds(20)))
        << "the folders were never watched";
    const std::pair<std::string, int> folders[] = {
        {Settings->CFilesPath(), 0},         {Settings->MFilesPath(), 1},  {Settings->ImportFolder, 2},
        {Settings->OutsideProgramFolder, 3}, {Settings->MessageFolder, 4}, {Settings->VantorTempFolder, 5},
        {Settings->ImportFolder2, 6}};
    std::optional<int> previous;
    for (const auto& [folder, kind] : folders) {
        SCOPED_TRACE(folder);
        {
            std::lock_guard lock(FLock);
            FPosts.clear();
        }
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the polling starts.
        std::ofstream(folder + "new.DDD") << "x";
        const std::vector<std::intptr_t> kinds = WParams(WM_SCHEDULETASK, [&](const auto& found) {
            return std::find(found.begin(), found.end(), kind) != found.end();
        });
        EXPECT_THAT(kinds, testing::Contains(kind));
        // A second report of the folder before may come late; no other kind may.
        EXPECT_THAT(kinds, testing::Each(testing::AnyOf(kind, previous.value_or(kind))));
        previous = kind;
    }
}

TEST_F(MainServices, TheTeardownFreesTheProviderFirstAndTheCachesWithTheMonitors) {
    FServices.CreateServices(Settings->MessageFolder);
    ASSERT_TRUE(FServices.FDataProvider && FServices.FNewsHandler);
    EXPECT_EQ(FServices.FNewsHandler->MessageFolder(), Settings->MessageFolder);
    ASSERT_TRUE(DriverDetailsList && VehicleDetailsList);
    FServices.CreateMonitors(Post(), Settings->MessageFolder);
    FServices.SetMonitoredFolders(*Settings);

    // Teardown has two stages: this one frees the provider and the news handler but leaves the two
    // global detail lists alive, and StopMonitors frees those.
    FServices.StopServices();
    EXPECT_FALSE(FServices.FDataProvider || FServices.FNewsHandler);
    EXPECT_TRUE(DriverDetailsList && VehicleDetailsList) << "the window drops its queued work in between";
    FServices.StopMonitors();
    EXPECT_FALSE(DriverDetailsList || VehicleDetailsList);
    EXPECT_FALSE(FServices.FFileSystemMonitor || FServices.FMessageFilesMonitor);
    // A watcher still alive would see this file, and the pause gives it time to report. FPosts is
    // not cleared in this test, so it must have stayed empty from the start.
    std::ofstream(Settings->ImportFolder + "late.DDD") << "x";
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::lock_guard lock(FLock);
    EXPECT_TRUE(FPosts.empty()) << "no monitor reports once stopped";
}

// Without the terminal's library a download ends at once; a second one replaces the first.
TEST_F(MainServices, ARemoteDownloadAlwaysPostsItsEnd) {
    FServices.StartRemoteDownload(Post(), Settings->VantorTempFolder, 1, "127.0.0.1");
    FServices.StartRemoteDownload(Post(), Settings->VantorTempFolder, 1, "127.0.0.1");
    FServices.StopMonitors();
    // Both downloads have to post, including the one that was replaced, each with a wParam of 0.
    EXPECT_THAT(WParams(WM_REMOTEDOWNLOADDONE, [](const auto& found) { return found.size() >= 2; }),
                testing::ElementsAre(0, 0));
}

} // namespace
} // namespace qelm
