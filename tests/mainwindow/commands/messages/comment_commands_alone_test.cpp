// The comment commands over a scripted window and their own two log lists: a driver whose card file
// and a vehicle whose unit file the sandboxed archive holds, no main window.
#include "archive/comment_data.h"
#include "archive/comments.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "dialogs/comment_form.h"
#include "driverviews/drv_log_list.h"
#include "evaluation/driver_day.h"
#include "evaluation/driver_details.h"
#include "evaluation/driver_details_list.h"
#include "evaluation/driver_event.h"
#include "evaluation/vehicle_day.h"
#include "evaluation/vehicle_details.h"
#include "evaluation/vehicle_event.h"
#include "mainwindow/commands/messages/comment_commands.h"
#include "startup/languages.h"
#include "tests/archive/provider_folder.h"
#include "tests/evaluation/vehicle_file_folder.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/fixtures/vu_image_builder.h"
#include "vehicleviews/veh_log_list.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <optional>

namespace qelm {
namespace {

// The card file is written without naming this key, so it has to equal the one the program derives
// from the card's typical contents. The vehicle key is free, as the fixture hands it over itself.
constexpr const char* DriverKey = "013_DF000001234560";
constexpr const char* VehicleKey = "13_B-XY 123";

// The texts of the owner's comment file, in its order.
std::vector<std::string> StoredTexts(const std::string& key) {
    // A new list is loaded from disk on each call, so the result shows what a command has saved
    // and not what it merely holds in memory.
    TCommentList list(key);
    list.Load();
    std::vector<std::string> texts;
    for (const auto& comment : list.Comments())
        texts.push_back(comment->Text);
    return texts;
}

// The comment dialog answers with `FAnswer` (cancelled without one); questions get `FYes`. The
// window notes what it is asked.
class CommentCommandsAlone : public test::TProviderFolder, private TCommentCommandsUi {
protected:
    void SetUp() override {
        TProviderFolder::SetUp();
        // The card has to be in place before StartProgram, because nothing later in the set-up
        // adds the driver to the archive by hand.
        WriteBytes(CFiles() / "CARD_0001.DDD",
                   test::TCardImageBuilder{test::TCardImageBuilder::TypicalContents()}.Build());
        StartProgram();
        test::TVuImageBuilder vu;
        vu.Contents = test::TVuImageBuilder::TypicalContents();
        FVehicleFiles.AddFile(VehicleKey, "VU_0001.DDD", vu.Build());
        // The vehicle, unlike the driver, is entered by hand. Its file alone would give the day
        // model its data, but the command also looks for the record in the archive.
        VehiclesTable->Add(std::make_unique<TVehicleData>(VehicleKey));
        DriverDetailsList = std::make_unique<TDriverDetailsDataList>();
        VehicleDetailsList = std::make_unique<TVehicleDetailsDataList>(FVehicleFiles, TTimeZone{0, false});
        // The commands learn whose comment it is from the key of the log, so both keys must be set
        // before any event is raised.
        FDriverLog->DriverKey = DriverKey;
        FVehicleLog->VehicleKey = VehicleKey;
        // Notes whether the dialog was given the right owner window, and writes the text only when
        // there is an answer, as a cancelled dialog leaves it alone.
        ExecuteCommentFormRunner = [this](QWidget* owner, std::string& text) {
            Note(owner == &FWindow ? "dialog" : "dialog elsewhere");
            if (FAnswer)
                text = *FAnswer;
            return FAnswer.has_value();
        };
    }
    void TearDown() override {
        // The runner holds this fixture's address, so it must not outlive the test.
        ExecuteCommentFormRunner = nullptr;
        // The list was built on FVehicleFiles, so it is dropped while that member still exists.
        VehicleDetailsList.reset();
        DriverDetailsList.reset();
        TProviderFolder::TearDown();
    }

    QWidget* Owner() override { return &FWindow; }
    bool AskYesNo(const std::string& text, bool defaultNo) override {
        // The default button is part of the note, so a delete question that no longer puts No
        // first fails the comparison.
        Note("ask " + text + (defaultNo ? ", No first" : ""));
        return FYes;
    }
    // The refill is only noted. What the log would show is checked on the day model instead.
    void RefreshDriverLogList(TDriverData& driver) override { Note("refresh " + driver.Key); }
    void RefreshVehicleLogList(TVehicleData& vehicle) override { Note("refresh " + vehicle.Key); }
    void Note(const std::string& what) { FAsked.push_back(what); }
    static std::string DeleteQuestion() { return "ask " + LangText(1933) + ", No first"; }

