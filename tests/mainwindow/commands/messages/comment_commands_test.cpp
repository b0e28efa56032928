/*
 * Takes comments through adding, changing and deleting with the real main window, its lists and
 * its log views. Shown() selects the driver of the test card, replaces the comment dialog by one
 * that confirms FAnswer, and starts a timer that answers Yes to question boxes. The tests then
 * call the window's comment methods on entries of the day model, and compare that model with the
 * comment file read afresh. Each command works on the owner shown in the log, so the right driver
 * or vehicle must be on screen first.
 */
#include "archive/comment_data.h"
#include "archive/comments.h"
#include "archive/vehicles_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "controls/xelt_question.h"
#include "controls/zeq_button.h"
#include "driverviews/drv_log_list.h"
#include "evaluation/driver_day.h"
#include "evaluation/driver_details.h"
#include "evaluation/driver_details_list.h"
#include "evaluation/driver_event.h"
#include "evaluation/vehicle_day.h"
#include "evaluation/vehicle_details.h"
#include "evaluation/vehicle_event.h"
#include "tests/mainwindow/activity_pages/activity_form_sandbox.h"
#include "vehicleviews/veh_log_list.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

// The comment dialog answers with the next text, as confirmed; questions are answered Yes.
class CommentCommands : public test::TActivityFormSandbox {
protected:
    THobixMainForm_2934& Shown() {
        THobixMainForm_2934& form = Loaded();
        TKuvoListView* drivers = test::ListView(form, "FActiveDriverListView");
        // The row is searched by key, as its place in the list depends on the other drivers
        // loaded.
        for (int i = 0; i < drivers->GetItemCount(); ++i)
            if (drivers->GetItem(i)->Key == CardDriverKey)
                drivers->SetItemIndex(i);
        ExecuteCommentFormRunner = [this](QWidget*, std::string& text) {
            ++FAsked;
            text = FAnswer;
            return true;
        };
        // The question box blocks the delete command, so nothing after the call could answer it.
        // This timer keeps firing in the box's event loop, and notes the text and the focus before
        // the click closes the box.
        QObject::connect(&FPoll, &QTimer::timeout, [this] {
            if (QuestionBox.Form && QuestionBox.Form->isVisible()) {
                FQuestion = QuestionBox.Form->LineLabels[0]->Caption();
                FNoFocused = QuestionBox.Form->focusWidget() == QuestionBox.Form->NeinKnopf;
                QuestionBox.Form->JaKnopf->OnClick();
            }
        });
        FPoll.start(5);
        return form;
    }

    TDriverDetailsData& Model() { return DriverDetailsList->Get(CardDriverKey); }

    // The first activity of the driver's first day with one.
    TDriverEventData* FirstActivity() {
        // Empty day slots are skipped, and the result is null when no day holds an activity.
        for (int i = 0; i < Model().Days.Count(); ++i)
            if (TDriverDay* day = Model().Days.At(i))
                for (const TDayEntry& item : day->Events)
                    if (item.Event->IsActivity)
                        return item.Event.get();
        return nullptr;
    }
    TDriverEventData* CommentEntry() {
        for (int i = 0; i < Model().Days.Count(); ++i)
            if (TDriverDay* day = Model().Days.At(i))
                for (const TDayEntry& item : day->Events)
                    if (item.Event->Kind == dekComment)
                        return item.Event.get();
        return nullptr;
    }
    static std::vector<TCommentData> Stored(const std::string& key) {
        TCommentList list(key);
        list.Load();
        std::vector<TCommentData> comments;
        // The comments are copied, because the list that owns them ends with this method.
        for (const auto& comment : list.Comments())
            comments.push_back(*comment);
        return comments;
    }

    QTimer FPoll;
    std::string FAnswer, FQuestion;
    int FAsked = 0;
    bool FNoFocused = false;
};

