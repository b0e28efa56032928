/*
 * Drives the message tab in two settings: inside a loaded main window, and alone over a handful of
 * widgets. In the first, messages are written as files, commands are started by shortcut or
 * toolbar entry, and the outcome is read back from the list, the header and the folder. A command
 * waits while its dialog is open, so the composer is replaced by a function and the other boxes
 * are answered from a timer. In the second, the fixture itself plays the tab's host, which makes
 * the selected driver, the visibility and the watch requests plain members.
 */
#include "archive/driver_messages.h"
#include "archive/mime_message.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/xelt_message_header.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "controls/kuvo_tnt_memo.h"
#include "controls/xelt_question.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "mainwindow/commands/messages/message_tab.h"
#include "platform/rtl/date_time.h"
#include "startup/file_tools.h"
#include "tests/fixtures/message_file.h"
#include "tests/mainwindow/activity_pages/activity_form_sandbox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QThread>

namespace qelm {
namespace {

namespace fs = std::filesystem;

using test::DriverMessageText;
using test::MailDate;

// A main window over one generated driver, its message folder holding messages the test writes;
// the composer answers with FTopic and FText, and the clock stands at 04.03.2024 10:15:00.
class MessageTab : public test::TActivityFormSandbox {
protected:
    void SetUp() override {
        TActivityFormSandbox::SetUp();
        Settings->MessageFolder = (FRoot.Path() / "messages").string() + "/";
        Settings->ShowOstrandHint = false;
        fs::create_directories(Settings->MessageFolder);
    }

    // Built from the current setting at each call, so a test that changes Settings->MessageFolder
    // also redirects the messages it writes and the paths it expects.
    std::string DriverFolder() const { return Settings->MessageFolder + CardDriverKey + "/"; }
    // The parent folder is taken from the complete path, so a name beginning with "Read/" creates
    // that subfolder as well. The creation date in the text comes from the day argument and not
    // from the file name, and binary mode keeps the line ends as given.
    void WriteMessage(const std::string& name, const std::string& topic, int day, const std::string& text) {
        const fs::path file = DriverFolder() + name;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            << DriverMessageText(CardDriverKey, topic, MailDate(2024, 3, day, 10, 15), text);
    }
    // Gives one read message between two unread ones. The newest has a body of blanks only, and
    // the oldest has two lines.
    void WriteFixtureMessages() {
        WriteMessage("20240301101500.zeqmsg", "Oldest", 1, "Line one\r\nLine two");
        WriteMessage("Read/20240302101500.zeqmsg", "Was read", 2, "Seen");
        WriteMessage("20240303101500.zeqmsg", "Newest", 3, "  ");
    }