    TDriverDetailsData& DriverModel() { return DriverDetailsList->Get(DriverKey); }
    TVehicleDetailsData& VehicleModel() { return *VehicleDetailsList->Get(VehicleKey); }
    // The first entry of the driver's days that is an activity, or a comment.
    TDriverEventData* DriverEntry(bool comment) {
        // Days may have empty slots, which are skipped. The pointer returned belongs to the model
        // and is good only as long as the entry stays in its day.
        for (int i = 0; i < DriverModel().Days.Count(); ++i)
            if (TDriverDay* day = DriverModel().Days.At(i))
                for (const TDayEntry& item : day->Events)
                    if (comment ? item.Event->Kind == dekComment : item.Event->IsActivity)
                        return item.Event.get();
        return nullptr;
    }
    TVehicleEventData* VehicleEntry(bool comment) {
        // Works like DriverEntry, but over the vehicle's days, whose entries are kept in
        // DriverEvents.
        for (const auto& day : VehicleModel().Days)
            if (day)
                for (const auto& item : day->DriverEvents)
                    if (comment ? item.Event->Kind == vekComment : item.Event->IsActivity)
                        return item.Event.get();
        return nullptr;
    }
    std::vector<std::string> ModelTexts() {
        std::vector<std::string> texts;
        // The vehicle model keeps a comment list of its own beside the day entries, so each
        // vehicle command has to update the file, this list and the entry alike.
        for (const TCommentData& comment : VehicleModel().Comments)
            texts.push_back(comment.Text);
        return texts;
    }

    test::TVehicleFileFolder FVehicleFiles;
    QWidget FWindow;
    // Both logs are children of FWindow, which deletes them; they must not be deleted here.
    TDrvLogList* FDriverLog = new TDrvLogList(&FWindow);
    TVehLogList* FVehicleLog = new TVehLogList(&FWindow);
    // Holds references to the logs, so it is declared after them. Members are destroyed in reverse
    // order, so the commands go before the window takes the logs with it.
    TCommentCommands FCommands{*this, *FDriverLog, *FVehicleLog};
    std::optional<std::string> FAnswer;
    bool FYes = true;
    std::vector<std::string> FAsked;
};

TEST_F(CommentCommandsAlone, ADriverCommentIsAddedChangedAndDeletedThroughTheLogsEvents) {
    TDriverEventData* activity = DriverEntry(false);
    ASSERT_NE(activity, nullptr);
    // The blanks at both ends are there to be trimmed: "Oil check" is what must reach the file and
    // the model.
    FAnswer = "  Oil check ";
    ASSERT_TRUE(FDriverLog->OnAddComment(*activity));
    EXPECT_EQ(StoredTexts(DriverKey), std::vector<std::string>{"Oil check"});
    // Looked up only now, since the entry was created by the add command.
    TDriverEventData* comment = DriverEntry(true);
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->CommentText, "Oil check");
    // The comment takes the minute at which the chosen activity starts.
    EXPECT_EQ(comment->StartMinute, activity->StartMinute);
    // The order counts: first the dialog, then one refill of the driver's log.
    EXPECT_EQ(FAsked, (std::vector<std::string>{"dialog", "refresh " + std::string(DriverKey)}));

    // A change is painted by the log itself; the window refills nothing.
    FAsked.clear();
    FAnswer = "Oil";
    EXPECT_TRUE(FDriverLog->OnEditComment(*comment));
    // Read through the pointer from before the change, so the entry was altered in place and not
    // replaced.
    EXPECT_EQ(comment->CommentText, "Oil");
    EXPECT_EQ(StoredTexts(DriverKey), std::vector<std::string>{"Oil"});
    EXPECT_EQ(FAsked, std::vector<std::string>{"dialog"});

    FAsked.clear();
    EXPECT_TRUE(FDriverLog->OnDeleteComment(*comment));
    EXPECT_TRUE(StoredTexts(DriverKey).empty());
    // The entry has left its day, so comment must not be used from here on.
    EXPECT_EQ(DriverEntry(true), nullptr);
    EXPECT_EQ(FAsked, (std::vector<std::string>{DeleteQuestion(), "refresh " + std::string(DriverKey)}));
}

TEST_F(CommentCommandsAlone, AVehicleCommentIsAddedChangedAndDeletedThroughTheLogsEvents) {
    TVehicleEventData* activity = VehicleEntry(false);
    ASSERT_NE(activity, nullptr);
    FAnswer = "Tyres";
    ASSERT_TRUE(FVehicleLog->OnAddComment(*activity));
    EXPECT_EQ(StoredTexts(VehicleKey), std::vector<std::string>{"Tyres"});
    // File and model list are compared separately, as either could be updated without the other.
    EXPECT_EQ(ModelTexts(), std::vector<std::string>{"Tyres"});
    TVehicleEventData* comment = VehicleEntry(true);
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->CommentText, "Tyres");
    EXPECT_EQ(FAsked, (std::vector<std::string>{"dialog", "refresh " + std::string(VehicleKey)}));

