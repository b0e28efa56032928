#pragma once
// The window's side of both activity pages: the records they show and follow, the period dialog,
// their printouts, the tabs they bring forward and what the window does once they refilled.

#include "mainwindow/activity_pages/driver_activity_page.h"
#include "mainwindow/activity_pages/vehicle_activity_page.h"

#include <string>

namespace qelm {

class TDriverDetailsCaptionBar;
class TIntervalDialog;
class TMainLoop;
class TRecordSelection;
class TVehicleDetailsCaptionBar;
class TViewPrinter;
class TXeltPageControlTabsHeader;

// What the pages ask of the window beyond the parts the host holds.
class TActivityPagesWindow {
public:
    virtual ~TActivityPagesWindow() = default;
    virtual std::string BranchName(const std::string& id) const = 0;
    virtual void ChooseListColor(int row, TColorPalette& listPalette, TColor& color) = 0;
    virtual void ShowSelectionTip() = 0;
    // A page's views were refilled: the no-data panel follows the page.
    virtual void UpdateNoDataPanel() = 0;
};

// The details pages' widgets around the activity pages, laid down after the pages themselves.
struct TActivityPagesWidgets {
    TDriverDetailsCaptionBar* DriverCaption = nullptr;
    TVehicleDetailsCaptionBar* VehicleCaption = nullptr;
    TXeltPageControlTabsHeader* DriverTabs = nullptr;
    TXeltPageControlTabsHeader* VehicleTabs = nullptr;
};

class TActivityPagesHost final : public TDriverActivityPageHost, public TVehicleActivityPageHost {
public:
    // The details tab that holds the activity views.
    static constexpr int ActivityDataTab = 1;

    TActivityPagesHost(TActivityPagesWindow& window, const TRecordSelection& selection, TMainLoop& loop,
                       TViewPrinter& printer, TIntervalDialog& intervals);

    // Before the pages call the host; they are laid down before these widgets.
    void Attach(const TActivityPagesWidgets& widgets) { F = widgets; }

    std::string BranchName(const std::string& id) const override;
    void PrintView(int level, bool canPrint, const TViewPages& pages) override;
    void PrintPages(const TViewPages& pages, std::uint8_t orientation) override;
    void ChooseListColor(int row, TColorPalette& listPalette, TColor& color) override;
    void ShowSelectionTip() override;

    bool EditDriverInterval(TIntervalChoice& choice) override;
    TDriverData* SelectedDriver() override;
    TDriverData* ShownDriver() const override;
    bool InactiveDriversShown() override;
    void DriverViewsRefilled() override;
    void RemainingTimesComputed() override;
    void ShowDriverActivitiesTab() override;

    bool EditVehicleInterval(TIntervalChoice& choice) override;
    TVehicleData* SelectedVehicle() override;
    TVehicleData* ShownVehicle() override;
    bool InactiveVehiclesShown() override;
    void VehicleViewsRefilled() override;
    void ShowVehicleActivitiesTab() override;

private:
    TActivityPagesWindow& FWindow;
    const TRecordSelection& FSelection;
    TMainLoop& FLoop;
    TViewPrinter& FPrinter;
    TIntervalDialog& FIntervals;
    TActivityPagesWidgets F;
};

} // namespace qelm