    THobixMainForm_2934& Shown() {
        THobixMainForm_2934& form = Loaded();
        // The clock is fixed before a command can run, because file names and creation times are
        // derived from it.
        form.MessageTab().Clock = [] { return EncodeDate(2024, 3, 4) + EncodeTime(10, 15, 0, 0); };
        // The runner notes the topic and text it was handed before it overwrites them, so a test
        // can check both what the composer was opened with and what was saved. Returning false
        // stands for a cancelled composer.
        ExecuteCreateMessageFormRunner = [this](QWidget*, const std::string& recipient, std::string& topic,
                                                std::string& text) {
            FRecipient = recipient;
            FPassedTopic = topic;
            FPassedText = text;
            topic = FTopic;
            text = FText;
            return FConfirm;
        };
        // The driver is looked up by key, so the tests do not depend on where it stands in the
        // list.
        TKuvoListView* drivers = test::ListView(form, "FActiveDriverListView");
        for (int i = 0; i < drivers->GetItemCount(); ++i)
            if (drivers->GetItem(i)->Key == CardDriverKey)
                drivers->SetItemIndex(i);
        // The tab takes its keys only while it is shown, so its page must be in front before a
        // test sends one.
        Child<TXeltPageControlTabsHeader>("FDriverDetailsTabs").SetActivePage(4);
        return form;
    }
    TKuvoListView* List() { return test::ListView(Form(), "FMessageListView"); }
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (int i = 0; i < List()->GetItemCount(); ++i) {
            const TListViewTexts& t = List()->GetItem(i)->Texts();
            rows.push_back(t[0] + " | " + t[1] + " | " + t[2]);
        }
        return rows;
    }
    // Asks the list's own style handler for the row. The style starts at 0, so a bold bit can only
    // come from that handler.
    bool Bold(int row) {
        TFontStyles style = 0;
        List()->OnGetItemFontStyle(List(), List()->GetItem(row), style, 0);
        return style & fsBold;
    }
    bool EntryEnabled(const char* name) { return Form().Entry(name)->Enabled(); }
    // Calls the form's shortcut handler directly, so the result does not hang on which widget has
    // the focus.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Form().FormShortCut(key, modifiers);
    }
    // Answers the next question with Yes and keeps its first lines.
    void AnswerYes() {
        // The command does not return until its question is answered, so the click has to come
        // from a timer that fires meanwhile. The timer keeps running afterwards, which lets one
        // call answer several questions in a row.
        QObject::connect(&FPoll, &QTimer::timeout, [this] {
            if (!QuestionBox.Form || !QuestionBox.Form->isVisible())
                return;
            // Cleared first, so that a later question replaces the text of the one before instead
            // of being added to it.
            FQuestion.clear();
            for (const auto* label : QuestionBox.Form->LineLabels)
                if (label && !label->Caption().empty())
                    FQuestion += (FQuestion.empty() ? "" : "|") + label->Caption();
            // The focus has to be read before the click below, which ends the question.
            FNoFocused = QuestionBox.Form->focusWidget() == QuestionBox.Form->NeinKnopf;
            QuestionBox.Form->JaKnopf->OnClick();
        });
        FPoll.start(5);
    }

    // The umlauts make the topic's way through the file and back cover more than plain ASCII.
    std::string FTopic = "Prüfung morgen", FText = "Bitte\nfrüh kommen", FRecipient, FPassedTopic,
                FPassedText;
    bool FConfirm = true;
    // A member, so the polling ends with the fixture whose fields its handlers use.
    QTimer FPoll;
    std::string FQuestion;
    bool FNoFocused = false;
};

TEST_F(MessageTab, ListsNewestFirstAndShowsTheSelectedMessage) {
    WriteFixtureMessages();
    Shown();
    // The read time is the date of the file in Read/, which was written a moment ago. The expected
    // text is therefore taken from the disk and cannot be a constant.
    const std::string readOn =
        FormatDateTime("dd.mm.yyyy - hh:nn", FileDateOf(DriverFolder() + "Read/20240302101500.zeqmsg"));
    // The order follows the creation date across both folders: 3 March, then 2 March from Read/,
    // then 1 March.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Newest | 03.03.2024 - 10:15 | Unread",
                                                "Was read | 02.03.2024 - 10:15 | " + readOn,
                                                "Oldest | 01.03.2024 - 10:15 | Unread"}));
    // Only unread messages are bold, so row 0 is and the read one in row 1 is not.
    EXPECT_TRUE(Bold(0));
    EXPECT_FALSE(Bold(1));
    EXPECT_EQ(List()->GetItemIndex(), 0);
    EXPECT_TRUE(EntryEnabled("FMsgEditEntry"));
    EXPECT_TRUE(EntryEnabled("FMsgDeleteEntry"));
    const TXeltMessageHeader* header = Form().MessageHeader();
    EXPECT_EQ(header->MsgTopic(), "Newest");
    EXPECT_EQ(header->MsgSenderName(), "Qelm 3");
    EXPECT_EQ(header->MsgSenderAddress(), "office@depot");
    EXPECT_EQ(header->MsgDate(), "03.03.2024 - 10:15");
    EXPECT_EQ(MessageReadText(header->MsgRead()), "Unread");
    EXPECT_FALSE(Form().MessageMemo()->isVisibleTo(&Form())) << "a blank body hides the memo";

    // Moves from the blank body to one with text, so the memo has to come back. The CR LF in the
    // file shows as a single line feed.
    List()->SetItemIndex(2);
    EXPECT_EQ(header->MsgTopic(), "Oldest");
    EXPECT_EQ(Form().MessageMemo()->Text().toStdString(), "Line one\nLine two");
    EXPECT_TRUE(Form().MessageMemo()->isVisibleTo(&Form()));
    // The header puts "Read on: " before the same time that the list column shows bare.
    List()->SetItemIndex(1);
    EXPECT_EQ(MessageReadText(header->MsgRead()), "Read on: " + readOn);
}

