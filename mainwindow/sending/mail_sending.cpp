#include "mainwindow/sending/mail_sending.h"

#include "acquisition/outside_names.h"
#include "mainwindow/sending/mail_encryption.h"
#include "mainwindow/sending/mail_error_text.h"
#include "mainwindow/sending/mail_message.h"
#include "platform/mail/mapi_thread.h"
#include "platform/net/smtp_client.h"
#include "startup/languages.h"
#include "startup/names_message.h"

#include <filesystem>

namespace qelm {

namespace {

// Asks to edit incomplete settings until they are complete; false when the user declines.
bool EnsureSettings(TMailSettings& settings, bool needRecipient, const TMailHooks& hooks) {
    while (!MailSettingsComplete(settings, needRecipient)) {
        if (!hooks.AskYesNo(LangText(1243)) || !hooks.OpenOptions(4))
            return false;
        settings = hooks.Settings();
    }
    return true;
}

bool EnsureKeyring(TMailSettings& settings, const TMailHooks& hooks) {
    std::error_code error;
    while (settings.UsePGP && !std::filesystem::is_regular_file(settings.PGPKeyFile, error)) {
        hooks.ShowError(LangText(1274));
        if (!hooks.OpenOptions(4))
            return false;
        settings = hooks.Settings();
    }
    return true;
}

std::string FirstAddress(const std::string& text) {
    const std::vector<std::string> addresses = ParseAddressList(text);
    return addresses.empty() ? text : addresses.front();
}

// Connects, sends and closes with the progress panel up; one error box when it fails.
bool SendBySmtp(const TMailSettings& settings, const TMailContent& content,
                const std::vector<std::string>& addresses, const TMailHooks& hooks) {
    hooks.ShowProgress(LangText(1265));
    TNetResult result;
    const TBuiltMail mail = BuildMailMessage(content);
    if (mail.Message.empty()) {
        result.Error = TNetError::Other;
        result.Text = mail.Error;
    } else {
        hooks.SetPosition(50);
        hooks.Delay(200);
        const TSmtpConnection connection{settings.SmtpServer,
                                         25,
                                         10000,
                                         settings.Authenticate ? settings.UserName : std::string(),
                                         settings.Authenticate ? settings.Password : std::string(),
                                         settings.CaFile};
        result =
            SendSmtpMessage(connection, FirstAddress(content.Sender), addresses, mail.Message, hooks.Pump);
        if (result.Ok()) {
            hooks.Delay(200);
            hooks.SetPosition(100);
        }
    }
    if (!result.Ok())
        hooks.ShowError(MailErrorText(result));
    hooks.Delay(500);
    hooks.HideProgress();
    return result.Ok();
}

// False when the user chose not to send: the originals are back in the list and no copy is left.
bool Encrypt(std::vector<std::string>& files, bool& encrypted, const TMailSettings& settings,
             const std::string& tempFolder, const TMailHooks& hooks) {
    const std::vector<std::string> originals = files;
    encrypted = EncryptFilesForMail(files, settings.PGPKeyFile, tempFolder);
    if (encrypted)
        return true;
    DeleteEncryptedCopies(files, tempFolder);
    files = originals;
    return hooks.AskYesNo(LangText(1275));
}

// The mail program's copies lie apart from the SMTP send's, so that the next start finds them.
std::string MailProgramCopiesFolder(const std::string& tempFolder) {
    return tempFolder + "mailprogram/";
}

// "The default e-mail client could not be started." when there is none to start; otherwise the
// hand-over's exit status.
std::string MailProgramFailureText(int code) {
    if (code < 0)
        return LangText(1406);
    return LangText(1251) + "|xdg-email: " + std::to_string(code) + "||<b>" + LangText(1250);
}

// The hand-over runs on its own thread; its failure comes back to the window through Post, and
// with it the copies that no mail program will read.
void HandToMailProgram(const TMailSettings& settings, const std::vector<std::string>& files,
                       const std::string& copies, const TMailHooks& hooks) {
    const auto failed = [files, copies, post = hooks.Post, show = hooks.ShowError](int code) {
        post([=] {
            if (!copies.empty())
                DeleteEncryptedCopies(files, copies);
            show(MailProgramFailureText(code));
        });
    };
    if (InitMapi().empty())
        return failed(-1);
    auto control = std::make_unique<TMapiControl>();
    control->Recipients = {settings.Recipient};
    control->FromAdress = settings.Sender;
    control->Subject = MailFilesSubject;
    control->AttachedFiles = files;
    control->ShowDialog = true;
    control->OnUserAbort = [failed] { failed(-1); };
    control->OnMapiError = failed;
    TMapiThread::Start(std::move(control));
}

// A line break in a path would start lines of its own in the attachment's header and on the mail
// program's command line: such files are named and left out, the others still go.
std::vector<std::string> SendableFiles(const std::vector<std::string>& files, const TMailHooks& hooks) {
    std::vector<std::string> sendable, refused;
    for (const std::string& file : files)
        (HoldsControlCharacter(file) ? refused : sendable).push_back(file);
    if (!refused.empty())
        hooks.ShowError(NamesMessage(LangText(3816), refused));
    return sendable;
}

std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i > 0 ? "\n" : "") + lines[i];
    return text;
}

} // namespace

