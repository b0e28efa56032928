/*
 * Connects the clicks on the driver and vehicle caption bars to page changes, detail searches and
 * the calls handed in. The handlers hold details and pages by reference, so both must live as long
 * as the bars can be clicked.
 */
#include "mainwindow/commands/records/caption_bar_links.h"

#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "mainwindow/commands/records/detail_commands.h"
#include "mainwindow/common/window_pages.h"
#include "mainwindow/frame/main_window_controls.h"

namespace qelm {

void WireCaptionBarLinks(const TMainWindowControls& controls, TDetailCommands& details, TWindowPages& pages,
                         TCaptionBarLinkCalls calls) {
    TDriverDetailsCaptionBar* driverBar = controls.FDriverCaptionBar;
    TVehicleDetailsCaptionBar* vehicleBar = controls.FVehicleCaptionBar;
    // GoToBranch is copied here because the vehicle bar needs it too and takes the original by
    // move further down.
    driverBar->OnCompanyClick = [goToBranch = calls.GoToBranch](TDriverData* driver) {
        // Without a driver or a company id the click does nothing.
        if (driver && !driver->CompanyId().empty())
            goToBranch(driver->CompanyId(), driver->Key, "");
    };
    driverBar->OnVehicleClick = [&pages](const std::string& key) { pages.GoToVehicle(key); };
    driverBar->OnLastVehiclesClick = [&details](TDriverData* driver) {
        details.FindVehiclesOfDriver(driver);
    };
    driverBar->OnAttestationsClick = [&details](TDriverData* driver) {
        details.ShowDriverAttestations(driver);
    };
    driverBar->OnLicenceCheckClick = std::move(calls.ShowLicenceChecks);
    vehicleBar->OnLastDriversClick = [&details](TVehicleData* vehicle) {
        details.FindDriversOfVehicle(vehicle);
    };
    vehicleBar->OnCompanyClick = [goToBranch = std::move(calls.GoToBranch)](TVehicleData* vehicle) {
        // The driver bar passes its key second, the vehicle bar third; the other place stays
        // empty.
        if (vehicle && !vehicle->CompanyId().empty())
            goToBranch(vehicle->CompanyId(), "", vehicle->Key);
    };
}

} // namespace qelm
