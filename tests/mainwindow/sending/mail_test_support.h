#pragma once
// What the mail tests read back: the parts of a delivered message, and hooks that record the
// window's side of a send.
#include "mainwindow/sending/mail_sending.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace qelm::test {

struct TMailPart {
    std::string FileName;
    std::string Bytes;
};

struct TParsedMail {
    std::string Subject;
    // The addresses the server was given (aiosmtpd's X-RcptTo).
    std::string RcptTo;
    std::vector<TMailPart> Attachments;
};

TParsedMail ParseMail(const std::string& raw);

// Hooks that answer questions as told, confirm no options and record what was shown.
struct TRecordedWindow {
    TMailSettings Settings;
    bool Answer = false;
    std::vector<std::string> Questions;
    std::vector<std::string> Errors;
    std::vector<int> OptionPages;

    TMailHooks Hooks();
    // Waits up to five seconds for a call posted from another thread and runs it here; false
    // when none came.
    bool RunPosted();

private:
    std::mutex FPostedLock;
    std::vector<std::function<void()>> FPosted;
};

} // namespace qelm::test
