#pragma once
// Handing a mail to the desktop's mail program: xdg-email, started with an argument vector, opens
// the mail program's compose window with recipients, subject, body and attachments filled in.
// The mail program's own account sends it, so the sender fields are not passed on.

#include <functional>
#include <string>
#include <vector>

namespace qelm {

class TMapiControl {
public:
    std::string Subject;
    std::string Body;
    std::string FromName;
    std::string FromAdress;
    std::vector<std::string> Recipients;
    std::vector<std::string> CopyTo;
    std::vector<std::string> BlindCopyTo;
    // Full paths of the attachments.
    std::vector<std::string> AttachedFiles;
    bool ShowDialog = false;

    std::function<void()> OnUserAbort;
    std::function<void(int errorCode)> OnMapiError;
    std::function<void()> OnSuccess;

    // The attachments' file names, filled by SendMail.
    const std::vector<std::string>& DisplayFileName() const { return FDisplayFileName; }

    // Runs the mail program's hand-over and waits for it: exit 0 OnSuccess; not startable or
    // exit 3 (no mail program) OnUserAbort; any other exit OnMapiError with the exit code.
    void SendMail();

private:
    std::vector<std::string> FDisplayFileName;
};

// The xdg-email program found on PATH; empty when there is none.
std::string InitMapi();

// The arguments after the program: --utf8, then --subject, --to, --cc, --bcc, --body, --attach,
// each only with a value, since xdg-email refuses empty ones.
std::vector<std::string> MailProgramArguments(const TMapiControl& control);

} // namespace qelm
