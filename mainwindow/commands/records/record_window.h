#pragma once
// The window side of the record commands: the master lists' rows and counts, the details pages,
// the loop that evaluates a shown record again, and the mail and signature checks of chosen files.

#include "mainwindow/commands/records/record_commands.h"
#include "mainwindow/common/main_window_services.h"

#include <functional>
#include <memory>
#include <utility>

namespace qelm {

class TDetailCommands;
class TMainLoop;
class TMasterListsPage;
class TSendingController;
class TSignatureChecks;
struct TMainWindowControls;

struct TRecordWindowParts {
    TMasterListsPage& Lists;
    TMainLoop& Loop;
    TSendingController& Sending;
    TSignatureChecks& Signatures;
    // The status bar's counts of the calendar's entries.
    std::function<void()> UpdateAnniversariesCount;
    std::function<void()> UpdateDueDatesCount;
};

class TRecordWindow final : public TRecordCommandsUi {
public:
    TRecordWindow(const TMainWindowServices& window, TRecordWindowParts parts)
        : FWindow(window), F(std::move(parts)) {}

    QWidget* Owner() override { return FWindow.Boxes.Owner(); }
    bool AskYesNo(const std::string& text, bool defaultNo) override {
        return FWindow.Boxes.AskYesNo(text, defaultNo);
    }
    void UpdateDriverBranchColumn(TDriverData& driver) override;
    void UpdateVehicleBranchColumn(TVehicleData& vehicle) override;
    void UpdateDriverDaysColumn(TDriverData& driver) override;
    void AddDriverRow(TDriverData& driver) override;
    void AddVehicleRow(TVehicleData& vehicle) override;
    void UpdateStatusBarCounts() override { FWindow.Pages.UpdateStatusBarCounts(); }
    void UpdateAnniversariesCount() override { F.UpdateAnniversariesCount(); }
    void UpdateDueDatesCount() override { F.UpdateDueDatesCount(); }
    void CountsOfShownList(TDataListCaptionBar* bar, TKuvoListView* list) override;
    void ShowDriverDetails(const std::string& key) override { FWindow.Pages.ShowDriverDetails(key); }
    void ShowVehicleDetails(const std::string& key) override { FWindow.Pages.ShowVehicleDetails(key); }
    void DriverReloadWanted() override;
    void VehicleReloadWanted() override;
    void MailCardFiles(const std::vector<std::string>& paths) override;
    void MailVehicleFiles(const std::vector<std::string>& paths) override;
    void CheckCardFileSignatures(const std::vector<std::string>& names) override;
    void CheckVuFileSignatures(const std::vector<std::string>& names) override;
    void PopupBelow(TXPExActionMenu* menu, TMenuEntryS* entry) override;

private:
    TMainWindowServices FWindow;
    TRecordWindowParts F;
};

// The editors of the record selected in the active list, as the master lists open them.
struct TRecordEntryCalls {
    std::function<void()> EditSelectedDriver;
    std::function<void()> EditSelectedVehicle;
};

// The record commands over the window's master lists and details with their window side, wired
// to the records' entries and menu items; the find entries run the details' searches.
std::pair<std::unique_ptr<TRecordCommandsUi>, std::unique_ptr<TRecordCommands>>
MakeRecordCommands(const TMainWindowServices& window, const TMainWindowControls& controls,
                   TDetailCommands& details, TRecordWindowParts parts, const TRecordEntryCalls& calls);

} // namespace qelm