bool MailSettingsComplete(const TMailSettings& settings, bool needRecipient) {
    const bool smtp = !settings.SmtpServer.empty() &&
                      (!settings.Authenticate || (!settings.Password.empty() && !settings.UserName.empty()));
    return !settings.Sender.empty() && (!needRecipient || !settings.Recipient.empty()) &&
           (settings.UseDefault || smtp);
}

bool MailArchiveFiles(std::vector<std::string> files, const std::string& tempFolder,
                      const TMailHooks& hooks) {
    TMailSettings settings = hooks.Settings();
    if (!EnsureSettings(settings, true, hooks) || !EnsureKeyring(settings, hooks))
        return false;
    files = SendableFiles(files, hooks);
    if (files.empty())
        return false;
    const std::string copies = settings.UseDefault ? MailProgramCopiesFolder(tempFolder) : tempFolder;
    bool encrypted = false;
    if (settings.UsePGP) {
        std::error_code ignored;
        std::filesystem::create_directories(copies, ignored);
        if (!Encrypt(files, encrypted, settings, copies, hooks))
            return false;
    }
    if (settings.UseDefault) {
        HandToMailProgram(settings, files, encrypted ? copies : std::string(), hooks);
        return false;
    }
    const TMailContent content{settings.Sender, settings.Recipient, MailFilesSubject, {}, files};
    const bool sent = SendBySmtp(settings, content, ParseAddressList(settings.Recipient), hooks);
    if (encrypted)
        DeleteEncryptedCopies(files, tempFolder);
    return sent;
}

void RemoveMailProgramCopies(const std::string& tempFolder) {
    std::error_code ignored;
    std::filesystem::remove_all(MailProgramCopiesFolder(tempFolder), ignored);
}

void SendComposedMail(const std::vector<std::string>& recipients, const std::string& subject,
                      const std::vector<std::string>& bodyLines, const TMailHooks& hooks) {
    TMailSettings settings = hooks.Settings();
    if (!EnsureSettings(settings, false, hooks))
        return;
    if (settings.UseDefault) {
        if (InitMapi().empty()) {
            hooks.ShowError(LangText(1251));
            return;
        }
        auto control = std::make_unique<TMapiControl>();
        control->Recipients = recipients;
        control->Subject = subject;
        control->Body = JoinedLines(bodyLines);
        control->ShowDialog = true;
        TMapiThread::Start(std::move(control));
        return;
    }
    std::string header;
    std::vector<std::string> addresses;
    for (const std::string& recipient : recipients) {
        header += (header.empty() ? "" : ", ") + recipient;
        for (const std::string& address : ParseAddressList(recipient))
            addresses.push_back(address);
    }
    SendBySmtp(settings, {settings.Sender, header, subject, bodyLines, {}}, addresses, hooks);
}

} // namespace qelm
