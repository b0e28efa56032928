/*
 * Runs the test servers as child processes and exchanges data with them through files. A server
 * constructor builds a command line of script and options, and `Start` launches it and blocks
 * until the first output line arrives, which holds a port number or the word "ready". From then on
 * the two sides share only the object's temporary folder: the test replaces the route table there,
 * and logs and mail are read back from disk on each call. The destructor of `TServerProcess` ends
 * the child.
 */
#include "tests/support/net_servers.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace qelm::test {

namespace fs = std::filesystem;

namespace {

std::string Script(const char* name) {
    return std::string(QELM_TEST_SUPPORT_DIR) + "/" + name;
}

// The result points into the strings of `args`, so that vector must outlive it and stay unchanged.
// The closing null pointer is how execv finds the end of the list.
std::vector<char*> Argv(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// Returns the program's exit status, 127 when it could not be executed and -1 when a signal ended
// it. args[0] has to be a path, since execv does not search PATH.
int RunQuietly(const std::vector<std::string>& args) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execv(args[0].c_str(), Argv(args).data());
        // The child is a copy of the test process: a plain exit would run the test's exit handlers
        // and flush its buffered output a second time.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// Without a start FPid is still -1 and there is nothing to end. The wait reaps the child and holds
// the destructor until it is gone; the servers declare FProcess after FDir, so the process ends
// before its folder object is destroyed.
TServerProcess::~TServerProcess() {
    if (FPid > 0) {
        kill(FPid, SIGTERM);
        waitpid(FPid, nullptr, 0);
    }
}

std::string TServerProcess::Start(const std::vector<std::string>& args) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    FPid = fork();
    if (FPid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        std::freopen("/dev/null", "w", stderr);
        execv(args[0].c_str(), Argv(args).data());
        _exit(127);
    }
    // The child holds its own copy of the write end. Were this one left open, the read below would
    // never see the end of the pipe when the child dies silently.
    close(pipeFds[1]);
    std::string line;
    char c = 0;
    // Reading byte by byte stops exactly at the line end: "2121\n" gives "2121".
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(pipeFds[0]);
    return line;
}

TFtpTestServer::TFtpTestServer(const std::vector<TFtpUser>& users, const std::string& certFile,
                               const std::vector<TFtpFolderPermissions>& folders) {
    fs::create_directories(Root());
    std::vector<std::string> args = {TestPython, Script("ftp_server.py"),         "--root", Root().string(),
                                     "--log",    (FDir / "commands.log").string()};
    // Each user becomes one colon-joined argument: user "ann" with password "pw" and permissions
    // "elr" is passed as "ann:pw:elr".
    for (const TFtpUser& user : users)
        args.insert(args.end(), {"--user", user.Name + ":" + user.Password + ":" + user.Permissions});
    for (const TFtpFolderPermissions& folder : folders)
        args.insert(args.end(), {"--perm", folder.User + ":" + folder.Folder + ":" + folder.Permissions});
    if (!certFile.empty())
        args.insert(args.end(), {"--certfile", certFile});
    const std::string port = FProcess.Start(args);
    FPort = port.empty() ? 0 : std::stoi(port);
}

std::vector<std::string> TFtpTestServer::Commands() const {
    std::vector<std::string> commands;
    std::ifstream log(FDir / "commands.log");
    for (std::string line; std::getline(log, line);)
        commands.push_back(line);
    return commands;
}

THttpTestServer::THttpTestServer() {
    // Writes the table "{}" before the start, so that the file named on the command line already
    // exists.
    Answer({});
    const std::string port = FProcess.Start({TestPython, Script("http_server.py"), "--routes",
                                             (FDir / "routes.json").string(), "--log", (FDir / "posts.log").string()});
    FPort = port.empty() ? 0 : std::stoi(port);
}

namespace {

// Quotes the text as a JSON string: a quote or backslash gets a backslash before it, and a line
// break becomes the two characters \r or \n.
std::string JsonText(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        if (c == '\r' || c == '\n') {
            quoted += c == '\r' ? "\\r" : "\\n";
            continue;
        }
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace

void THttpTestServer::Answer(const std::vector<THttpRoute>& routes) {
    std::string table = "{";
    for (const THttpRoute& route : routes) {
        // A size above 1 means that a route already follows the opening brace, so a comma is due.
        // A route with Path "/a" and Body "hi" starts as
        // "/a":{"status":200,"body":"hi","pause":2.000000, and optional keys follow only when set.
        table += (table.size() > 1 ? "," : "") + JsonText(route.Path) + ":{\"status\":" +
                 std::to_string(route.Status) + ",\"body\":" + JsonText(route.Body) +
                 ",\"pause\":" + std::to_string(route.Pause);
        if (!route.Location.empty())
            table += ",\"location\":" + JsonText(route.Location);
        if (!route.File.empty())
            table += ",\"file\":" + JsonText(route.File);
        // Zero is a real value here, so -1 stands for "not set".
        if (route.PauseAfter >= 0)
            table += ",\"pause_after\":" + std::to_string(route.PauseAfter);
        if (route.Hang > 0)
            table += ",\"hang\":" + std::to_string(route.Hang);
        if (route.Endless)
            table += ",\"endless\":true";
        table += "}";
    }
    // Written whole under another name first, so that a request never reads half a table.
    const fs::path file = FDir / "routes.json", part = FDir / "routes.part";
    // The unnamed stream is closed at the end of this statement, so the whole text is in the file
    // before the rename.
    std::ofstream(part) << table << "}";
    fs::rename(part, file);
}

std::vector<std::string> THttpTestServer::Posts() const {
    std::vector<std::string> posts;
    std::ifstream log(FDir / "posts.log");
    for (std::string line; std::getline(log, line);)
        posts.push_back(line);
    return posts;
}

TSmtpTestServer::TSmtpTestServer(const std::string& host, const TSmtpOptions& options) {
    // Returning here leaves FProcess unstarted, so its destructor has nothing to end.
    if (geteuid() != 0) {
        FFailure = "port 25 needs root";
        return;
    }
    std::vector<std::string> args = {TestPython,  Script("smtp_server.py"), "--host", host,
                                     "--maildir", Maildir().string()};
    if (!options.RcptReply.empty())
        args.insert(args.end(), {"--rcpt-reply", options.RcptReply});
    if (!options.Auth.empty())
        args.insert(args.end(), {"--auth", options.Auth});
    if (!options.CertFile.empty())
        args.insert(args.end(), {"--tlscert", options.CertFile, "--tlskey", options.KeyFile});
    if (FProcess.Start(args) != "ready")
        FFailure = "aiosmtpd did not start on " + host + ":25";
}

// Reads the whole folder afresh in each round, so the result never holds a message twice. At the
// time limit it returns what is there, perhaps fewer than `count`. The order is that of the
// directory listing, not of arrival.
std::vector<std::string> TSmtpTestServer::Messages(std::size_t count, int seconds) const {
    std::vector<std::string> messages;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        messages.clear();
        std::error_code error;
        // With the error code, a folder that does not exist yet counts as empty instead of
        // throwing.
        for (const auto& entry : fs::directory_iterator(Maildir() / "new", error)) {
            std::ifstream in(entry.path(), std::ios::binary);
            messages.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        if (messages.size() >= count || std::chrono::steady_clock::now() > end)
            return messages;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

bool MakeSelfSignedCertificate(const fs::path& folder, const std::string& ipv4) {
    // The key is left unencrypted by -nodes, so no passphrase is asked for. The address is also
    // put in as a subject alternative name, where TLS clients look when they check an IP address.
    return RunQuietly({"/usr/bin/openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                       "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2", "-subj", "/CN=" + ipv4,
                       "-addext", "subjectAltName=IP:" + ipv4, "-keyout", (folder / "key.pem").string(),
                       "-out", (folder / "cert.pem").string()}) == 0;
}

} // namespace qelm::test
