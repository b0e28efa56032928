/*
 * Runs the archiving of a driver card from a virtual reader through the real main window. A test
 * inserts a card, hands it to the card handler and ticks the main loop by hand until a trace line
 * tells that the card was archived. Meanwhile a timer answers the dialogs and records their texts.
 * The tests then compare the dialogs shown, the files in the card folder, the driver table, the
 * send queues and the commands the card received. Replies and settings stay in force from one
 * archiving to the next within a test.
 */
#include "archive/drivers_table.h"
#include "chrome/kuvo_list_view.h"
#include "controls/xelt_question.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_label.h"
#include "dialogs/archive_dialogs.h"
#include "mainwindow/devices/device_controller.h"
#include "platform/threads/call_queue.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "tests/acquisition/pcsc/fixture_cards.h"
#include "tests/mainwindow/pcsc/main_form_rig.h"
#include "ui/xelt_message.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

namespace qelm {
namespace {

namespace fs = std::filesystem;

// The nation and the card number without its last two digits: the card DF00000123456001 belongs to
// the driver 013_DF000001234560.
const std::string kDriverKey = "013_DF000001234560";

// The defaults answer No without ticking the box. Cancel outranks the other two.
struct TReply {
    bool Yes = false;
    bool NoMoreAsking = false;
    bool Cancel = false;
};

void Click(QWidget* widget, QPoint at) {
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        // Sent, not posted: the widget has handled the event when this returns.
        QApplication::sendEvent(widget, &event);
    }
}

template <std::size_t N> std::string ShownLines(const std::array<TZeqLabel*, N>& labels, QWidget* form) {
    std::string text;
    // Stops at the first hidden label. An empty label that is visible still counts as a line,
    // which gives the "||" in the certificate question.
    for (std::size_t i = 0; i < N && labels[i]->isVisibleTo(form); ++i)
        text += (i ? "|" : "") + labels[i]->Caption();
    return text;
}

// The main window on the rig with a fixture card in the first reader: each archiving runs as the
// main loop runs it; questions are answered by their first line, message boxes are closed, and
// both are recorded in the order shown.
class CardArchive : public test::TMainFormRigTest {
protected:
    void SetUp() override {
        TMainFormRigTest::SetUp();
        // A skip or failed assertion in the base leaves only the base's SetUp, so it has to be
        // asked for here. TearDown still runs then and finds the pointers empty.
        if (IsSkipped() || HasFatalFailure())
            return;
        RegWriteBool("Configured", true);
        Settings->DataFolder2 = (FConfig.Path() / "mirror").string() + "/";
        Settings->FileExtension = "DDD";
        // The starting point of the tests: a card is saved without asking unless its driver was
        // downloaded less than 7 days ago, and nothing is sent or printed.
        Settings->AutoSaveArchive = true;
        Settings->AskSaveArchive = false;
        Settings->CSaveAfter = 7;
        Settings->AskSendFTP = Settings->AskSendEmail = Settings->AskDirectPrint = false;
        Settings->AutoSendFTP = Settings->AutoSendEmail = Settings->AutoDirectPrint = false;
        // Stands in for the archive question, records the days it was given and answers from
        // FArchiveAnswer. It holds this, so TearDown has to take it away again.
        AskSaveCardRunner = [this](QWidget*, int days) {
            FArchiveQuestions.push_back(days);
            return FArchiveAnswer;
        };
        FForm = std::make_unique<THobixMainForm_2934>();
        // The tests hand the card to the card handler themselves.
        State().DeviceEventsEnabled = false;
        TickUntil([this] { return State().ListsLoaded; });
        ASSERT_TRUE(State().ListsLoaded);
        QObject::connect(&FDialogs, &QTimer::timeout, [this] { AnswerDialogs(); });
        FDialogs.start(20);
    }
    void TearDown() override {
        // Stopped first, so that no dialog is answered while the card and the window go away.
        FDialogs.stop();
        FCard.reset();
        FForm.reset();
        AskSaveCardRunner = nullptr;
        TMainFormRigTest::TearDown();
    }

    TMainLoopState& State() { return FForm->Loop().StateForTests(); }
    TSendQueue& Sends() { return FForm->Sending().Queue(); }
    void Tick() {
        test::PumpWindowFor(std::chrono::milliseconds(20));
        QApplication::processEvents();
        FForm->Loop().Tick();
    }
    // Ticks until the condition holds; the limit is generous for a loaded machine.
    void TickUntil(const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Running out of time is not reported here; callers check the condition again afterwards.
        while (!condition() && std::chrono::steady_clock::now() < end)
            Tick();
    }

