// The sends without a window: the queue's requests and holds, and the controller's questions
// through a scripted window.
#include "mainwindow/sending/sending_controller.h"

#include "startup/languages.h"
#include "startup/settings.h"
#include "tests/support/config_sandbox.h"

#include <functional>
#include <gtest/gtest.h>

namespace qelm {
namespace {

// One kind is kept per path, shared by both queues. C_1.DDD waits in both, so taking the uploads
// clears the kind of M_1.DDD but leaves 3 for C_1.DDD until the mails are taken too.
TEST(SendQueue, KindsStayUntilTheLastQueueTakesThePath) {
    TSendQueue queue;
    queue.QueueUpload("/a/C_1.DDD", 3);
    queue.QueueMail("/a/C_1.DDD", 3);
    queue.QueueUpload("/a/M_1.DDD", 2);
    const std::vector<TUploadEntry> uploads = queue.TakeUploads();
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[0].Kind, 3);
    EXPECT_EQ(uploads[1].Kind, 2);
    EXPECT_EQ(queue.KindOf("/a/C_1.DDD"), 3) << "still waiting for the mail";
    EXPECT_EQ(queue.KindOf("/a/M_1.DDD"), 0);
    EXPECT_EQ(queue.TakeMails(), std::vector<std::string>{"/a/C_1.DDD"});
    EXPECT_EQ(queue.KindOf("/a/C_1.DDD"), 0);
}

TEST(SendQueue, ASendStartsOncePerRequestAndNotWhileHeldOrRunning) {
    TSendQueue queue;
    queue.QueueMail("/a/C_1.DDD", 1);
    {
        // A hold refuses the start but keeps the request, so the same StartMail succeeds once both
        // holds have gone out of scope.
        const TSendQueue::THold hold(queue);
        const TSendQueue::THold second(queue);
        EXPECT_FALSE(queue.StartMail());
        EXPECT_TRUE(queue.MailRequested()) << "a held request waits";
    }
    // Uses up the request and marks the queue as sending; EndSending has to follow before another
    // send can start.
    EXPECT_TRUE(queue.StartMail());
    EXPECT_TRUE(queue.Sending());
    queue.QueueUpload("/a/C_1.DDD", 1);
    EXPECT_FALSE(queue.StartUpload()) << "one send at a time";
    queue.EndSending();
    // C_1.DDD still lies in the mail queue, as nothing took it: a start needs a request, not just
    // files. The refused upload kept its request and starts next.
    EXPECT_FALSE(queue.StartMail()) << "the request was taken";
    EXPECT_TRUE(queue.StartUpload());
    queue.EndSending();

    queue.QueueMail("/a/C_2.DDD", 1);
    queue.TakeMails();
    EXPECT_FALSE(queue.StartMail());
    EXPECT_FALSE(queue.MailRequested()) << "a request without files is dropped";
    EXPECT_FALSE(queue.Sending());
}

// Answers the questions from a script and keeps what the sends showed.
class TScriptedWindow final : public TSendingUi {
public:
    // Noted before OnAsk answers, so Shown keeps the order in which the send spoke to the window.
    bool AskYesNo(const std::string& text) override {
        Shown.push_back("ask " + text);
        return OnAsk(text);
    }
    bool ShowOptions(int page) override {
        Shown.push_back("options " + std::to_string(page));
        return false;
    }
    void ShowError(const std::string& text) override { Shown.push_back("error " + text); }
    void ShowProgress(const std::string& caption) override { Shown.push_back("progress " + caption); }
    // Left unrecorded, like the other progress steps, so that Shown can be compared whole.
    void SetProgressText(const std::string&) override {}
    void SetProgressMax(int) override {}
    void SetProgressPosition(int) override {}
    void HideProgress() override { Shown.push_back("hide"); }
    void ProcessMessages() override {}
    void Delay(int) override {}

    std::function<bool(const std::string&)> OnAsk = [](const std::string&) { return false; };
    std::vector<std::string> Shown;
};

class SendingController : public test::TConfigSandbox {
protected:
    void SetUp() override {
        TConfigSandbox::SetUp();
        // The fixture's members, the controller included, are built before SetUp runs, so these
        // settings arrive after it.
        Settings = std::make_unique<TZeqAppSettings>();
        Settings->FTPServer = "127.0.0.1";
        Settings->FTPUserName = "qelm";
        Settings->FTPPassword = "secret";
        Settings->FTPFolder.clear();
    }
    void TearDown() override {
        // Released before the sandbox they were made in is taken down.
        Settings.reset();
        TConfigSandbox::TearDown();
    }

    TScriptedWindow FWindow;
    std::string FTempFolder = "/tmp/";
    // Takes the window and the folder declared above, which are therefore built before it and
    // destroyed after it.
    TSendingController FSending{FWindow, FTempFolder};
};

TEST_F(SendingController, IncompleteFtpSettingsAskAndNoDropsTheWaitingFiles) {
    bool busyWhileAsked = false;
    FWindow.OnAsk = [&](const std::string&) {
        // Sampled while the question is open, because both are false again by the time
        // UploadPendingFiles returns.
        busyWhileAsked = FSending.Busy() && FSending.Queue().Sending();
        return false;
    };
    FSending.Queue().QueueUpload("/a/C_1.DDD", 1);
    ASSERT_TRUE(FSending.Queue().StartUpload());
    FSending.UploadPendingFiles();
    EXPECT_EQ(FWindow.Shown, std::vector<std::string>{"ask " + LangText(3004)});
    EXPECT_TRUE(busyWhileAsked);
    EXPECT_FALSE(FSending.Busy());
    EXPECT_FALSE(FSending.Queue().Sending());
    EXPECT_TRUE(FSending.Queue().Uploads().empty());
    EXPECT_EQ(FSending.Queue().KindOf("/a/C_1.DDD"), 0);

    FWindow.Shown.clear();
    FWindow.OnAsk = [](const std::string&) { return true; };
    FSending.Queue().QueueUpload("/a/C_2.DDD", 1);
    // No StartUpload this time: pending files are enough for the call to ask.
    FSending.UploadPendingFiles();
    EXPECT_EQ(FWindow.Shown, (std::vector<std::string>{"ask " + LangText(3004), "options 5"}))
        << "Yes opens the FTP page; cancelled, the send ends without progress";
}

TEST_F(SendingController, AMailWithoutSenderAsksForTheSettings) {
    Settings->EmailSender.clear();
    Settings->EmailUseDefault = true;
    FSending.SendMail({"a@x.example"}, "Subject", {"Line"});
    // The default script answers No, so the question is the one entry: no options page, progress
    // or error follows.
    ASSERT_EQ(FWindow.Shown.size(), 1u);
    EXPECT_EQ(FWindow.Shown[0].substr(0, 4), "ask ");
    EXPECT_FALSE(FSending.Busy());
}

} // namespace
} // namespace qelm