TEST_F(CommentCommands, DriverCommentIsAddedChangedAndDeleted) {
    THobixMainForm_2934& form = Shown();
    ASSERT_EQ(Child<TDrvLogList>("FDriverLogList").DriverKey, CardDriverKey);
    TDriverEventData* activity = FirstActivity();
    ASSERT_NE(activity, nullptr);
    // The whole part of Moment is the day and its fraction the time, so 45000.75 would give day
    // 45000. The comment file keeps day and minute as separate numbers.
    const int day = static_cast<int>(std::floor(activity->Moment));
    const int minute = activity->StartMinute;

    // Nothing is left of this text after trimming, so even a confirmed dialog must not create a
    // comment.
    FAnswer = "  ";
    EXPECT_FALSE(form.AddDriverComment(*activity));
    EXPECT_TRUE(Stored(CardDriverKey).empty());

    FAnswer = "Oil check";
    ASSERT_TRUE(form.AddDriverComment(*activity));
    auto stored = Stored(CardDriverKey);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].Text, "Oil check");
    EXPECT_EQ(stored[0].Day, day);
    EXPECT_EQ(stored[0].Minute, minute);
    TDriverEventData* comment = CommentEntry();
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->CommentText, "Oil check");

    // Equals the stored text once trimmed, so it counts as no change and the command returns
    // false.
    FAnswer = "  Oil check  ";
    EXPECT_FALSE(form.EditDriverComment(*comment));
    FAnswer = "Oil";
    EXPECT_TRUE(form.EditDriverComment(*comment));
    EXPECT_EQ(comment->CommentText, "Oil");
    EXPECT_EQ(Stored(CardDriverKey)[0].Text, "Oil");

    EXPECT_TRUE(form.DeleteDriverComment(*comment));
    EXPECT_EQ(FQuestion, LangText(1933));
    // No has the focus, so pressing Enter by mistake does not delete the comment.
    EXPECT_TRUE(FNoFocused);
    EXPECT_TRUE(Stored(CardDriverKey).empty());
    EXPECT_EQ(CommentEntry(), nullptr);
}

TEST_F(CommentCommands, VehicleCommentIsAddedChangedAndDeleted) {
    THobixMainForm_2934& form = Shown();
    TKuvoListView* vehicles = test::ListView(form, "FActiveVehicleListView");
    ASSERT_GT(vehicles->GetItemCount(), 0);
    const std::string key = vehicles->GetItem(0)->Key;
    // Brings the vehicle into its log; the check below makes sure of it, since the commands take
    // the vehicle from there.
    form.ShowVehicleViews(VehiclesTable->Find(key));
    ASSERT_EQ(Child<TVehLogList>("FVehicleLogList").VehicleKey, key);
    TVehicleDetailsData* model = VehicleDetailsList->Get(key);
    ASSERT_NE(model, nullptr);
    // Searches the model anew on each call, because adding and deleting change its entries. Days
    // without data are null and are passed over.
    const auto findEntry = [&](bool comment) -> TVehicleEventData* {
        for (const auto& day : model->Days) {
            if (!day)
                continue;
            for (const auto& item : day->DriverEvents)
                if (comment ? item.Event->Kind == vekComment : item.Event->IsActivity)
                    return item.Event.get();
        }
        return nullptr;
    };
    TVehicleEventData* activity = findEntry(false);
    ASSERT_NE(activity, nullptr);

    FAnswer = "Tyres";
    ASSERT_TRUE(form.AddVehicleComment(*activity));
    ASSERT_EQ(Stored(key).size(), 1u);
    TVehicleEventData* comment = findEntry(true);
    ASSERT_NE(comment, nullptr);
    FAnswer = "Tyres new";
    form.EditVehicleComment(*comment);
    EXPECT_EQ(Stored(key)[0].Text, "Tyres new");
    form.DeleteVehicleComment(*comment);
    EXPECT_TRUE(Stored(key).empty());
    // After the delete, both the file and the day model must be without the comment.
    EXPECT_EQ(findEntry(true), nullptr);
}

} // namespace
} // namespace qelm
