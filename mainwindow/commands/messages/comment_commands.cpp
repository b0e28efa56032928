/*
 * Adds, changes and deletes the comments of the driver and vehicle logs. The log lists call in
 * through handlers set by the constructor, and each command asks the user, finds the logged record
 * by its key, changes the stored comments and only then the details in memory and the view. A
 * refused store change therefore leaves memory and screen as they were. Drivers' comments are
 * stored through their details model; for vehicles a TCommentList is loaded for each change, and
 * the model's own copy has to be kept in step by hand.
 */
#include "mainwindow/commands/messages/comment_commands.h"

#include "archive/comment_data.h"
#include "archive/comments.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "controls/xelt_question.h"
#include "dialogs/comment_form.h"
#include "driverviews/drv_log_list.h"
#include "evaluation/driver_details.h"
#include "evaluation/driver_details_list.h"
#include "evaluation/driver_event.h"
#include "evaluation/vehicle_details.h"
#include "evaluation/vehicle_event.h"
#include "mainwindow/common/test_trace.h"
#include "platform/rtl/strings.h"
#include "startup/languages.h"
#include "vehicleviews/veh_log_list.h"

#include <algorithm>
#include <cmath>

namespace qelm {

namespace {

// The whole part of the moment is the day: 45000.75 gives 45000. Rounding down also holds below
// zero, where -0.25 gives -1 and a plain cast would give 0.
int DayOf(const TEventEntry& entry) {
    return static_cast<int>(std::floor(entry.Moment));
}

// The text of a new comment, trimmed; empty when the dialog was cancelled or left blank.
std::string AskNewComment(QWidget* owner) {
    std::string text;
    return ExecuteCommentForm(owner, text) ? Trim(text) : std::string();
}

// The changed text, trimmed; empty when cancelled, blank or the same after trimming.
std::string AskChangedComment(QWidget* owner, const std::string& current) {
    std::string text = current;
    if (!ExecuteCommentForm(owner, text))
        return {};
    // A text cleared in the dialog comes back empty just like a cancel, so clearing it never
    // deletes the comment.
    text = Trim(text);
    return text == current ? std::string() : text;
}

// Day, minute and id must all match. The pointer goes into the vector and is valid only until that
// vector is changed; null when no copy is there.
TCommentData* FindComment(std::vector<TCommentData>& comments, const TEventEntry& entry) {
    const auto found = std::ranges::find_if(comments, [&](const TCommentData& c) {
        return c.Day == DayOf(entry) && c.Minute == entry.StartMinute && c.Id == entry.CommentId;
    });
    return found == comments.end() ? nullptr : &*found;
}

} // namespace

// The handlers capture this object, so it must live as long as the lists can call them. Editing
// and deleting in the vehicle log report nothing back; the other four tell the list whether the
// change was made.
TCommentCommands::TCommentCommands(TCommentCommandsUi& ui, TDrvLogList& driverLog, TVehLogList& vehicleLog)
    : FUi(ui), FDriverLog(driverLog), FVehicleLog(vehicleLog) {
    FDriverLog.OnAddComment = [this](TDriverEventData& entry) { return AddDriverComment(entry); };
    FDriverLog.OnEditComment = [this](TDriverEventData& entry) { return EditDriverComment(entry); };
    FDriverLog.OnDeleteComment = [this](TDriverEventData& entry) { return DeleteDriverComment(entry); };
    FVehicleLog.OnAddComment = [this](TVehicleEventData& entry) { return AddVehicleComment(entry); };
    FVehicleLog.OnEditComment = [this](TVehicleEventData& entry) { EditVehicleComment(entry); };
    FVehicleLog.OnDeleteComment = [this](TVehicleEventData& entry) { DeleteVehicleComment(entry); };
}

// Looked up by key at each call instead of being kept; null when the table is not there or does
// not know the key.
TDriverData* TCommentCommands::LoggedDriver() const {
    return DriversTable ? DriversTable->Find(FDriverLog.DriverKey) : nullptr;
}

TVehicleData* TCommentCommands::LoggedVehicle() const {
    return VehiclesTable ? VehiclesTable->Find(FVehicleLog.VehicleKey) : nullptr;
}

bool TCommentCommands::AddDriverComment(TDriverEventData& entry) {
    TestTrace("comment add driver");
    const std::string text = AskNewComment(FUi.Owner());
    // Looked up after the dialog has closed, so the pointer fits the table as it stands when the
    // text is stored.
    TDriverData* driver = LoggedDriver();
    if (text.empty() || !driver || !DriverDetailsList)
        return false;
    TDriverDetailsData& model = DriverDetailsList->Get(driver->Key);
    const TCommentData* comment = model.Comments->Add(entry.ListKey, DayOf(entry), entry.StartMinute, text);
    if (!comment)
        return false;
    // The stored comment, not the typed text, goes into the model, and the list is then refreshed
    // to show the new entry.
    model.AddComment(*comment);
    FUi.RefreshDriverLogList(*driver);
    return true;
}

bool TCommentCommands::EditDriverComment(TDriverEventData& entry) {
    TestTrace("comment edit driver");
    const std::string text = AskChangedComment(FUi.Owner(), entry.CommentText);
    TDriverData* driver = LoggedDriver();
    if (text.empty() || !driver || !DriverDetailsList)
        return false;
    TDriverDetailsData& model = DriverDetailsList->Get(driver->Key);
    if (!model.Comments->Change(DayOf(entry), entry.StartMinute, entry.CommentId, text))
        return false;
    // Only the text differs, so the entry is changed in place and repainted; adding and deleting
    // refresh the whole list.
    entry.CommentText = text;
    FDriverLog.update();
    return true;
}

bool TCommentCommands::DeleteDriverComment(TDriverEventData& entry) {
    TestTrace("comment delete driver");
    TDriverData* driver = LoggedDriver();
    // The question comes first in the condition, so a No ends the command whatever the state of
    // the driver. The true makes No the default answer.
    if (!FUi.AskYesNo(LangText(1933), true) || !driver || !DriverDetailsList)
        return false;
    TDriverDetailsData& model = DriverDetailsList->Get(driver->Key);
    if (!model.Comments->Delete(DayOf(entry), entry.StartMinute, entry.CommentId))
        return false;
    model.DeleteComment(&entry);
    FUi.RefreshDriverLogList(*driver);
    return true;
}

bool TCommentCommands::AddVehicleComment(TVehicleEventData& entry) {
    TestTrace("comment add vehicle");
    const std::string text = AskNewComment(FUi.Owner());
    TVehicleData* vehicle = LoggedVehicle();
    // Unlike the drivers' list, this one returns a pointer that can be null, so the model is
    // tested together with the text.
    TVehicleDetailsData* model =
        vehicle && VehicleDetailsList ? VehicleDetailsList->Get(vehicle->Key) : nullptr;
    if (text.empty() || !model)
        return false;
    TCommentList list(vehicle->Key);
    // Loaded before the change, so that the new comment joins those already stored for the
    // vehicle.
    list.Load();
    const TCommentData* comment = list.Add(entry.ListKey, DayOf(entry), entry.StartMinute, text);
    if (!comment)
        return false;
    // The list is local and ends with this method, so the model takes a copy. Both steps are
    // needed: Comments is what later edits and deletions search, and AddComment brings the comment
    // into the evaluated details.
    model->Comments.push_back(*comment);
    model->AddComment(*comment);
    FUi.RefreshVehicleLogList(*vehicle);
    return true;
}

void TCommentCommands::EditVehicleComment(TVehicleEventData& entry) {
    TestTrace("comment edit vehicle");
    const std::string text = AskChangedComment(FUi.Owner(), entry.CommentText);
    TVehicleData* vehicle = LoggedVehicle();
    TVehicleDetailsData* model =
        vehicle && VehicleDetailsList ? VehicleDetailsList->Get(vehicle->Key) : nullptr;
    if (text.empty() || !model)
        return;
    TCommentList list(vehicle->Key);
    list.Load();
    if (!list.Change(DayOf(entry), entry.StartMinute, entry.CommentId, text))
        return;
    // The stored change has already succeeded here; a copy missing from the model is passed over
    // and the entry still gets its new text.
    if (TCommentData* kept = FindComment(model->Comments, entry))
        kept->Text = text;
    entry.CommentText = text;
    FVehicleLog.update();
}

void TCommentCommands::DeleteVehicleComment(TVehicleEventData& entry) {
    TestTrace("comment delete vehicle");
    TVehicleData* vehicle = LoggedVehicle();
    if (!FUi.AskYesNo(LangText(1933), true))
        return;
    TVehicleDetailsData* model =
        vehicle && VehicleDetailsList ? VehicleDetailsList->Get(vehicle->Key) : nullptr;
    if (!model)
        return;
    TCommentList list(vehicle->Key);
    list.Load();
    if (!list.Delete(DayOf(entry), entry.StartMinute, entry.CommentId))
        return;
    // Done while the entry is still untouched, because FindComment reads its day, minute and id.
    // The pointer's distance from the start gives the position: the third comment yields 2, so
    // begin() + 2 is erased.
    if (TCommentData* kept = FindComment(model->Comments, entry))
        model->Comments.erase(model->Comments.begin() + (kept - model->Comments.data()));
    model->DeleteComment(&entry);
    FUi.RefreshVehicleLogList(*vehicle);
}

} // namespace qelm
