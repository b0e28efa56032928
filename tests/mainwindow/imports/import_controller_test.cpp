/*
 * Drives whole imports through a real main window in a sandbox and checks what ends up on disk, in
 * the notices, in the send queue and in the lists. Most tests put downloads into the watched
 * folder and then either call the import directly or set a countdown and tick the loop until the
 * task is due. Questions opened during an import are answered from timers, because the call under
 * test returns only after the answer. Later tests replace the import window with a runner, which
 * leaves the handling around that window as the thing tested. Tests that need sample downloads
 * skip themselves when those are absent.
 */
#include "acquisition/signature_check.h"
#include "chrome/data_list_caption_bar.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "controls/jaqo_label.h"
#include "controls/xelt_question.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_label.h"
#include "dialogs/notify_message.h"
#include "dialogs/notify_message_form.h"
#include "mainwindow/imports/import_controller.h"
#include "platform/rtl/strings.h"
#include "platform/shell/open_file_dialog.h"
#include "platform/ui/open_dialogs.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "tests/controls/render.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/mainwindow/common/trace_file.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "tests/support/samples.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <filesystem>
#include <fstream>

namespace qelm {
namespace {

namespace fs = std::filesystem;

// An import keeps a file's name, so the tests use these names both for the source in the watched
// folder and for the archived copy.
constexpr const char* CardSampleA = "g1_card_ES.tgd";
constexpr const char* CardSampleB = "g1_card_RU.ddd";
constexpr const char* VuSample = "g1_vu_DE-msca_A.ddd";

// Looks at the owner's write bit only. A missing path has unknown permissions, in which that bit
// is set, so it counts as not read-only and a true result also shows that the file exists.
bool ReadOnly(const std::string& path) {
    return (fs::status(path).permissions() & fs::perms::owner_write) == fs::perms::none;
}

void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A file that cannot be read gives an empty vector, so comparing it with a real download fails
// instead of throwing.
std::vector<std::uint8_t> Bytes(const std::string& path) {
    return test::ReadFileBytes(path).value_or(std::vector<std::uint8_t>{});
}

// The main window past its start-up tasks, with the notices it shows read off the corner window.
class MainFormImports : public test::TMainFormSandbox {
protected:
    void SetUp() override {
        TMainFormSandbox::SetUp();
        // The trace is written under the sandbox root, where Traced reads it back to tell whether
        // a folder import ran.
        setenv("QELM_TEST_TRACE", (FRoot.Path() / "trace").c_str(), 1);
    }
    void TearDown() override {
        // Reads and hides a notice still on screen before the base class takes the form down.
        Shown();
        TMainFormSandbox::TearDown();
        unsetenv("QELM_TEST_TRACE");
    }
    // Every test calls this first and changes settings afterwards, because it switches all four
    // send settings off and would undo an earlier choice. With them off, an import neither asks
    // about sending nor queues anything unless the test turns a setting on. The watched folder is
    // created here too, so that PutSample has a place to write to.
    THobixMainForm_2934& Running() {
        THobixMainForm_2934& form = Form();
        TMainLoopState& state = form.Loop().StateForTests();
        state.BranchListReloadPending = state.MasterListsReloadPending = false;
        QuietLoop(form);
        Settings->AskSendFTP = Settings->AskSendEmail = Settings->AutoSendFTP = Settings->AutoSendEmail =
            false;
        Settings->EnsureDataFolders();
        fs::create_directories(Settings->ImportFolder);
        return form;
    }
    std::string Watched(const std::string& name) const { return Settings->ImportFolder + name; }
    // Copies a sample into the watched folder; false when the samples are absent.
    bool PutSample(const std::string& name, std::size_t keep = SIZE_MAX) {
        auto bytes = test::ReadSample(name);
        if (!bytes)
            return false;
        // Capped at the real size, so the default keeps the whole sample and nothing is ever
        // padded with zeros; a keep of 4000 cuts a longer sample to its first 4000 bytes.
        bytes->resize(std::min(keep, bytes->size()));
        Write(Watched(name), *bytes);
        return true;
    }
    // Answers the next question with the button, ticking its box against asking again first when
    // asked to; FAsked gets the question's lines joined by "|".
    void AnswerNextQuestion(TZeqButton* TXELTQuestionForm::*button, bool tickBox) {
        // Drops the handler of an earlier call; otherwise both would run on a timeout and the old
        // one could click its own button.
        FAnswerTimer.disconnect();
        FAnswerTimer.setInterval(5);
        QObject::connect(&FAnswerTimer, &QTimer::timeout, [this, button, tickBox] {
            // Nothing to answer yet, so the timer keeps running and looks again 5 ms later.
            if (!QuestionBox.IsShowing() || !QuestionBox.Form->isVisible())
                return;
            // Stopped before the click, so one call answers one question. A test that expects
            // several questions needs a timer that keeps running.
            FAnswerTimer.stop();
            TXELTQuestionForm& form = *QuestionBox.Form;
            FAsked.clear();
            // Unused lines are null or hidden and are skipped, so a question of one line gives
            // just its caption, without a "|".
            for (const TZeqLabel* line : form.LineLabels)
                if (line && line->isVisible())
                    FAsked += (FAsked.empty() ? "" : "|") + line->Caption();
            // The box has to be ticked while the question is still open, so this comes before the
            // click on the answer.
            if (tickBox)
                test::Click(form.NichtNochMalCB, {5, 8});
            test::Click(form.*button, {10, 10});
        });
        FAnswerTimer.start();
    }
    int Traced(const std::string& line) const { return test::TraceCount(FRoot.Path() / "trace", line); }
    // Ticks of the loop a few milliseconds apart, as the event timer gives them.
    static void Ticks(THobixMainForm_2934& form, int count) {
        // A countdown of 1 falls due on the first tick, one of 10 on the tenth; the tests choose
        // their counts by this.
        for (int i = 0; i < count; ++i) {
            form.Loop().Tick();
            QThread::msleep(2);
        }
    }