    void Insert(const test::TVirtualCardFile& card, const std::vector<std::string>& quirks = {}) {
        if (FCard) {
            FCard->Remove();
            // Without waiting for the empty reader, the wait for the new card could be met by the
            // state the old one left.
            ASSERT_TRUE(test::PumpWindowUntil([this] { return !Reader().CardUsable; }));
        }
        FCard = std::make_unique<test::TVirtualCard>();
        ASSERT_TRUE(FCard->Insert(40001, "tachograph", card, quirks));
        ASSERT_TRUE(
            test::PumpWindowUntil([this] { return FPcscReader() && Reader().CardUsable; }));
    }
    TPCSCReader* FPcscReader() { return FForm->Devices().PCSC()->FindReader(test::kReader0); }
    // Dereferences the lookup, so it may be used only once FPcscReader() finds the reader, as
    // Insert waits for.
    TPCSCReader& Reader() { return *FPcscReader(); }

    // The card handler takes the card as newly inserted, then ticks until the loop has archived it.
    void Archive() {
        // Cleared for each archiving, so the checks see its dialogs alone. FNoFocused and
        // FArchiveQuestions are not cleared and grow over the whole test.
        FShown.clear();
        const std::string line = "archive card " + test::kReader0;
        const int before = Traced(line);
        // Reported as removed first, so that the card still lying in the reader counts as a new
        // one and can be archived repeatedly.
        FForm->Devices().CardRemoved(test::kReader0);
        FForm->Devices().CardInserted(test::kReader0, Reader().CardAtr);
        ASSERT_TRUE(State().FArchivePending)
            << "the card was not taken for archiving: " << test::CardUnavailableReason(test::kReader0);
        TickUntil([&] { return Traced(line) != before; });
        // The wait ends at a change of the count; exactly one more line shows that the card was
        // archived once.
        ASSERT_EQ(Traced(line), before + 1);
    }

    void AnswerDialogs() {
        if (TXELTQuestionForm* form = QuestionBox.Form; form && form->isVisible()) {
            const std::string text = ShownLines(form->LineLabels, form);
            FShown.push_back(text);
            FNoFocused.push_back(form->focusWidget() == form->NeinKnopf);
            // The key is the text up to the first bar, or the whole text when the question has one
            // line.
            const auto reply = FReplies.find(text.substr(0, text.find('|')));
            // A question without a reply is cancelled, so a test does not hang on it; its text is
            // in FShown all the same.
            if (reply == FReplies.end() || reply->second.Cancel)
                return QuestionBox.CancelCurrent();
            // The box is ticked before the button, because the button ends the question.
            if (reply->second.NoMoreAsking)
                Click(form->NichtNochMalCB, {5, 8});
            QWidget* button = reply->second.Yes ? form->JaKnopf : form->NeinKnopf;
            Click(button, button->rect().center());
        } else if (MsgBox.Form && MsgBox.Form->isVisible()) {
            FShown.push_back(ShownLines(MsgBox.Form->Labels, MsgBox.Form));
            MsgBox.CloseCurrent();
        }
    }
    void Reply(int text, TReply reply) { FReplies[LangText(text)] = reply; }

    std::vector<fs::path> CardFiles(const std::string& folder = "archive") const {
        std::vector<fs::path> files;
        std::error_code error;
        // With the error code a missing folder, or a file in its place, gives an empty list
        // instead of an exception.
        for (const auto& entry : fs::directory_iterator(FConfig.Path() / folder / "C_Files", error))
            files.push_back(entry.path());
        return files;
    }
    // The card file archived last: its name holds the minute of the archiving, so that archivings
    // on both sides of a minute's turn leave two.
    fs::path NewestCardFile() const {
        const std::vector<fs::path> files = CardFiles();
        // The folder is listed in no fixed order. Date and time lead the names in fixed width, so
        // the greatest name is the latest: _0959_ sorts before _1000_.
        return files.empty() ? fs::path() : *std::max_element(files.begin(), files.end());
    }
    void BlockCardFolder(const std::string& dataFolder) {
        // Takes away what was archived there. The plain file put in its place makes creating a
        // card file fail even for a user whom permissions do not stop.
        fs::remove_all(FConfig.Path() / dataFolder / "C_Files");
        fs::create_directories(FConfig.Path() / dataFolder);
        std::ofstream(FConfig.Path() / dataFolder / "C_Files") << "in the way";
    }
    int Writes() const {
        const auto commands = FCard->Commands();
        // 00D6 is UPDATE BINARY, the command that writes to the card's selected file.
        return int(std::count_if(commands.begin(), commands.end(),
                                 [](const std::string& c) { return c.starts_with("00D6"); }));
    }
    std::string SelectedDriver() { return test::ListView(*FForm, "FActiveDriverListView")->SelectedKey(); }

