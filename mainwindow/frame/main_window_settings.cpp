/*
 * Moves the window's look between the registry and its widgets. Load reads each value, pushes it
 * into a control, and hands the lists, activity pages and colours to FPages and FColors, which
 * load their own parts in between. Save writes back everything except the master lists' group
 * states and column sets, which SaveListLayout stores separately, so a caller that wants both
 * needs both calls.
 */
#include "mainwindow/frame/main_window_settings.h"

#include "chrome/xelt_main_tabs_header.h"
#include "chrome/xelt_master_data_list.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "chrome/xelt_status_bar.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/activity_pages/activity_colors.h"
#include "startup/registry_store.h"

namespace qelm {

namespace {

// A stored value outside first..last reads as the fallback.
int ReadInRange(const char* name, int defaultValue, int first, int last, int fallback) {
    // The default stands in for a missing value, the fallback for one out of range: a stored
    // DriversPage of 5 lies outside 0..4 and gives 3.
    const int value = RegReadInteger(name, defaultValue);
    return value < first || value > last ? fallback : value;
}

} // namespace

TMainWindowSettings::TMainWindowSettings(const TMainWindowLookControls& controls, TActivityColors& colors,
                                         TMainWindowPagesLook& pages)
    : F(controls), FColors(colors), FPages(pages) {}

// The activity colours are read before the sort values: the settings object read the same colours
// when it was created.
void TMainWindowSettings::Load(int windowWidth) {
    FPages.LoadListSettings(windowWidth);
    F.StatusBar->SetExpanded(RegReadBool("MaximizedStatusBar", true));
    FColors.LoadColors();
    FPages.LoadBranchLists();
    LoadPages();
    F.DriverMasterData->SetGroupStates(RegReadString("DrvMasterState", ""));
    F.VehicleMasterData->SetGroupStates(RegReadString("VehMasterState", ""));
    FPages.LoadActivityPages();
    FColors.LoadPalette();
    // Must follow LoadPalette, since it passes on whatever palette FColors holds at that moment.
    FPages.SetPalette(FColors.Palette());
    FPages.LoadColumnSets();
}

void TMainWindowSettings::LoadPages() {
    // Page 3, the calendar, has no tab of the header: the notebook shows it.
    const int mainPage = ReadInRange("MainPage", 0, 0, 3, 0);
    F.MainTabs->SetActivePage(mainPage);
    // Header and notebook are both set here, so the two agree on the page after the load.
    F.MainNotebook->SetPageIndex(mainPage);
    F.CompanyTabs->SetActivePage(ReadInRange("CompanyPage", 0, 0, 1, 0));
    F.VehicleTabs->SetActivePage(ReadInRange("VehiclesPage", 0, 0, 2, 0));
    F.DriverTabs->SetActivePage(ReadInRange("DriversPage", 3, 0, 4, 3));
}

void TMainWindowSettings::Save() {
    FPages.SaveListSettings();
    RegWriteBool("MaximizedStatusBar", F.StatusBar->Expanded());
    FColors.SavePalette();
    // Taken from the notebook because the header has no tab for page 3 and could not report the
    // calendar.
    RegWriteInteger("MainPage", F.MainNotebook->GetPageIndex());
    RegWriteInteger("CompanyPage", F.CompanyNotebook->GetPageIndex());
    FColors.SaveColors();
    FPages.SaveBranchLists();
    RegWriteInteger("DriversPage", F.DriverTabs->GetActivePage());
    RegWriteInteger("VehiclesPage", F.VehicleTabs->GetActivePage());
    FPages.SaveActivityPages();
}

void TMainWindowSettings::SaveListLayout() {
    RegWriteString("DrvMasterState", F.DriverMasterData->GroupStates());
    RegWriteString("VehMasterState", F.VehicleMasterData->GroupStates());
    FPages.SaveColumnSets();
}

} // namespace qelm