    // The notices shown so far: the corner notice read and hidden once it shows.
    std::vector<std::string>& Shown() {
        // Hiding the notice after reading it keeps the next call from recording it twice. A call
        // adds at most one text, so a notice replaced by another between two calls is not
        // recorded. The list is returned by reference, which lets a test write Shown().clear() to
        // take in the current notice and then forget everything so far.
        if (TNotifyMessageForm* notice = NotifyBox.Form(); notice && notice->isVisible()) {
            FShown.push_back(notice->MessageLabel->CaptionUTF8());
            notice->hide();
        }
        return FShown;
    }

    std::vector<std::string> FShown;
    // A member, so that it goes on polling after AnswerNextQuestion has returned and while the
    // import runs.
    QTimer FAnswerTimer;
    std::string FAsked;
};

// Five files go in: two real cards, one real vehicle unit, one built card image and ten bytes of
// "x". The summary has to account for all five, as 2 + 1 archived and 2 ignored, and the ignored
// ones must still be in the watched folder.
TEST_F(MainFormImports, WatchedFolderArchivesTheRealDownloadsAndLeavesTheRest) {
    THobixMainForm_2934& form = Running();
    if (!PutSample(CardSampleA) || !PutSample(CardSampleB) || !PutSample(VuSample))
        GTEST_SKIP() << "sample downloads not found (set QELM_SAMPLES)";
    Write(Watched("generated.DDD"), test::TCardImageBuilder().Build());
    Write(Watched("x.DDD"), std::vector<std::uint8_t>(10, 'x'));
    // Asking alone is not enough: the question about uploading comes only when a server is set as
    // well.
    Settings->AskSendFTP = true;
    Settings->FTPServer = "ftp.example.net";
    AnswerNextQuestion(&TXELTQuestionForm::JaKnopf, false);

    form.Imports().ImportFolder(Settings->ImportFolder);

    for (const char* card : {CardSampleA, CardSampleB}) {
        const std::string archived = Settings->CFilesPath() + card;
        ASSERT_TRUE(fs::exists(archived));
        EXPECT_TRUE(ReadOnly(archived));
        EXPECT_TRUE(CheckCardSignatures(Bytes(archived), "archived", nullptr))
            << "rewritten into the standard records";
        EXPECT_FALSE(fs::exists(Watched(card)));
    }
    EXPECT_TRUE(ReadOnly(Settings->MFilesPath() + VuSample));
    EXPECT_FALSE(fs::exists(Watched(VuSample)));
    EXPECT_TRUE(fs::exists(Watched("generated.DDD")));
    EXPECT_TRUE(fs::exists(Watched("x.DDD")));
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0],
              "2 driver card archives successfully imported.<br>One tachograph archive successfully "
              "imported.<br>2 incorrect files ignored.");
    EXPECT_EQ(FAsked, LangText(3017));
    const TSendQueue& sends = form.Sending().Queue();
    // The yes queues all three archived files and requests the upload, but sending has not begun
    // when the import returns.
    ASSERT_EQ(sends.Uploads().size(), 3u);
    EXPECT_TRUE(sends.UploadRequested());
    EXPECT_FALSE(sends.Sending());
    for (const std::string& path : sends.Uploads()) {
        const int kind = sends.KindOf(path);
        // Kind 2 must belong to the vehicle unit and to no other file, which leaves 1 or 3 for the
        // two cards.
        EXPECT_EQ(kind == 2, path == Settings->MFilesPath() + VuSample) << kind;
        EXPECT_TRUE(kind >= 1 && kind <= 3) << kind;
    }
    for (const char* name : {"Driver", "Vehicle"}) {
        const int rows = test::ListView(form, std::string("FActive") + name + "ListView")->GetItemCount();
        EXPECT_GT(rows, 0) << name << ": the catalogues were rescanned";
        const std::string counts = std::to_string(rows) + " of " + std::to_string(rows);
        const std::string line =
            form.findChild<TDataListCaptionBar*>(QString("F%1ListCaptionBar").arg(name))->CountLine();
        // A starts-with test, as more text may follow the counts. With two rows the line has to
        // begin with "2 of 2", so every row found is also shown.
        EXPECT_EQ(line.rfind(counts, 0), 0u) << name << ": " << line;
    }
}