// The folder is set in the options while the program runs; the terminal then moves the newest
// message into Read/. A file made and removed beside it is a change the monitor reports too, in
// case the move came before the new watch was in place.
TEST_F(MessageTab, AMessageFolderSetWhileRunningIsWatched) {
    const std::string first = Settings->MessageFolder;
    // The setting points to the second folder just long enough for the messages to be written
    // there. It is put back before the window loads, so the window starts on the first folder.
    Settings->MessageFolder = (FRoot.Path() / "terminal").string() + "/";
    WriteFixtureMessages();
    Settings->MessageFolder = first;
    THobixMainForm_2934& form = Shown();
    Settings->MessageFolder = (FRoot.Path() / "terminal").string() + "/";
    // The window is told about the new setting by this call. Three rows right after it show that
    // the list was reloaded at once, without a loop tick.
    form.MessageFolderChanged();
    const std::vector<std::string> before = Rows();
    ASSERT_EQ(before.size(), 3u);
    // The move leaves the content as it is, so topic and creation date stay the same and only the
    // read column can change.
    fs::rename(DriverFolder() + "20240303101500.zeqmsg", DriverFolder() + "Read/20240303101500.zeqmsg");
    QElapsedTimer waited;
    waited.start();
    // Stops as soon as a row differs, and gives up after ten seconds so that a missed change fails
    // the test instead of hanging it.
    while (Rows() == before && waited.elapsed() < 10000) {
        std::ofstream(DriverFolder() + "probe.tmp") << "x";
        fs::remove(DriverFolder() + "probe.tmp");
        // Pending Qt events and the program's own loop are both run by hand here. Ten rounds of 10
        // ms leave the monitor about a tenth of a second before the next probe file.
        for (int tick = 0; tick < 10; ++tick) {
            QApplication::processEvents();
            form.Loop().Tick();
            QThread::msleep(10);
        }
    }
    ASSERT_EQ(Rows().size(), 3u);
    // Compares only the start of the row, since the read time after it depends on the file's date.
    EXPECT_EQ(Rows()[0].rfind("Newest | 03.03.2024 - 10:15 | ", 0), 0u);
    EXPECT_NE(Rows()[0], before[0]) << "the list was never reloaded";
}

TEST_F(MessageTab, CreateWritesOneFileASecondAndSelectsTheNewRow) {
    WriteFixtureMessages();
    Shown();
    const std::string checkFile = DriverFolder() + CardDriverKey + ".vkdrv";
    ASSERT_FALSE(fs::exists(checkFile)) << "a driver without a token has none from the load";
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(fs::exists(checkFile)) << "the terminal must know the driver";
    EXPECT_EQ(FRecipient, "Erika Mustermann");
    EXPECT_EQ(FPassedTopic + FPassedText, "");
    // The name is the fixed clock's time, 04.03.2024 10:15:00, written as digits from year to
    // second.
    const std::string first = DriverFolder() + "20240304101500.zeqmsg";
    const auto read = ReadMessageFile(first, CardDriverKey);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Subject, "Prüfung morgen");
    EXPECT_EQ(read->SenderName, "Qelm 3");
    ASSERT_EQ(List()->GetItemCount(), 4);
    EXPECT_EQ(Form().MessageHeader()->MsgTopic(), "Prüfung morgen");

    // The clock has not moved, so the name ending in 1500 is already taken and the second message
    // goes to 1501. The first file must survive this.
    FTopic = "Second";
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(fs::exists(first));
    EXPECT_TRUE(fs::exists(DriverFolder() + "20240304101501.zeqmsg"));
    EXPECT_EQ(List()->GetItemCount(), 5);
    EXPECT_EQ(Form().MessageHeader()->MsgTopic(), "Second");

    FConfirm = false;
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(List()->GetItemCount(), 5) << "a cancelled composer writes nothing";
}

