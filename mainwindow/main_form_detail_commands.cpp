// The main window's side of the commands on a record beyond its page and of the log entries'
// comments, and the activity views' events wired to them.
#include "driverviews/drv_log_list.h"
#include "driverviews/drv_use_list.h"
#include "mainwindow/comment_commands.h"
#include "mainwindow/comment_window.h"
#include "mainwindow/detail_commands.h"
#include "mainwindow/detail_window.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"
#include "vehicleviews/veh_log_list.h"

namespace qelm {

void THobixMainForm_2934::TParts::WireDetailCommands() {
    FDetailWindow = std::make_unique<TDetailWindow>(
        Services(), *FMasterLists, *FLoop, [this](const std::string& driverKey, const TAttestData* attest) {
            Form.DriverAttestsChanged(driverKey, attest);
        });
    FDetails = std::make_unique<TDetailCommands>(*FDetailWindow);
    const auto showDayAttests = [this](const std::string& key, int day) {
        FDetails->ShowDayAttests(key, day);
    };
    DriverViews().LogList->OnAttestClick = showDayAttests;
    DriverViews().UseList->OnAttestClick = showDayAttests;
    FCommentWindow = std::make_unique<TCommentWindow>(
        FBoxes, TCommentLogRefresh{[this](TDriverData& driver) { Form.RefreshDriverLogList(&driver); },
                                   [this](TVehicleData& vehicle) { Form.RefreshVehicleLogList(&vehicle); }});
    FComments =
        std::make_unique<TCommentCommands>(*FCommentWindow, *DriverViews().LogList, *VehicleViews().LogList);
}

} // namespace qelm
