/*
 * Edits, deactivates, reactivates and deletes driver and vehicle records, and opens their file and
 * lock windows. The list commands find a record by its row's key in the archive tables, change the
 * record first and its row after, and then have the window's counts renewed through FUi. Row
 * changes sit in a block of their own, so that the TListUpdate objects are finished before the
 * counts are renewed. The driver and vehicle commands run in parallel, so a change to one often
 * concerns its counterpart.
 */
#include "mainwindow/commands/records/record_commands.h"

#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/save_failures.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/data_list_caption_bar.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_master_data_list.h"
#include "dialogs/archive_dialogs.h"
#include "dialogs/cfile_form.h"
#include "dialogs/mfile_form.h"
#include "evaluation/driver_details_list.h"
#include "evaluation/vehicle_details.h"
#include "mainwindow/common/list_update.h"
#include "mainwindow/common/test_trace.h"
#include "mainwindow/loop/main_loop.h"
#include "masterdata/edit_driver_form.h"
#include "masterdata/edit_vehicle_form.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "reportforms/vehicle_locks_form.h"
#include "startup/languages.h"
#include "ui/xelt_message.h"

#include <memory>

namespace qelm {

namespace {

// The three messages of a bulk deactivation: none found, one, and more with the count.
struct TCountTexts {
    // Language text numbers, not the texts themselves; More is a format that takes the count.
    int None, One, More;
};

std::string CountText(const TCountTexts& texts, int count) {
    if (count == 0)
        return LangText(texts.None);
    // With the texts {2567, 2568, 2569}, a count of 0 gives text 2567, 1 gives 2568, and 5 gives
    // 2569 with the 5 filled in.
    return count == 1 ? LangText(texts.One) : Format(LangText(texts.More), count);
}

std::string TwoLines(int first, int second) {
    return LangText(first) + "|" + LangText(second);
}

bool OldEnough(const TDriverData& driver, int days) {
    // Both dates are cut to whole days, so the time of the download does not matter. With today at
    // 45000 and a download at 44900.9 the difference is 100, which is old enough for 100 days but
    // not for 101. A LastDownload of 0 counts as very old.
    return static_cast<int>(Date()) - static_cast<int>(driver.LastDownload) >= days;
}

// What the window shows of an edited record is what its file holds: a record whose save failed
// takes back the values it had, and the failure is told at once.
template <class TRecord>
void SaveEdit(TRecord& record, const std::vector<std::string>& stored, bool wasModified) {
    // Has to stand before Save(), since Failed() is asked afterwards how that save went.
    const TEditSave save;
    record.Modified = true;
    record.Save();
    if (!save.Failed())
        return;
    record.Restore(stored);
    // The flag goes back to its earlier value rather than to false, because the record may have
    // had unsaved changes before this edit.
    record.Modified = wasModified;
}

} // namespace

TRecordCommands::TRecordCommands(TRecordCommandsUi& ui, const TRecordLists& lists) : FUi(ui), FLists(lists) {}

bool TRecordCommands::EditDriver(TDriverData* driver) {
    if (!driver)
        return false;
    // Taken before the editor opens, as the editor works on the live record and SaveEdit may need
    // the old values.
    const std::vector<std::string> stored = driver->FileLines();
    const bool modified = driver->Modified;
    std::unique_ptr<TDriverData> created;
    if (!ExecuteEditDriver(FUi.Owner(), driver, nullptr, created))
        return false;
    SaveEdit(*driver, stored, modified);
    // Runs after a failed save too: the record then holds its old values again, and the views must
    // show those. The result is still true, because it tells that the editor was confirmed.
    DriverEdited(*driver);
    FUi.DriverReloadWanted();
    return true;
}

void TRecordCommands::DriverEdited(TDriverData& driver) {
    // An inactive driver has no row in the active list, so there is no branch column to renew.
    if (driver.Active() && FLists.ActiveDrivers->GetItemIndex() >= 0) {
        TListUpdate update(FLists.ActiveDrivers);
        FUi.UpdateDriverBranchColumn(driver);
    }
    // The photo is reset before the caption bar and the overview take the driver again, so that
    // they do not start from the earlier photo.
    driver.ResetPhoto();
    FUi.UpdateStatusBarCounts();
    FLists.DriverBar->SetDriver(&driver);
    FLists.DriverMasterData->ShowDriver(&driver);
}

bool TRecordCommands::EditVehicle(TVehicleData* vehicle) {
    if (!vehicle)
        return false;
    const std::vector<std::string> stored = vehicle->FileLines();
    const bool modified = vehicle->Modified;
    std::unique_ptr<TVehicleData> created;
    if (!ExecuteEditVehicle(FUi.Owner(), vehicle, nullptr, created))
        return false;
    // As for a driver, a failed save puts the stored values back before VehicleEdited refreshes
    // the views.
    SaveEdit(*vehicle, stored, modified);
    VehicleEdited(*vehicle);
    FUi.VehicleReloadWanted();
    return true;
}

void TRecordCommands::VehicleEdited(TVehicleData& vehicle) {
    // Only the active list's branch column is renewed, and only while that list has a selected
    // row.
    if (vehicle.Active() && FLists.ActiveVehicles->GetItemIndex() >= 0) {
        TListUpdate update(FLists.ActiveVehicles);
        FUi.UpdateVehicleBranchColumn(vehicle);
    }
    vehicle.ResetPhoto();
    FLists.VehicleBar->SetVehicle(&vehicle);
    FLists.VehicleMasterData->ShowVehicle(&vehicle);
}

void TRecordCommands::DeactivateDrivers(bool withoutData, int days) {
    TKuvoListView* active = FLists.ActiveDrivers;
    // The bulk modes go through the whole active list and report a count at the end; otherwise
    // only the selected row is handled, without a message.
    const bool bulk = days > 0 || withoutData;
    const TCountTexts texts = days > 0 ? TCountTexts{3592, 3593, 3594} : TCountTexts{2567, 2568, 2569};
    if (bulk && active->GetItemCount() == 0)
        return void(MsgBox.ShowInfo(LangText(texts.None), FUi.Owner()));
    if (!bulk && active->GetItemIndex() < 0)
        return;
    int count = 0;
    {
        TListUpdate updateActive(active);
        TListUpdate updateInactive(FLists.InactiveDrivers);
        // The record changes state before AddDriverRow, which picks the list by that state. In the
        // other order the row would go back into the active list.
        const auto deactivate = [&](int row, TDriverData& driver) {
            driver.SetActive(0);
            active->DeleteItem(row);
            FUi.AddDriverRow(driver);
            ++count;
        };
        if (!bulk) {
            if (TDriverData* driver = DriversTable->Find(active->SelectedKey()))
                deactivate(active->GetItemIndex(), *driver);
        } else {
            // Runs from the last row up, because deleting a row moves the ones below it. Going
            // down, deleting row 2 would bring row 3 to its place and the loop would skip it.
            for (int row = active->GetItemCount() - 1; row >= 0; --row) {
                TDriverData* driver = DriversTable->Find(active->GetItem(row)->Key);
                // A row whose key is not in the table stays, as does a manual driver. With days
                // set to 100, a driver downloaded 120 days ago goes and one of 99 days stays, and
                // card data is not looked at; without days, having card data is what keeps a
                // driver.
                const bool kept = !driver || driver->Manual ||
                                  (days > 0 ? !OldEnough(*driver, days) : driver->HasCardData());
                if (!kept)
                    deactivate(row, *driver);
            }
        }
    }
    FUi.UpdateStatusBarCounts();
    FUi.UpdateAnniversariesCount();
    FUi.UpdateDueDatesCount();
    FUi.CountsOfShownList(FLists.DriversBar, active);
    if (bulk)
        MsgBox.ShowInfo(CountText(texts, count), FUi.Owner());
}

void TRecordCommands::DeactivateVehicles(bool withoutData) {
    TKuvoListView* active = FLists.ActiveVehicles;
    const TCountTexts texts{2571, 2572, 2573};
    if (withoutData && active->GetItemCount() == 0)
        return void(MsgBox.ShowInfo(LangText(texts.None), FUi.Owner()));
    if (!withoutData && active->GetItemIndex() < 0)
        return;
    int count = 0;
    {
        TListUpdate updateActive(active);
        TListUpdate updateInactive(FLists.InactiveVehicles);
        // Same order as for drivers: state first, then the old row, then the new row in the list
        // of the new state.
        const auto deactivate = [&](int row, TVehicleData& vehicle) {
            vehicle.SetActive(0);
            active->DeleteItem(row);
            FUi.AddVehicleRow(vehicle);
            ++count;
        };
        if (!withoutData) {
            if (TVehicleData* vehicle = VehiclesTable->Find(active->SelectedKey()))
                deactivate(active->GetItemIndex(), *vehicle);
        } else {
            // Backwards again, so that deletions do not shift rows still to be visited. Manual
            // vehicles and those with vehicle unit files stay.
            for (int row = active->GetItemCount() - 1; row >= 0; --row) {
                TVehicleData* vehicle = VehiclesTable->Find(active->GetItem(row)->Key);
                if (vehicle && !vehicle->Manual && vehicle->VehicleUnitFiles.empty())
                    deactivate(row, *vehicle);
            }
        }
    }
    FUi.UpdateStatusBarCounts();
    FUi.UpdateDueDatesCount();
    FUi.CountsOfShownList(FLists.VehiclesBar, active);
    if (withoutData)
        MsgBox.ShowInfo(CountText(texts, count), FUi.Owner());
}

// A reactivated record was not created by an import, so it is not queued for the branch question.
void TRecordCommands::ReactivateDriver() {
    TKuvoListView* inactive = FLists.InactiveDrivers;
    // A selection that leads to no record ends the command before either list is touched.
    TDriverData* driver = DriversTable ? DriversTable->Find(inactive->SelectedKey()) : nullptr;
    if (!driver)
        return;
    {
        TListUpdate updateActive(FLists.ActiveDrivers);
        TListUpdate updateInactive(inactive);
        driver->SetActive(1);
        // The inactive row is removed by its current index, so nothing may change the selection
        // between the lookup and this line.
        inactive->DeleteItem(inactive->GetItemIndex());
        FUi.AddDriverRow(*driver);
    }
    FUi.UpdateStatusBarCounts();
    FUi.UpdateAnniversariesCount();
    FUi.UpdateDueDatesCount();
    FUi.CountsOfShownList(FLists.DriversBar, inactive);
}

void TRecordCommands::ReactivateVehicle() {
    TKuvoListView* inactive = FLists.InactiveVehicles;
    TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(inactive->SelectedKey()) : nullptr;
    if (!vehicle)
        return;
    {
        TListUpdate updateActive(FLists.ActiveVehicles);
        TListUpdate updateInactive(inactive);
        // Set before AddVehicleRow, which would otherwise put the row back among the inactive
        // vehicles.
        vehicle->SetActive(1);
        inactive->DeleteItem(inactive->GetItemIndex());
        FUi.AddVehicleRow(*vehicle);
    }
    FUi.UpdateStatusBarCounts();
    FUi.UpdateDueDatesCount();
    FUi.CountsOfShownList(FLists.VehiclesBar, inactive);
}

// The key leaves its branch's set too, so the branch no longer counts the deleted driver.
void TRecordCommands::DeleteDriver() {
    TKuvoListView* inactive = FLists.InactiveDrivers;
    TDriverData* driver = DriversTable ? DriversTable->Find(inactive->SelectedKey()) : nullptr;
    if (!driver)
        return;
    // A driver with card files of their own cannot be deleted; this is checked before the vehicles
    // are searched and before the user is asked.
    if (!driver->CardFiles.empty())
        return void(MsgBox.ShowError(TwoLines(3116, 3118), FUi.Owner()));
    int withFiles = 0;
    for (const TCFileVehicle& used : driver->Vehicles) {
        const TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(used.VehicleKey) : nullptr;
        // Adds 1 for a vehicle that is in the table and has unit files, and 0 otherwise. Of three
        // vehicles, one with files, one without and one unknown, the sum is 1, and that already
        // blocks the deletion.
        withFiles += vehicle && !vehicle->VehicleUnitFiles.empty();
    }
    if (withFiles > 0)
        return void(MsgBox.ShowError(TwoLines(3119, 3121), FUi.Owner()));
    if (!FUi.AskYesNo(LangText(3123), true))
        return;
    // A copy, because the record is gone after the block below while its key is still compared
    // with the caption bar's.
    const std::string key = driver->Key;
    {
        TListUpdate update(inactive);
        // The branch and the files are handled while the record is still in the table, since both
        // steps need the record itself.
        if (CompanyTable)
            CompanyTable->MoveMember(&TCompanyData::DriverKeys, key, driver->CompanyId(), "");
        driver->DeleteFiles();
        // The table hands over ownership, and the record lives until the end of this block, past
        // the removal of its cached day model and of its row.
        const std::unique_ptr<TDriverData> deleted = DriversTable->Delete(key);
        if (DriverDetailsList)
            DriverDetailsList->Remove(key);
        inactive->DeleteItem(inactive->GetItemIndex());
    }
    // The details still show the deleted driver, so they move to whatever the inactive list has
    // selected now.
    if (FLists.DriverBar->GetDriverKey() == key)
        FUi.ShowDriverDetails(inactive->SelectedKey());
    FUi.UpdateStatusBarCounts();
    FUi.UpdateAnniversariesCount();
    FUi.UpdateDueDatesCount();
}

void TRecordCommands::DeleteVehicle() {
    TKuvoListView* inactive = FLists.InactiveVehicles;
    TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(inactive->SelectedKey()) : nullptr;
    if (!vehicle)
        return;
    // The mirror of DeleteDriver: the vehicle's own unit files block first, then the card files of
    // its drivers.
    if (!vehicle->VehicleUnitFiles.empty())
        return void(MsgBox.ShowError(TwoLines(3117, 3118), FUi.Owner()));
    int withFiles = 0;
    for (const TMFileDriver& used : vehicle->Drivers) {
        const TDriverData* driver = DriversTable ? DriversTable->Find(used.DriverKey) : nullptr;
        // Drivers missing from the table count as 0, so an old entry for a deleted driver does not
        // block the vehicle.
        withFiles += driver && !driver->CardFiles.empty();
    }
    if (withFiles > 0)
        return void(MsgBox.ShowError(TwoLines(3120, 3122), FUi.Owner()));
    if (!FUi.AskYesNo(LangText(3124), true))
        return;
    const std::string key = vehicle->Key;
    {
        TListUpdate update(inactive);
        if (CompanyTable)
            CompanyTable->MoveMember(&TCompanyData::VehicleKeys, key, vehicle->CompanyId(), "");
        // Must come before Delete, after which the table no longer owns the record and it ends
        // with this block.
        vehicle->DeleteFiles();
        const std::unique_ptr<TVehicleData> deleted = VehiclesTable->Delete(key);
        if (VehicleDetailsList)
            VehicleDetailsList->Remove(key);
        inactive->DeleteItem(inactive->GetItemIndex());
    }
    // Compared by the copied key, as the vehicle pointer is no longer valid here.
    if (FLists.VehicleBar->GetVehicleKey() == key)
        FUi.ShowVehicleDetails(inactive->SelectedKey());
    FUi.UpdateStatusBarCounts();
    FUi.UpdateAnniversariesCount();
    FUi.UpdateDueDatesCount();
}

void TRecordCommands::ResetDaysSinceDownload() {
    if (!FUi.AskYesNo(LangText(3568), true))
        return;
    const std::string key = FLists.ActiveDrivers->SelectedKey();
    TDriverData* driver = DriversTable && !key.empty() ? DriversTable->Find(key) : nullptr;
    if (!driver)
        return;
    driver->MarkDownloaded();
    // The driver stays in the same list, so its days column is renewed and no row is moved.
    FUi.UpdateDriverDaysColumn(*driver);
    FUi.UpdateStatusBarCounts();
}

void TRecordCommands::DeactivateDriversByAge() {
    int days = 100;
    // The dialog starts from 100 and writes the answer back into days. A positive number decides
    // the mode in DeactivateDrivers, so the true passed along has no effect then.
    if (AskDeactivateDays(FUi.Owner(), days))
        DeactivateDrivers(true, days);
}

void TRecordCommands::ShowCardFiles(TDriverData* driver) {
    if (!driver)
        return;
    if (driver->CardFiles.empty()) {
        MsgBox.ShowError(LangText(2214), FUi.Owner());
        return;
    }
    // Both callbacks hold this object, so it must live for as long as the window can call them.
    // The chosen files go through FUi to the window's mail and signature commands.
    ShowCardFileWindow(
            FUi.Owner(), *driver, [this](const std::vector<std::string>& paths) { FUi.MailCardFiles(paths); },
            [this](const std::vector<std::string>& names) { FUi.CheckCardFileSignatures(names); });
}

void TRecordCommands::ShowVuFiles(TVehicleData& vehicle) {
    if (vehicle.VehicleUnitFiles.empty()) {
        MsgBox.ShowError(LangText(2223), FUi.Owner());
        return;
    }
    ShowVuFileWindow(
            FUi.Owner(), vehicle,
            [this](const std::vector<std::string>& paths) { FUi.MailVehicleFiles(paths); },
            [this](const std::vector<std::string>& names) { FUi.CheckVuFileSignatures(names); });
}

void TRecordCommands::ShowVehicleLocks(TVehicleData& vehicle) {
    // Works on the day model already cached under the vehicle's key and does not ask for an
    // evaluation.
    TVehicleDetailsData* model = VehicleDetailsList ? VehicleDetailsList->Cached(vehicle.Key) : nullptr;
    if (!model)
        return;
    if (model->Locks.empty()) {
        MsgBox.ShowError(LangText(3540), FUi.Owner());
        return;
    }
    ShowVehicleLocksWindow(FUi.Owner(), vehicle, *model);
}

} // namespace qelm