// The toolbar's entries run the same commands as their keys.
TEST_F(MessageTab, TheToolbarEntriesCreateEditAndDelete) {
    WriteFixtureMessages();
    Shown();
    Form().Entry("FMsgCreateEntry")->Click(0);
    EXPECT_EQ(FRecipient, "Erika Mustermann");
    ASSERT_EQ(List()->GetItemCount(), 4);
    FRecipient.clear();
    Form().Entry("FMsgEditEntry")->Click(0);
    EXPECT_EQ(FPassedTopic, "Prüfung morgen") << "the new message is selected and opened";
    // Has to be set up before the click, which returns only after the answer. The edited message
    // is still selected, so the delete takes the count from four back to three.
    AnswerYes();
    Form().Entry("FMsgDeleteEntry")->Click(0);
    EXPECT_EQ(List()->GetItemCount(), 3);
}

TEST_F(MessageTab, CreateTellsWhyTheFolderCannotTakeTheMessage) {
    Shown();
    const std::string folder = Settings->MessageFolder;
    const struct {
        std::string Setting;
        bool BlockDriverFolder;
        std::string Shown;
    } cases[] = {
        {"", false,
         "No message folder has been specified.|Please specifiy in the application settings,|where to "
         "store new messages."},
        {folder + "missing/", false,
         "The specified message folder is either not valid or not accessible.|Folder: " + folder +
             "missing/"},
        {folder, true, "Unable to access the message folder.|Folder: " + folder + CardDriverKey + "/"},
    };
    for (const auto& c : cases) {
        Settings->MessageFolder = c.Setting;
        // A plain file with the driver's key as its name stops a folder of that name from being
        // made.
        if (c.BlockDriverFolder)
            std::ofstream(folder + CardDriverKey) << "x";
        // The composer's runner would overwrite this mark. If it is still there afterwards, the
        // folder was checked before the user was asked to write anything.
        FRecipient = "not asked";
        EXPECT_EQ(ShownMessage([&] { Key(Qt::Key_N, Qt::ControlModifier); }), c.Shown);
        EXPECT_EQ(FRecipient, "not asked");
    }
}

TEST_F(MessageTab, TerminalHintComesUntilItsBoxIsTicked) {
    Settings->ShowOstrandHint = true;
    Shown();
    FConfirm = false;
    // The first pass leaves the box unticked, so the setting stays on and the hint must come again
    // in the second. That pass ticks it, the setting goes off, and the last key press after the
    // loop shows no message.
    for (bool tick : {false, true}) {
        std::string shown;
        QTimer poll;
        // Key() returns only after OK was clicked, so the texts are collected while the box is
        // still open.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!MsgBox.Form || !MsgBox.Form->isVisible())
                return;
            shown = MsgBox.Form->Labels[0]->Caption() + "|" + MsgBox.Form->Labels[1]->Caption();
            MsgBox.Form->NichtNochMalCB->SetChecked(tick);
            MsgBox.Form->OKKnopf->OnClick();
        });
        poll.start(5);
        Key(Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(shown,
                  "The Messages that can be created here are displayed at the Ostrand.|The Ostrand is a "
                  "standalone product and must be purchased separately.");
        EXPECT_EQ(Settings->ShowOstrandHint, !tick);
    }
    EXPECT_EQ(ShownMessage([&] { Key(Qt::Key_N, Qt::ControlModifier); }), "");
}

