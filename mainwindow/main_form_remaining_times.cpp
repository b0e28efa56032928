/*
 * Fills the driver's remaining-times list, either for the present moment or for the driver's last
 * activity, and wires its menu, print and view entries. Choosing a calculation point recomputes
 * the driver's evaluation data and reloads the list, while a plain refresh reloads what has
 * already been computed. Both leave a minute stamp in the main loop's state, and
 * RemainingTimesLive tells whether the list is on view and follows the clock. The code texts and
 * the printed pages are produced through callbacks.
 */
#include "mainwindow/hobix_main_form_2934.h"

#include "archive/driver_data.h"
#include "archive/profiles_data.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/xelt_options_list.h"
#include "controls/menu_item.h"
#include "driverviews/zeq_notebook.h"
#include "evaluation/driver_details_list.h"
#include "mainwindow/rem_times_code_text.h"
#include "mainwindow/rem_times_point.h"
#include "mainwindow/scroll_box_keeper.h"
#include "platform/rtl/date_time.h"
#include "reportforms/drv_rem_times_list.h"
#include "reports/print_form.h"

namespace qelm {

void THobixMainForm_2934::WireRemainingTimes() {
    // The item's check state is read at the click, so it must already have changed when the
    // handler runs.
    MenuItem("DRemShowLegend")->OnClick = [this] {
        FRemTimesList->SetShowLegend(MenuChecked("DRemShowLegend"));
    };
    // Choosing the point already checked recomputes too.
    MenuItem("DRemCalcNow")->OnClick = [this] { RecalcRemainingTimes(); };
    MenuItem("DRemCalcActivity")->OnClick = [this] { RecalcRemainingTimes(); };
    FRemTimesList->OnGetCodeText = [this](const std::string& code, std::string& text) {
        RemTimesCodeText(code, text);
    };
    Entry("FRemTimesViewEntry")->OnClick = [this](TEntryS*) { DRemTimesViewOptionsClicked(); };
    Entry("FShiftsViewEntry")->OnClick = [this](TEntryS*) { DriverShiftsViewOptionsClicked(); };
    Entry("FRemTimesPrintEntry")->OnClick = [this](TEntryS*) { PrintRemainingTimes(); };
}

// Does nothing without a shown driver or evaluation data. The list is loaded after the computation
// because it reads the results from the same details object.
void THobixMainForm_2934::RecalcRemainingTimes() {
    TDriverData* driver = ShownDriver();
    if (!driver || !DriverDetailsList)
        return;
    TDriverDetailsData& details = DriverDetailsList->Get(driver->Key);
    const bool atLastActivity = MenuChecked("DRemCalcActivity");
    // The current flag is passed back in, so a recalculation changes the point in time and not the
    // flag. That point is chosen from the last data time and the present time.
    details.ComputeRestTimes(details.RestTimesFlag,
                             RemTimesCalculationPoint(atLastActivity, details.LastDataTime(), Now()));
    FRemTimesList->LoadTimes(*driver, details, atLastActivity);
    FLoop->State().FRemTimesStamp = MinuteStamp(Now());
}

// Reloads without recomputing, so the times shown are those of the last computation.
void THobixMainForm_2934::RefreshDriverRemTimes(TDriverData* driver) {
    if (!driver || !DriverDetailsList)
        return;
    TDriverDetailsData& details = DriverDetailsList->Get(driver->Key);
    {
        // Lives for the block, so it spans both the clearing and the refilling of the list. It
        // works with the position held in the driver's details.
        TScrollBoxKeeper keeper(FScrollBoxes.DriverRemTimes, details.RemTimesPos);
        FRemTimesList->Clear();
        FRemTimesList->LoadTimes(*driver, details, MenuChecked("DRemCalcActivity"));
        FLoop->State().FRemTimesStamp = MinuteStamp(Now());
        FRemTimesList->SetPrintInfo(driver->FirstNames, driver->Surname, BranchName(driver->CompanyId()));
    }
    FRemTimesOptions->Refresh();
}

// True only if main page 0 and driver details page 3 are open and the calculation is set to now.
// Times taken at the last activity do not move with the clock.
bool THobixMainForm_2934::RemainingTimesLive() {
    return MainPage() == 0 && FNotebooks.DriverDetails->GetPageIndex() == 3 && MenuChecked("DRemCalcNow");
}

// With no driver shown, weeks stays empty. A driver without a profile gets the value of a
// default-constructed profile.
void THobixMainForm_2934::RemTimesCodeText(const std::string& code, std::string& text) {
    std::optional<int> weeks;
    if (const TDriverData* driver = ShownDriver()) {
        const TProfilesData* profile = driver->Profile();
        weeks = profile ? profile->AverageWeeks : TProfilesData().AverageWeeks;
    }
    RemTimesCodeCaption(code, text, weeks);
}

void THobixMainForm_2934::DRemTimesViewOptionsClicked() {
    ToggleViewOptions("RemTimesViewOptionsPanel", "RemTimesActivitiesSplitter", Entry("FRemTimesViewEntry"));
}

void THobixMainForm_2934::DriverShiftsViewOptionsClicked() {
    ToggleViewOptions("DriverShiftsViewOptionsPanel", "DriverDetailsShiftsSplitter",
                      Entry("FShiftsViewEntry"));
}

void THobixMainForm_2934::PrintRemainingTimes() {
    // The print form calls back for the pages, so they are built from what the list holds at that
    // moment.
    RunPrintForm(this, {[this](TPrintPreview& preview) { FRemTimesList->BuildPages(preview); }, {}, 0, {}});
}

} // namespace qelm
