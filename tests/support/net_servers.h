#pragma once
// Loopback FTP (pyftpdlib) and SMTP (aiosmtpd) servers that a test starts for itself and that
// end with the object. The SMTP server takes port 25 of its own 127.x address, so it needs root.
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace qelm::test {

// A started helper program whose first line of output says it is ready.
class TServerProcess {
public:
    TServerProcess() = default;
    ~TServerProcess();
    TServerProcess(const TServerProcess&) = delete;
    TServerProcess& operator=(const TServerProcess&) = delete;

    // Starts the program; its first output line, empty when it ended before writing one.
    std::string Start(const std::vector<std::string>& args);

private:
    pid_t FPid = -1;
};

struct TFtpUser {
    std::string Name;
    std::string Password;
    // pyftpdlib's permission letters: "elr" reads only, "elradfmw" writes too.
    std::string Permissions = "elradfmwMT";
};

// Other permissions of a user in a folder below the root (made when missing) and all below it.
struct TFtpFolderPermissions {
    std::string User;
    std::string Folder;
    std::string Permissions;
};

class TFtpTestServer {
public:
    // An empty certificate file serves without TLS, so AUTH is refused.
    explicit TFtpTestServer(const std::vector<TFtpUser>& users, const std::string& certFile = {},
                            const std::vector<TFtpFolderPermissions>& folders = {});

    // 0 when the server did not start.
    int Port() const { return FPort; }
    std::filesystem::path Root() const { return FDir.Path() / "root"; }
    // The commands the server received, in order.
    std::vector<std::string> Commands() const;

private:
    TTempDir FDir;
    TServerProcess FProcess;
    int FPort = 0;
};

// One answer of the HTTP server, by path; see http_server.py for the keys. A route names what
// it needs and leaves the rest out.
struct THttpRoute {
    std::string Path;
    int Status = 200;
    std::string Body{};
    std::string Location{};
    std::string File{};
    // Sends this many bytes of the file, waits `Pause` seconds, then the rest.
    long PauseAfter = -1;
    double Pause = 2.0;
    // Takes the request and answers nothing for this many seconds.
    int Hang = 0;
    // Answers with a body that never ends, Body over and over, until the client hangs up.
    bool Endless = false;
};

class THttpTestServer {
public:
    THttpTestServer();
    // 0 when the server did not start.
    int Port() const { return FPort; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(FPort) + path; }
    // Replaces the answers; the next request reads them.
    void Answer(const std::vector<THttpRoute>& routes);
    // The bodies of the POSTs received, in order.
    std::vector<std::string> Posts() const;

private:
    TTempDir FDir;
    TServerProcess FProcess;
    int FPort = 0;
};

struct TSmtpOptions {
    // Answers every RCPT with this reply when not empty.
    std::string RcptReply;
    // "name:password": AUTH offered and checked.
    std::string Auth;
    std::string CertFile;
    std::string KeyFile;
};

class TSmtpTestServer {
public:
    // Each test its own host address in 127.0.0.0/8.
    TSmtpTestServer(const std::string& host, const TSmtpOptions& options = {});

    // Empty when the server runs; else why not.
    const std::string& Failure() const { return FFailure; }
    std::filesystem::path Maildir() const { return FDir.Path() / "Maildir"; }
    // The raw messages delivered so far, waiting up to the seconds for at least `count`.
    std::vector<std::string> Messages(std::size_t count = 1, int seconds = 5) const;

private:
    TTempDir FDir;
    TServerProcess FProcess;
    std::string FFailure;
};

// A self-signed certificate for the IPv4 address, in PEM files cert.pem and key.pem in the folder;
// it serves as its own CA file.
bool MakeSelfSignedCertificate(const std::filesystem::path& folder, const std::string& ipv4);

// The python interpreter that has the test servers' modules.
inline constexpr const char* TestPython = "/usr/bin/python3";

} // namespace qelm::test
