/*
 * Runs the licence checks through the whole main form on an archive of a few drivers, with a
 * message folder in the sandbox. Loading writes check files for the terminal, the main loop reads
 * its result lines back into the drivers, and messages are sent along with a fresh check file.
 * Most tests start with Loaded(), which prepares the archive before the form exists and then ticks
 * the loop until the load is done. What was recorded is read from the drivers table, after a
 * reload where saving matters, and from the status bar where the number of due checks matters.
 */
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/mime_message.h"
#include "chrome/list_view_item.h"
#include "chrome/xelt_status_bar.h"
#include "dialogs/create_message_form.h"
#include "mainwindow/commands/licences/licence_check_files.h"
#include "mainwindow/commands/messages/message_tab.h"
#include "mainwindow/loop/main_loop.h"
#include "platform/rtl/date_time.h"
#include "reportforms/licence_checks_form.h"
#include "startup/settings.h"
#include "tests/fixtures/message_file.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "tests/mainwindow/lists/list_archive.h"
#include "tests/support/modal_steps.h"

#include <QApplication>
#include <algorithm>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace qelm {
namespace {

namespace fs = std::filesystem;

// The day number without the time, in the unit in which drivers keep their checks.
int Today() {
    return int(std::floor(Date()));
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Builds a result line without its line end, both numbers padded to five digits: day 40000 and 1
// second give \"|40000|00001\" after the key.
std::string Line(const std::string& key, int day, int seconds) {
    char fields[16];
    std::snprintf(fields, sizeof fields, "|%05d|%05d", day, seconds);
    return key + fields;
}

// The list archive with three active drivers and an inactive one: K last checked ten days ago and
// holding a token, J never checked, the inactive one holding a token too.
class LicenceChecks : public test::TMainFormSandbox {
protected:
    void SetUp() override {
        TMainFormSandbox::SetUp();
        fs::create_directories(MessageFolder());
        // The setting ends in a slash, and it is made before the form is created, so the load
        // already finds the folder.
        Settings->MessageFolder = MessageFolder().string() + "/";
    }
    THobixMainForm_2934& Loaded() {
        Settings->LShowReminder = false;
        // The callback changes the drivers and saves them, since the form reads the archive from
        // its files.
        test::WriteListArchive(1, 4, 0, [this] {
            TDriverData& k = *DriversTable->Find(K);
            k.LicenceChecks = {Today() - 10};
            k.LicenceTokenId = "04A1B2C3";
            k.Save();
            TDriverData& inactive = *DriversTable->Find(test::ListDriverKey(3));
            inactive.LicenceTokenId = "04FFFFFF";
            inactive.Save();
        });
        THobixMainForm_2934& form = Form();
        TMainLoopState& state = form.Loop().StateForTests();
        // First start steps, the smart card check and the folder imports are switched off, so the
        // ticks below are not spent on them.
        state.FirstRunConfigPending = state.FirstBranchPending = state.SmartCardCheckPending = false;
        state.ImportFolder1Countdown = state.ImportFolder2Countdown = state.RemoteFolderImportCountdown = -1;
        for (int tick = 0; tick < 4; ++tick)
            form.Loop().Tick();
        return form;
    }
    // The results are read by the main loop when its countdown runs out.
    static void TakeResults(THobixMainForm_2934& form) {
        // Shortens the countdown to 1, so the result file is read within the two ticks that
        // follow.
        form.Loop().StateForTests().LicenseCheckResultsCountdown = 1;
        for (int tick = 0; tick < 2; ++tick)
            form.Loop().Tick();
    }
    fs::path MessageFolder() const { return FRoot.Path() / "messages"; }
    fs::path CheckFile(const std::string& key) const { return MessageFolder() / key / (key + ".vkdrv"); }
    fs::path ResultFile() const { return MessageFolder() / LicenseCheckResultFile; }
    void Results(const std::string& text) { std::ofstream(ResultFile(), std::ios::binary) << text; }
    std::vector<int> Checks(const std::string& key) { return DriversTable->Find(key)->LicenceChecks; }
    // The checks as the driver's file holds them after a reload.
    std::vector<int> SavedChecks(const std::string& key) {
        DriversTable->Reload();
        return Checks(key);
    }

    const std::string K = test::ListDriverKey(0);
    const std::string J = test::ListDriverKey(1);
};

TEST_F(LicenceChecks, TheLoadWritesTheFilesOfActiveDriversWithATokenOnly) {
    Loaded();
    // The token must stand on a line of its own, which the line ends on both sides prove.
    EXPECT_NE(ReadAll(CheckFile(K)).find("\r\nlti:04A1B2C3\r\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(CheckFile(J)));
    EXPECT_FALSE(fs::exists(CheckFile(test::ListDriverKey(3))));
}

TEST_F(LicenceChecks, ResultLinesAreAppliedSavedAndTakenFromTheFile) {
    THobixMainForm_2934& form = Loaded();
    const int t = Today();
    // Five lines, two effects. K gets t - 3, and the later line for t - 5 adds nothing because it
    // is older. For J the bare day 40000 is ignored, while one second more makes it count as that
    // day. The unknown driver is passed over, and the file is emptied all the same.
    Results(Line(K, t - 3, 0) + "\r\n" + Line(J, 40000, 0) + "\n" + Line(J, 40000, 1) + "\r" +
            Line("999_UNKNOWN0000000", t, 0) + "\r\n" + Line(K, t - 5, 0) + "\r\n");
    TakeResults(form);
    EXPECT_EQ(fs::file_size(ResultFile()), 0u);
    EXPECT_EQ(SavedChecks(K), (std::vector<int>{t - 10, t - 3}));
    EXPECT_EQ(SavedChecks(J), (std::vector<int>{40000}));
}

TEST_F(LicenceChecks, SecondsPastTheDayMoveTheCheckAndFutureDaysAreRefused) {
    THobixMainForm_2934& form = Loaded();
    const int t = Today();
    // A full day of seconds added to t - 3 is recorded as t - 2.
    EXPECT_TRUE(form.LicenceChecks().ApplyLicenseCheckResult(K, t - 3 + 86400 / 86400.0));
    EXPECT_EQ(Checks(K).back(), t - 2);
    // A day in the future still returns true although nothing is stored, so true does not mean
    // that a check was added; the last check stays t - 2.
    EXPECT_TRUE(form.LicenceChecks().ApplyLicenseCheckResult(K, t + 1));
    EXPECT_EQ(SavedChecks(K).back(), t - 2);
    EXPECT_FALSE(form.LicenceChecks().ApplyLicenseCheckResult("999_UNKNOWN0000000", t));
    // A day below 40000 is refused with false even for a known driver, and J stays without a
    // check.
    EXPECT_FALSE(form.LicenceChecks().ApplyLicenseCheckResult(J, 39999));
    EXPECT_TRUE(Checks(J).empty());
}

TEST_F(LicenceChecks, AChangedMessageFolderGetsTheFilesAndIsReadTenTicksLater) {
    THobixMainForm_2934& form = Loaded();
    const fs::path other = FRoot.Path() / "other";
    fs::create_directories(other);
    Settings->MessageFolder = other.string() + "/";
    std::ofstream(other / LicenseCheckResultFile, std::ios::binary) << Line(J, Today(), 0) << "\r\n";
    // Changing the setting alone does nothing in the form; this call writes the check files to the
    // new folder and starts the countdown for its result file.
    form.MessageFolderChanged();
    EXPECT_TRUE(fs::exists(other / K / (K + ".vkdrv")));
    // Nine ticks must leave the new result file unread, and two more are enough to apply it.
    for (int tick = 0; tick < 9; ++tick)
        form.Loop().Tick();
    EXPECT_TRUE(Checks(J).empty());
    form.Loop().Tick();
    form.Loop().Tick();
    EXPECT_EQ(Checks(J), (std::vector<int>{Today()}));
}

TEST_F(LicenceChecks, TheTokenCheckRecordsTodayOnceAndOnlyForTheDriversTag) {
    THobixMainForm_2934& form = Loaded();
    Settings->ShowLicenseTokenMessages = false;
    // A tag other than the driver's own is refused and leaves the last check ten days back.
    EXPECT_FALSE(form.LicenceChecks().RecordTokenLicenseCheck(K, "04000000"));
    EXPECT_EQ(Checks(K).back(), Today() - 10);
    EXPECT_TRUE(form.LicenceChecks().RecordTokenLicenseCheck(K, "04A1B2C3"));
    // The second call on the same day succeeds too, but the list below holds today only once.
    EXPECT_TRUE(form.LicenceChecks().RecordTokenLicenseCheck(K, "04A1B2C3"));
    EXPECT_EQ(SavedChecks(K), (std::vector<int>{Today() - 10, Today()}));
    // J has no token, and an empty tag must not count as a match with that.
    EXPECT_FALSE(form.LicenceChecks().RecordTokenLicenseCheck(J, ""));
}

TEST_F(LicenceChecks, AMessageForADriverGoesWithItsCheckFile) {
    THobixMainForm_2934& form = Loaded();
    ASSERT_TRUE(form.LicenceChecks().SendDriverMessage(
        J, "Jörg Müller", "Driving license verification required", "Bitte kommen."));
    // J has no token and so got no check file from the load; this one comes from sending the
    // message.
    EXPECT_TRUE(fs::exists(CheckFile(J)));
    std::vector<fs::path> messages;
    for (const auto& entry : fs::directory_iterator(MessageFolder() / J))
        if (entry.path().extension() == ".zeqmsg")
            messages.push_back(entry.path());
    ASSERT_EQ(messages.size(), 1u);
    // The name is a time stamp from year to second, four digits and five times two, as in
    // 20240301101500.
    EXPECT_EQ(messages[0].stem().string().size(), 14u);
    const auto message = ReadMessageFile(messages[0].string(), J);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->Subject, "Driving license verification required");
    EXPECT_EQ(message->Body, "Bitte kommen.");

    // A second message in the same second keeps the first and takes the next free second.
    const std::string first = ReadAll(messages[0]);
    EXPECT_TRUE(form.LicenceChecks().SendDriverMessage(J, "Jörg Müller", "Other", "Other"));
    EXPECT_EQ(ReadAll(messages[0]), first);
    // The subjects are sorted because a directory is listed in no fixed order.
    std::vector<std::string> subjects;
    for (const auto& entry : fs::directory_iterator(MessageFolder() / J))
        if (entry.path().extension() == ".zeqmsg")
            if (const auto read = ReadMessageFile(entry.path().string(), J))
                subjects.push_back(read->Subject);
    std::sort(subjects.begin(), subjects.end());
    EXPECT_EQ(subjects, (std::vector<std::string>{"Driving license verification required", "Other"}));
}

std::vector<fs::path> MessageFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".zeqmsg")
            files.push_back(entry.path());
    return files;
}

// The reminder's batch writes for other drivers while K is shown: K's tab keeps K's messages, so
// Edit rewrites K's own file; a message of the batch for K joins K's list.
TEST_F(LicenceChecks, ABatchForOtherDriversLeavesTheShownDriversMessageTab) {
    fs::create_directories(MessageFolder() / K);
    // K's own message is on disk before K is shown, so the tab starts with one item and Edit has a
    // known file to rewrite.
    const fs::path own = MessageFolder() / K / "20240301101500.zeqmsg";
    std::ofstream(own, std::ios::binary)
        << test::DriverMessageText(K, "For K", test::MailDate(2024, 3, 1, 10, 15), "");
    THobixMainForm_2934& form = Loaded();
    form.GoToDriver(K);
    TKuvoListView* messages = test::ListView(form, "FMessageListView");
    ASSERT_EQ(messages->GetItemCount(), 1);
    for (const std::string& other : {J, test::ListDriverKey(2)})
        ASSERT_TRUE(form.LicenceChecks().SendDriverMessage(other, "Name", "Check", "Body"));
    // The messages to J and the third driver must not show up in the tab, which belongs to K.
    ASSERT_EQ(messages->GetItemCount(), 1);
    EXPECT_EQ(messages->GetItem(0)->GetCaption(), "For K");

    // Takes the place of the message dialog: it sets a new topic and confirms, so editing does not
    // wait for a user.
    ExecuteCreateMessageFormRunner = [](QWidget*, const std::string&, std::string& topic, std::string&) {
        topic = "Changed";
        return true;
    };
    messages->SetItemIndex(0);
    form.MessageTab().EditDriverMessage();
    // Read from the old path: the edited message keeps its file name instead of getting a new time
    // stamp.
    EXPECT_EQ(ReadMessageFile(own.string(), K)->Subject, "Changed");
    EXPECT_EQ(MessageFiles(MessageFolder() / K).size(), 1u) << "no new file in K's folder";
    EXPECT_EQ(MessageFiles(MessageFolder() / J).size(), 1u);

    ASSERT_TRUE(form.LicenceChecks().SendDriverMessage(K, "Name", "Check", "Body"));
    EXPECT_EQ(messages->GetItemCount(), 2);
}

// J was never checked: "Checked now" and OK in J's history leave one licence check fewer due.
TEST_F(LicenceChecks, ACheckConfirmedInTheHistoryRecountsTheStatusBar) {
    THobixMainForm_2934& form = Loaded();
    const TXeltStatusBar& bar = *form.StatusBar();
    const int due = bar.LicensesCount();
    ASSERT_GT(due, 0);
    // The history is modal and holds up the call that shows it, so the clicks have to be arranged
    // before it opens.
    test::WhenReady([] { return dynamic_cast<TLicenseChecksForm*>(QApplication::activeModalWidget()); },
                    [] {
                        auto* history = dynamic_cast<TLicenseChecksForm*>(QApplication::activeModalWidget());
                        history->CheckedButtonClick();
                        history->OKButtonClick();
                    });
    form.ShowLicenceChecks(DriversTable->Find(J));
    EXPECT_EQ(bar.LicensesCount(), due - 1);
    // Compared with a fresh count from the table, so the bar cannot pass with a number that is
    // merely one lower than before.
    EXPECT_EQ(bar.LicensesCount(), DriversTable->CountLicenceChecksDue(Settings->DrvLicenseControlInterval));
}

// J was never checked: the terminal's check of today leaves one licence check fewer due, as the
// caption bar shows.
TEST_F(LicenceChecks, ACheckOfTheTerminalRecountsTheStatusBar) {
    THobixMainForm_2934& form = Loaded();
    const TXeltStatusBar& bar = *form.StatusBar();
    const int due = bar.LicensesCount();
    ASSERT_GT(due, 0);
    Results(Line(J, Today(), 0) + "\r\n");
    TakeResults(form);
    // The check itself must have arrived first; otherwise a wrong count would not tell whether the
    // reading or the recount failed.
    ASSERT_EQ(Checks(J), (std::vector<int>{Today()}));
    EXPECT_EQ(bar.LicensesCount(), due - 1);
    EXPECT_EQ(bar.LicensesCount(), DriversTable->CountLicenceChecksDue(Settings->DrvLicenseControlInterval));
}

TEST_F(LicenceChecks, UnknownAndUnsafeKeysGetNoMessage) {
    THobixMainForm_2934& form = Loaded();
    for (const char* key : {"999_UNKNOWN0000000", "../outside", "..", "a/b"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(form.LicenceChecks().SendDriverMessage(key, "Name", "Subject", "Body"));
    }
    // The unknown key is a valid folder name, so its folder exists but stays empty; the keys that
    // lead elsewhere leave no trace outside.
    EXPECT_TRUE(fs::is_empty(MessageFolder() / "999_UNKNOWN0000000"));
    EXPECT_FALSE(fs::exists(FRoot.Path() / "outside"));
    // Without a message folder sending fails even for J, a driver who got messages in the tests
    // above.
    Settings->MessageFolder.clear();
    EXPECT_FALSE(form.LicenceChecks().SendDriverMessage(J, "Name", "Subject", "Body"));
}

} // namespace
} // namespace qelm
