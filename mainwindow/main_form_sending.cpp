// The main window's sending of new archive files: the FTP upload and the mail of the waiting
// lists, the file commands' mail, and the composed mails of the reminder and list windows.
#include "controls/xelt_question.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "mainwindow/ftp_upload.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/mail_sending.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "startup/ui/xelt_message.h"

#include <QApplication>
#include <algorithm>
#include <utility>

namespace qelm {

namespace {

TFtpUploadSettings FtpSettings() {
    return {Settings->FTPServer,
            Settings->FTPPort,
            Settings->FTPFolder,
            Settings->FTPUserName,
            Settings->FTPPassword,
            Settings->FTPUploadToSubFolders,
            {}};
}

TMailSettings MailSettings() {
    return {Settings->EmailSender,     Settings->EmailRecipient,
            Settings->EmailSMTPServer, Settings->EmailUserName,
            Settings->EmailPassword,   Settings->EmailAuthenticate,
            Settings->EmailUseDefault, Settings->EmailUsePGP,
            Settings->EmailPGPKeyFile, {}};
}

void ProcessMessagesNow() {
    QApplication::processEvents();
}

} // namespace

void THobixMainForm_2934::ForgetQueuedKinds(const std::vector<std::string>& paths) {
    TMainLoopState& state = FLoop->State();
    for (const std::string& path : paths)
        if (std::ranges::count(state.FUploadFiles, path) + std::ranges::count(state.FMailFiles, path) == 0)
            state.FQueuedFileKinds.erase(path);
}

void THobixMainForm_2934::UploadPendingFiles() {
    FArchiveBusy = true;
    TMainLoopState& state = FLoop->State();
    const std::vector<std::string> taken = std::exchange(state.FUploadFiles, {});
    std::vector<TUploadEntry> entries;
    for (const std::string& path : taken)
        entries.push_back(
            {path, state.FQueuedFileKinds.contains(path) ? state.FQueuedFileKinds.at(path) : 1});
    ForgetQueuedKinds(taken);
    TFtpUploadSettings settings = FtpSettings();
    bool ready = true;
    while (ready && !FtpSettingsComplete(settings)) {
        ready = AskYesNo(this, LangText(3004)) && ShowOptions(5);
        settings = FtpSettings();
    }
    if (ready) {
        ShowProgressPanel(LangText(2843));
        FInitProgressLabel->SetCaption(LangText(3006));
        FInitProgressBar->SetMax(ProgressValue(std::int64_t(entries.size())));
        ProcessMessagesNow();
        const TFtpUploadHooks hooks{
            [this](const std::string& text) { FInitProgressLabel->SetCaption(text); },
            [this](int position) { FInitProgressBar->SetPosition(ProgressValue(position)); },
            ProcessMessagesNow, [this](const std::string& text) { MsgBox.ShowError(text, this); }};
        const int stage = UploadFilesByFtp(entries, settings, hooks);
        HideProgressPanel();
        ProcessMessagesNow();
        if (const std::string text = FtpStageText(stage); !text.empty())
            MsgBox.ShowError(text, this);
    }
    state.FSending = false;
    FArchiveBusy = false;
}

TMailHooks THobixMainForm_2934::MailHooks() {
    return {MailSettings,
            [this](const std::string& text) { return AskYesNo(this, text); },
            [this](int page) { return ShowOptions(page); },
            [this](const std::string& text) { MsgBox.ShowError(text, this); },
            [this](const std::string& caption) { ShowProgressPanel(caption); },
            [this](int position) { FInitProgressBar->SetPosition(ProgressValue(position)); },
            [this] { HideProgressPanel(); },
            ProcessMessagesNow,
            Delay};
}

bool THobixMainForm_2934::MailQueuedFiles() {
    FArchiveBusy = true;
    TMainLoopState& state = FLoop->State();
    const std::vector<std::string> files = std::exchange(state.FMailFiles, {});
    ForgetQueuedKinds(files);
    const bool sent = MailArchiveFiles(files, FTempFolder, MailHooks());
    FArchiveBusy = false;
    state.FSending = false;
    return sent;
}

void THobixMainForm_2934::MailPendingFiles() {
    MailQueuedFiles();
}

bool THobixMainForm_2934::MailCardFiles(const std::vector<std::string>& files) {
    auto& queue = FLoop->State().FMailFiles;
    queue.insert(queue.end(), files.begin(), files.end());
    return MailQueuedFiles();
}

bool THobixMainForm_2934::MailVehicleFiles(const std::vector<std::string>& files) {
    return MailCardFiles(files);
}

void THobixMainForm_2934::SendMail(const std::vector<std::string>& recipients, const std::string& subject,
                                   const std::vector<std::string>& bodyLines) {
    FArchiveBusy = true;
    SendComposedMail(recipients, subject, bodyLines, MailHooks());
    FArchiveBusy = false;
    FLoop->State().FSending = false;
}

void THobixMainForm_2934::ComposeMail(const std::vector<std::string>& recipients, const std::string& subject,
                                      const std::vector<std::string>& bodyLines) {
    SendMail(recipients, subject, bodyLines);
}

} // namespace qelm
