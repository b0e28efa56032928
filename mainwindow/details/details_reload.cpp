/*
 * Drops cached models, then has the window show the records through the callbacks. The order
 * matters: shown first, a record could still be served from its old model. Where a list does not
 * exist, the showing runs all the same.
 */
#include "mainwindow/details/details_reload.h"

#include "evaluation/driver_details_list.h"
#include "evaluation/vehicle_details.h"

namespace qelm {

void TDetailsReload::ReloadDriver(const std::string& key) {
    if (DriverDetailsList)
        DriverDetailsList->Remove(key);
    F.ShowDriver(key);
}

void TDetailsReload::ReloadVehicle(const std::string& key) {
    if (VehicleDetailsList)
        VehicleDetailsList->Remove(key);
    F.ShowVehicle(key);
}

void TDetailsReload::ResetDriverViews() {
    if (DriverDetailsList)
        DriverDetailsList->Clear();
    F.ShowSelectedDriver();
}

void TDetailsReload::ResetVehicleViews() {
    if (VehicleDetailsList)
        VehicleDetailsList->Clear();
    F.ShowSelectedVehicle();
}

} // namespace qelm
