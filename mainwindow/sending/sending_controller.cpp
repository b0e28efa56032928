/*
 * Takes waiting files out of the queue and hands them to the FTP or mail code, together with
 * callbacks that lead back to the window through FUi. A TSendRun spans each send, so the busy flag
 * and the queue's running mark are cleared on whatever path the method is left. Settings are read
 * when a send needs them, so changes confirmed in the options count at once.
 */
#include "mainwindow/sending/sending_controller.h"

#include "mainwindow/sending/mail_sending.h"
#include "platform/threads/call_queue.h"
#include "startup/languages.h"
#include "startup/settings.h"

namespace qelm {

namespace {

TMailSettings MailSettings() {
    // The values match the fields of TMailSettings by position, so a reordering there has to be
    // repeated here.
    return {Settings->EmailSender,     Settings->EmailRecipient,
            Settings->EmailSMTPServer, Settings->EmailUserName,
            Settings->EmailPassword,   Settings->EmailAuthenticate,
            Settings->EmailUseDefault, Settings->EmailUsePGP,
            Settings->EmailPGPKeyFile, {}};
}

// Marks a send as running for its lifetime; at its end the queue may start the next.
class TSendRun {
public:
    TSendRun(bool& busy, TSendQueue& queue) : FBusy(busy), FQueue(queue) { FBusy = true; }
    ~TSendRun() {
        FBusy = false;
        FQueue.EndSending();
    }
    TSendRun(const TSendRun&) = delete;
    TSendRun& operator=(const TSendRun&) = delete;

private:
    bool& FBusy;
    TSendQueue& FQueue;
};

} // namespace

// Both arguments are kept as references and have to outlive the controller.
TSendingController::TSendingController(TSendingUi& ui, const std::string& tempFolder)
    : FUi(ui), FTempFolder(tempFolder) {}

TSendingController::~TSendingController() {
    // The hooks post their calls under this pointer and capture it, so calls still waiting must go
    // before the object does.
    MainThreadCalls().Discard(this);
}

void TSendingController::UploadPendingFiles() {
    const TSendRun run(FBusy, FQueue);
    // The files leave the queue before the settings are asked for, so after a refusal they no
    // longer wait.
    const std::vector<TUploadEntry> entries = FQueue.TakeUploads();
    TFtpUploadSettings settings = FtpSettingsFromOptions();
    bool ready = true;
    // Options confirmed with values still missing lead to the question again; a No or cancelled
    // options end the loop.
    while (ready && !FtpSettingsComplete(settings)) {
        ready = FUi.AskYesNo(LangText(3004)) && FUi.ShowOptions(5);
        settings = FtpSettingsFromOptions();
    }
    if (!ready)
        return;
    FUi.ShowProgress(LangText(2843));
    FUi.SetProgressText(LangText(3006));
    FUi.SetProgressMax(int(entries.size()));
    // Gives the panel a chance to paint before the upload begins.
    FUi.ProcessMessages();
    const TFtpUploadHooks hooks{[this](const std::string& text) { FUi.SetProgressText(text); },
                                [this](int position) { FUi.SetProgressPosition(position); },
                                [this] { FUi.ProcessMessages(); },
                                [this](const std::string& text) { FUi.ShowError(text); }};
    const int stage = UploadFilesByFtp(entries, settings, hooks);
    FUi.HideProgress();
    FUi.ProcessMessages();
    // An empty text means that the stage needs no message.
    if (const std::string text = FtpStageText(stage); !text.empty())
        FUi.ShowError(text);
}

// The entries follow the field order of TMailHooks. MailSettings goes in as a function, not as its
// result, so the mail code gets fresh values whenever it calls it.
TMailHooks TSendingController::MailHooks() {
    return {MailSettings,
            [this](const std::string& text) { return FUi.AskYesNo(text); },
            [this](int page) { return FUi.ShowOptions(page); },
            [this](const std::string& text) { FUi.ShowError(text); },
            [this](const std::string& caption) { FUi.ShowProgress(caption); },
            [this](int position) { FUi.SetProgressPosition(position); },
            [this] { FUi.HideProgress(); },
            [this] { FUi.ProcessMessages(); },
            [this](int ms) { FUi.Delay(ms); },
            [this](std::function<void()> call) { MainThreadCalls().Post(this, std::move(call)); }};
}

bool TSendingController::MailPendingFiles() {
    const TSendRun run(FBusy, FQueue);
    return MailArchiveFiles(FQueue.TakeMails(), FTempFolder, MailHooks());
}

bool TSendingController::MailFiles(const std::vector<std::string>& files) {
    // With a waiting and b given, one send takes a and then b. A request still standing for a
    // later finds the list empty, and Start drops it.
    FQueue.AddMail(files);
    return MailPendingFiles();
}

void TSendingController::SendMail(const std::vector<std::string>& recipients, const std::string& subject,
                                  const std::vector<std::string>& bodyLines) {
    // Composed mails leave the waiting files alone but count as a running send all the same.
    const TSendRun run(FBusy, FQueue);
    SendComposedMail(recipients, subject, bodyLines, MailHooks());
}

} // namespace qelm
