// The activity views' commands wired to the main window.
#include "driverviews/drv_log_list.h"
#include "driverviews/drv_use_list.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/test_trace.h"
#include "vehicleviews/veh_log_list.h"

namespace qelm {

// Routes the activity views' events to this window's own methods by storing a lambda in each
// callback. The two driver lists share one attest handler, and the comment handlers pass the
// list's own entry by reference, so the called methods work on that entry itself. The lambdas hold
// a plain pointer to the window, which must outlive any call to them.
void THobixMainForm_2934::WireViewStandIns() {
    DriverViews().LogList->OnAttestClick = [this](const std::string& key, int day) { ShowDayAttests(key, day); };
    DriverViews().UseList->OnAttestClick = [this](const std::string& key, int day) { ShowDayAttests(key, day); };
    DriverViews().LogList->OnAddComment = [this](TDriverEventData& entry) { return AddDriverComment(entry); };
    DriverViews().LogList->OnEditComment = [this](TDriverEventData& entry) { return EditDriverComment(entry); };
    DriverViews().LogList->OnDeleteComment = [this](TDriverEventData& entry) { return DeleteDriverComment(entry); };
    VehicleViews().LogList->OnAddComment = [this](TVehicleEventData& entry) {
        return AddVehicleComment(entry);
    };
    // Unlike the add handler and the three driver handlers, editing and deleting a vehicle comment
    // hand no result back to the list.
    VehicleViews().LogList->OnEditComment = [this](TVehicleEventData& entry) { EditVehicleComment(entry); };
    VehicleViews().LogList->OnDeleteComment = [this](TVehicleEventData& entry) {
        DeleteVehicleComment(entry);
    };
}

} // namespace qelm
