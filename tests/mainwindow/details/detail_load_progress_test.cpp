#include "mainwindow/details/detail_load_progress.h"

#include "controls/flat_progress_bar.h"
#include "evaluation/driver_details_list.h"
#include "evaluation/vehicle_details.h"
#include "mainwindow/details/rejected_files_text.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "tests/evaluation/vehicle_file_folder.h"
#include "tests/fixtures/vu_image_builder.h"
#include "tests/support/config_sandbox.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

const std::string Vehicle = "013_VEHICLE";

// The caches of both kinds wired to a window that notes the panel's steps; a vehicle with one
// readable and one damaged file beside a file the catalogue lists but the folder lacks.
class DetailLoadProgress : public test::TConfigSandbox, private TDetailLoadProgressUi {
protected:
    void SetUp() override {
        TConfigSandbox::SetUp();
        Settings = std::make_unique<TZeqAppSettings>();
        test::TVuImageBuilder builder;
        builder.Contents = test::TVuImageBuilder::TypicalContents();
        FFolder.AddFile(Vehicle, "a.ddd", builder.Build());
        FFolder.ListMissingFile(Vehicle, "gone.ddd");
        FFolder.AddFile(Vehicle, "damaged.ddd", {0x76, 0x01, 0x02});
        FProgress.Wire(FDrivers, FVehicles);
    }
    void TearDown() override {
        Settings.reset();
        TConfigSandbox::TearDown();
    }

    bool DialogOpen() override { return FDialogOpen; }
    void EnableWindow(bool enabled) override { FSteps.push_back(enabled ? "enable" : "disable"); }
    void ShowProgressPanel(const std::string& caption) override { FSteps.push_back("show " + caption); }
    void SetProgress(std::uint16_t position) override { FSteps.push_back("bar " + std::to_string(position)); }
    void HideProgressPanel() override { FSteps.push_back("hide"); }
    void ShowError(const std::string& text) override { FSteps.push_back("error " + text); }

    test::TVehicleFileFolder FFolder;
    TDriverDetailsDataList FDrivers;
    TVehicleDetailsDataList FVehicles{FFolder, TTimeZone{0, false}};
    TDetailLoadProgress FProgress{*this};
    bool FDialogOpen = false;
    std::vector<std::string> FSteps;
};

// The end comes before the damaged files, so the window is enabled before the box; a listed file
// missing from the folder is not named.
TEST_F(DetailLoadProgress, AVehicleLoadShowsThePanelAndNamesTheDamagedFileAfterItsEnd) {
    ASSERT_NE(FVehicles.Get(Vehicle), nullptr);
    EXPECT_EQ(FSteps, (std::vector<std::string>{"disable", "show " + LangText(1549),
                                                "bar " + std::to_string(ProgressValue(33)),
                                                "bar " + std::to_string(ProgressValue(66)),
                                                "bar " + std::to_string(ProgressValue(100)), "enable", "hide",
                                                "error " + RejectedFilesMessage({"damaged.ddd"})}));
}

// An open dialog keeps the window's enabled state; a load without rejected files shows no box.
TEST_F(DetailLoadProgress, ADriverLoadUnderAnOpenDialogLeavesTheWindowsStateAlone) {
    FDialogOpen = true;
    FDrivers.OnDetailsLoadStart("013_DRIVER", 2);
    FDrivers.OnDetailsProgress("013_DRIVER", 50);
    FDrivers.OnDetailsLoaded("013_DRIVER");
    FDrivers.OnFilesFailed("013_DRIVER", {});
    EXPECT_EQ(FSteps, (std::vector<std::string>{"show " + LangText(1548),
                                                "bar " + std::to_string(ProgressValue(50)), "hide"}));
}

} // namespace
} // namespace qelm
