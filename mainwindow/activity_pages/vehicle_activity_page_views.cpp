// The vehicle page's views and the window: the drivers' colour list, the hint panel, the
// selection tip, the jump from a calendar day to the log list, the printouts and the options
// splitter's limit.
#include "activityviews/log_list_header.h"
#include "chrome/entry_s.h"
#include "chrome/radio_entry.h"
#include "chrome/xelt_color_list.h"
#include "chrome/xelt_options_list.h"
#include "driverviews/zeq_splitter.h"
#include "mainwindow/activity_pages/activity_hint.h"
#include "mainwindow/activity_pages/activity_levels.h"
#include "mainwindow/activity_pages/activity_view_rules.h"
#include "mainwindow/activity_pages/vehicle_activity_page.h"
#include "vehicleviews/veh_cal_list.h"
#include "vehicleviews/veh_log_list.h"
#include "vehicleviews/veh_use_list.h"
#include "vehicleviews/xelt_speed_list.h"

#include <cmath>

namespace qelm {

void TVehicleActivityPage::WireViews() {
    F.DriverColors->OnChooseColor = [this](int row, TColorPalette& palette, TColor& color) {
        FHost.ChooseListColor(row, palette, color);
    };
    // One handler serves both events and ignores the row, since a new colour and a changed check
    // mark both alter what the use list paints. The segments are refreshed before the redraw so
    // that it shows the new state.
    F.DriverColors->OnColorChanged = F.DriverColors->OnCheckChanged = [this](int) {
        F.UseList->RefreshSegments();
        F.UseList->Redraw();
    };
    // The use list holds no driver colours of its own here: it asks by key, and FindColor's result
    // decides whether the driver is shown. The copy keeps the caller's key unchanged.
    F.UseList->OnGetDriverColor = [this](const std::string& key, bool& shown, TColor& color) {
        std::string copy = key;
        shown = F.DriverColors->FindColor(copy, color);
    };
    auto tip = [this](QObject*) { FHost.ShowSelectionTip(); };
    F.UseList->OnSelectionTip = tip;
    F.CalList->OnSelectionTip = tip;
    F.Hint->Serve(*F.LogList);
    F.Hint->Serve(*F.UseList);
    F.Hint->Serve(*F.CalList);
    // The whole part of the value is the day: 45000.75 gives 45000. Rounding down also keeps times
    // before day zero on their own day, -0.5 giving -1, where a bare cast would give 0.
    F.CalList->OnDayClick = [this](double day) { GoToDay(static_cast<int>(std::floor(day))); };
    F.Print->OnClick = [this](TEntryS*) { PrintActivities(); };
    F.SpeedPrint->OnClick = [this](TEntryS*) { PrintSpeedDiagram(); };
    F.OptionsSplitter->OnCanResize = [](TZeqSplitter*, int& size, bool& accept) {
        OptionsSplitterCanResize(size, accept);
    };
}

// The tab is shown first in any case; the detail level changes to 0, the log list's, only if the
// list could scroll to the day.
void TVehicleActivityPage::GoToDay(int day) {
    FHost.ShowVehicleActivitiesTab();
    if (F.LogList->ScrollToDay(day))
        SwitchLevel(0);
}

void TVehicleActivityPage::PrintActivities() {
    PrintActivityLevel(FHost, F, DetailLevel());
}

// Takes the speed list's pages directly, in landscape whatever the detail level.
void TVehicleActivityPage::PrintSpeedDiagram() {
    FHost.PrintPages(ViewPagesOf(F.SpeedList), PrintLandscape);
}

void TVehicleActivityPage::RefreshTexts() {
    F.SpeedList->Redraw();
    // The list and its header are updated together so that their columns stay in line.
    F.LogList->UpdateColumns();
    F.LogHeader->UpdateColumns();
    F.UseList->Redraw();
    F.UseList->ShowInvitation();
    F.CalList->Redraw();
    for (TXeltOptionsList* list : {F.LogOptions, F.UseOptions, F.CalOptions, F.UsageOptions})
        list->Refresh();
}

void TVehicleActivityPage::SetPalette(const TColorPalette& palette) {
    F.DriverColors->SetPalette(palette);
}

} // namespace qelm
