// The vehicle page's look between runs: its period, the width and visibility of its options
// panel, its detail level, the height of the use list's options and every view option's mark;
// and the options panel's toggle, width and splitter limit.
#include "chrome/xelt_options_list.h"
#include "controls/menu_item.h"
#include "driverviews/zeq_notebook.h"
#include "driverviews/zeq_splitter.h"
#include "mainwindow/options_panel.h"
#include "mainwindow/vehicle_activity_page.h"
#include "mainwindow/view_setting_values.h"
#include "startup/registry_store.h"

#include <algorithm>

namespace qelm {

namespace {

// Upper limit for the width of the options panel, shared by the fitting and the splitter.
constexpr int OptionsLimit = 250;
// Goes to LoadPanelHeight along with the name of the stored height.
constexpr int UseOptionsHeight = 395;

// In reading order; the two radio choices are stored as integers apart from these.
const TOptionValue VehicleOptions[] = {
    {"ShowVUseDrive", "MenuVUseDriveTime"},
    {"ShowVUseBreak", "MenuVUseBreakTime"},
    {"ShowVUseWork", "MenuVUseWorkTime"},
    {"ShowVUseAvail", "MenuVUseAvailTime"},
    {"ShowVUseUnknown", "MenuVUseUnknownTime"},
    {"ShowVUseSymbols", "MenuVUseSymbols"},
    {"ShowVUseOldestTop", "MenuVUseOldestTop", false},
    {"ShowVUseScope", "MenuVUseOutOfScope"},
    {"ShowVUseEvents", "MenuVUseEvents"},
    {"ShowVUseFaults", "MenuVUseFaults"},
    {"ShowVUseCards", "MenuVUseCardEvents"},
    {"ShowVUseFerry", "MenuVUseFerryTrain"},
    {"ShowVUseOver", "MenuVUseOverspeedings"},
    {"ShowVUseControls", "MenuVUseControls"},
    {"ShowVUseDownloads", "MenuVUseDownloads"},
    {"ShowVUseLocks", "MenuVUseLocks"},
    {"ShowVUseCountries", "MenuVUseCountries"},
    {"ShowVUseDistances", "MenuVUseDistances"},
    {"ShowVUseOdometers", "MenuVUseOdometers"},
    {"ShowVUseDiagrams", "MenuVUseDiagrams"},
    {"ShowVUseCoDrivers", "MenuVUseCoDrivers"},
    {"ShowVUsageDrive", "MenuVUsageDrive"},
    {"ShowVUsageWork", "MenuVUsageWork"},
    {"ShowVUsageAvail", "MenuVUsageAvail", false},
    {"ShowVUsageBreaks0", "MenuVUsageBreak0"},
    {"ShowVUsageBreaks15", "MenuVUsageBreak15", false},
    {"ShowVUsageBreaks30", "MenuVUsageBreak30", false},
    {"ShowVUsageBreaks45", "MenuVUsageBreak45", false},
    {"ShowVUsageBreaks60", "MenuVUsageBreak60", false},
};

// A row holds the name of the stored integer and the two menu items it chooses between.
const TChoiceValue VehicleChoices[] = {{"ShowVUseDrivers", "MenuVUsePaintDrivers", "MenuVUsePaintCoDrivers"},
                                       {"ShowVUseActivities", "MenuVUseActivities", "MenuVUseDrivers"}};

} // namespace

// Serves the click and also goes to LoadOptionsPanel as its callback, so restoring the panel can
// take the same path as the user.
void TVehicleActivityPage::ViewOptionsClicked() {
    ToggleOptionsPanel(*F.OptionsPanel, *F.OptionsSplitter, *F.ViewEntry);
}

void TVehicleActivityPage::FitOptionsPanel() {
    // The qualification is needed because the method of the same name hides the free function. The
    // four lists passed are the option lists of the page's views.
    qelm::FitOptionsPanel(*F.OptionsPanel, *F.OptionsSplitter,
                          {F.LogOptions, F.UseOptions, F.CalOptions, F.UsageOptions}, OptionsLimit);
}

void TVehicleActivityPage::OptionsSplitterCanResize(int& newSize, bool& accept) {
    // A drag too far is cut back rather than refused: 300 becomes 250, while 180 stays 180. No
    // lower limit is set here.
    newSize = std::min(newSize, OptionsLimit);
    accept = true;
}

// Restores what SaveSettings wrote, under the same names and from the same two tables. A name
// changed in one of the two methods alone would lose the user's stored value.
void TVehicleActivityPage::LoadSettings() {
    // The period has to be in place before its texts are shown.
    FInterval = LoadPeriod("Vehicle");
    ShowIntervalTexts();
    LoadOptionsPanel("VehiclesView", *F.OptionsPanel, [this] { ViewOptionsClicked(); });
    // The level read is held to the range 0 to 2, so a damaged stored value cannot ask for a level
    // beyond these.
    SwitchLevel(ReadClamped("VehicleDetailsLevel", 0, 0, 2));
    LoadPanelHeight("VehicleUseViewOptionsHeight", *F.UseOptionsTop, UseOptionsHeight);
    // The tables hold menu item names; the lambda turns a name into this page's item, which lets
    // the shared code work without knowing the page.
    LoadOptionMarks(VehicleOptions, VehicleChoices, [this](const char* name) { return Item(name); });
}

void TVehicleActivityPage::SaveSettings() const {
    SavePeriod("Vehicle", FInterval);
    SaveOptionsPanel("VehiclesView", *F.OptionsPanel);
    // The level is not kept in a field of its own: the index of the page showing in F.Views is
    // what gets stored, and LoadSettings hands it to SwitchLevel.
    RegWriteInteger("VehicleDetailsLevel", F.Views->GetPageIndex());
    // Stores the height as it stands now, including what the user changed by dragging.
    RegWriteInteger("VehicleUseViewOptionsHeight", F.UseOptionsTop->height());
    SaveOptionMarks(VehicleOptions, VehicleChoices, [this](const char* name) { return Item(name); });
}

} // namespace qelm
