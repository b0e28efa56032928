// Printing from the activity pages and the overview tabs: a view with nothing expanded says so
// instead; the print preview itself is a window of the report engine, and does nothing while one
// is open.
#include "archive/driver_data.h"
#include "chrome/entry_s.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "driverviews/drv_cal_list.h"
#include "driverviews/drv_log_list.h"
#include "driverviews/drv_shift_list.h"
#include "driverviews/drv_use_list.h"
#include "mainwindow/activity_view_rules.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/test_trace.h"
#include "reports/company_list_print.h"
#include "reports/print_form.h"
#include "ui/xelt_message.h"

namespace qelm {

void THobixMainForm_2934::TParts::WireViewPrinting() {
    // The master data of the shown driver or vehicle: the branch printer's kinds 5 and 6.
    FEntries.DrvOvPrint->OnClick = [this](TEntryS*) {
        TestTrace("entry FDrvOvPrintEntry");
        if (const TDriverData* driver = ShownDriver())
            PrintBranchList(5, driver->Key);
    };
    FEntries.VehOvPrint->OnClick = [this](TEntryS*) {
        TestTrace("entry FVehOvPrintEntry");
        PrintBranchList(6, FVehicleCaptionBar->GetVehicleKey());
    };
}

void THobixMainForm_2934::TParts::PrintBranchList(int listKind, const std::string& id) {
    if (!id.empty())
        RunPrintPreview(CompanyListPages(listKind, id), 0);
}

void THobixMainForm_2934::TParts::PrintView(int level, bool canPrint, const TViewPages& pages) {
    if (!canPrint) {
        if (const std::string text = NothingExpandedMessage(TDetailLevel(level)); !text.empty())
            MsgBox.ShowError(text, &Form);
        return;
    }
    RunPrintPreview(pages, PrintOrientationOf(TDetailLevel(level)));
}

void THobixMainForm_2934::TParts::PrintPages(const TViewPages& pages, std::uint8_t orientation) {
    RunPrintPreview(pages, orientation);
}

void THobixMainForm_2934::TParts::RunPrintPreview(const TPageBuilder& pages, std::uint8_t orientation) {
    RunPrintForm(&Form, {pages, {}, orientation, {}});
}

} // namespace qelm
