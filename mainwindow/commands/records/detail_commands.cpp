/*
 * Opens the lists that belong to a driver or vehicle record and reacts when a record's data was
 * changed elsewhere. The selection commands turn the window's selected key into a record through
 * the archive tables and hand it to the command that takes a record, where null ends the call
 * quietly. Changes made in the attestation list come back through FUi.
 */
#include "mainwindow/commands/records/detail_commands.h"

#include "archive/attests_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "evaluation/driver_details_list.h"
#include "evaluation/vehicle_details.h"
#include "reportforms/attest_list_form.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "reportforms/find_drivers_form.h"
#include "reportforms/find_vehicles_form.h"
#include "startup/languages.h"
#include "ui/xelt_message.h"

namespace qelm {

void TDetailCommands::OpenAttestList(const std::string& driverKey, double from, double to) {
    RunAttestList(FUi.Owner(), driverKey, from, to,
                  [this](const std::string& key, const TAttestData* attestation) {
                      FUi.DriverAttestsChanged(key, attestation);
                  });
}

void TDetailCommands::ShowDayAttests(const std::string& driverKey, int day) {
    // The bounds are days with fractions, and 1439/1440 of a day is 23:59. Day 45000 gives 45000.0
    // to about 45000.9993, so the next midnight stays outside.
    OpenAttestList(driverKey, day, day + 1439.0 / 1440);
}

void TDetailCommands::ShowDriverAttestations(TDriverData* driver) {
    if (!driver)
        return;
    // Checked first so that a driver without attestations gets the message instead of an empty
    // list.
    if (!AttestsTable || AttestsTable->CountFor(driver->Key) == 0) {
        MsgBox.ShowError(LangText(2216) + "|" + LangText(2219), FUi.Owner());
        return;
    }
    OpenAttestList(driver->Key, 0, 0);
}

void TDetailCommands::FindVehiclesOfSelectedDriver() {
    const std::string key = FUi.SelectedDriverKey();
    // An empty key or a missing table becomes null, which FindVehiclesOfDriver ignores.
    FindVehiclesOfDriver(DriversTable && !key.empty() ? DriversTable->Find(key) : nullptr);
}

void TDetailCommands::FindVehiclesOfDriver(TDriverData* driver) {
    if (driver)
        ShowVehiclesOfDriver(FUi.Owner(), *driver);
}

void TDetailCommands::FindDriversOfSelectedVehicle() {
    const std::string key = FUi.SelectedVehicleKey();
    FindDriversOfVehicle(VehiclesTable && !key.empty() ? VehiclesTable->Find(key) : nullptr);
}

void TDetailCommands::FindDriversOfVehicle(TVehicleData* vehicle) {
    if (vehicle)
        ShowDriversOfVehicle(FUi.Owner(), *vehicle);
}

void TDetailCommands::DriverDataChanged(const std::string& key) {
    // With no driver shown the shown key is empty, so a real key takes the other branch and its
    // cached model is dropped.
    if (key == FUi.ShownDriverKey())
        FUi.DriverReloadWanted();
    else if (DriverDetailsList)
        DriverDetailsList->Remove(key);
}

void TDetailCommands::VehicleDataChanged(const std::string& key) {
    if (key == FUi.ShownVehicleKey())
        FUi.VehicleReloadWanted();
    else if (VehicleDetailsList)
        VehicleDetailsList->Remove(key);
}

} // namespace qelm
