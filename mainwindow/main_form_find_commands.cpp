// The windows of the vehicles a driver used and of the drivers of a vehicle.
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/kuvo_list_view.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "reportforms/find_drivers_form.h"
#include "reportforms/find_vehicles_form.h"

namespace qelm {

// Without a selection or a table the driver becomes null, which FindVehiclesOfDriver ignores, so
// the command then does nothing.
void THobixMainForm_2934::FindVehiclesOfSelectedDriver() {
    const std::string key = FListViews.at("FActiveDriverListView")->SelectedKey();
    FindVehiclesOfDriver(DriversTable && !key.empty() ? DriversTable->Find(key) : nullptr);
}

// Takes the driver directly, for callers that already have one. Null is allowed.
void THobixMainForm_2934::FindVehiclesOfDriver(TDriverData* driver) {
    if (driver)
        ShowVehiclesOfDriver(this, *driver);
}

// Works like the driver command above, with the vehicle list and table: an empty key is not looked
// up.
void THobixMainForm_2934::FindDriversOfSelectedVehicle() {
    const std::string key = FListViews.at("FActiveVehicleListView")->SelectedKey();
    FindDriversOfVehicle(VehiclesTable && !key.empty() ? VehiclesTable->Find(key) : nullptr);
}

void THobixMainForm_2934::FindDriversOfVehicle(TVehicleData* vehicle) {
    if (vehicle)
        ShowDriversOfVehicle(this, *vehicle);
}

} // namespace qelm
