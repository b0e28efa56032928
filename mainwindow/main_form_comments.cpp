// Comments on single entries of the driver and the vehicle log: asked for in the comment dialog,
// kept in the owner's comment file and shown in the day model at once.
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
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/test_trace.h"
#include "platform/rtl/strings.h"
#include "startup/languages.h"
#include "vehicleviews/veh_log_list.h"

#include <algorithm>
#include <cmath>

namespace qelm {

namespace {

// The whole part of Moment is the day and the fraction is the time within it, so 45000.75 gives
// 45000. Rounding down before the cast matters for negative values: -0.25 gives -1, where a bare
// cast would give 0.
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
    // An empty result stands for "nothing to do", which lets the callers test a single condition.
    // It also means that a comment cannot be blanked by editing; removing one takes the delete
    // commands.
    if (!ExecuteCommentForm(owner, text))
        return {};
    text = Trim(text);
    return text == current ? std::string() : text;
}

// Day, minute and id must all match, since several comments can share a day or a minute. The
// result points into the vector itself, so it holds only until the vector next grows or shrinks;
// it is null when nothing matches.
TCommentData* FindComment(std::vector<TCommentData>& comments, const TEventEntry& entry) {
    const auto found = std::ranges::find_if(comments, [&](const TCommentData& c) {
        return c.Day == DayOf(entry) && c.Minute == entry.StartMinute && c.Id == entry.CommentId;
    });
    return found == comments.end() ? nullptr : &*found;
}

} // namespace

// The text is asked for first and the driver looked up once the dialog has closed, so the pointer
// comes from the table as it is then. The result is true only if the comment was stored and the
// log list refilled.
bool THobixMainForm_2934::AddDriverComment(TDriverEventData& entry) {
    TestTrace("command AddDriverComment");
    const std::string text = AskNewComment(this);
    TDriverData* driver = DriversTable ? DriversTable->Find(FDriverLogList->DriverKey) : nullptr;
    if (text.empty() || !driver || !DriverDetailsList)
        return false;
    TDriverDetailsData& model = DriverDetailsList->Get(driver->Key);
    // The comment list takes the comment before the day model does. If Add returns null, the model
    // and the view stay as they were.
    const TCommentData* comment = model.Comments->Add(entry.ListKey, DayOf(entry), entry.StartMinute, text);
    if (!comment)
        return false;
    model.AddComment(*comment);
    RefreshDriverLogList(driver);
    return true;
}

// Changes the comment identified by day, start minute and CommentId. The entry on screen gets the
// new text only after the list has accepted it, so a failed change leaves the old text showing.
bool THobixMainForm_2934::EditDriverComment(TDriverEventData& entry) {
    TestTrace("command EditDriverComment");
    const std::string text = AskChangedComment(this, entry.CommentText);
    TDriverData* driver = DriversTable ? DriversTable->Find(FDriverLogList->DriverKey) : nullptr;
    if (text.empty() || !driver || !DriverDetailsList)
        return false;
    TDriverDetailsData& model = DriverDetailsList->Get(driver->Key);
    if (!model.Comments->Change(DayOf(entry), entry.StartMinute, entry.CommentId, text))
        return false;
    entry.CommentText = text;
    // The number of rows is unchanged, so a repaint is enough here; adding and deleting refill the
    // list instead.
    FDriverLogList->update();
    return true;
}

bool THobixMainForm_2934::DeleteDriverComment(TDriverEventData& entry) {
    TestTrace("command DeleteDriverComment");
    TDriverData* driver = DriversTable ? DriversTable->Find(FDriverLogList->DriverKey) : nullptr;
    if (!AskYesNo(LangText(1933), true) || !driver || !DriverDetailsList)
        return false;
    TDriverDetailsData& model = DriverDetailsList->Get(driver->Key);
    if (!model.Comments->Delete(DayOf(entry), entry.StartMinute, entry.CommentId))
        return false;
    // Nothing below reads the entry any more: its day, minute and id were needed for the deletion
    // above, and the refill works from the driver alone.
    model.DeleteComment(&entry);
    RefreshDriverLogList(driver);
    return true;
}

// Works like AddDriverComment with one difference: the vehicle model holds a plain vector of
// comments instead of a comment list. A TCommentList is therefore loaded for the vehicle on each
// command, and the model's vector has to be brought into step by hand.
bool THobixMainForm_2934::AddVehicleComment(TVehicleEventData& entry) {
    TestTrace("command AddVehicleComment");
    const std::string text = AskNewComment(this);
    TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(VehicleViews().LogList->VehicleKey) : nullptr;
    TVehicleDetailsData* model =
        vehicle && VehicleDetailsList ? VehicleDetailsList->Get(vehicle->Key) : nullptr;
    if (text.empty() || !model)
        return false;
    // vehicle is not null here, because model could only be set with a vehicle found. The list is
    // loaded before it is changed, so the new comment joins those already kept.
    TCommentList list(vehicle->Key);
    list.Load();
    const TCommentData* comment = list.Add(entry.ListKey, DayOf(entry), entry.StartMinute, text);
    if (!comment)
        return false;
    // The vector receives its own copy, while comment goes on pointing into the local list.
    // AddComment must run before that list goes out of scope at the end of the method.
    model->Comments.push_back(*comment);
    model->AddComment(*comment);
    RefreshVehicleLogList(vehicle);
    return true;
}

void THobixMainForm_2934::EditVehicleComment(TVehicleEventData& entry) {
    TestTrace("command EditVehicleComment");
    const std::string text = AskChangedComment(this, entry.CommentText);
    TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(VehicleViews().LogList->VehicleKey) : nullptr;
    TVehicleDetailsData* model =
        vehicle && VehicleDetailsList ? VehicleDetailsList->Get(vehicle->Key) : nullptr;
    if (text.empty() || !model)
        return;
    TCommentList list(vehicle->Key);
    list.Load();
    if (!list.Change(DayOf(entry), entry.StartMinute, entry.CommentId, text))
        return;
    // The text lives in three places: the loaded list, the model's vector and the entry shown. If
    // the vector has no matching comment, that step is skipped and the entry is still updated.
    if (TCommentData* kept = FindComment(model->Comments, entry))
        kept->Text = text;
    entry.CommentText = text;
    VehicleViews().LogList->update();
}

void THobixMainForm_2934::DeleteVehicleComment(TVehicleEventData& entry) {
    TestTrace("command DeleteVehicleComment");
    TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(VehicleViews().LogList->VehicleKey) : nullptr;
    if (!AskYesNo(LangText(1933), true))
        return;
    TVehicleDetailsData* model =
        vehicle && VehicleDetailsList ? VehicleDetailsList->Get(vehicle->Key) : nullptr;
    if (!model)
        return;
    TCommentList list(vehicle->Key);
    list.Load();
    if (!list.Delete(DayOf(entry), entry.StartMinute, entry.CommentId))
        return;
    // FindComment reads the entry, so this has to come before the entry is handed to
    // DeleteComment. The pointer difference turns the hit into an index: for the third comment it
    // is 2, and begin() + 2 is erased. The pointer is of no use after the erase.
    if (TCommentData* kept = FindComment(model->Comments, entry))
        model->Comments.erase(model->Comments.begin() + (kept - model->Comments.data()));
    model->DeleteComment(&entry);
    RefreshVehicleLogList(vehicle);
}

} // namespace qelm
