// Driver or vehicle data changed elsewhere (an attestation, a branch assignment): the cached day
// model goes at once, unless its record is on screen; that one the loop reloads later, so the
// views never point into a freed model.
#include "chrome/driver_details_caption_bar.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "evaluation/driver_details_list.h"
#include "evaluation/vehicle_details.h"
#include "mainwindow/hobix_main_form_2934.h"

namespace qelm {

void THobixMainForm_2934::DriverDataChanged(const std::string& key) {
    if (key == FDriverCaptionBar->GetDriverKey())
        FLoop->State().FReloadDriverPending = true;
    else if (DriverDetailsList)
        DriverDetailsList->Remove(key);
}

void THobixMainForm_2934::VehicleDataChanged(const std::string& key) {
    if (key == FVehicleCaptionBar->GetVehicleKey())
        FLoop->State().FReloadVehiclePending = true;
    else if (VehicleDetailsList)
        VehicleDetailsList->Remove(key);
}

} // namespace qelm
