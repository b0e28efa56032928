#include "mainwindow/commands/records/detail_commands.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace qelm {
namespace {

// The commands over a window that shows one driver and one vehicle and notes its reload requests.
class DetailCommands : public testing::Test, private TDetailCommandsUi {
protected:
    QWidget* Owner() override { return &FWindow; }
    std::string SelectedDriverKey() override { return {}; }
    std::string SelectedVehicleKey() override { return {}; }
    std::string ShownDriverKey() override { return "013_SHOWN"; }
    std::string ShownVehicleKey() override { return "VEH_SHOWN"; }
    void DriverReloadWanted() override { FReloads.push_back("driver"); }
    void VehicleReloadWanted() override { FReloads.push_back("vehicle"); }
    void DriverAttestsChanged(const std::string&, const TAttestData*) override {}

    QWidget FWindow;
    TDetailCommands FCommands{*this};
    std::vector<std::string> FReloads;
};

TEST_F(DetailCommands, OnlyTheShownRecordWaitsForTheLoopsReload) {
    FCommands.DriverDataChanged("013_OTHER");
    FCommands.VehicleDataChanged("VEH_OTHER");
    EXPECT_TRUE(FReloads.empty()) << "another record's cached model goes at once";
    FCommands.DriverDataChanged("013_SHOWN");
    FCommands.VehicleDataChanged("VEH_SHOWN");
    EXPECT_EQ(FReloads, (std::vector<std::string>{"driver", "vehicle"}));
    // Without a selected driver the find command opens nothing.
    FCommands.FindVehiclesOfSelectedDriver();
    FCommands.ShowDriverAttestations(nullptr);
}

} // namespace
} // namespace qelm
