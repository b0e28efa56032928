/*
 * Builds one branch, driver or vehicle, moves it into the matching global table and returns a
 * reference to it for further changes. The tables must exist first, so tests call these helpers
 * after the sandbox has created them.
 */
#pragma once
// Branches, drivers and vehicles put into the tables of an archive sandbox for the list windows.
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include <functional>
#include <memory>
#include <string>

namespace qelm::test {

inline TCompanyData& AddBranch(const std::string& id, const std::string& name, const std::string& city,
                               bool main = false) {
    auto branch = std::make_unique<TCompanyData>(id);
    branch->Name = name;
    branch->City = city;
    branch->IsMain = main;
    // Taken before the move, since `branch` can't be used to reach the record afterwards.
    TCompanyData& added = *branch;
    CompanyTable->Add(std::move(branch));
    return added;
}

// A record filled by `fill` while loading, so nothing is saved.
inline TDriverData& AddDriver(const std::string& key, const std::string& surname,
                              const std::function<void(TDriverData&)>& fill = {}) {
    auto driver = std::make_unique<TDriverData>(key);
    driver->Loading = true;
    driver->Surname = surname;
    driver->FirstNames = "Jo";
    // An empty function tests false and is skipped. `fill` runs after the defaults, so it can
    // replace the names set above.
    if (fill)
        fill(*driver);
    driver->Loading = false;
    return *DriversTable->Add(std::move(driver));
}

inline TVehicleData& AddVehicle(const std::string& key, const std::string& registration,
                                const std::function<void(TVehicleData&)>& fill = {}) {
    auto vehicle = std::make_unique<TVehicleData>(key);
    vehicle->Loading = true;
    // With this nation the tests expect registrations to read "(D) HH-AB 12".
    vehicle->Nation = 13;
    vehicle->Registration = registration;
    if (fill)
        fill(*vehicle);
    vehicle->Loading = false;
    return *VehiclesTable->Add(std::move(vehicle));
}

} // namespace qelm::test