TEST_F(MainFormImports, ANameAlreadyArchivedDeletesOnlyAnEqualSource) {
    THobixMainForm_2934& form = Running();
    if (!PutSample(CardSampleA) || !PutSample(VuSample))
        GTEST_SKIP() << "sample downloads not found (set QELM_SAMPLES)";
    form.Imports().ImportFolder(Settings->ImportFolder);
    // Forgets the summary of the first import, so the sizes checked below count only the two
    // repeated ones.
    Shown().clear();

    // The archive holds the vehicle unit's bytes as they came.
    PutSample(VuSample);
    form.Imports().ImportFolder(Settings->ImportFolder);
    EXPECT_FALSE(fs::exists(Watched(VuSample)));
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], LangText(1518));

    // The archived card was rewritten; the same download is still known by that form.
    PutSample(CardSampleA);
    form.Imports().ImportFolder(Settings->ImportFolder);
    EXPECT_FALSE(fs::exists(Watched(CardSampleA)));
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[1], LangText(1518));
}

// A vehicle unit that is switched off is neither archived nor counted as an incorrect file, so an
// import that meets nothing else shows no notice at all.
TEST_F(MainFormImports, SwitchedOffVehicleUnitsStayWithoutASummary) {
    THobixMainForm_2934& form = Running();
    if (!PutSample(VuSample))
        GTEST_SKIP() << "sample downloads not found (set QELM_SAMPLES)";
    Settings->AutoSaveMFiles = false;
    form.Imports().ImportFolder(Settings->ImportFolder);
    EXPECT_TRUE(fs::exists(Watched(VuSample)));
    EXPECT_TRUE(fs::is_empty(Settings->MFilesPath()));
    EXPECT_TRUE(Shown().empty());
}

TEST_F(MainFormImports, AFailedCopyAsksAndNoStopsWithTheRestInTheFolder) {
    THobixMainForm_2934& form = Running();
    if (!PutSample(CardSampleA) || !PutSample(VuSample))
        GTEST_SKIP() << "sample downloads not found (set QELM_SAMPLES)";
    // The vehicle-unit folder is a file, so the copy into it fails.
    const std::string unitFolder = Settings->MFilesPath().substr(0, Settings->MFilesPath().size() - 1);
    fs::remove_all(unitFolder);
    Write(unitFolder, {});
    AnswerNextQuestion(&TXELTQuestionForm::NeinKnopf, false);

    form.Imports().ImportFolder(Settings->ImportFolder);

    EXPECT_EQ(FAsked, Format(LangText(1353), VuSample));
    EXPECT_TRUE(fs::exists(Watched(VuSample)));
    // Files are copied from the last found to the first: the card left only if it came first.
    EXPECT_NE(fs::exists(Watched(CardSampleA)), fs::exists(Settings->CFilesPath() + CardSampleA));
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].rfind("<b>Procedd cancelled.<br>One file could not be copied.", 0), 0u)
        << Shown()[0];
    // The cancelled import must leave the window usable again.
    EXPECT_TRUE(form.isEnabled());
}

