// The main window's side of sending: its queues, its questions and the file commands' mail.
#include "controls/xelt_question.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_label.h"
#include "dialogs/archive_dialogs.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "tests/support/net_servers.h"
#include "ui/xelt_message.h"

#include <QApplication>
#include <QThread>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace qelm {
namespace {

namespace fs = std::filesystem;

// Answers the next question with Yes or No and keeps its text.
void AnswerNextQuestion(bool yes, std::string& asked) {
    // The question blocks its caller while it is open, so this must be armed beforehand; the timer
    // fires in the question's own event loop. Until one appears it goes on polling, and asked must
    // live that long.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, yes, &asked] {
        if (!QuestionBox.Form)
            return;
        // Stopped before the click so that it answers a single question; deleted later because its
        // own slot is still running.
        timer->stop();
        timer->deleteLater();
        // Joins the visible lines with bars, as in "The FTP settings are incomplete.|Do you want
        // to edit these settings now?".
        for (TZeqLabel* label : QuestionBox.Form->LineLabels)
            if (label && label->isVisible())
                asked += (asked.empty() ? "" : "|") + label->Caption();
        (yes ? QuestionBox.Form->JaKnopf : QuestionBox.Form->NeinKnopf)->OnClick();
    });
    timer->start();
}

// Runs the sends through the main form of the sandbox; the options dialog is replaced by a runner
// that notes the page and reports it as cancelled.
class MainFormSending : public test::TMainFormSandbox {
protected:
    void SetUp() override {
        TMainFormSandbox::SetUp();
        ShowOptionenFormRunner = [this](QWidget*, std::uint8_t page, TOptionsChanges&) {
            FOptionPages.push_back(page);
            return false;
        };
    }
    // Clears the pending start-up work and sets both import countdowns to -1, so that it does not
    // mix with the sends when a test calls Tick.
    TMainLoopState& Running() {
        TMainLoopState& state = Form().Loop().StateForTests();
        state.BranchListReloadPending = state.MasterListsReloadPending = state.FirstRunConfigPending = false;
        state.SmartCardCheckPending = state.FirstLoadPending = false;
        state.ImportFolder1Countdown = state.ImportFolder2Countdown = -1;
        return state;
    }
    std::string File(const char* name, const std::string& bytes) const {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the path is handed out.
        std::ofstream(FRoot.Path() / name, std::ios::binary) << bytes;
        return (FRoot.Path() / name).string();
    }

    std::vector<int> FOptionPages;
};

TEST_F(MainFormSending, IncompleteFtpSettingsAskAndNoDropsTheWaitingFiles) {
    Settings->FTPServer = "127.0.0.1";
    Settings->FTPUserName = "qelm";
    Settings->FTPPassword = "secret";
    // The missing value that makes the FTP settings incomplete.
    Settings->FTPFolder.clear();
    Running();
    TSendQueue& sends = Form().Sending().Queue();
    const std::string first = File("C_1.DDD", "card");
    sends.QueueUpload(first, 1);
    std::string asked;
    AnswerNextQuestion(false, asked);
    // The question opens inside Tick, which returns once the armed timer has pressed the button.
    Form().Loop().Tick();
    EXPECT_EQ(asked, "The FTP settings are incomplete.|Do you want to edit these settings now?");
    EXPECT_TRUE(sends.Uploads().empty());
    // Kind 0 means the queue no longer knows the path, so the dropped file leaves no kind behind.
    EXPECT_EQ(sends.KindOf(first), 0);
    EXPECT_FALSE(sends.Sending());
    EXPECT_TRUE(FOptionPages.empty());

    sends.QueueUpload(File("C_2.DDD", "card"), 1);
    asked.clear();
    AnswerNextQuestion(true, asked);
    Form().Loop().Tick();
    EXPECT_EQ(FOptionPages, std::vector<int>{5}) << "Yes opens the FTP page; cancelled, the send ends";
    EXPECT_FALSE(sends.Sending());
}

