/*
 * Starts a private cupsd with one PDF queue for a test and stops it again. The constructor first
 * checks what the machine offers, then Start writes the configuration, forks the server, waits for
 * its socket and adds the queue with lpadmin. From then on CUPS_SERVER in this process's
 * environment leads print clients to that socket until the destructor unsets it. WaitForPdfs polls
 * the output folder and uses EndsItsDocument to tell finished files from those still being
 * written.
 */
#include "tests/platform/print/cups_server.h"
#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace qelm::test {

namespace fs = std::filesystem;

namespace {

constexpr const char* Ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

void WriteFile(const fs::path& file, const std::string& text) {
    // The unnamed stream closes at the end of the statement, so the text is written out before the
    // server starts and reads it.
    std::ofstream(file) << text;
}

} // namespace

// Whether the PDF is written to its end: its last kilobyte holds the end-of-file mark.
bool EndsItsDocument(const fs::path& pdf) {
    std::ifstream in(pdf, std::ios::binary | std::ios::ate);
    // The file was opened at its end, so the position is its size; it is -1 when the file could
    // not be opened, which counts as unfinished.
    const std::streamoff size = in.tellg();
    if (size <= 0)
        return false;
    // A file shorter than 1024 bytes is read from its start: 300 - 1024 is negative and becomes 0.
    in.seekg(std::max<std::streamoff>(0, size - 1024));
    const std::string tail{std::istreambuf_iterator<char>(in), {}};
    return tail.find("%%EOF") != std::string::npos;
}

std::string RunProgram(const std::vector<std::string>& args, int* status) {
    std::string command;
    for (const std::string& arg : args) {
        command += "'";
        for (char c : arg)
            command += c == '\'' ? std::string("'\\''") : std::string(1, c);
        command += "' ";
    }
    command += "2>/dev/null";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    std::array<char, 4096> buffer;
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), n);
    int rc = pclose(pipe);
    // A program ended by a signal has no exit status and is reported as -1.
    if (status)
        *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return output;
}

std::string TCupsServer::SkipReason() {
    if (geteuid() != 0)
        return "the PDF printer backend of CUPS runs only as root";
    for (const char* file : {"/usr/sbin/cupsd", "/usr/sbin/lpadmin", "/usr/lib/cups/backend/cups-pdf", Ppd})
        if (!fs::exists(file))
            return std::string("not installed: ") + file;
    return {};
}

TCupsServer::TCupsServer() {
    FFailure = SkipReason();
    // Start runs only when SkipReason found nothing, so a machine that lacks the programs gets no
    // process and no configuration files.
    if (FFailure.empty() && !Start())
        FFailure = "cupsd or its queue did not start; see " + (FDir / "error_log").string();
}

TCupsServer::~TCupsServer() {
    // FPid stays -1 when no server was started, and kill with -1 would signal every process this
    // one may signal.
    if (FPid > 0) {
        kill(FPid, SIGTERM);
        // Waits until cupsd has ended, before the members are destroyed and the folder it works in
        // goes with them.
        waitpid(FPid, nullptr, 0);
    }
    std::error_code ec;
    // This file lies in /etc/cups, outside the temporary folder, so it needs its own removal. The
    // error code overload keeps a file that was never written from throwing in the destructor.
    fs::remove(PdfConfig(), ec);
    unsetenv("CUPS_SERVER");
}

void TCupsServer::WriteConfig() const {
    const std::string d = FDir.Path().string();
    for (const char* sub : {"spool", "cache", "state", "out", "pdfspool", "ppd"})
        fs::create_directories(FDir / sub);
    fs::create_directories(FDir / "tmp");
    // Programs that cupsd starts may run under other accounts and still have to write here; the
    // sticky bit keeps them from deleting each other's files.
    fs::permissions(FDir / "tmp", fs::perms::all | fs::perms::sticky_bit);
    fs::permissions(FDir / "out", fs::perms::all);
    WriteFile(FDir / "cupsd.conf",
              "Listen " + d +
                  "/cups.sock\n"
                  "LogLevel warn\n"
                  "Browsing No\n"
                  "WebInterface No\n"
                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                  "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
    WriteFile(FDir / "cups-files.conf", "ServerRoot " + d + "\nRequestRoot " + d + "/spool\nCacheDir " + d +
                                            "/cache\nStateDir " + d + "/state\nTempDir " + d +
                                            "/tmp\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                                            "AccessLog " +
                                            d + "/access_log\nErrorLog " + d + "/error_log\nPageLog " + d +
                                            "/page_log\n");
    // Out and AnonDirName name the same folder, so jobs land below OutFolder() whether or not the
    // backend knows their user.
    WriteFile(PdfConfig(), "Out " + d + "/out\nSpool " + d + "/pdfspool\nLabel 1\nAnonDirName " + d +
                               "/out\nUserUMask 0000\nGrp root\n");
}

bool TCupsServer::Start() {
    WriteConfig();
    const std::string conf = (FDir / "cupsd.conf").string(), files = (FDir / "cups-files.conf").string();
    FPid = fork();
    if (FPid == 0) {
        // With -f cupsd stays in the foreground, so FPid is the server itself and the destructor's
        // signal reaches it.
        execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr);
        // Reached only when execl fails; _exit leaves without running the exit handlers and
        // flushing the buffers copied from the test process.
        _exit(127);
    }
    if (FPid < 0)
        return false;
    // Set before the lpadmin calls, which inherit it and would otherwise talk to the machine's own
    // print server.
    setenv("CUPS_SERVER", Socket().c_str(), 1);
    // Gives the server up to 300 * 100 ms = 30 s. If the socket never appears, lpadmin fails and
    // Start returns false.
    for (int i = 0; i < 300 && !fs::exists(Socket()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    int status = -1;
    // After -p, -E enables the queue and lets it accept jobs; ahead of it, the same option would
    // ask for encryption.
    RunProgram({"/usr/sbin/lpadmin", "-p", "Qelm_PDF", "-E", "-v", "cups-pdf:/" + FPdfName, "-P", Ppd, "-L",
                "Test room"},
               &status);
    if (status != 0)
        return false;
    RunProgram({"/usr/sbin/lpadmin", "-d", "Qelm_PDF"}, &status);
    return status == 0;
}

std::vector<fs::path> TCupsServer::WaitForPdfs(std::size_t count, int seconds) const {
    std::vector<fs::path> files;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    do {
        // Each round lists the folder afresh, so a file seen earlier is not counted twice.
        files.clear();
        for (const auto& entry : fs::recursive_directory_iterator(OutFolder()))
            if (entry.path().extension() == ".pdf")
                files.push_back(entry.path());
        if (files.size() >= count)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    } while (std::chrono::steady_clock::now() < end);
    // Directory order is unspecified; sorting gives callers a stable one.
    std::sort(files.begin(), files.end());
    // A file appears before the backend finishes writing it: done once it ends its document.
    const auto written = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // This wait has its own limit of 30 s on top of `seconds`. An empty list passes at once, and
    // after the limit the files are returned as they are, so callers check the count themselves.
    while (!std::all_of(files.begin(), files.end(), EndsItsDocument) &&
           std::chrono::steady_clock::now() < written)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return files;
}

} // namespace qelm::test
