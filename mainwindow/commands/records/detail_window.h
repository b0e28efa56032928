#pragma once
// The window side of the commands on a record beyond its page: the selected and shown records,
// and the loop that evaluates a shown record again.

#include "mainwindow/commands/records/detail_commands.h"
#include "mainwindow/common/main_window_services.h"

#include <functional>
#include <memory>
#include <utility>

namespace qelm {

class TMainLoop;
class TMasterListsPage;
struct TDriverActivityControls;

class TDetailWindow final : public TDetailCommandsUi {
public:
    using TAttestsChanged = std::function<void(const std::string&, const TAttestData*)>;

    TDetailWindow(const TMainWindowServices& window, TMasterListsPage& lists, TMainLoop& loop,
                  TAttestsChanged attestsChanged)
        : FWindow(window), FLists(lists), FLoop(loop), FAttestsChanged(std::move(attestsChanged)) {}

    QWidget* Owner() override { return FWindow.Boxes.Owner(); }
    std::string SelectedDriverKey() override;
    std::string SelectedVehicleKey() override;
    std::string ShownDriverKey() override { return FWindow.Pages.ShownDriverKey(); }
    std::string ShownVehicleKey() override { return FWindow.Pages.ShownVehicleKey(); }
    void DriverReloadWanted() override;
    void VehicleReloadWanted() override;
    void DriverAttestsChanged(const std::string& driverKey, const TAttestData* attest) override {
        FAttestsChanged(driverKey, attest);
    }

private:
    TMainWindowServices FWindow;
    TMasterListsPage& FLists;
    TMainLoop& FLoop;
    TAttestsChanged FAttestsChanged;
};

using TDetailCommandsParts = std::pair<std::unique_ptr<TDetailCommandsUi>, std::unique_ptr<TDetailCommands>>;

// The commands over their window side, with the day attestations the driver's log and use lists
// open wired to them.
TDetailCommandsParts MakeDetailCommands(const TMainWindowServices& window, TMasterListsPage& lists,
                                        TMainLoop& loop, TDetailWindow::TAttestsChanged attestsChanged,
                                        const TDriverActivityControls& page);

} // namespace qelm