TEST_F(MainFormImports, BadInputImportsNothingAndLosesNothing) {
    THobixMainForm_2934& form = Running();
    // A folder gone before its task runs.
    fs::remove_all(Settings->ImportFolder);
    // Due on the first of the three ticks; the task then finds no folder, so neither a trace line
    // nor a notice may appear.
    form.Loop().StateForTests().ImportFolder1Countdown = 1;
    Ticks(form, 3);
    EXPECT_EQ(Traced("import folder " + Settings->ImportFolder), 0);
    EXPECT_TRUE(Shown().empty());

    fs::create_directories(Settings->ImportFolder);
    if (!PutSample(VuSample, 4000))
        GTEST_SKIP() << "sample downloads not found (set QELM_SAMPLES)";
    form.Imports().ImportFolder(Settings->ImportFolder);
    EXPECT_EQ(Bytes(Watched(VuSample)).size(), 4000u) << "a truncated download stays as it was";
    EXPECT_TRUE(fs::is_empty(Settings->MFilesPath()));
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], LangText(1516));
}

TEST_F(MainFormImports, AFolderTaskWaitsInStepsOfTenTicksWhileADialogIsOpen) {
    THobixMainForm_2934& form = Running();
    // Registering the name is enough for the loop to take a dialog as open; no window is created.
    ASSERT_TRUE(TOpenDialogs::Instance().Register("TAboutForm", [] {}));
    TMainLoopState& state = form.Loop().StateForTests();
    state.ImportFolder1Countdown = 1;
    // The first tick brings the countdown from 1 to due, and the open dialog sets it back to 10.
    // Each later round of ten ticks ends the same way, so 21 ticks pass without an import.
    for (int round = 0; round < 3; ++round) {
        Ticks(form, round == 0 ? 1 : 10);
        EXPECT_EQ(state.ImportFolder1Countdown, 10) << "round " << round;
    }
    EXPECT_EQ(Traced("import folder " + Settings->ImportFolder), 0);
    // The registry is one shared instance, so the entry has to go, both for the import to run and
    // for the tests that follow. Ten more ticks then use up the last wait, and -1 shows that the
    // task is no longer armed.
    TOpenDialogs::Instance().Unregister("TAboutForm");
    Ticks(form, 10);
    EXPECT_EQ(Traced("import folder " + Settings->ImportFolder), 1);
    EXPECT_EQ(state.ImportFolder1Countdown, -1);
}

TEST_F(MainFormImports, TheTerminalsFolderShowsItsCaptionAndDeletesAfterTheQuestions) {
    THobixMainForm_2934& form = Running();
    Settings->VantorTempFolder = (FRoot.Path() / "terminal").string() + "/";
    fs::create_directories(Settings->VantorTempFolder);
    auto sample = test::ReadSample(VuSample);
    if (!sample)
        GTEST_SKIP() << "sample downloads not found (set QELM_SAMPLES)";
    const std::string source = Settings->VantorTempFolder + "unit.ddd";
    Write(source, *sample);
    Settings->AskSendEmail = true;
    Settings->EmailRecipient = "office@example.net";
    std::string firstCaption;
    // No together with the ticked box is kept as the standing answer: both e-mail settings end up
    // false and no mail is queued.
    AnswerNextQuestion(&TXELTQuestionForm::NeinKnopf, true);
    bool sourceDuringQuestion = false;
    const auto* captionLabel = form.InitPanel()->findChild<TZeqLabel*>("InitCaptionLabel");
    // Samples every millisecond while the tick below is inside the import. It keeps the first
    // caption the panel shows and remembers whether the source still existed during a question, as
    // neither can be seen afterwards. Declared after the variables it writes to, so it is
    // destroyed before them.
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        sourceDuringQuestion |= QuestionBox.IsShowing() && fs::exists(source);
        if (firstCaption.empty() && !form.InitPanel()->isHidden())
            firstCaption = captionLabel->Caption();
    });
    probe.start(1);

    form.Loop().StateForTests().RemoteFolderImportCountdown = 1;
    Ticks(form, 1);

    EXPECT_EQ(Traced("import folder " + Settings->VantorTempFolder), 1);
    EXPECT_EQ(firstCaption, LangText(2746));
    EXPECT_EQ(FAsked, LangText(1241));
    EXPECT_TRUE(sourceDuringQuestion);
    EXPECT_FALSE(fs::exists(source));
    EXPECT_TRUE(fs::exists(Settings->MFilesPath() + "unit.ddd"));
    EXPECT_FALSE(Settings->AskSendEmail) << "the ticked box stops the question";
    EXPECT_FALSE(Settings->AutoSendEmail);
    EXPECT_TRUE(form.Sending().Queue().Mails().empty());
}

