// The driver page's look between runs: its period, the width and visibility of its three options
// panels, its detail level, the height of the use list's options and every view option's mark;
// and the options panels' toggles and widths.
#include "activityviews/log_list_header.h"
#include "chrome/xelt_options_list.h"
#include "controls/menu_item.h"
#include "driverviews/drv_cal_list.h"
#include "driverviews/drv_log_list.h"
#include "driverviews/drv_use_list.h"
#include "driverviews/zeq_notebook.h"
#include "driverviews/zeq_splitter.h"
#include "mainwindow/activity_pages/driver_activity_page.h"
#include "mainwindow/activity_pages/options_panel.h"
#include "mainwindow/activity_pages/view_setting_values.h"
#include "startup/registry_store.h"

namespace qelm {

namespace {

// A stored options width above this is read back as this.
constexpr int OptionsLimit = 300;
// Goes to LoadPanelHeight together with the registry name under which SaveSettings writes the
// panel's current height.
constexpr int UseOptionsHeight = 370;

using M = TDriverViewMenu;

// In reading order; the radio choice is stored as an integer apart from these.
const TOptionValue<M> DriverOptions[] = {
    {"ShowDUseDrive", &M::MenuDUseDriveTime},
    {"ShowDUseBreak", &M::MenuDUseBreakTime},
    {"ShowDUseWork", &M::MenuDUseWorkTime},
    {"ShowDUseAvail", &M::MenuDUseAvailTime},
    {"ShowDUseUnknown", &M::MenuDUseUnknownTime},
    {"ShowDUseSymbols", &M::MenuDUseSymbols},
    {"ShowDUseOldestTop", &M::MenuDUseOldestTop, false},
    {"ShowDUseScope", &M::MenuDUseOutOfScope},
    {"ShowDUseEvents", &M::MenuDUseEvents},
    {"ShowDUseFaults", &M::MenuDUseFaults},
    {"ShowDUseCards", &M::MenuDUseCardEvents},
    {"ShowDUseFerry", &M::MenuDUseFerryTrain},
    {"ShowDUseCountries", &M::MenuDUseCountries},
    {"ShowDUseControls", &M::MenuDUseControls},
    {"ShowDUseDistances", &M::MenuDUseDistances},
    {"ShowDUseOdometers", &M::MenuDUseOdometers},
    {"ShowDUseDiagrams", &M::MenuDUseDiagrams},
    {"ShowDUseAttests", &M::MenuDUseAttests},
    {"ShowDUseComments", &M::MenuDUseComments},
    {"ShowDUseInfringements", &M::MenuDUseInfringements},
    {"ShowDUseInfringementDetails", &M::MenuDUseInfringementDetails},
};

// The two items form one radio pair, so a single stored value covers both; as two separate marks
// they could be read back both ticked or both clear.
const TChoiceValue<M> DriverChoices[] = {{"ShowDUseActivities", &M::MenuDUseActivities, &M::MenuDUseDrivers}};

} // namespace

// Also runs without a click: LoadSettings passes this method on as a callback, so it must not rely
// on the entry having been pressed.
void TDriverActivityPage::ViewOptionsClicked() {
    ToggleOptionsPanel(*F.OptionsPanel, *F.OptionsSplitter, *F.ViewEntry);
}

void TDriverActivityPage::ShiftsViewOptionsClicked() {
    ToggleOptionsPanel(*F.ShiftOptionsPanel, *F.ShiftsSplitter, *F.ShiftsViewEntry);
}

void TDriverActivityPage::RemTimesViewOptionsClicked() {
    ToggleOptionsPanel(*F.RemTimesOptionsPanel, *F.RemTimesSplitter, *F.RemTimesViewEntry);
}

// Fits each panel to the option lists it holds. The activity tab's panel carries three lists and
// needs one width for all of them, while the other two panels carry one list each.
void TDriverActivityPage::FitOptionsPanels() {
    FitOptionsPanel(*F.OptionsPanel, *F.OptionsSplitter, {F.LogOptions, F.UseOptions, F.CalOptions}, OptionsLimit);
    FitOptionsPanel(*F.ShiftOptionsPanel, *F.ShiftsSplitter, {F.ShiftOptions}, OptionsLimit);
    FitOptionsPanel(*F.RemTimesOptionsPanel, *F.RemTimesSplitter, {F.RemTimesOptions}, OptionsLimit);
}

void TDriverActivityPage::RefreshTexts() {
    // The column header is a control apart from the log list, so both are updated here to keep the
    // titles in step with the columns.
    F.LogList->UpdateColumns();
    F.LogHeader->UpdateColumns();
    F.UseList->Redraw();
    F.UseList->ShowInvitation();
    F.CalList->Redraw();
    // Refreshes the lists of all three tabs, whichever is in front, so that none shows old
    // captions when its tab is opened later.
    for (TXeltOptionsList* list : {F.LogOptions, F.UseOptions, F.CalOptions, F.ShiftOptions, F.RemTimesOptions})
        list->Refresh();
}

void TDriverActivityPage::SetPalette(const TColorPalette& palette) {
    F.VehicleColors->SetPalette(palette);
}

void TDriverActivityPage::LoadSettings() {
    FInterval = LoadPeriod("Driver");
    ShowIntervalTexts();
    // Each panel is loaded with the page's own toggle, which handles the splitter and the view
    // entry along with the panel.
    LoadOptionsPanel("DriversView", *F.OptionsPanel, [this] { ViewOptionsClicked(); });
    LoadOptionsPanel("RemTimesView", *F.RemTimesOptionsPanel, [this] { RemTimesViewOptionsClicked(); });
    LoadOptionsPanel("DriverShiftsView", *F.ShiftOptionsPanel, [this] { ShiftsViewOptionsClicked(); });
    // The stored number is a page index of F.Views, written by SaveSettings. The registry can hold
    // any number, so the bounds 0 and 2 go with the read.
    SwitchLevel(ReadClamped("DriverDetailsLevel", 0, 0, 2));
    LoadPanelHeight("DriverUseViewOptionsHeight", *F.UseOptionsTop, UseOptionsHeight);
    LoadOptionMarks(DriverOptions, DriverChoices, F.Menu);
    // Has to follow LoadOptionMarks, because it reads the mark just loaded. If infringements come
    // back unticked, the details item is disabled, but its own mark is not changed here.
    F.Menu.MenuDUseInfringementDetails->setEnabled(F.Menu.MenuDUseInfringements->Checked);
}

// Writes under the same names that LoadSettings reads, and both use the same two option tables. A
// name changed in one method must be changed in the other, or the setting is lost between runs.
void TDriverActivityPage::SaveSettings() const {
    SavePeriod("Driver", FInterval);
    SaveOptionsPanel("DriversView", *F.OptionsPanel);
    // The page index serves as the detail level, so the order of the pages in F.Views is part of
    // the stored format: moving a page would give stored levels another meaning.
    RegWriteInteger("DriverDetailsLevel", F.Views->GetPageIndex());
    RegWriteInteger("DriverUseViewOptionsHeight", F.UseOptionsTop->height());
    SaveOptionsPanel("RemTimesView", *F.RemTimesOptionsPanel);
    SaveOptionsPanel("DriverShiftsView", *F.ShiftOptionsPanel);
    SaveOptionMarks(DriverOptions, DriverChoices, F.Menu);
}

} // namespace qelm
