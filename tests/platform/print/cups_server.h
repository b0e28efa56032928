#pragma once
// A print server of the test's own: cupsd on a socket in a temporary folder with one queue,
// "Qelm_PDF", whose backend writes every job as a PDF file into OutFolder(). CUPS_SERVER points
// libcups, lpadmin and Qt at it. The PDF backend runs only as root.
#include "tests/support/temp_dir.h"
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace qelm::test {

class TCupsServer {
public:
    TCupsServer();
    ~TCupsServer();
    TCupsServer(const TCupsServer&) = delete;
    TCupsServer& operator=(const TCupsServer&) = delete;

    // Empty when the server and its queue run; else why not.
    const std::string& Failure() const { return FFailure; }
    std::filesystem::path OutFolder() const { return FDir / "out"; }
    std::filesystem::path Socket() const { return FDir / "cups.sock"; }
    // The PDF files written so far, waiting until there are `count` or `seconds` passed.
    std::vector<std::filesystem::path> WaitForPdfs(std::size_t count, int seconds = 30) const;

    // Why the real print tests cannot run here; empty when they can.
    static std::string SkipReason();

private:
    bool Start();
    void WriteConfig() const;
    // The backend reads the configuration its queue's address names: one per server, so that
    // servers of tests running beside each other write into their own folders.
    std::filesystem::path PdfConfig() const { return "/etc/cups/cups-pdf-" + FPdfName + ".conf"; }

    std::string FPdfName = "qelmtest" + std::to_string(getpid());
    TTempDir FDir;
    pid_t FPid = -1;
    std::string FFailure;
};

// Runs a program with arguments and returns its standard output; exit status into `status`.
std::string RunProgram(const std::vector<std::string>& args, int* status = nullptr);

} // namespace qelm::test
