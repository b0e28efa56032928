// The record commands of the driver and vehicle lists: edit, deactivate, reactivate and delete,
// with the rows, caption bars and counters kept in step.
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/data_list_caption_bar.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_master_data_list.h"
#include "controls/xelt_question.h"
#include "evaluation/driver_details_list.h"
#include "evaluation/vehicle_details.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/list_update.h"
#include "mainwindow/main_loop.h"
#include "mainwindow/test_trace.h"
#include "masterdata/edit_driver_form.h"
#include "masterdata/edit_vehicle_form.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "startup/languages.h"
#include "ui/xelt_message.h"

#include <memory>

namespace qelm {

namespace {

// The three messages of a bulk deactivation: none found, one, and more with the count.
struct TCountTexts {
    int None, One, More;
};

// The count is formatted into the third text only, so that text needs the placeholder. With the
// texts 2567, 2568 and 2569, a count of 0 gives 2567, 1 gives 2568 and 5 gives 2569 with the 5
// filled in.
std::string CountText(const TCountTexts& texts, int count) {
    if (count == 0)
        return LangText(texts.None);
    return count == 1 ? LangText(texts.One) : Format(LangText(texts.More), count);
}

// The bar separates the two parts of one message, so neither text should contain a bar of its own.
std::string TwoLines(int first, int second) {
    return LangText(first) + "|" + LangText(second);
}

// Both casts cut off the time of day, so whole calendar days are compared and the limit itself
// counts. With days at 90 and today at 45000, a download at 44910.75 gives 90 and is old enough,
// while one at 44911.25 gives 89 and is not.
bool OldEnough(const TDriverData& driver, int days) {
    return static_cast<int>(Date()) - static_cast<int>(driver.LastDownload) >= days;
}

} // namespace

// Returns false for a null driver or when the edit form does not report success, and then changes
// nothing here. The call needs somewhere to put a new record, but an existing driver is edited, so
// created is not used afterwards.
bool THobixMainForm_2934::EditDriver(TDriverData* driver) {
    std::unique_ptr<TDriverData> created;
    if (!driver || !ExecuteEditDriver(this, driver, nullptr, created))
        return false;
    // Runs before Save because it sets the Modified flag and resets the photo on the record. The
    // pending flag is raised last, when the record has been saved.
    DriverEdited(*driver);
    driver->Save();
    FLoop->State().FReloadDriverPending = true;
    return true;
}

// Brings the window in line with a record that has just been changed. It does not save; EditDriver
// does that after this returns.
void THobixMainForm_2934::DriverEdited(TDriverData& driver) {
    // The branch column is updated just for an active driver while a row is selected in the active
    // list. An inactive driver has no row there.
    if (driver.Active() && FLists.ActiveDrivers->GetItemIndex() >= 0) {
        TListUpdate update(FLists.ActiveDrivers);
        UpdateDriverBranchColumn(driver);
    }
    // The photo is reset before the caption bar and the master data list are given the driver
    // again, so they are not filled from the earlier photo state.
    driver.ResetPhoto();
    driver.Modified = true;
    UpdateStatusBarCounts();
    FDriverCaptionBar->SetDriver(&driver);
    FDriverMasterDataList->ShowDriver(&driver);
}

// Follows the same order as EditDriver: form, display, save, then the pending flag that belongs to
// vehicles.
bool THobixMainForm_2934::EditVehicle(TVehicleData* vehicle) {
    std::unique_ptr<TVehicleData> created;
    if (!vehicle || !ExecuteEditVehicle(this, vehicle, nullptr, created))
        return false;
    VehicleEdited(*vehicle);
    vehicle->Save();
    FLoop->State().FReloadVehiclePending = true;
    return true;
}

void THobixMainForm_2934::VehicleEdited(TVehicleData& vehicle) {
    // As with drivers, the row is touched only if the vehicle is active and the active list has a
    // selection.
    if (vehicle.Active() && FLists.ActiveVehicles->GetItemIndex() >= 0) {
        TListUpdate update(FLists.ActiveVehicles);
        UpdateVehicleBranchColumn(vehicle);
    }
    vehicle.ResetPhoto();
    FVehicleCaptionBar->SetVehicle(&vehicle);
    FVehicleMasterDataList->ShowVehicle(&vehicle);
}

// Works in three modes. With false and 0 it takes the selected driver; with true and 0, the
// drivers without card data; with days above 0, those whose last download is at least that many
// days back. In the last mode withoutData has no effect.
void THobixMainForm_2934::DeactivateDrivers(bool withoutData, int days) {
    TKuvoListView* active = FLists.ActiveDrivers;
    const bool bulk = days > 0 || withoutData;
    // The age mode has its own set of texts. The choice made for a single driver is never shown,
    // since messages appear in bulk mode only.
    const TCountTexts texts = days > 0 ? TCountTexts{3592, 3593, 3594} : TCountTexts{2567, 2568, 2569};
    // A bulk run on an empty list still answers the user, whereas a single run without a selection
    // ends silently below.
    if (bulk && active->GetItemCount() == 0)
        return void(MsgBox.ShowInfo(LangText(texts.None), this));
    if (!bulk && active->GetItemIndex() < 0)
        return;
    int count = 0;
    {
        // Both update objects live until the end of this block, so they span the row changes and
        // are finished before the counters and the message that follow.
        TListUpdate updateActive(active);
        TListUpdate updateInactive(FLists.InactiveDrivers);
        // The row number must belong to the driver, since the row is deleted by position. The flag
        // is changed first because AddDriverRow is given the driver alone, without a target list.
        const auto deactivate = [&](int row, TDriverData& driver) {
            driver.SetActive(0);
            active->DeleteItem(row);
            AddDriverRow(driver);
            ++count;
        };
        if (!bulk) {
            // If the selected key has no record in the table, nothing is moved and the counters
            // are simply refreshed.
            if (TDriverData* driver = DriversTable->Find(active->SelectedKey()))
                deactivate(active->GetItemIndex(), *driver);
        } else {
            // Goes from the last row to the first because deleting a row shifts the ones after it.
            // With rows 0, 1 and 2, removing 2 leaves 1 in place; going upwards, removing 0 would
            // move the next driver into row 0 and the loop would pass over it.
            for (int row = active->GetItemCount() - 1; row >= 0; --row) {
                TDriverData* driver = DriversTable->Find(active->GetItem(row)->Key);
                // Rows without a record and drivers marked Manual stay in both bulk modes. By age,
                // a driver may go even with card data; otherwise card data is what keeps the
                // driver.
                const bool kept = !driver || driver->Manual ||
                                  (days > 0 ? !OldEnough(*driver, days) : driver->HasCardData());
                if (!kept)
                    deactivate(row, *driver);
            }
        }
    }
    UpdateStatusBarCounts();
    UpdateAnniversariesCount();
    UpdateDueDatesCount();
    CountsOfShownList(FDriverListCaptionBar, active);
    // Bulk runs report their result even if no driver qualified, in which case the count of 0
    // selects the first text.
    if (bulk)
        MsgBox.ShowInfo(CountText(texts, count), this);
}

// Vehicles have no age mode. False takes the selected vehicle, and true takes those that have no
// vehicle unit files.
void THobixMainForm_2934::DeactivateVehicles(bool withoutData) {
    TKuvoListView* active = FLists.ActiveVehicles;
    const TCountTexts texts{2571, 2572, 2573};
    if (withoutData && active->GetItemCount() == 0)
        return void(MsgBox.ShowInfo(LangText(texts.None), this));
    if (!withoutData && active->GetItemIndex() < 0)
        return;
    int count = 0;
    {
        TListUpdate updateActive(active);
        TListUpdate updateInactive(FLists.InactiveVehicles);
        const auto deactivate = [&](int row, TVehicleData& vehicle) {
            vehicle.SetActive(0);
            active->DeleteItem(row);
            AddVehicleRow(vehicle);
            ++count;
        };
        if (!withoutData) {
            if (TVehicleData* vehicle = VehiclesTable->Find(active->SelectedKey()))
                deactivate(active->GetItemIndex(), *vehicle);
        } else {
            // Backwards for the same reason as with drivers: a deletion must not shift rows that
            // are still to be visited.
            for (int row = active->GetItemCount() - 1; row >= 0; --row) {
                TVehicleData* vehicle = VehiclesTable->Find(active->GetItem(row)->Key);
                if (vehicle && !vehicle->Manual && vehicle->VehicleUnitFiles.empty())
                    deactivate(row, *vehicle);
            }
        }
    }
    UpdateStatusBarCounts();
    UpdateDueDatesCount();
    CountsOfShownList(FVehicleListCaptionBar, active);
    if (withoutData)
        MsgBox.ShowInfo(CountText(texts, count), this);
}

// A reactivated record was not created by an import, so it is not queued for the branch question.
void THobixMainForm_2934::ReactivateDriver() {
    // The inactive list supplies the selection, and its counts are shown again at the end, because
    // the command is run from that list.
    TKuvoListView* inactive = FLists.InactiveDrivers;
    TDriverData* driver = DriversTable ? DriversTable->Find(inactive->SelectedKey()) : nullptr;
    if (!driver)
        return;
    {
        TListUpdate updateActive(FLists.ActiveDrivers);
        TListUpdate updateInactive(inactive);
        // The flag is set before AddDriverRow, so the driver is already active when the new row is
        // made.
        driver->SetActive(1);
        inactive->DeleteItem(inactive->GetItemIndex());
        AddDriverRow(*driver);
    }
    UpdateStatusBarCounts();
    UpdateAnniversariesCount();
    UpdateDueDatesCount();
    CountsOfShownList(FDriverListCaptionBar, inactive);
}

void THobixMainForm_2934::ReactivateVehicle() {
    TKuvoListView* inactive = FLists.InactiveVehicles;
    TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(inactive->SelectedKey()) : nullptr;
    if (!vehicle)
        return;
    {
        TListUpdate updateActive(FLists.ActiveVehicles);
        TListUpdate updateInactive(inactive);
        // The same order as for drivers: flag, removal of the selected row, then the new row.
        vehicle->SetActive(1);
        inactive->DeleteItem(inactive->GetItemIndex());
        AddVehicleRow(*vehicle);
    }
    UpdateStatusBarCounts();
    UpdateDueDatesCount();
    CountsOfShownList(FVehicleListCaptionBar, inactive);
}

// The key leaves its branch's set too, so the branch no longer counts the deleted driver.
void THobixMainForm_2934::DeleteDriver() {
    TKuvoListView* inactive = FLists.InactiveDrivers;
    TDriverData* driver = DriversTable ? DriversTable->Find(inactive->SelectedKey()) : nullptr;
    if (!driver)
        return;
    // A driver with card files is refused before the related vehicles are looked at, so just one
    // error appears.
    if (!driver->CardFiles.empty())
        return void(MsgBox.ShowError(TwoLines(3116, 3118), this));
    int withFiles = 0;
    // Looks for vehicles this driver used that still have files; a single one blocks the deletion.
    // Given one vehicle with files, one without and one missing from the table, withFiles becomes
    // 1.
    for (const TCFileVehicle& used : driver->Vehicles) {
        const TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(used.VehicleKey) : nullptr;
        withFiles += vehicle && !vehicle->VehicleUnitFiles.empty();
    }
    if (withFiles > 0)
        return void(MsgBox.ShowError(TwoLines(3119, 3121), this));
    if (!AskYesNo(LangText(3123), true))
        return;
    // Copied because the record is destroyed at the end of the block below, while the key is still
    // compared with the caption bar after it.
    const std::string key = driver->Key;
    {
        TListUpdate update(inactive);
        // Has to precede Delete, since the branch is read from the driver record. DeleteFiles
        // needs the record as well.
        if (CompanyTable)
            CompanyTable->MoveMember(&TCompanyData::DriverKeys, key, driver->CompanyId(), "");
        driver->DeleteFiles();
        // Delete hands the record over, and this pointer keeps it alive until the block ends, so
        // the evaluation data and the list row are removed while it still exists.
        const std::unique_ptr<TDriverData> deleted = DriversTable->Delete(key);
        if (DriverDetailsList)
            DriverDetailsList->Remove(key);
        inactive->DeleteItem(inactive->GetItemIndex());
    }
    // If the details page shows the deleted driver, it moves on to whatever key the inactive list
    // has selected after the row is gone.
    if (FDriverCaptionBar->GetDriverKey() == key)
        ShowDriverDetails(inactive->SelectedKey(), false);
    UpdateStatusBarCounts();
    UpdateAnniversariesCount();
    UpdateDueDatesCount();
}

// The mirror of DeleteDriver. Deletion is refused if the vehicle has unit files of its own or if
// one of its drivers still has card files.
void THobixMainForm_2934::DeleteVehicle() {
    TKuvoListView* inactive = FLists.InactiveVehicles;
    TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(inactive->SelectedKey()) : nullptr;
    if (!vehicle)
        return;
    if (!vehicle->VehicleUnitFiles.empty())
        return void(MsgBox.ShowError(TwoLines(3117, 3118), this));
    int withFiles = 0;
    for (const TMFileDriver& used : vehicle->Drivers) {
        const TDriverData* driver = DriversTable ? DriversTable->Find(used.DriverKey) : nullptr;
        withFiles += driver && !driver->CardFiles.empty();
    }
    if (withFiles > 0)
        return void(MsgBox.ShowError(TwoLines(3120, 3122), this));
    if (!AskYesNo(LangText(3124), true))
        return;
    // Taken before the record goes, for the comparison with the vehicle caption bar further down.
    const std::string key = vehicle->Key;
    {
        TListUpdate update(inactive);
        if (CompanyTable)
            CompanyTable->MoveMember(&TCompanyData::VehicleKeys, key, vehicle->CompanyId(), "");
        vehicle->DeleteFiles();
        const std::unique_ptr<TVehicleData> deleted = VehiclesTable->Delete(key);
        if (VehicleDetailsList)
            VehicleDetailsList->Remove(key);
        inactive->DeleteItem(inactive->GetItemIndex());
    }
    if (FVehicleCaptionBar->GetVehicleKey() == key)
        ShowVehicleDetails(inactive->SelectedKey(), false);
    UpdateStatusBarCounts();
    UpdateAnniversariesCount();
    UpdateDueDatesCount();
}

// Connects entries, looked up by field name, with their commands. The deactivation entries pass
// false, and drivers also 0, so they act on the selected row.
void THobixMainForm_2934::WireRecordCommands() {
    const std::pair<const char*, std::function<void()>> clicks[] = {
        {"FDrvOvEditEntry", [this] { EditSelectedDriver(); }},
        {"FVehOvEditEntry", [this] { EditSelectedVehicle(); }},
        {"FDrvDeactivateEntry", [this] { DeactivateDrivers(false, 0); }},
        {"FDrvActivateEntry", [this] { ReactivateDriver(); }},
        {"FDrvDeleteEntry", [this] { DeleteDriver(); }},
        {"FVehDeactivateEntry", [this] { DeactivateVehicles(false); }},
        {"FVehActivateEntry", [this] { ReactivateVehicle(); }},
        {"FVehDeleteEntry", [this] { DeleteVehicle(); }},
    };
    // The handlers copy both values because the table is local. The field pointer may be kept, as
    // it refers to a string literal.
    for (const auto& [field, click] : clicks)
        Entry(field)->OnClick = [field, click](TEntryS*) {
            // Traced before the command starts, so the click is on record even if the command
            // returns early.
            TestTrace(std::string("entry ") + field);
            click();
        };
}

} // namespace qelm