TEST_F(MainFormSending, TheCardFileCommandMailsAtOnceAndTheQueueWithIt) {
    test::TSmtpTestServer server("127.28.5.1");
    if (!server.Failure().empty())
        GTEST_SKIP() << server.Failure();
    Settings->EmailSender = "qelm@firm.example";
    Settings->EmailRecipient = "office@firm.example";
    Settings->EmailSMTPServer = "127.28.5.1";
    Settings->EmailUseDefault = false;
    Settings->EmailUsePGP = false;
    Running();
    TSendQueue& sends = Form().Sending().Queue();
    // Already waiting when the command runs: the command's mail must take it along and leave the
    // queue empty, without a Tick.
    sends.AddMail({File("M_1.DDD", "unit")});
    EXPECT_TRUE(Form().MailCardFiles({File("C_1.DDD", "card")}));
    EXPECT_TRUE(sends.Mails().empty());
    EXPECT_FALSE(sends.Sending());
    const std::vector<std::string> messages = server.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("filename=M_1.DDD"), std::string::npos);
    EXPECT_NE(messages[0].find("filename=C_1.DDD"), std::string::npos);
    EXPECT_FALSE(Form().InitPanel()->isVisible());
}

// A cancelled import asks nothing and leaves the key alone, but the files it archived go out by
// the sends that ask nothing: otherwise they would sit in the archive and never be sent.
TEST_F(MainFormSending, ACancelledImportSendsWhatItArchivedByTheStandingRules) {
    test::TFtpTestServer ftp(std::vector<test::TFtpUser>{{"qelm", "secret"}});
    test::TSmtpTestServer smtp("127.28.5.2");
    // Port 0 stands for an FTP server that did not start; otherwise its port goes into the
    // settings below.
    if (ftp.Port() == 0 || !smtp.Failure().empty())
        GTEST_SKIP() << "no loopback servers: " << smtp.Failure();
    Settings->AskSendFTP = Settings->AskSendEmail = false;
    Settings->AutoSendFTP = Settings->AutoSendEmail = true;
    Settings->FTPServer = "127.0.0.1";
    Settings->FTPPort = ftp.Port();
    Settings->FTPFolder = "in";
    Settings->FTPUserName = "qelm";
    Settings->FTPPassword = "secret";
    Settings->EmailSMTPServer = "127.28.5.2";
    Settings->EmailSender = "qelm@firm.example";
    Settings->EmailRecipient = "office@firm.example";
    Settings->EmailUseDefault = Settings->EmailUsePGP = false;
    // With the question off and the deletion on, a key file that survives is kept because of the
    // cancel and not because of an answer.
    Settings->AskDelKey = false;
    Settings->AutoDelKey = true;
    Settings->EnsureDataFolders();
    Running();
    const std::string key = File("key.DDD", "card"), archived = Settings->CFilesPath() + "C_1.DDD";
    // Plays an import that archives one file and is then cancelled: made names the archived copy,
    // and false is the cancel.
    RunImportWindowRunner = [&](QWidget*, const std::vector<std::string>& files,
                                const std::function<void(int, int)>&, std::vector<TArchivedImport>& made,
                                std::vector<std::string>& sources) {
        fs::copy_file(files[0], archived);
        made = {{archived, 1}};
        sources = files;
        return false;
    };
    int questions = 0;
    QTimer watch;
    // Declines whatever question opens, so that an unexpected one is counted instead of blocking
    // the test.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QuestionBox.Form) {
            ++questions;
            QuestionBox.Form->NeinKnopf->OnClick();
        }
    });
    watch.start(5);
    Form().ImportFiles({key}, true);
    const TSendQueue& sends = Form().Sending().Queue();
    // Ends as soon as nothing is queued or being sent, and after 200 rounds at the latest, which
    // is two seconds of pauses plus the work itself. processEvents lets the watch timer fire.
    for (int tick = 0; tick < 200 && (sends.Sending() || !sends.Uploads().empty() || !sends.Mails().empty());
         ++tick) {
        Form().Loop().Tick();
        QApplication::processEvents();
        QThread::msleep(10);
    }
    const std::vector<std::string> mails = smtp.Messages();
    EXPECT_EQ(questions, 0);
    EXPECT_TRUE(fs::exists(key)) << "the key keeps its file";
    EXPECT_TRUE(fs::exists(ftp.Root() / "in/C_1.DDD")) << "uploaded";
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_NE(mails[0].find("filename=C_1.DDD"), std::string::npos);
}

TEST_F(MainFormSending, AMailWithoutSenderAsksForTheSettings) {
    Settings->EmailSender.clear();
    Settings->EmailUseDefault = true;
    Running();
    std::string asked;
    AnswerNextQuestion(false, asked);
    // The question comes from within this call, without a Tick, so its answer must be armed
    // before.
    Form().SendMail({"a@x.example"}, "Subject", {"Line"});
    EXPECT_EQ(asked, "The e-mail settings are incomplete.|Do you want to edit these settings now?");
    EXPECT_FALSE(Form().Sending().Queue().Sending());
}

} // namespace
} // namespace qelm