TEST_F(MessageTab, EditRewritesAnUnreadMessageInPlaceAndRefusesARead) {
    WriteFixtureMessages();
    // Dated one day after the fixed clock, so it takes row 0 and pushes the read message down to
    // row 2.
    WriteMessage("20240305101500.zeqmsg", "Topic only", 5, "");
    Shown();
    List()->SetItemIndex(2);
    EXPECT_EQ(ShownMessage([&] { Key(Qt::Key_E, Qt::ControlModifier); }),
              "An already read message cannot be edited anymore.");
    // The runner would have set the recipient, so an empty one shows that the composer was not
    // opened for the read message.
    EXPECT_EQ(FRecipient, "");

    List()->SetItemIndex(0);
    FTopic = "Changed";
    // Return edits the selected message just as Ctrl+E does.
    Key(Qt::Key_Return);
    EXPECT_EQ(FPassedTopic, "Topic only");
    // The file keeps its name of 5 March although the creation date inside becomes the clock's 4
    // March.
    EXPECT_EQ(ReadMessageFile(DriverFolder() + "20240305101500.zeqmsg", CardDriverKey)->Subject, "Changed");
    EXPECT_EQ(List()->GetItemIndex(), 0);
    // 4 March is still later than the 3 March of the next message, so the edited one stays in row
    // 0.
    EXPECT_EQ(Rows()[0], "Changed | 04.03.2024 - 10:15 | Unread");
    EXPECT_EQ(Form().MessageHeader()->MsgTopic(), "Changed");
    EXPECT_EQ(List()->GetItemCount(), 4);
}

