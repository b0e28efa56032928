/*
 * Fills the details pages for one driver or vehicle key. Both methods take the same path: lock the
 * list notebook, store the view positions, look up the record, update caption and master data,
 * then the entries, then the activity page, and unlock the notebook. Caption and master data
 * depend on the record's active flag matching the tab on screen, while entries and activity page
 * get the record either way, or null for an unknown key.
 */
#include "mainwindow/details/detail_pages.h"

#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_master_data_list.h"
#include "driverviews/zeq_notebook.h"
#include "evaluation/vehicle_details.h"
#include "mainwindow/activity_pages/driver_activity_page.h"
#include "mainwindow/activity_pages/vehicle_activity_page.h"
#include "mainwindow/commands/records/record_photos.h"
#include "mainwindow/common/test_trace.h"
#include "mainwindow/details/detail_entries.h"

#include <algorithm>

namespace qelm {

namespace {

// The master list's page of inactive records.
constexpr int InactiveTab = 1;

// The lock entries of the vehicle's cached day model, as the locks window lists them.
int LocksOf(const std::string& key) {
    const TVehicleDetailsData* model = VehicleDetailsList ? VehicleDetailsList->Cached(key) : nullptr;
    if (!model)
        return 0;
    // Entries with a null Lock are passed over: three entries of which one has no Lock count as 2.
    return int(std::count_if(model->Locks.begin(), model->Locks.end(),
                             [](const TVehicleLockEntry& entry) { return entry.Lock != nullptr; }));
}

} // namespace

TDetailPages::TDetailPages(TDetailEntries& entries, const TDriverDetailsParts& driver,
                           const TVehicleDetailsParts& vehicle, std::function<void()> pageChanged)
    : FEntries(entries), FDriver(driver), FVehicle(vehicle), FPageChanged(std::move(pageChanged)) {}

void TDetailPages::ShowDriver(const std::string& key, bool reload) {
    TestTrace("driver page " + key);
    const TDriverDetailsParts& p = FDriver;
    p.ListNotebook->setEnabled(false);
    // The positions are stored before the views are cleared or refilled, since they belong to the
    // content still on show.
    p.Page->StorePositions();
    if (reload)
        p.Page->ClearActivityViews();
    const bool inactiveTab = p.ListNotebook->GetPageIndex() == InactiveTab;
    TDriverData* driver = DriversTable ? DriversTable->Find(key) : nullptr;
    // An active driver on the tab of inactive records gives true == false. As the driver exists,
    // the branch below does not run either, and the caption keeps its previous driver.
    if (driver && bool(driver->Active()) == !inactiveTab) {
        p.Caption->SetDriver(driver);
        TRecordPhotos::LoadPhoto(p.MasterData->Photo(), key);
        p.MasterData->ShowDriver(driver);
    } else if (!driver) {
        p.Caption->SetDriver(nullptr);
        p.MasterData->ShowDriver(nullptr);
        p.Page->ClearActivityViews();
        p.Page->ClearVehicleColors();
    }
    FEntries.ShowDriver(driver, inactiveTab);
    // This runs twice: here with caption and entries settled, and again once Show has given the
    // page its record.
    FPageChanged();
    p.Page->Show(driver);
    FPageChanged();
    p.ListNotebook->setEnabled(true);
}

void TDetailPages::ShowVehicle(const std::string& key, bool reload) {
    const TVehicleDetailsParts& p = FVehicle;
    p.ListNotebook->setEnabled(false);
    // The vehicle leaving the page keeps its views' positions, unless its record is gone.
    if (TVehicleData* shown = p.Caption->Vehicle();
        shown && VehiclesTable && VehiclesTable->Find(shown->Key) == shown)
        p.Page->StorePositions(*shown);
    if (reload)
        p.Page->ClearActivityViews();
    const bool inactiveTab = p.ListNotebook->GetPageIndex() == InactiveTab;
    TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(key) : nullptr;
    if (vehicle && bool(vehicle->Active()) == !inactiveTab) {
        p.Caption->SetVehicle(vehicle);
        TRecordPhotos::LoadPhoto(p.MasterData->Photo(), key);
        p.MasterData->ShowVehicle(vehicle);
    } else if (!vehicle) {
        p.Caption->SetVehicle(nullptr);
        p.MasterData->ShowVehicle(nullptr);
        p.Page->ClearActivityViews();
        p.Page->ClearSpeedView();
        p.Page->EnableEntries(false);
    }
    FEntries.ShowVehicle(vehicle, inactiveTab);
    FPageChanged();
    p.Page->Show(vehicle);
    // For a record of the other state the caption still holds a different vehicle or none, and
    // this vehicle's lock count must not appear there.
    if (vehicle && p.Caption->Vehicle() == vehicle)
        p.Caption->SetLocksCount(LocksOf(vehicle->Key));
    FPageChanged();
    p.ListNotebook->setEnabled(true);
}

} // namespace qelm
