// Commands of the activity views whose window comes later: the comment editor. Until it exists each
// answers as if the user had cancelled, so the views behave as they will then on a cancel.
#include "driverviews/drv_log_list.h"
#include "driverviews/drv_use_list.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/test_trace.h"
#include "vehicleviews/veh_log_list.h"

namespace qelm {

bool THobixMainForm_2934::AddDriverComment(TDriverEventData&) {
    TestTrace("command AddDriverComment");
    return false;
}

bool THobixMainForm_2934::EditDriverComment(TDriverEventData&) {
    TestTrace("command EditDriverComment");
    return false;
}

bool THobixMainForm_2934::DeleteDriverComment(TDriverEventData&) {
    TestTrace("command DeleteDriverComment");
    return false;
}

bool THobixMainForm_2934::AddVehicleComment(TVehicleEventData&) {
    TestTrace("command AddVehicleComment");
    return false;
}

void THobixMainForm_2934::EditVehicleComment(TVehicleEventData&) {
    TestTrace("command EditVehicleComment");
}

void THobixMainForm_2934::DeleteVehicleComment(TVehicleEventData&) {
    TestTrace("command DeleteVehicleComment");
}

void THobixMainForm_2934::WireViewStandIns() {
    FDriverLogList->OnAttestClick = [this](const std::string& key, int day) { ShowDayAttests(key, day); };
    FDriverUseList->OnAttestClick = [this](const std::string& key, int day) { ShowDayAttests(key, day); };
    FDriverLogList->OnAddComment = [this](TDriverEventData& entry) { return AddDriverComment(entry); };
    FDriverLogList->OnEditComment = [this](TDriverEventData& entry) { return EditDriverComment(entry); };
    FDriverLogList->OnDeleteComment = [this](TDriverEventData& entry) { return DeleteDriverComment(entry); };
    FVehicleLogList->OnAddComment = [this](TVehicleEventData& entry) { return AddVehicleComment(entry); };
    FVehicleLogList->OnEditComment = [this](TVehicleEventData& entry) { EditVehicleComment(entry); };
    FVehicleLogList->OnDeleteComment = [this](TVehicleEventData& entry) { DeleteVehicleComment(entry); };
}

} // namespace qelm
