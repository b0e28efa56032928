/*
 * Brings views, branch lists and the overview tabs' master data to the print form. Every route
 * ends in PrintPages, which opens the form over the owner window.
 */
#include "mainwindow/activity_pages/view_printer.h"

#include "archive/driver_data.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "mainwindow/activity_pages/activity_view_rules.h"
#include "mainwindow/common/test_trace.h"
#include "mainwindow/frame/main_window_controls.h"
#include "reports/company_list_print.h"
#include "reports/print_form.h"
#include "ui/xelt_message.h"

namespace qelm {

void TViewPrinter::PrintView(int level, bool canPrint, const TViewPages& pages) {
    if (!canPrint) {
        // A level without a message ends quietly; nothing is printed either way.
        if (const std::string text = NothingExpandedMessage(TDetailLevel(level)); !text.empty())
            MsgBox.ShowError(text, &FOwner);
        return;
    }
    PrintPages(pages, PrintOrientationOf(TDetailLevel(level)));
}

void TViewPrinter::PrintPages(const TViewPages& pages, std::uint8_t orientation) {
    RunPrintForm(&FOwner, {pages, {}, orientation, {}});
}

void TViewPrinter::PrintBranchList(int listKind, const std::string& id) {
    // An empty id means nothing is selected, so no form opens.
    if (!id.empty())
        PrintPages(CompanyListPages(listKind, id), 0);
}

void TViewPrinter::WireOverviewPrints(const TMainWindowControls& c) {
    TDriverDetailsCaptionBar* driverBar = c.FDriverCaptionBar;
    TVehicleDetailsCaptionBar* vehicleBar = c.FVehicleCaptionBar;
    TEntryS* driverPrint = c.FEntries.DrvOvPrint.get();
    TEntryS* vehiclePrint = c.FEntries.VehOvPrint.get();
    // The bars are asked at the click, not at wiring, so the printout follows the current
    // selection. They are held by pointer and must outlive these handlers. The driver may be null;
    // an empty vehicle key is stopped in PrintBranchList.
    driverPrint->OnClick = TracedClick(driverPrint->Name, [this, driverBar] {
        if (const TDriverData* driver = driverBar->Driver())
            PrintBranchList(5, driver->Key);
    });
    vehiclePrint->OnClick = TracedClick(
        vehiclePrint->Name, [this, vehicleBar] { PrintBranchList(6, vehicleBar->GetVehicleKey()); });
}

} // namespace qelm
