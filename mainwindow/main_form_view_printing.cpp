// Printing the activity views: the driver and vehicle views of the chosen
// detail level, the shift list and the speed diagram. A view with nothing
// expanded says so instead; the print preview itself is a window of the report
// engine and does nothing while one is open.
#include "archive/driver_data.h"
#include "chrome/entry_s.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "driverviews/drv_cal_list.h"
#include "driverviews/drv_log_list.h"
#include "driverviews/drv_shift_list.h"
#include "driverviews/drv_use_list.h"
#include "export/company_list_print.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/test_trace.h"
#include "reports/print_form.h"
#include "ui/xelt_message.h"
#include "vehicleviews/veh_cal_list.h"
#include "vehicleviews/veh_log_list.h"
#include "vehicleviews/veh_use_list.h"
#include "vehicleviews/xelt_speed_list.h"

namespace qelm {

namespace {

template <class TView> TPageBuilder PagesOf(TView* view) {
    return [view](TPrintPreview& preview) { view->PrintPages(preview); };
}

// The view of the level with what it takes to print it.
template <class TLog, class TUse, class TCal>
std::pair<bool, TPageBuilder> LevelView(TDetailLevel level, TLog* log, TUse* use, TCal* cal) {
    switch (level) {
    case dlMedium:
        return {use->CanPrint(), PagesOf(use)};
    case dlLow:
        return {cal->CanPrint(), PagesOf(cal)};
    default:
        return {log->CanPrint(), PagesOf(log)};
    }
}

} // namespace

void THobixMainForm_2934::WireViewPrinting() {
    FDrvPrintEntry->OnClick = [this](TEntryS*) { PrintDriverActivities(); };
    Entry("FShiftsPrintEntry")->OnClick = [this](TEntryS*) { PrintDriverShifts(); };
    VehicleViews().Print->OnClick = [this](TEntryS*) { PrintVehicleActivities(); };
    VehicleViews().SpeedPrint->OnClick = [this](TEntryS*) { PrintSpeedDiagram(); };
    // The master data of the shown driver or vehicle: the branch printer's kinds 5 and 6.
    Entry("FDrvOvPrintEntry")->OnClick = [this](TEntryS*) {
        TestTrace("entry FDrvOvPrintEntry");
        if (const TDriverData* driver = ShownDriver())
            PrintBranchList(5, driver->Key);
    };
    Entry("FVehOvPrintEntry")->OnClick = [this](TEntryS*) {
        TestTrace("entry FVehOvPrintEntry");
        PrintBranchList(6, FVehicleCaptionBar->GetVehicleKey());
    };
}

void THobixMainForm_2934::PrintBranchList(int listKind, const std::string& id) {
    if (!id.empty())
        RunPrintPreview(CompanyListPages(listKind, id), 0);
}

void THobixMainForm_2934::PrintDriverActivities() {
    const TDetailLevel level = DriverDetailLevel();
    const auto [canPrint, pages] = LevelView(level, FDriverLogList, FDriverUseList, FDriverCalList);
    PrintActivityView(level, canPrint, pages);
}

void THobixMainForm_2934::PrintVehicleActivities() {
    const int shown = FVehiclePage->DetailLevel();
    const TDetailLevel level = shown < 0 ? dlHigh : TDetailLevel(shown);
    const auto [canPrint, pages] =
        LevelView(level, VehicleViews().LogList, VehicleViews().UseList, VehicleViews().CalList);
    PrintActivityView(level, canPrint, pages);
}

// The shift list prints its expanded months, as the use lists do, on landscape
// pages.
void THobixMainForm_2934::PrintDriverShifts() {
    PrintActivityView(dlMedium, FDriverShiftList->CanPrint(), PagesOf(FDriverShiftList));
}

void THobixMainForm_2934::PrintSpeedDiagram() {
    RunPrintPreview(PagesOf(VehicleViews().SpeedList), PrintLandscape);
}

void THobixMainForm_2934::PrintActivityView(TDetailLevel level, bool canPrint, const TPageBuilder& pages) {
    if (!canPrint) {
        if (const std::string text = NothingExpandedMessage(level); !text.empty())
            MsgBox.ShowError(text, this);
        return;
    }
    RunPrintPreview(pages, PrintOrientationOf(level));
}

void THobixMainForm_2934::RunPrintPreview(const TPageBuilder& pages, std::uint8_t orientation) {
    RunPrintForm(this, {pages, {}, orientation, {}});
}

} // namespace qelm
