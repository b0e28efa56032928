#pragma once
// Sends new archive files: the FTP upload and the mail of the waiting files, the file commands'
// mail at once, and the composed mails of the reminder and list windows. The main loop decides
// when a waiting send starts (through the queue); the window answers questions and shows progress
// through TSendingUi.

#include "mainwindow/sending/send_queue.h"

#include <string>
#include <vector>

namespace qelm {

struct TMailHooks;

// What a send needs of the window it runs in.
class TSendingUi {
public:
    virtual ~TSendingUi() = default;
    // Yes/No with No focused; true for Yes.
    virtual bool AskYesNo(const std::string& text) = 0;
    // The options dialog at the page; true when confirmed.
    virtual bool ShowOptions(int page) = 0;
    virtual void ShowError(const std::string& text) = 0;
    virtual void ShowProgress(const std::string& caption) = 0;
    virtual void SetProgressText(const std::string& text) = 0;
    virtual void SetProgressMax(int max) = 0;
    virtual void SetProgressPosition(int position) = 0;
    virtual void HideProgress() = 0;
    // Lets window messages run.
    virtual void ProcessMessages() = 0;
    // Waits the milliseconds while window messages run.
    virtual void Delay(int ms) = 0;
};

class TSendingController {
public:
    // Encrypted copies of mailed files are made in the temporary folder, read at each send.
    TSendingController(TSendingUi& ui, const std::string& tempFolder);
    // Drops what the mail program's hand-over still has queued for the window.
    ~TSendingController();
    TSendingController(const TSendingController&) = delete;
    TSendingController& operator=(const TSendingController&) = delete;

    TSendQueue& Queue() { return FQueue; }
    const TSendQueue& Queue() const { return FQueue; }
    // True while a send runs.
    bool Busy() const { return FBusy; }

    // Uploads the waiting files, asking for the FTP settings while they are incomplete.
    void UploadPendingFiles();
    // Mails the waiting files; true when the mail went through.
    bool MailPendingFiles();
    // Mails the files at once, with the waiting ones.
    bool MailFiles(const std::vector<std::string>& files);
    void SendMail(const std::vector<std::string>& recipients, const std::string& subject,
                  const std::vector<std::string>& bodyLines);

private:
    TMailHooks MailHooks();

    TSendingUi& FUi;
    const std::string& FTempFolder;
    TSendQueue FQueue;
    bool FBusy = false;
};

} // namespace qelm