TEST_F(MainFormImports, CardRescanFillsTheSecondFolderAndSelectsTheDriver) {
    THobixMainForm_2934& form = Running();
    Settings->DataFolder2 = (FRoot.Path() / "archive2").string() + "/";
    Settings->DoubleSave = true;
    // Called again because Running did this before the second folder was set.
    Settings->EnsureDataFolders();
    fs::create_directories(Settings->CFilesPath2());
    if (!PutSample(CardSampleA))
        GTEST_SKIP() << "sample downloads not found (set QELM_SAMPLES)";
    // Puts the card straight into the archive and empties the watched folder, so that only the
    // rescan can bring the driver into the list.
    fs::copy_file(Watched(CardSampleA), Settings->CFilesPath() + CardSampleA);
    fs::remove(Watched(CardSampleA));
    TMainLoopState& state = form.Loop().StateForTests();
    state.FDriverRescanCountdown = 1;
    // The real key is not known until the driver has been listed, so the first rescan gets one
    // that matches nobody.
    state.FDriverToSelect = "unknown";
    Ticks(form, 1);
    TKuvoListView* drivers = test::ListView(form, "FActiveDriverListView");
    ASSERT_EQ(drivers->GetItemCount(), 1) << "the rescan met the card's driver";

    // Now that the driver is known, a second rescan selects it.
    drivers->SetItemIndex(-1);
    const std::string key = drivers->GetItem(0)->Key;
    state.FDriverRescanCountdown = 1;
    state.FDriverToSelect = key;
    Ticks(form, 1);
    QElapsedTimer clock;
    clock.start();
    // The copy into the second folder may arrive after the tick, so events are processed until it
    // is there. After 20 seconds the wait gives up, and the comparison below fails on the missing
    // file.
    while (!fs::exists(Settings->CFilesPath2() + CardSampleA) && clock.elapsed() < 20000) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    EXPECT_EQ(Bytes(Settings->CFilesPath2() + CardSampleA), Bytes(Settings->CFilesPath() + CardSampleA));
    ASSERT_GE(drivers->GetItemIndex(), 0);
    EXPECT_EQ(drivers->GetItem(drivers->GetItemIndex())->Key, key);
    EXPECT_TRUE(state.FDriverToSelect.empty());
}

// The import window stands in through its runner: it hands back one archive file and its source.
class MainFormFileImports : public MainFormImports {
protected:
    void SetUp() override {
        MainFormImports::SetUp();
        // Fills its results whether or not the import completes, so a cancelled run still reports
        // one archived file. That file is never written to disk; the tests only look for its path
        // in the send queue.
        RunImportWindowRunner = [this](QWidget*, const std::vector<std::string>& files,
                                       const std::function<void(int, int)>& onImported,
                                       std::vector<TArchivedImport>& archived,
                                       std::vector<std::string>& sources) {
            // Taken while the import is under way, because the flag is expected to be off again
            // once ImportFiles returns.
            FRunningDuringImport = Form().Loop().StateForTests().ImportRunning;
            FOnImported = onImported;
            archived = {{Settings->CFilesPath() + "C_1.DDD", 1}};
            sources = files;
            return FCompleted;
        };
        // Stands in for the question about deleting the key's files; the recorded values show
        // whether and how often it was asked.
        AskDeleteKeyFilesRunner = [this](QWidget*, int value) {
            FAskedValues.push_back(value);
            return FDeleteAnswer;
        };
    }

    bool FRunningDuringImport = false;
    std::function<void(int, int)> FOnImported;
    std::vector<int> FAskedValues;
    bool FDeleteAnswer = false;
    // False: the user cancelled the import window.
    bool FCompleted = true;
};

