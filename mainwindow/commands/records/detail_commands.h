#pragma once
// The commands on a record beyond its own page: the archived attestations of a day or of the
// driver, the vehicles the driver used and the drivers of a vehicle, and the record's data changed elsewhere (an attestation, a
// branch assignment), whose cached day model goes at once unless its record is on screen; that one
// the loop reloads later, so the views never point into a freed model.

#include <string>

class QWidget;

namespace qelm {

class TAttestData;
class TDriverData;
class TVehicleData;

// What the commands need of the window they are on.
class TDetailCommandsUi {
public:
    virtual ~TDetailCommandsUi() = default;
    virtual QWidget* Owner() = 0;
    // The key of the selected active driver, empty for none.
    virtual std::string SelectedDriverKey() = 0;
    virtual std::string SelectedVehicleKey() = 0;
    // The keys of the records on the details pages, empty for none.
    virtual std::string ShownDriverKey() = 0;
    virtual std::string ShownVehicleKey() = 0;
    // The shown record is evaluated again by the main loop.
    virtual void DriverReloadWanted() = 0;
    virtual void VehicleReloadWanted() = 0;
    // The attestation list's OnAttestDeleted.
    virtual void DriverAttestsChanged(const std::string& driverKey, const TAttestData* attest) = 0;
};

class TDetailCommands {
public:
    explicit TDetailCommands(TDetailCommandsUi& ui) : FUi(ui) {}

    void ShowDayAttests(const std::string& driverKey, int day);
    // The driver's attestation list, or the message that there is none.
    void ShowDriverAttestations(TDriverData* driver);
    // The vehicles the driver selected in the list, or the given one, used; once at a time.
    void FindVehiclesOfSelectedDriver();
    void FindVehiclesOfDriver(TDriverData* driver);
    // The drivers of the vehicle selected in the list, or of the given one; once at a time.
    void FindDriversOfSelectedVehicle();
    void FindDriversOfVehicle(TVehicleData* vehicle);
    void DriverDataChanged(const std::string& key);
    void VehicleDataChanged(const std::string& key);

private:
    void OpenAttestList(const std::string& driverKey, double from, double to);

    TDetailCommandsUi& FUi;
};

} // namespace qelm
