// The overview tabs' print entries: the master data of the shown driver or vehicle, the branch
// printer's kinds 5 and 6.
#include "archive/driver_data.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/test_trace.h"

namespace qelm {

void THobixMainForm_2934::TParts::WireViewPrinting() {
    FEntries.DrvOvPrint->OnClick = [this](TEntryS*) {
        TestTrace("entry FDrvOvPrintEntry");
        if (const TDriverData* driver = FDriverCaptionBar->Driver())
            PrintBranchList(5, driver->Key);
    };
    FEntries.VehOvPrint->OnClick = [this](TEntryS*) {
        TestTrace("entry FVehOvPrintEntry");
        PrintBranchList(6, FVehicleCaptionBar->GetVehicleKey());
    };
}

} // namespace qelm
