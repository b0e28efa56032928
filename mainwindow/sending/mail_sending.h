#pragma once
// Mailing archive files and composed mails, by the program's own SMTP client or through the
// desktop's mail program, as the e-mail settings say. The window's side (questions, options,
// progress panel, message boxes) comes in through hooks.

#include <functional>
#include <string>
#include <vector>

namespace qelm {

inline constexpr const char* MailFilesSubject = "Morvane Files";

struct TMailSettings {
    std::string Sender;
    std::string Recipient;
    std::string SmtpServer;
    std::string UserName;
    std::string Password;
    bool Authenticate = false;
    bool UseDefault = false;
    bool UsePGP = false;
    std::string PGPKeyFile;
    // Tests only: the CA of the SMTP server's certificate.
    std::string CaFile;
};

struct TMailHooks {
    // The settings as they stand now; read again after the options were confirmed.
    std::function<TMailSettings()> Settings;
    // Yes/No with No focused; true for Yes.
    std::function<bool(const std::string& text)> AskYesNo;
    // Opens the options at the page; true when they were confirmed.
    std::function<bool(int page)> OpenOptions;
    std::function<void(const std::string& text)> ShowError;
    std::function<void(const std::string& caption)> ShowProgress;
    std::function<void(int position)> SetPosition;
    std::function<void()> HideProgress;
    // Lets window messages run.
    std::function<void()> Pump;
    // Waits the milliseconds while window messages run.
    std::function<void(int ms)> Delay;
    // Runs the call later on the GUI thread; called from the mail program's hand-over thread.
    std::function<void(std::function<void()> call)> Post;
};

// Sender and recipient given, and the mail program chosen or an SMTP server with, when it asks
// for a login, user name and password.
bool MailSettingsComplete(const TMailSettings& settings, bool needRecipient);

// Mails the files as attachments, encrypted when the settings say so; true when the SMTP send
// went through. The mail program's hand-over runs on its own; a missing or failed mail program is
// told through Post. Encrypted copies in the temporary folder are deleted after the send, and at
// once when the user sends the originals instead or the hand-over failed; those handed to the
// mail program, which reads them when it likes, at the next start (RemoveMailProgramCopies).
bool MailArchiveFiles(std::vector<std::string> files, const std::string& tempFolder, const TMailHooks& hooks);

// Deletes the encrypted copies left for the mail program below the temporary folder.
void RemoveMailProgramCopies(const std::string& tempFolder);

// A mail of the reminder and list windows: one recipient each, subject and body lines, no file.
void SendComposedMail(const std::vector<std::string>& recipients, const std::string& subject,
                      const std::vector<std::string>& bodyLines, const TMailHooks& hooks);

} // namespace qelm