// Deletion is tried under both rules, the standing one and the asking one, and the source must
// survive each. Both runs queue the same archived path, so it is listed twice; the third run, with
// AskSendFTP on, must leave the count at 2.
TEST_F(MainFormFileImports, ACancelledImportDeletesNothingFromTheKeyAndAsksNothing) {
    THobixMainForm_2934& form = Running();
    Settings->AutoSendFTP = true;
    Settings->FTPServer = "ftp.example.net";
    Settings->AskDelKey = false;
    Settings->AutoDelKey = true;
    const std::string source = (FRoot.Path() / "key.DDD").string();
    Write(source, {1, 2, 3});
    FCompleted = false;
    form.ImportFiles({source}, true);
    EXPECT_TRUE(fs::exists(source));
    Settings->AskDelKey = true;
    form.ImportFiles({source}, true);
    EXPECT_TRUE(fs::exists(source));
    EXPECT_TRUE(FAskedValues.empty());
    // What each archived goes by the standing rule, which asks nothing; a rule that would ask
    // sends nothing.
    const std::string archived = Settings->CFilesPath() + "C_1.DDD";
    EXPECT_EQ(form.Sending().Queue().Uploads(), (std::vector<std::string>{archived, archived}));
    Settings->AskSendFTP = true;
    form.ImportFiles({source}, true);
    EXPECT_EQ(form.Sending().Queue().Uploads().size(), 2u);
    EXPECT_TRUE(form.Sending().Queue().Mails().empty());
}

TEST_F(MainFormFileImports, KeyFilesGoAsTheStandingOrAskedAnswerSays) {
    struct TCase {
        bool FromKey, AskDelKey, AutoDelKey, Answer;
        bool Deleted;
    };
    const TCase cases[] = {
        {true, false, true, false, true}, // the standing answer
        {true, true, true, false, false}, // asking overrides it
        {true, true, false, true, true},
        {false, false, true, true, false}, // files not from a key stay
    };
    THobixMainForm_2934& form = Running();
    Settings->AutoSendFTP = true;
    for (const TCase& c : cases) {
        const std::string source = (FRoot.Path() / "key.DDD").string();
        Write(source, {1, 2, 3});
        Settings->AskDelKey = c.AskDelKey;
        Settings->AutoDelKey = c.AutoDelKey;
        FDeleteAnswer = c.Answer;
        FAskedValues.clear();
        // The form is shared by all rounds, so without this the uploads of earlier cases would add
        // up.
        form.Sending().Queue().Clear();

        form.ImportFiles({source}, c.FromKey);

        // The case's index in the table, taken from its address; this works only while the loop
        // variable is a reference into the array.
        const std::string label = std::to_string(&c - cases);
        EXPECT_EQ(!fs::exists(source), c.Deleted) << label;
        // The question comes once, and only for key files with AskDelKey on; in the other cases
        // the runner must not be called at all.
        EXPECT_EQ(FAskedValues, c.FromKey && c.AskDelKey ? std::vector<int>{1} : std::vector<int>{}) << label;
        EXPECT_TRUE(FRunningDuringImport) << label;
        const TMainLoopState& state = form.Loop().StateForTests();
        EXPECT_FALSE(state.ImportRunning) << label;
        const TSendQueue& sends = form.Sending().Queue();
        EXPECT_EQ(sends.Uploads(), std::vector<std::string>{Settings->CFilesPath() + "C_1.DDD"}) << label;
        EXPECT_EQ(sends.KindOf(Settings->CFilesPath() + "C_1.DDD"), 1) << label;
        EXPECT_TRUE(sends.Mails().empty()) << label;
        // Removes the source where the case left it in place; after a deletion there is nothing to
        // remove, which is no error.
        fs::remove(source);
    }
}

