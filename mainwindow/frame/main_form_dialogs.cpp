// Whether a dialog of the main window is open, closing them all, and emptying every list before
// a full reload.
#include "chrome/company_details_caption_bar.h"
#include "chrome/data_list_caption_bar.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_master_data_list.h"
#include "chrome/xelt_status_bar.h"
#include "evaluation/driver_details_list.h"
#include "evaluation/vehicle_details.h"
#include "mainwindow/frame/archive_tables_clearing.h"
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/frame/main_form_parts.h"

namespace qelm {

bool THobixMainForm_2934::IsAnyDialogOpen() {
    return FParts->FBoxes.AnyDialogOpen();
}

void THobixMainForm_2934::CloseAllDialogs(bool withBoxes) {
    FParts->FBoxes.CloseAll(withBoxes);
}

// The day-model caches are emptied, not freed: the views and reports reach them as globals, and
// the teardown frees them.
void THobixMainForm_2934::ClearAllData() {
    const bool disable = !IsAnyDialogOpen();
    if (disable)
        setEnabled(false);
    FParts->FDataReady = false;
    for (TKuvoListView* list : FParts->AllLists())
        if (list != FParts->FLists.Messages)
            list->Clear();
    FParts->FDriverCaptionBar->SetDriver(nullptr);
    FParts->FVehicleCaptionBar->SetVehicle(nullptr);
    FParts->FCompanyCaptionBar->SetCompany(nullptr);
    FParts->FDriverMasterDataList->ShowDriver(nullptr);
    FParts->FVehicleMasterDataList->ShowVehicle(nullptr);
    ShowDriverDetails("", false);
    ShowVehicleDetails("", false);
    ShowBranchDetails("x");
    ClearArchiveTables();
    for (TDataListCaptionBar* bar : FParts->FMasterLists->CaptionBars())
        bar->Clear();
    FParts->FStatusBar->Clear();
    if (DriverDetailsList)
        DriverDetailsList->Clear();
    if (VehicleDetailsList)
        VehicleDetailsList->Clear();
    if (disable && !IsAnyDialogOpen())
        setEnabled(true);
}

} // namespace qelm