    std::unique_ptr<test::TVirtualCard> FCard;
    QTimer FDialogs;
    std::map<std::string, TReply> FReplies;
    std::vector<std::string> FShown;
    std::vector<bool> FNoFocused;
    std::vector<int> FArchiveQuestions;
    bool FArchiveAnswer = false;
};

test::TVirtualCardFile FixtureCard(std::initializer_list<std::uint16_t> lacking = {}) {
    test::TCardImageBuilder builder;
    builder.Contents = test::TCardImageBuilder::TypicalContents();
    return test::CardOf(builder, lacking);
}

TEST_F(CardArchive, RefusedSignaturesStoreAskAndRescanNothing) {
    Insert(FixtureCard());
    // Turned on to show that no print question follows a refused card.
    Settings->AskDirectPrint = true;
    Reply(2964, {.Yes = false});
    Archive();
    ASSERT_EQ(FShown.size(), 2u);
    EXPECT_EQ(FShown[0],
              "The certificate of this driver card is not valid.|Maybe this card was made for testing "
              "purposes only.||<b>Do you want to process the data of this card anyway?");
    EXPECT_TRUE(FNoFocused[0]);
    EXPECT_EQ(FShown[1], "The card data was not imported because its digital signature is not valid.");
    EXPECT_TRUE(CardFiles().empty());
    EXPECT_EQ(DriversTable->Find(kDriverKey), nullptr);
    // No rescan is waiting, since no new file was written.
    EXPECT_EQ(State().FDriverRescanCountdown, -1);
    EXPECT_EQ(Writes(), 0);

    // A card without the file 0522 is refused without the certificate question, so the reply set
    // above is not used.
    Insert(FixtureCard({0x0522}));
    Archive();
    EXPECT_EQ(FShown, std::vector<std::string>{LangText(1504)})
        << "only a test card's certificate is asked about";
    EXPECT_TRUE(CardFiles().empty());
}

TEST_F(CardArchive, NewDriverGetsAReadOnlyFileAndTheCardItsDownloadTime) {
    Insert(FixtureCard());
    Reply(2964, {.Yes = true});
    Archive();
    EXPECT_EQ(FShown.size(), 1u) << "no send question while sending is off";
    const auto files = CardFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(std::regex_match(files[0].filename().string(),
                                 std::regex(R"(C_\d{8}_\d{4}_E_MUSTERMANN_DF00000123456001\.DDD)")))
        << files[0].filename();
    // The file is left without write permission for its owner.
    EXPECT_EQ(fs::status(files[0]).permissions() & fs::perms::owner_write, fs::perms::none);
    const auto commands = FCard->Commands();
    // 00B0 is READ BINARY. The search runs backwards to find the last read.
    const auto lastRead = std::find_if(commands.rbegin(), commands.rend(),
                                       [](const std::string& c) { return c.starts_with("00B0"); });
    const auto write = std::find_if(commands.begin(), commands.end(),
                                    [](const std::string& c) { return c.starts_with("00D6"); });
    ASSERT_NE(write, commands.end());
    // Writes four bytes at offset 0. The command before it must select the file 050E, or the bytes
    // would land in another file.
    EXPECT_EQ(write->substr(0, 10), "00D6000004");
    EXPECT_EQ(*(write - 1), "00A4020C02050E");
    // Turns the reverse iterator into an index from the front: of ten commands with the last read
    // in ninth place, rend() - lastRead is 9 and the index 8.
    EXPECT_GT(write - commands.begin(), commands.rend() - lastRead - 1) << "written after every read";
    // The archiving takes the new file in and selects its driver itself.
    ASSERT_NE(DriversTable->Find(kDriverKey), nullptr);
    EXPECT_EQ(SelectedDriver(), kDriverKey);

    // Downloaded today and CSaveAfter 7: kept with the driver, not saved, nothing to send.
    Settings->AskSendFTP = Settings->AskDirectPrint = true;
    Archive();
    // The second question is the one about printing. None comes about the upload, as there is no
    // new file to send.
    EXPECT_EQ(FShown, (std::vector<std::string>{FShown.at(0), LangText(2268)}));
    EXPECT_EQ(CardFiles().size(), 1u);
    EXPECT_EQ(Writes(), 1);
    EXPECT_TRUE(DriversTable->Find(kDriverKey)->HasCardImage());

    // Now the user is asked, from 0 days on. The runner gets 0 days because the driver was
    // downloaded today, and its Yes overrides the 7 days of CSaveAfter.
    Settings->AskSaveArchive = true;
    Settings->CAskAfter = 0;
    Settings->AskSendFTP = Settings->AskDirectPrint = false;
    FArchiveAnswer = true;
    Archive();
    EXPECT_EQ(FArchiveQuestions, std::vector<int>{0});
    EXPECT_EQ(Writes(), 2) << "the answer Yes saves";
    EXPECT_FALSE(DriversTable->Find(kDriverKey)->HasCardImage());
}

TEST_F(CardArchive, UnwritableFoldersAreNamedAndTheImageIsKept) {
    Insert(FixtureCard());
    Reply(2964, {.Yes = true});
    Settings->AskSendFTP = true;
    Settings->FTPServer = "127.0.0.1";
    BlockCardFolder("archive");
    Archive();
    ASSERT_EQ(FShown.size(), 2u);
    EXPECT_EQ(FShown[1].substr(0, FShown[1].find('|')), "The archive file could not be created.");
    EXPECT_TRUE(std::regex_match(FShown[1].substr(FShown[1].find('|') + 1),
                                 std::regex(Settings->CFilesPath() + R"(C_.*\.DDD)")))
        << FShown[1];
    // The download time goes onto the card only after the file is stored, so a failed save leaves
    // the card as it was.
    EXPECT_EQ(Writes(), 0);
    ASSERT_NE(DriversTable->Find(kDriverKey), nullptr);
    EXPECT_TRUE(DriversTable->Find(kDriverKey)->HasCardImage());
    // The upload is turned on and has a server, yet a file that was not created must not be
    // queued.
    EXPECT_TRUE(Sends().Uploads().empty());

    // Frees the name without making the folder, so the archiving has to create it again. Now the
    // second folder is the blocked one.
    fs::remove(FConfig.Path() / "archive/C_Files");
    BlockCardFolder("mirror");
    Settings->DoubleSave = true;
    Settings->AskSendFTP = false;
    Settings->CSaveAfter = 0;
    Archive();
    ASSERT_EQ(FShown.size(), 2u);
    EXPECT_EQ(FShown[1].substr(0, FShown[1].find('|')), LangText(1913));
    EXPECT_EQ(CardFiles().size(), 1u) << "the primary file is archived";
    EXPECT_TRUE(FShown[1].ends_with(CardFiles()[0].filename().string()));
    // The failed copy does not hold back the download time, since the first file is there.
    EXPECT_EQ(Writes(), 1);
}

TEST_F(CardArchive, AFailedReadStoresNothingAndGivesTheWindowBack) {
    Insert(FixtureCard(), {"empty-read"});
    Settings->AskDirectPrint = true;
    Archive();
    // The read fails before the certificate is judged, so the question about it does not come up.
    EXPECT_EQ(FShown, std::vector<std::string>{"Error while reading from card!"});
    EXPECT_TRUE(CardFiles().empty());
    EXPECT_EQ(DriversTable->Find(kDriverKey), nullptr);
    // Whatever locked the window for the reading has to be undone on the failure path too: the
    // disabled form, the wait cursor and the panel.
    EXPECT_TRUE(FForm->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(FForm->InitPanel()->isVisible());
    EXPECT_EQ(State().FDriverRescanCountdown, -1);
}

TEST_F(CardArchive, SendAndPrintAnswersWriteTheirSettingsAndQueueTheFile) {
    Insert(FixtureCard());
    Reply(2964, {.Yes = true});
    // With 0 days each archiving saves a file; otherwise there would be nothing to send after the
    // first one.
    Settings->CSaveAfter = 0;
    Settings->FTPServer = "127.0.0.1";
    Settings->EmailRecipient = "office@firm.example";
    const auto clearQueues = [this] {
        Sends().Clear();
        // This flag lies in the loop's state and not in the send queue, so Clear() does not reach
        // it.
        State().FPrintOverviewPending = false;
    };
    // References to the two settings and pointers to the queue's methods let one body run for both
    // upload and mail.
    struct TStep {
        int Text;
        bool& Ask;
        bool& Auto;
        const std::vector<std::string>& (TSendQueue::*Queue)() const;
        bool (TSendQueue::*Pending)() const;
    };
    for (TStep step : {TStep{3003, Settings->AskSendFTP, Settings->AutoSendFTP, &TSendQueue::Uploads,
                             &TSendQueue::UploadRequested},
                       TStep{1241, Settings->AskSendEmail, Settings->AutoSendEmail, &TSendQueue::Mails,
                             &TSendQueue::MailRequested}}) {
        SCOPED_TRACE(step.Text);
        step.Ask = true;
        Reply(step.Text, {.Yes = true, .NoMoreAsking = true});
        Archive();
        EXPECT_EQ(FShown.back(), LangText(step.Text));
        // A reference to the live queue, so the sizes checked further down are those after later
        // clearing and archiving.
        const std::vector<std::string>& queue = (Sends().*step.Queue)();
        ASSERT_EQ(queue.size(), 1u);
        EXPECT_EQ(fs::path(queue[0]), NewestCardFile());
        EXPECT_EQ(Sends().KindOf(queue[0]), 1);
        EXPECT_TRUE((Sends().*step.Pending)());
        // Yes with the box ticked turns the question into the automatic sending; No with the box
        // ticked, below, turns both off.
        EXPECT_TRUE(step.Auto);
        EXPECT_FALSE(step.Ask);
        clearQueues();
        Archive();
        EXPECT_EQ(FShown.size(), 1u) << "the ticked box queues the next card unasked";
        EXPECT_EQ(queue.size(), 1u);
        clearQueues();

        step.Ask = true;
        Reply(step.Text, {.Yes = false, .NoMoreAsking = true});
        Archive();
        EXPECT_FALSE(step.Auto);
        EXPECT_FALSE(step.Ask);
        Archive();
        // Just the certificate question is left, and nothing is queued.
        EXPECT_EQ(FShown.size(), 1u);
        EXPECT_TRUE(queue.empty());
        EXPECT_FALSE((Sends().*step.Pending)());
    }

    Settings->AskDirectPrint = true;
    Reply(2268, {.Yes = true});
    Archive();
    EXPECT_EQ(FShown.back(), LangText(2268));
    EXPECT_TRUE(State().FPrintOverviewPending);
    EXPECT_EQ(State().FPrintOverviewDriver, kDriverKey);
    clearQueues();

    // Pulling the card cancels the open question, as the card handler does.
    Settings->AskSendFTP = Settings->AutoSendFTP = true;
    // AskDirectPrint is still on and its reply is still Yes, so a print question after the
    // cancelled one would set the pending flag checked below.
    Reply(3003, {.Cancel = true});
    Archive();
    EXPECT_EQ(FShown.back(), LangText(3003));
    EXPECT_TRUE(Settings->AskSendFTP);
    EXPECT_TRUE(Settings->AutoSendFTP);
    EXPECT_TRUE(Sends().Uploads().empty());
    EXPECT_FALSE(Sends().UploadRequested());
    EXPECT_FALSE(State().FPrintOverviewPending) << "no question follows a cancelled one";
}

// The whole road of one insertion, from the reader thread to the driver's page: the card is
// powered up once, the card folder scanned once and the driver's page filled once. The folder
// watcher sees the new file too; the rescan it asks for two seconds later scans nothing again.
TEST_F(CardArchive, AnInsertedCardIsPoweredUpScannedAndShownOnce) {
    Reply(2964, {.Yes = true});
    // Here the window takes the card by its own events, so Archive() is not called.
    State().DeviceEventsEnabled = true;
    const auto count = [this] {
        return std::array{Traced("scan card files"), Traced("driver page " + kDriverKey)};
    };
    // Taken before the card goes in, because loading the window may already have traced scans.
    const auto before = count();
    Insert(FixtureCard());
    TickUntil([this] { return SelectedDriver() == kDriverKey; });
    ASSERT_EQ(SelectedDriver(), kDriverKey);
    EXPECT_EQ(Traced("archive card " + test::kReader0), 1);
    // Long enough for the watcher to report the new file and for every countdown it arms.
    QElapsedTimer since;
    since.start();
    while (since.elapsed() < 4000)
        Tick();
    const auto after = count();
    // Makes sure that the rescan happened; without it the single scan below would prove nothing.
    EXPECT_GE(Traced("rescan card folder"), 1) << "the watcher's rescan ran";
    EXPECT_EQ(after[0] - before[0], 1) << "folder scans";
    EXPECT_EQ(after[1] - before[1], 1) << "driver page refills";
    EXPECT_EQ(FCard->PowerUps(), 1);
    EXPECT_EQ(CardFiles().size(), 1u);
    EXPECT_EQ(FForm->Devices().CardState(), 4);
}

} // namespace
} // namespace qelm