TEST_F(MessageTab, DeleteAsksByReadStateAndEmptiesTheDisplayAfterTheLastRow) {
    WriteMessage("20240301101500.zeqmsg", "Unread one", 1, "Text");
    WriteMessage("Read/20240302101500.zeqmsg", "Read one", 2, "Seen");
    Shown();
    AnswerYes();
    // The read message is the newer one and therefore selected first, so this delete gets the
    // plain question.
    Key(Qt::Key_Delete);
    EXPECT_EQ(FQuestion, "Do you really want to delete this message?");
    EXPECT_TRUE(FNoFocused);
    EXPECT_FALSE(fs::exists(DriverFolder() + "Read/20240302101500.zeqmsg"));
    ASSERT_EQ(List()->GetItemCount(), 1);
    // The selection moves to the remaining row, so the next delete needs no new choice.
    EXPECT_EQ(List()->GetItemIndex(), 0);

    Key(Qt::Key_Delete);
    // The first line is 49 characters long; the lines joined after it are left out of the
    // comparison.
    EXPECT_EQ(FQuestion.substr(0, 49), "This message has not been read by the receipient.");
    EXPECT_FALSE(fs::exists(DriverFolder() + "20240301101500.zeqmsg"));
    std::ifstream deleted(DriverFolder() + "Deleted.txt");
    const std::string names((std::istreambuf_iterator<char>(deleted)), std::istreambuf_iterator<char>());
    // Deleted.txt grows by one line per delete, in the order of deletion. The name stands there
    // without "Read/", even for a message that came from that folder.
    EXPECT_EQ(names, "20240302101500.zeqmsg\r\n20240301101500.zeqmsg\r\n");
    EXPECT_EQ(List()->GetItemCount(), 0);
    EXPECT_EQ(List()->GetItemIndex(), -1);
    EXPECT_EQ(Form().MessageHeader()->MsgTopic(), "");
    EXPECT_FALSE(Form().MessageMemo()->isVisibleTo(&Form()));
    EXPECT_FALSE(EntryEnabled("FMsgEditEntry"));
    EXPECT_FALSE(EntryEnabled("FMsgDeleteEntry"));
    // Emptied so that text from the earlier questions cannot hide or fake a new one. The timer is
    // still running and would record it.
    FQuestion.clear();
    Key(Qt::Key_Delete);
    Key(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(FQuestion + FRecipient, "") << "disabled entries leave their keys without effect";
}

// A loop tick while the question or the composer is open reloads the list, and with it every
// message the tab held when it asked.
TEST_F(MessageTab, AListReloadedWhileAskingLeavesDeleteAndEditOnTheRightMessage) {
    WriteMessage("20240301101500.zeqmsg", "Unread one", 1, "Text");
    WriteMessage("20240302101500.zeqmsg", "Other", 2, "More");
    Shown();
    // The older message is in row 1. If the reload fell back to the first row, "Other" would be
    // deleted instead, and the checks below would notice.
    List()->SetItemIndex(1);
    QObject::connect(&FPoll, &QTimer::timeout, [this] {
        if (QuestionBox.Form && QuestionBox.Form->isVisible()) {
            // The reload has to happen while the question is open and before Yes, so that the
            // delete continues with a list that has been replaced.
            Form().MessageTab().RefreshDriverMessages();
            QuestionBox.Form->JaKnopf->OnClick();
        }
    });
    FPoll.start(5);
    Key(Qt::Key_Delete);
    // Stopped here because the edit below does its reload from the composer's runner.
    FPoll.stop();
    EXPECT_FALSE(fs::exists(DriverFolder() + "20240301101500.zeqmsg"));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Other | 02.03.2024 - 10:15 | Unread"}));

    FTopic = "Changed";
    ExecuteCreateMessageFormRunner = [this](QWidget*, const std::string&, std::string& topic, std::string&) {
        // Reloads before the new topic is handed back, so the edit has to save to the right file
        // after its rows were replaced.
        Form().MessageTab().RefreshDriverMessages();
        topic = FTopic;
        return true;
    };
    List()->SetItemIndex(0);
    Key(Qt::Key_Return);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Changed | 04.03.2024 - 10:15 | Unread"}));
    EXPECT_EQ(Form().MessageHeader()->MsgTopic(), "Changed");
}

// The tab over its own widgets and a news handler of a folder, without the main window.
class MessageTabAlone : public test::TConfigSandbox, private TMessageTabUi {
protected:
    QWidget* Owner() override { return &FWindow; }
    // An empty key stands for no selected driver.
    std::string SelectedDriverKey() override { return FSelected; }
    bool TabShown() override { return FTabShown; }
    void WatchDriverFolder(const std::string& key) override { FWatched.push_back(key); }

    std::string Folder() const { return (FRoot.Path() / "messages").string() + "/"; }
    void Write(const std::string& key, const std::string& name, const std::string& topic) {
        const fs::path file = Folder() + key + "/" + name;
        fs::create_directories(file.parent_path());
        // The creation date is the same for all messages written here, whatever their file name
        // says.
        std::ofstream(file, std::ios::binary)
            << DriverMessageText(key, topic, MailDate(2024, 3, 1, 10, 15), "Text");
    }
    std::vector<std::string> Topics() const {
        std::vector<std::string> topics;
        for (int i = 0; i < FList->GetItemCount(); ++i)
            topics.push_back(FList->GetItem(i)->Texts()[0]);
        return topics;
    }
    // Builds the tab on first use and returns the same one afterwards, so a test can put its files
    // in place before anything looks at the folder.
    TMessageTab& Tab() {
        if (!FTab) {
            for (int caption : {2317, 2096, 3186})
                FList->AddSection(std::to_string(caption), 100);
            // The handler comes first because the tab is given a reference to it.
            FNews = std::make_unique<TNewsHandler>(Folder());
            FTab = std::make_unique<TMessageTab>(
                static_cast<TMessageTabUi&>(*this),
                TMessageTabControls{FList, FHeader, FMemo, &FCreate, &FEdit, &FDelete, FBar}, *FNews);
        }
        return *FTab;
    }

    // Declared before the rest and so destroyed last. The widgets below are its children and go
    // with it, after the tab that uses them.
    QWidget FWindow;
    TKuvoListView* FList = new TKuvoListView(&FWindow, 0);
    TXeltMessageHeader* FHeader = new TXeltMessageHeader(&FWindow);
    TKuvoTntMemo* FMemo = new TKuvoTntMemo(&FWindow);
    TDriverDetailsCaptionBar* FBar = new TDriverDetailsCaptionBar(&FWindow);
    TEntryS FCreate{"Create"}, FEdit{"Edit"}, FDelete{"Delete"};
    std::unique_ptr<TNewsHandler> FNews;
    // Declared after the news handler and the entries, so it is destroyed before what it refers
    // to.
    std::unique_ptr<TMessageTab> FTab;
    std::string FSelected;
    std::vector<std::string> FWatched;
    bool FTabShown = false;
};

TEST_F(MessageTabAlone, LoadsTheDriversFolderSelectsTheFirstAndEmptiesOnAFolderChange) {
    const std::string key = "013_ALONE000000001";
    Write(key, "20240301101500.zeqmsg", "First");
    Write(key, "20240302101500.zeqmsg", "Second");
    Write("013_OTHER000000001", "20240301101500.zeqmsg", "Not this driver's");
    Tab().LoadDriverMessages(key);
    EXPECT_EQ(Topics().size(), 2u);
    ASSERT_EQ(FList->GetItemIndex(), 0);
    // Both messages carry the same date, so the test compares the header with whatever stands in
    // the first row and does not name a topic.
    EXPECT_EQ(FHeader->MsgTopic(), Topics()[0]);
    EXPECT_TRUE(FEdit.Enabled() && FDelete.Enabled());

    // Without a selected driver a refresh keeps the list as it is.
    Tab().RefreshDriverMessages();
    EXPECT_EQ(Topics().size(), 2u);

    // The old rows and the header are emptied at once, although no driver is selected at this
    // point.
    Tab().FolderChanged((FRoot.Path() / "empty").string() + "/");
    EXPECT_TRUE(Topics().empty());
    EXPECT_EQ(FHeader->MsgTopic(), "");
    // With a driver selected the refresh does read the folder, so the empty list now comes from
    // the new folder and not from a skipped refresh.
    FSelected = key;
    Tab().RefreshDriverMessages();
    EXPECT_TRUE(Topics().empty()) << "the new folder holds no messages";
    EXPECT_TRUE(FWatched.empty());
}

TEST_F(MessageTabAlone, EditAndDeleteWithNothingSelectedDoNothing) {
    // Called directly, past the entries and their enabled state, so the commands themselves must
    // cope with an empty selection. A box opened here would wait for an answer that nobody gives.
    Tab().EditDriverMessage();
    Tab().DeleteDriverMessage();
    EXPECT_EQ(FList->GetItemCount(), 0);
}

TEST_F(MessageTabAlone, TheTabTakesItsKeysOnlyWhileShownAndRunsThemOnlyWhileTheirEntryIsEnabled) {
    const std::string key = "013_ALONE000000001";
    Write(key, "20240301101500.zeqmsg", "First");
    Tab().LoadDriverMessages(key);
    EXPECT_FALSE(Tab().ShortCut(Qt::Key_Delete, false)) << "the tab is not shown";

    FTabShown = true;
    FDelete.SetEnabled(false);
    // The result says whether the tab took the key, not whether the command ran. A disabled entry
    // still takes its key, and the unchanged row count shows that nothing was deleted.
    EXPECT_TRUE(Tab().ShortCut(Qt::Key_Delete, false));
    EXPECT_EQ(Topics().size(), 1u) << "the disabled entry's key deletes nothing";
    EXPECT_FALSE(Tab().ShortCut(Qt::Key_E, false)) << "E without Ctrl is the list's";
    EXPECT_FALSE(Tab().ShortCut(Qt::Key_X, true));
}

} // namespace
} // namespace qelm