// Without a server or a recipient there is nothing to upload to or mail to, so nothing is asked.
TEST_F(MainFormFileImports, SendingIsAskedOnlyWhereAServerOrRecipientIsSet) {
    struct TCase {
        const char* Server;
        const char* Recipient;
        std::vector<int> Asked;
    };
    // A server of one blank counts as none. With both set, the upload question has to come before
    // the mail question, since the lists are compared in order.
    const TCase cases[] = {{"", "", {}},
                           {" ", "", {}},
                           {"ftp.example.net", "", {3003}},
                           {"", "office@example.net", {1241}},
                           {"ftp.example.net", "office@example.net", {3003, 1241}}};
    THobixMainForm_2934& form = Running();
    std::vector<std::string> asked;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&asked] {
        if (!QuestionBox.IsShowing() || !QuestionBox.Form->isVisible())
            return;
        asked.push_back(QuestionBox.Form->LineLabels[0]->Caption());
        test::Click(QuestionBox.Form->NeinKnopf, {10, 10});
    });
    // Unlike AnswerNextQuestion this timer is not stopped after a click, because the last case
    // asks two questions in one import.
    answer.start(5);
    for (const TCase& c : cases) {
        Settings->FTPServer = c.Server;
        Settings->EmailRecipient = c.Recipient;
        // Set anew for each case, so that no round depends on what the answers before it left in
        // the settings.
        Settings->AskSendFTP = Settings->AskSendEmail = true;
        asked.clear();
        form.ImportFiles({(FRoot.Path() / "card.DDD").string()}, false);
        std::vector<std::string> expected;
        for (int text : c.Asked)
            expected.push_back(LangText(text));
        EXPECT_EQ(asked, expected) << c.Server << "|" << c.Recipient;
        EXPECT_TRUE(form.Sending().Queue().Uploads().empty());
        EXPECT_TRUE(form.Sending().Queue().Mails().empty());
    }
}

// If the runner were called, it would set FRunningDuringImport and report an archived file, which
// AutoSendFTP would queue. Both staying empty shows that an empty file list and an already open
// import window each end the call early.
TEST_F(MainFormFileImports, NothingRunsForNoFilesOrWithTheWindowOpen) {
    THobixMainForm_2934& form = Running();
    Settings->AutoSendFTP = true;
    form.ImportFiles({}, false);
    ASSERT_TRUE(TOpenDialogs::Instance().Register("TImportForm", [] {}));
    form.ImportFiles({"/none.DDD"}, true);
    TOpenDialogs::Instance().Unregister("TImportForm");
    EXPECT_FALSE(FRunningDuringImport);
    EXPECT_TRUE(form.Sending().Queue().Uploads().empty());
    EXPECT_FALSE(form.Loop().StateForTests().ImportRunning);
}

TEST_F(MainFormFileImports, TheWindowsImportEventRescansTheCatalogues) {
    THobixMainForm_2934& form = Running();
    auto sample = test::ReadSample(VuSample);
    if (!sample)
        GTEST_SKIP() << "sample downloads not found (set QELM_SAMPLES)";
    RunImportWindowRunner = [&](QWidget*, const std::vector<std::string>&,
                                const std::function<void(int, int)>& onImported,
                                std::vector<TArchivedImport>&, std::vector<std::string>&) {
        // On disk before the first event, so a list that is still empty after (0, 0) means that no
        // scan ran, not that there was nothing to find. The event (0, 1) then has to bring in the
        // one vehicle.
        Write(Settings->MFilesPath() + "unit.ddd", *sample);
        onImported(0, 0);
        EXPECT_EQ(test::ListView(form, "FActiveVehicleListView")->GetItemCount(), 0)
            << "nothing imported, no rescan";
        onImported(0, 1);
        return true;
    };
    form.ImportFiles({"/unit.ddd"}, false);
    EXPECT_EQ(test::ListView(form, "FActiveVehicleListView")->GetItemCount(), 1);
}

TEST_F(MainFormFileImports, ImportByHandRemembersTheFolder) {
    THobixMainForm_2934& form = Running();
    const std::string chosen = (FRoot.Path() / "downloads" / "C_1.DDD").string();
    std::string startFolder;
    OpenFilesDialogHook = [&](const TOpenFileRequest& request, std::vector<std::string>& files) {
        // Overwritten by each call, so after two imports it holds the folder that the second
        // dialog was given: the one the first file was chosen from.
        startFolder = request.StartFolder;
        files = {chosen};
        return true;
    };
    std::vector<std::string> imported;
    RunImportWindowRunner = [&](QWidget*, const std::vector<std::string>& files,
                                const std::function<void(int, int)>&, std::vector<TArchivedImport>&,
                                std::vector<std::string>&) {
        imported = files;
        return true;
    };
    form.ImportFilesByHand();
    form.ImportFilesByHand();
    // The hook outlives this test but refers to its local variables, so it is cleared before they
    // go.
    OpenFilesDialogHook = nullptr;
    EXPECT_EQ(imported, std::vector<std::string>{chosen});
    EXPECT_EQ(startFolder, (FRoot.Path() / "downloads").string());
}

} // namespace
} // namespace qelm
