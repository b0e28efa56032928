// The bars above the activity views that show and choose the period, the detail-level switches
// of the activity toolbars, the view-options panels beside the views and the limits of their
// splitters.
#include "archive/drivers_table.h"
#include "archive/vehicles_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/radio_entry.h"
#include "chrome/xelt_options_list.h"
#include "controls/interval_panel.h"
#include "dialogs/interval_form.h"
#include "driverviews/drv_cal_list.h"
#include "driverviews/drv_log_list.h"
#include "driverviews/drv_shift_list.h"
#include "driverviews/drv_use_list.h"
#include "driverviews/zeq_notebook.h"
#include "driverviews/zeq_splitter.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/interval_bar_text.h"
#include "mainwindow/options_panel.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/align.h"
#include "vehicleviews/veh_cal_list.h"
#include "vehicleviews/veh_log_list.h"
#include "vehicleviews/veh_use_list.h"

#include <algorithm>
#include <array>

namespace qelm {

namespace {

// A stored options width above this is read back as this.
constexpr int OptionsLimit = 300;

// The period dialog over the choice; true when it was confirmed with a change.
bool EditInterval(THobixMainForm_2934* form, TIntervalChoice& choice) {
    const TIntervalChoice before = choice;
    return ExecuteIntervalForm(form, choice, Date()) && choice != before;
}

template <class TView> void Recount(TView* view) {
    view->BeginUpdate();
    view->EndUpdate();
}

// The page of both notebooks ("_Driver…" or "_Vehicle…"), the tick, the zoom entries (not on
// High) and the view of the level measured and painted once.
template <class THigh, class TMedium, class TLow>
void SwitchLevel(TZeqNotebook* views, TZeqNotebook* options, std::array<TRadioEntry*, 3> entries,
                 TEntryS* zoomIn, TEntryS* zoomOut, int level, THigh* high, TMedium* medium, TLow* low) {
    views->SetPageIndex(level);
    options->SetPageIndex(level);
    entries[std::size_t(level)]->Check();
    zoomIn->SetVisible(level != 0);
    zoomOut->SetVisible(level != 0);
    if (level == 0)
        Recount(high);
    else if (level == 1)
        Recount(medium);
    else
        Recount(low);
}

} // namespace

void THobixMainForm_2934::WireIntervalBars() {
    for (TIntervalPanel* bar : {FDriverIntervalPanel, FShiftsIntervalPanel}) {
        bar->OnIntervalClick = [this] { DriverIntervalClicked(); };
        bar->OnShowAllClick = [this] { DriverShowAllClicked(); };
    }
    FDrvHighEntry->OnClick = [this](TEntryS*) { DriverHighClicked(); };
    FDrvMediumEntry->OnClick = [this](TEntryS*) { DriverMediumClicked(); };
    FDrvLowEntry->OnClick = [this](TEntryS*) { DriverLowClicked(); };
    FDrvViewEntry->OnClick = [this](TEntryS*) { DriverViewOptionsClicked(); };
    findChild<TZeqSplitter*>("VehicleActivitiesSplitter")->OnCanResize = [this](TZeqSplitter* sender,
                                                                                int& size, bool& accept) {
        VehicleActivitiesSplitterCanResize(sender, size, accept);
    };
    findChild<TZeqSplitter*>("DriverDetailsShiftsSplitter")->OnMoved = [this](TZeqSplitter* sender) {
        DriverDetailsShiftsSplitterMoved(sender);
    };
    DriverIntervalChanged();
    VehicleIntervalChanged();
}

bool THobixMainForm_2934::EditIntervalChoice(TIntervalChoice& choice) {
    bool changed = false;
    if (!RunDialogCommand("TIntervalForm", [&] { changed = EditInterval(this, choice); }))
        return false;
    PostMessage(this, WM_ACTIVATE, WA_ACTIVE, 0);
    return changed;
}

void THobixMainForm_2934::DriverIntervalClicked() {
    if (EditIntervalChoice(FDriverInterval))
        DriverIntervalChanged();
}

void THobixMainForm_2934::DriverShowAllClicked() {
    FDriverInterval.Kind = 0;
    DriverIntervalChanged();
}

void THobixMainForm_2934::ShowIntervalTexts() {
    ShowIntervalChoice(*FDriverIntervalPanel, FDriverInterval);
    ShowIntervalChoice(*FShiftsIntervalPanel, FDriverInterval);
    FVehiclePage->ShowIntervalTexts();
}

void THobixMainForm_2934::DriverIntervalChanged() {
    ShowIntervalChoice(*FDriverIntervalPanel, FDriverInterval);
    ShowIntervalChoice(*FShiftsIntervalPanel, FDriverInterval);
    const std::string key =
        ShownList(FNotebooks.DriverList, FLists.ActiveDrivers, FLists.InactiveDrivers)->SelectedKey();
    TDriverData* driver = DriversTable ? DriversTable->Find(key) : nullptr;
    if (!driver)
        return;
    RefreshDriverLogList(driver);
    RefreshDriverUseList(driver);
    RefreshDriverCalList(driver);
    RefreshDriverShiftList(driver);
    UpdateNoDataPanel();
}

void THobixMainForm_2934::SwitchDriverLevel(int level) {
    SwitchLevel(FNotebooks.DriverActivities, FNotebooks.DriverViewOptions,
                {FDrvHighEntry, FDrvMediumEntry, FDrvLowEntry}, FDrvZoomInEntry, FDrvZoomOutEntry, level,
                FDriverLogList, FDriverUseList, FDriverCalList);
}

void THobixMainForm_2934::DriverHighClicked() {
    SwitchDriverLevel(0);
}
void THobixMainForm_2934::DriverMediumClicked() {
    SwitchDriverLevel(1);
}
void THobixMainForm_2934::DriverLowClicked() {
    SwitchDriverLevel(2);
}

void THobixMainForm_2934::ToggleViewOptions(const char* panelName, const char* splitterName, TEntryS* entry) {
    ToggleOptionsPanel(*Named(panelName), *Named(splitterName), *entry);
}

void THobixMainForm_2934::FitOptionsPanels() {
    FVehiclePage->FitOptionsPanel();
    FitOptionsPanel(*Named("DriverViewOptionsPanel"), *Named("DriverActivitiesSplitter"),
                    {FDriverLogOptions, FDriverUseOptions, FDriverCalOptions}, OptionsLimit);
    FitOptionsPanel(*Named("DriverShiftsViewOptionsPanel"), *Named("DriverDetailsShiftsSplitter"),
                    {FDriverShiftOptions}, OptionsLimit);
    FitOptionsPanel(*Named("RemTimesViewOptionsPanel"), *Named("RemTimesActivitiesSplitter"),
                    {FRemTimesOptions}, OptionsLimit);
}

void THobixMainForm_2934::DriverViewOptionsClicked() {
    ToggleViewOptions("DriverViewOptionsPanel", "DriverActivitiesSplitter", FDrvViewEntry);
}

void THobixMainForm_2934::VehicleViewOptionsClicked() {
    FVehiclePage->ViewOptionsClicked();
}

void THobixMainForm_2934::VehicleActivitiesSplitterCanResize(QObject*, int& newSize, bool& accept) {
    TVehicleActivityPage::OptionsSplitterCanResize(newSize, accept);
}

void THobixMainForm_2934::DriverDetailsShiftsSplitterMoved(QObject*) {
    FDriverShiftList->update();
}

} // namespace qelm
