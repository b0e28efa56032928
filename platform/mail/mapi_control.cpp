/*
 * Hands a mail to xdg-email as a child process and reports the outcome through callbacks. SendMail
 * looks up the program with InitMapi, builds its options with MailProgramArguments and blocks in
 * RunAndWait until the child ends. The callbacks run on the thread that called SendMail, and one
 * that is not set is skipped.
 */
#include "platform/mail/mapi_control.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace qelm {

namespace {

constexpr int NoMailProgram = 3;

// The option is repeated for each value, as two separate arguments: two recipients give --to, the
// first, --to, the second.
void AddEach(std::vector<std::string>& args, const char* option, const std::vector<std::string>& values) {
    for (const std::string& value : values)
        if (!value.empty())
            args.insert(args.end(), {option, value});
}

void AddIfGiven(std::vector<std::string>& args, const char* option, const std::string& value) {
    if (!value.empty())
        args.insert(args.end(), {option, value});
}

// The exit code of the program; -1 when it could not be started or did not exit.
int RunAndWait(const std::string& program, const std::vector<std::string>& args) {
    // The pointers borrow from program and args, which must stay unchanged until posix_spawn
    // returns.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    // A signal handler can interrupt the wait, which then has to be repeated or the child would
    // stay unreaped.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    // A child killed by a signal has no exit code and counts as -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

std::string InitMapi() {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    // For /usr/bin::/bin the ranges are 0 to 8, 9 to 9 and 10 to 14; the empty one is skipped, and
    // start = 15 then ends the loop.
    for (std::size_t start = 0, end; start <= folders.size(); start = end + 1) {
        end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        const std::filesystem::path candidate =
            std::filesystem::path(folders.substr(start, end - start)) / "xdg-email";
        if (end > start && access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return {};
}

std::vector<std::string> MailProgramArguments(const TMapiControl& control) {
    std::vector<std::string> args{"--utf8"};
    AddIfGiven(args, "--subject", control.Subject);
    AddEach(args, "--to", control.Recipients);
    AddEach(args, "--cc", control.CopyTo);
    AddEach(args, "--bcc", control.BlindCopyTo);
    AddIfGiven(args, "--body", control.Body);
    AddEach(args, "--attach", control.AttachedFiles);
    return args;
}

void TMapiControl::SendMail() {
    FDisplayFileName.clear();
    for (const std::string& file : AttachedFiles)
        FDisplayFileName.push_back(std::filesystem::path(file).filename().string());
    const std::string program = InitMapi();
    const int code = program.empty() ? -1 : RunAndWait(program, MailProgramArguments(*this));
    if (code == 0) {
        if (OnSuccess)
            OnSuccess();
    } else if (code < 0 || code == NoMailProgram) {
        if (OnUserAbort)
            OnUserAbort();
    } else if (OnMapiError) {
        OnMapiError(code);
    }
}

} // namespace qelm
