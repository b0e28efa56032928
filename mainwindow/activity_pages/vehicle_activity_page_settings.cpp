// The vehicle page's look between runs: its period, the width and visibility of its options
// panel, its detail level, the height of the use list's options and every view option's mark;
// and the options panel's toggle, width and splitter limit.
#include "chrome/xelt_options_list.h"
#include "controls/menu_item.h"
#include "driverviews/zeq_notebook.h"
#include "driverviews/zeq_splitter.h"
#include "mainwindow/activity_pages/options_panel.h"
#include "mainwindow/activity_pages/vehicle_activity_page.h"
#include "mainwindow/activity_pages/view_setting_values.h"
#include "startup/registry_store.h"

#include <algorithm>

namespace qelm {

namespace {

// Widest the options panel may get, in pixels; shared by FitOptionsPanel and the splitter's limit
// so that fitting and dragging stop at the same width.
constexpr int OptionsLimit = 250;
constexpr int UseOptionsHeight = 395;

using M = TVehicleViewMenu;

// In reading order; the two radio choices are stored as integers apart from these.
const TOptionValue<M> VehicleOptions[] = {
    {"ShowVUseDrive", &M::MenuVUseDriveTime},
    {"ShowVUseBreak", &M::MenuVUseBreakTime},
    {"ShowVUseWork", &M::MenuVUseWorkTime},
    {"ShowVUseAvail", &M::MenuVUseAvailTime},
    {"ShowVUseUnknown", &M::MenuVUseUnknownTime},
    {"ShowVUseSymbols", &M::MenuVUseSymbols},
    {"ShowVUseOldestTop", &M::MenuVUseOldestTop, false},
    {"ShowVUseScope", &M::MenuVUseOutOfScope},
    {"ShowVUseEvents", &M::MenuVUseEvents},
    {"ShowVUseFaults", &M::MenuVUseFaults},
    {"ShowVUseCards", &M::MenuVUseCardEvents},
    {"ShowVUseFerry", &M::MenuVUseFerryTrain},
    {"ShowVUseOver", &M::MenuVUseOverspeedings},
    {"ShowVUseControls", &M::MenuVUseControls},
    {"ShowVUseDownloads", &M::MenuVUseDownloads},
    {"ShowVUseLocks", &M::MenuVUseLocks},
    {"ShowVUseCountries", &M::MenuVUseCountries},
    {"ShowVUseDistances", &M::MenuVUseDistances},
    {"ShowVUseOdometers", &M::MenuVUseOdometers},
    {"ShowVUseDiagrams", &M::MenuVUseDiagrams},
    {"ShowVUseCoDrivers", &M::MenuVUseCoDrivers},
    {"ShowVUsageDrive", &M::MenuVUsageDrive},
    {"ShowVUsageWork", &M::MenuVUsageWork},
    {"ShowVUsageAvail", &M::MenuVUsageAvail, false},
    {"ShowVUsageBreaks0", &M::MenuVUsageBreak0},
    {"ShowVUsageBreaks15", &M::MenuVUsageBreak15, false},
    {"ShowVUsageBreaks30", &M::MenuVUsageBreak30, false},
    {"ShowVUsageBreaks45", &M::MenuVUsageBreak45, false},
    {"ShowVUsageBreaks60", &M::MenuVUsageBreak60, false},
};

// Each row pairs the two items of one radio group of the use menu: group 2 for painting by driver
// or co-driver, group 3 for activities or drivers. One stored value per pair is enough, since only
// one of the two can be marked.
const TChoiceValue<M> VehicleChoices[] = {
    {"ShowVUseDrivers", &M::MenuVUsePaintDrivers, &M::MenuVUsePaintCoDrivers},
    {"ShowVUseActivities", &M::MenuVUseActivities, &M::MenuVUseDrivers}};

} // namespace

// Also handed to LoadOptionsPanel as its callback, so a toggle made while loading takes the same
// path as a click.
void TVehicleActivityPage::ViewOptionsClicked() {
    ToggleOptionsPanel(*F.OptionsPanel, *F.OptionsSplitter, *F.ViewEntry);
}

void TVehicleActivityPage::FitOptionsPanel() {
    // The qelm:: is needed: inside this member the plain name finds the member itself, which takes
    // no arguments.
    qelm::FitOptionsPanel(*F.OptionsPanel, *F.OptionsSplitter,
                          {F.LogOptions, F.UseOptions, F.CalOptions, F.UsageOptions}, OptionsLimit);
}

// Narrows the size instead of refusing the drag: 300 becomes 250, 180 stays 180. It must stay
// static, because the splitter's handler in WireViews calls it without capturing the page.
void TVehicleActivityPage::OptionsSplitterCanResize(int& newSize, bool& accept) {
    newSize = std::min(newSize, OptionsLimit);
    accept = true;
}

// Reads the names that SaveSettings writes. The period goes under "Vehicle" but the panel under
// "VehiclesView"; a name changed on one side only loses the user's setting.
void TVehicleActivityPage::LoadSettings() {
    FInterval = LoadPeriod("Vehicle");
    ShowIntervalTexts();
    LoadOptionsPanel("VehiclesView", *F.OptionsPanel, [this] { ViewOptionsClicked(); });
    // The level is the page index that SaveSettings takes from F.Views, kept within 0 to 2;
    // reordering the pages would change the meaning of stored numbers.
    SwitchLevel(ReadClamped("VehicleDetailsLevel", 0, 0, 2));
    LoadPanelHeight("VehicleUseViewOptionsHeight", *F.UseOptionsTop, UseOptionsHeight);
    // The marks live in the menu items, so F.Menu must be filled before settings are loaded.
    LoadOptionMarks(VehicleOptions, VehicleChoices, F.Menu);
}

void TVehicleActivityPage::SaveSettings() const {
    SavePeriod("Vehicle", FInterval);
    SaveOptionsPanel("VehiclesView", *F.OptionsPanel);
    RegWriteInteger("VehicleDetailsLevel", F.Views->GetPageIndex());
    RegWriteInteger("VehicleUseViewOptionsHeight", F.UseOptionsTop->height());
    // The same two tables serve loading and saving, so an option added to a table is covered in
    // both directions.
    SaveOptionMarks(VehicleOptions, VehicleChoices, F.Menu);
}

} // namespace qelm
