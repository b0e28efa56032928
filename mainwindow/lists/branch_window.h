#pragma once
// The window side of the branch page: the boxes over the main window, the master lists' rows,
// the records' pages and activities, their editors, and the branch prints.

#include "mainwindow/common/main_window_services.h"
#include "mainwindow/lists/branch_page.h"

#include <functional>
#include <memory>
#include <utility>

namespace qelm {

class TDetailCommands;
class TMainLoop;
class TMasterListsPage;
class TXeltPageControlTabsHeader;
struct TMainWindowControls;

struct TBranchWindowParts {
    TMasterListsPage& Lists;
    TDetailCommands& Details;
    TMainLoop& Loop;
    TXeltPageControlTabsHeader& DriverTabs;
    TXeltPageControlTabsHeader& VehicleTabs;
    // The record's editor as the master lists run it, made after the page.
    std::function<bool(TDriverData&)> EditDriver;
    std::function<bool(TVehicleData&)> EditVehicle;
    std::function<void(int listKind, const std::string& id)> PrintBranchList;
};

class TBranchWindow final : public TBranchPageUi {
public:
    TBranchWindow(const TMainWindowServices& window, TBranchWindowParts parts)
        : FWindow(window), F(std::move(parts)) {}

    QWidget* Owner() override { return FWindow.Boxes.Owner(); }
    bool AskYesNo(const std::string& text, bool defaultNo) override {
        return FWindow.Boxes.AskYesNo(text, defaultNo);
    }
    void ShowError(const std::string& text) override { FWindow.Boxes.ShowError(text); }
    void ShowInfo(const std::string& text) override { FWindow.Boxes.ShowInfo(text); }
    void DialogClosed() override { FWindow.Boxes.Reactivate(); }
    void DriverBranchChanged(TDriverData& driver) override;
    void VehicleBranchChanged(TVehicleData& vehicle) override;
    void RefreshDriverBranchColumns() override;
    void RefreshVehicleBranchColumns() override;
    void RenameBranchInRows(const std::string& oldText, const std::string& newText) override;
    void ResetAllViews() override;
    void ShowDriverActivities(TDriverData& driver) override;
    void ShowVehicleActivities(TVehicleData& vehicle) override;
    void ShowDriverAttestations(TDriverData& driver) override;
    void ShowBranch(const std::string& id) override { FWindow.Pages.ShowBranchDetails(id); }
    bool WindowEnabled() override { return FWindow.Boxes.WindowEnabled(); }
    bool EditDriver(TDriverData& driver) override { return F.EditDriver(driver); }
    bool EditVehicle(TVehicleData& vehicle) override { return F.EditVehicle(vehicle); }
    std::unique_ptr<TDriverData> NewDriver(const TCompanyData& branch) override;
    std::unique_ptr<TVehicleData> NewVehicle(const TCompanyData& branch) override;
    void DriverCountsChanged() override { FWindow.Pages.UpdateStatusBarCounts(); }
    void PopupBelow(TXPExActionMenu* menu, TMenuEntryS* entry) override;
    void PrintBranchList(int listKind, const std::string& id) override { F.PrintBranchList(listKind, id); }

private:
    TMainWindowServices FWindow;
    TBranchWindowParts F;
};

// The branch page over the window's branch lists with its window side, wired to the page's
// entries, menu items and caption-bar links.
std::pair<std::unique_ptr<TBranchPageUi>, std::unique_ptr<TBranchPage>>
MakeBranchPage(const TMainWindowServices& window, const TMainWindowControls& controls,
               TBranchWindowParts parts);

} // namespace qelm