    FAsked.clear();
    FAnswer = " Tyres new ";
    // The result is read from the entry, the file and the model list; an edit asks for no refill,
    // as on the driver side.
    FVehicleLog->OnEditComment(*comment);
    EXPECT_EQ(comment->CommentText, "Tyres new");
    EXPECT_EQ(StoredTexts(VehicleKey), std::vector<std::string>{"Tyres new"});
    EXPECT_EQ(ModelTexts(), std::vector<std::string>{"Tyres new"});
    EXPECT_EQ(FAsked, std::vector<std::string>{"dialog"});

    FAsked.clear();
    FVehicleLog->OnDeleteComment(*comment);
    EXPECT_TRUE(StoredTexts(VehicleKey).empty());
    EXPECT_TRUE(ModelTexts().empty());
    // The day entry has to go as well, not just the stored text, or the log would still show the
    // comment after its refill.
    EXPECT_EQ(VehicleEntry(true), nullptr);
    EXPECT_EQ(FAsked, (std::vector<std::string>{DeleteQuestion(), "refresh " + std::string(VehicleKey)}));
}

// With a comment on each side, none of these touches the comment files, the day models or the logs.
TEST_F(CommentCommandsAlone, ACancelledBlankOrUnchangedAnswerOrARefusedQuestionChangesNothing) {
    enum TCommand { cmAdd, cmEdit, cmDelete };
    // Each row stops its command at a different point. " \t " trims to nothing, "  Note " trims to
    // the text already stored, and a missing answer means a cancelled dialog. In the rows for
    // unknown records the user agrees, so only the failed archive lookup can stop the command.
    struct TCase {
        const char* Name;
        TCommand Command;
        std::optional<std::string> Answer;
        bool Yes;
        bool Unlogged; // the logs show records the archive does not know
    } cases[] = {
        {"cancelled add", cmAdd, std::nullopt, true, false},
        {"blank add", cmAdd, " \t ", true, false},
        {"add for an unknown record", cmAdd, "Brakes", true, true},
        {"cancelled change", cmEdit, std::nullopt, true, false},
        {"same after trimming", cmEdit, "  Note ", true, false},
        {"blank change", cmEdit, "   ", true, false},
        {"refused delete", cmDelete, std::nullopt, false, false},
        {"delete for an unknown record", cmDelete, std::nullopt, true, true},
    };
    // The entries are fetched once and used for all cases, which works only because no case may
    // replace or remove them.
    TDriverEventData* driverActivity = DriverEntry(false);
    TVehicleEventData* vehicleActivity = VehicleEntry(false);
    ASSERT_TRUE(driverActivity && vehicleActivity);
    FAnswer = "Note";
    ASSERT_TRUE(FDriverLog->OnAddComment(*driverActivity));
    ASSERT_TRUE(FVehicleLog->OnAddComment(*vehicleActivity));
    TDriverEventData* driverComment = DriverEntry(true);
    TVehicleEventData* vehicleComment = VehicleEntry(true);
    ASSERT_TRUE(driverComment && vehicleComment);

    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FAsked.clear();
        FAnswer = c.Answer;
        FYes = c.Yes;
        // Set anew on every turn, so the keys of an unknown record do not carry over to the next
        // case.
        FDriverLog->DriverKey = c.Unlogged ? "013_UNKNOWN" : DriverKey;
        FVehicleLog->VehicleKey = c.Unlogged ? "13_UNKNOWN" : VehicleKey;
        switch (c.Command) {
        case cmAdd:
            EXPECT_FALSE(FDriverLog->OnAddComment(*driverActivity));
            EXPECT_FALSE(FVehicleLog->OnAddComment(*vehicleActivity));
            break;
        case cmEdit:
            EXPECT_FALSE(FDriverLog->OnEditComment(*driverComment));
            FVehicleLog->OnEditComment(*vehicleComment);
            break;
        case cmDelete:
            EXPECT_FALSE(FDriverLog->OnDeleteComment(*driverComment));
            FVehicleLog->OnDeleteComment(*vehicleComment);
            break;
        }
        EXPECT_EQ(StoredTexts(DriverKey), std::vector<std::string>{"Note"});
        EXPECT_EQ(StoredTexts(VehicleKey), std::vector<std::string>{"Note"});
        // Compares addresses: the same entry must still be there, not a rebuilt one with equal
        // text.
        EXPECT_EQ(DriverEntry(true), driverComment);
        EXPECT_EQ(VehicleEntry(true), vehicleComment);
        EXPECT_EQ(driverComment->CommentText, "Note");
        EXPECT_EQ(vehicleComment->CommentText, "Note");
        EXPECT_EQ(ModelTexts(), std::vector<std::string>{"Note"});
        // The dialog or the question may well have been noted; only a refresh would mean that a
        // log was touched.
        EXPECT_EQ(
            std::ranges::count_if(FAsked, [](const std::string& a) { return a.starts_with("refresh"); }), 0);
    }
}

} // namespace
} // namespace qelm
