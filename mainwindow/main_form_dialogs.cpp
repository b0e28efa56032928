// Whether a dialog of the main window is open, closing them all, and emptying every list before
// a full reload.
#include "archive/attests_table.h"
#include "archive/cfile_table.h"
#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "archive/jubel_table.h"
#include "archive/mfile_table.h"
#include "archive/termin_table.h"
#include "archive/vehicles_table.h"
#include "chrome/company_details_caption_bar.h"
#include "chrome/data_list_caption_bar.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_master_data_list.h"
#include "chrome/xelt_status_bar.h"
#include "controls/xelt_question.h"
#include "evaluation/driver_details_list.h"
#include "evaluation/vehicle_details.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"
#include "platform/ui/open_dialogs.h"
#include "ui/xelt_message.h"

namespace qelm {

namespace {

// A table that has not been created is skipped. The table object itself stays, so the global
// pointers remain valid and a reload can fill the same tables again.
template <class TTable> void ClearTable(const std::unique_ptr<TTable>& table) {
    if (table)
        table->Clear();
}

} // namespace

bool THobixMainForm_2934::IsAnyDialogOpen() {
    return FParts->FBoxes.AnyDialogOpen();
}

// With withBoxes set, the about window, the current message and the current question go as well,
// the question as cancelled. Without it those three are not touched here and just the listed
// dialogs are closed.
void THobixMainForm_2934::CloseAllDialogs(bool withBoxes) {
    if (withBoxes) {
        TOpenDialogs::Instance().Close(AboutFormClass);
        MsgBox.CloseCurrent();
        QuestionBox.CancelCurrent();
    }
    TOpenDialogs::Instance().CloseListed();
}

// The day-model caches are emptied, not freed: the views and reports reach them as globals, and
// the teardown frees them.
void THobixMainForm_2934::ClearAllData() {
    // Remembers whether this call was the one to disable the window. With a dialog already open
    // the enabled state is left alone, both here and at the end.
    const bool disable = !IsAnyDialogOpen();
    if (disable)
        setEnabled(false);
    // Set before anything is emptied, so the device window's MasterDataLoaded callback answers
    // false from here on.
    FParts->FDataReady = false;
    // The message list keeps its rows, as it is the one list left out of the clearing.
    for (TKuvoListView* list : FParts->AllLists())
        if (list != FParts->FLists.Messages)
            list->Clear();
    // The caption bars, the master data lists and the detail pages let go of their records before
    // the tables are cleared. The driver caption bar, for one, hands out its driver as a plain
    // pointer through ShownDriver, which would otherwise point to a cleared record.
    FParts->FDriverCaptionBar->SetDriver(nullptr);
    FParts->FVehicleCaptionBar->SetVehicle(nullptr);
    FParts->FCompanyCaptionBar->SetCompany(nullptr);
    FParts->FDriverMasterDataList->ShowDriver(nullptr);
    FParts->FVehicleMasterDataList->ShowVehicle(nullptr);
    ShowDriverDetails("", false);
    ShowVehicleDetails("", false);
    ShowBranchDetails("x");
    ClearTable(DriversTable);
    ClearTable(VehiclesTable);
    ClearTable(CompanyTable);
    ClearTable(CFileTable);
    ClearTable(MFileTable);
    ClearTable(JubelTable);
    ClearTable(TerminTable);
    ClearTable(AttestsTable);
    for (TDataListCaptionBar* bar : FParts->FMasterLists->CaptionBars())
        bar->Clear();
    FParts->FStatusBar->Clear();
    // The caches come after the detail pages were switched to an empty key, so the views no longer
    // show a model when it is dropped.
    if (DriverDetailsList)
        DriverDetailsList->Clear();
    if (VehicleDetailsList)
        VehicleDetailsList->Clear();
    // The window is enabled again only if this call disabled it and no dialog has opened in the
    // meantime.
    if (disable && !IsAnyDialogOpen())
        setEnabled(true);
}

} // namespace qelm
