/*
 * Runs pcscd and the Python cards as child processes and lets a test wait for them, question them
 * and read back what they received. A test run takes the rig lock first, then starts the daemon,
 * then inserts cards, because the ports and the socket folder are shared by all rigs. The daemon
 * and the cards both go through Spawn and Terminate, where a pid of -1 means that nothing runs. A
 * card gets its content from a text file written before its start and answers through a log file
 * that Commands and PowerUps parse.
 */
#include "tests/acquisition/pcsc/pcsc_rig.h"

#include "platform/pcsc/pcsc_raw.h"
#include "startup/hex_tools.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace qelm::test {

namespace {

const char kDaemonSocket[] = "/run/pcscd/pcscd.comm";

// Starts the program with its output into a file; it dies with this process, so that a crashed
// test leaves no daemon behind that would block the next one. inChild runs in the child first.
pid_t Spawn(const std::vector<std::string>& arguments, const std::filesystem::path& output,
            void (*inChild)(const char*) = nullptr, const char* childArgument = nullptr) {
    // The pointers refer to the strings in arguments, which stay unchanged until execv. The list
    // is built before the fork, so the child need not allocate memory for it.
    std::vector<char*> argv;
    for (const auto& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The parent returns here, with -1 when the fork failed, so callers test for a pid above 0.
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    // The setting survives execv. It is tied to the thread that forked, so a child started from a
    // worker thread is killed when that thread ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (inChild)
        inChild(childArgument);
    // Appending keeps the output of an earlier start when the daemon is restarted in the same
    // folder.
    const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd >= 0) {
        dup2(fd, 1);
        dup2(fd, 2);
    }
    execv(argv[0], argv.data());
    // Reached only when execv failed. _exit skips the exit handlers and buffered output copied
    // from the test process. The parent already has a valid pid and learns of the failure only
    // when it finds the child ended.
    _exit(127);
}

// Ends the process and reaps it, harder when it does not go within a second.
void Terminate(pid_t& pid) {
    // This guard matters: kill with pid -1 would signal every process the user may signal, and
    // with 0 the whole process group.
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    // 100 tries with 10 ms between them make about a second. The successful waitpid also reaps the
    // child, so no zombie is left.
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // SIGKILL cannot be caught or ignored, so the wait that follows may block without a limit of
    // its own.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

// In the daemon's child: its /run/pcscd becomes the rig's own folder in a mount namespace of its
// own, so that no other smart-card client on the machine (a program started by hand, another
// checkout's tests) can see the virtual readers and take a card from under a test. Where the
// namespace cannot be made, the daemon takes the machine's socket as before.
void EnterPrivateRunFolder(const char* folder) {
    // Making all mounts private keeps the bind mount below from spreading back to the machine's
    // namespace. Both calls need privileges; on failure the child carries on without a folder of
    // its own.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return;
    // The mount point has to exist. When it already does, mkdir fails and that is fine.
    mkdir("/run/pcscd", 0755);
    mount(folder, "/run/pcscd", nullptr, MS_BIND, nullptr);
}

// The rig's socket lies in one place for every test of a process: the client library reads its
// name once. The rig lock keeps other rigs out of it.
std::filesystem::path PrivateRunFolder() {
    return std::filesystem::temp_directory_path() / "qelm-pcsc-rig" / "run";
}

// Tries a real connection, because a socket file left by a dead daemon still exists but refuses
// connections.
bool DaemonAnswers(const std::string& socketPath) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", socketPath.c_str());
    const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return connected;
}

// Empty data becomes "-", so that a line split at spaces keeps its number of fields.
std::string Hex(const std::vector<std::uint8_t>& bytes) {
    return bytes.empty() ? std::string("-") : BytesToHex(bytes);
}

} // namespace

// Goes by the process name alone, so it has to be asked before the rig starts its own daemon.
bool OtherPcscdRuns() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        // A finished process lingers as a zombie for a while: only a live one counts.
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // Skips entries of /proc that are not processes, and processes that ended since the folder
        // was listed.
        if (!stat || !std::getline(stat, line))
            continue;
        // The line reads like "1234 (pcscd) S 1 ...". The name may itself contain brackets, so the
        // last one marks its end, and the state letter follows.
        const auto close = line.rfind(')');
        if (line.find("(pcscd)") != std::string::npos && close != std::string::npos &&
            line.compare(close + 1, 3, " Z ") != 0)
            return true;
    }
    return false;
}

bool WaitForCardState(const std::string& reader, bool present, std::chrono::milliseconds limit) {
    TPCSCRaw pcsc;
    SCARDCONTEXT context = 0;
    if (pcsc.Load() != 0 || pcsc.EstablishContext(SCARD_SCOPE_SYSTEM, &context) != SCARD_S_SUCCESS)
        return false;
    SCARD_READERSTATE state{};
    state.szReader = reader.c_str();
    // With UNAWARE the first call returns the present state at once, so a card that is already in
    // the reader is seen without waiting for a change.
    state.dwCurrentState = SCARD_STATE_UNAWARE;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool reached = false;
    while (!reached && std::chrono::steady_clock::now() < deadline) {
        // Waiting in slices of 200 ms lets the loop look at its deadline, which can be overrun by
        // about one slice.
        const LONG result = pcsc.GetStatusChange(context, 200, &state, 1);
        // Other errors can return at once, so without this pause the loop would spin.
        if (result != SCARD_S_SUCCESS && result != SCARD_E_TIMEOUT)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const bool cardThere = (state.dwEventState & SCARD_STATE_PRESENT) != 0;
        reached = result == SCARD_S_SUCCESS && cardThere == present;
        // The state just seen becomes the one to compare with, so the next call sleeps until
        // something differs. The CHANGED bit only belongs to the answer and is taken out.
        state.dwCurrentState = state.dwEventState & ~SCARD_STATE_CHANGED;
    }
    pcsc.ReleaseContext(context);
    return reached;
}

namespace {

// A known code gives text such as "0x8010000C (no card)", an unknown one just the number.
std::string ResultText(LONG result) {
    static const std::map<LONG, const char*> names = {
        {LONG(SCARD_E_SHARING_VIOLATION), "sharing violation: another client holds the card"},
        {LONG(SCARD_E_NO_SMARTCARD), "no card"},
        {LONG(SCARD_W_REMOVED_CARD), "card removed"},
        {LONG(SCARD_E_UNKNOWN_READER), "unknown reader"},
        {LONG(SCARD_E_READER_UNAVAILABLE), "reader unavailable"},
        {LONG(SCARD_E_NO_SERVICE), "no PC/SC service"},
        {LONG(SCARD_E_TIMEOUT), "time-out"}};
    char code[16];
    std::snprintf(code, sizeof(code), "0x%08lX", static_cast<unsigned long>(result));
    const auto name = names.find(result);
    return std::string(code) + (name != names.end() ? std::string(" (") + name->second + ")" : "");
}

} // namespace

// The checks go from the outside in: library, daemon, reader, card, exclusive use, connection. The
// first that fails gives the reason, so a missing card is not reported as a failed connection.
std::string CardUnavailableReason(const std::string& reader) {
    TPCSCRaw pcsc;
    SCARDCONTEXT context = 0;
    if (pcsc.Load() != 0)
        return "the PC/SC library did not load";
    if (const LONG result = pcsc.EstablishContext(SCARD_SCOPE_SYSTEM, &context); result != SCARD_S_SUCCESS)
        return "the daemon does not answer: " + ResultText(result);
    SCARD_READERSTATE state{};
    state.szReader = reader.c_str();
    state.dwCurrentState = SCARD_STATE_UNAWARE;
    std::string reason;
    // A limit of 0 with UNAWARE takes a snapshot and does not wait for a change.
    if (const LONG result = pcsc.GetStatusChange(context, 0, &state, 1); result != SCARD_S_SUCCESS) {
        reason = "the daemon tells nothing of " + reader + ": " + ResultText(result);
    } else if (!(state.dwEventState & SCARD_STATE_PRESENT)) {
        reason = "no card in " + reader;
    } else if (state.dwEventState & SCARD_STATE_EXCLUSIVE) {
        reason = "another client of the daemon holds the card in " + reader + " exclusively";
    } else {
        // The state flags alone do not prove that a client can connect, so a shared connection is
        // really tried.
        SCARDHANDLE handle = 0;
        DWORD protocol = 0;
        const LONG result = pcsc.Connect(context, reader.c_str(), SCARD_SHARE_SHARED,
                                         SCARD_PROTOCOL_T0 | SCARD_PROTOCOL_T1, &handle, &protocol);
        // SCARD_LEAVE_CARD ends the connection without a reset or power-down, so asking does not
        // disturb the card for the next client.
        if (result == SCARD_S_SUCCESS)
            pcsc.Disconnect(handle, SCARD_LEAVE_CARD);
        else
            reason = "a shared connection to the card in " + reader + " failed: " + ResultText(result);
    }
    pcsc.ReleaseContext(context);
    return reason;
}

// Closing the descriptor releases the flock. The system does the same when a process dies, so a
// crashed run does not block later ones, and the file itself may stay.
TRigLock::~TRigLock() {
    if (FFile >= 0)
        close(FFile);
}

bool TRigLock::Acquire(std::chrono::seconds patience) {
    // One place for the whole machine, whatever temporary folder a run has: the readers' ports are
    // the machine's.
    const std::filesystem::path path = "/tmp/qelm-pcsc-rig.lock";
    // Without O_CLOEXEC the daemon and the cards would inherit the descriptor and keep the lock
    // held after this process had closed its own.
    FFile = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (FFile < 0)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // A blocking flock has no time limit, so the lock is tried every 50 ms until the patience runs
    // out.
    while (flock(FFile, LOCK_EX | LOCK_NB) != 0) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

TPcscDaemon::TPcscDaemon(const std::string& friendlyName) {
    std::filesystem::create_directories(FFolder / "readers");
    std::ofstream conf(FFolder / "readers" / "vpcd");
    // 0x9C41 is 40001, the port on which the first reader waits for its card.
    conf << "FRIENDLYNAME \"" << friendlyName
         << "\"\n"
            "DEVICENAME /dev/null:0x9C41\n"
            "LIBPATH " QELM_VPCD_DRIVER "\n"
            "CHANNELID 0x9C41\n";
}

// Stops the daemon before the members are destroyed, so it is gone before the folder with its
// configuration and log.
TPcscDaemon::~TPcscDaemon() {
    Stop();
}

bool TPcscDaemon::Start() {
    const std::filesystem::path run = PrivateRunFolder();
    std::error_code error;
    // Clears a socket left by an earlier run. The rig lock must be held by now, or this would
    // delete the folder of a rig in use.
    std::filesystem::remove_all(run, error);
    std::filesystem::create_directories(run, error);
    FPid = Spawn({"/usr/sbin/pcscd", "--foreground", "-c", (FFolder / "readers").string()},
                 FFolder / "pcscd.log", EnterPrivateRunFolder, run.c_str());
    if (FPid <= 0)
        return false;
    const std::string privateSocket = (run / "pcscd.comm").string();
    // About three seconds in all, leaving when the daemon ends or answers.
    for (int i = 0; i < 300; ++i) {
        // A daemon that ended at once found the place taken.
        if (waitpid(FPid, nullptr, WNOHANG) == FPid) {
            FPid = -1;
            return false;
        }
        // The private socket is tried first. The machine's own is the one in use when the child
        // could not make its namespace.
        for (const std::string& socketPath : {privateSocket, std::string(kDaemonSocket)})
            if (DaemonAnswers(socketPath)) {
                FSocket = socketPath;
                // Has to be set before the client library is first used in this process. Programs
                // started later inherit it as well.
                setenv("PCSCLITE_CSOCK_NAME", FSocket.c_str(), 1);
                return true;
            }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Stop();
    return false;
}

// Terminate sets FPid to -1, so Running turns false and Start may be called again. FSocket keeps
// its last value.
void TPcscDaemon::Stop() {
    Terminate(FPid);
}

void TVirtualCardFile::Atr(const std::vector<std::uint8_t>& atr) {
    Lines.push_back("atr " + Hex(atr));
}

void TVirtualCardFile::Key(const std::vector<std::uint8_t>& modulus,
                           const std::vector<std::uint8_t>& privateExponent) {
    Lines.push_back("key " + Hex(modulus) + " " + Hex(privateExponent));
}

// The FID is written high byte first: 0x0501 in the tachograph application gives "ef tacho 0501"
// and then the data.
void TVirtualCardFile::Ef(bool inMasterFile, std::uint16_t fid, const std::vector<std::uint8_t>& data) {
    const std::uint8_t id[] = {static_cast<std::uint8_t>(fid >> 8), static_cast<std::uint8_t>(fid)};
    Lines.push_back(std::string("ef ") + (inMasterFile ? "mf " : "tacho ") + BytesToHex(id) + " " +
                    Hex(data));
}

void TVirtualCardFile::Signature(std::uint16_t fid, const std::vector<std::uint8_t>& signature) {
    const std::uint8_t id[] = {static_cast<std::uint8_t>(fid >> 8), static_cast<std::uint8_t>(fid)};
    Lines.push_back("sig tacho " + BytesToHex(id) + " " + Hex(signature));
}

// The image is a row of records: FID in two bytes, kind in one, length in two, then the data. 05
// 01 00 00 04 starts an EF 0501 of four bytes, and the next record begins 9 bytes on. An empty
// image is accepted and gives a card with the ATR and EF 050E.
std::optional<TVirtualCardFile> CardOfDownload(std::span<const std::uint8_t> image,
                                               const std::vector<std::uint8_t>& atr) {
    TVirtualCardFile card;
    card.Atr(atr);
    bool hasDownloadDate = false;
    for (std::size_t at = 0; at < image.size();) {
        if (image.size() - at < 5)
            return std::nullopt;
        const auto fid = static_cast<std::uint16_t>(image[at] << 8 | image[at + 1]);
        const std::uint8_t kind = image[at + 2];
        const std::size_t length = std::size_t{image[at + 3]} << 8 | image[at + 4];
        // At least 5 bytes remain here, so the subtraction cannot wrap. Kind 0 is file data and
        // kind 1 a signature; other kinds and a length past the end reject the whole image.
        if (kind > 1 || image.size() - at - 5 < length)
            return std::nullopt;
        const std::vector<std::uint8_t> data(image.begin() + std::ptrdiff_t(at + 5),
                                             image.begin() + std::ptrdiff_t(at + 5 + length));
        if (kind == 1)
            card.Signature(fid, data);
        else
            card.Ef(fid == 0x0002 || fid == 0x0005, fid, data);
        hasDownloadDate |= fid == 0x050E;
        at += 5 + length;
    }
    if (!hasDownloadDate)
        card.Ef(false, 0x050E, std::vector<std::uint8_t>(4, 0));
    return card;
}

void TVirtualCardFile::Uid(const std::vector<std::uint8_t>& uid) {
    Lines.push_back("uid " + Hex(uid));
}

void TVirtualCardFile::Block(int number, const std::vector<std::uint8_t>& data) {
    Lines.push_back("block " + std::to_string(number) + " " + Hex(data));
}

TVirtualCard::~TVirtualCard() {
    Remove();
}

bool TVirtualCard::Insert(int port, const std::string& kind, const TVirtualCardFile& card,
                          const std::vector<std::string>& quirks) {
    // One object stands for one card, so inserting again first ends the earlier process.
    Remove();
    {
        // The inner block closes the file, so all lines are written out before the card program
        // starts.
        std::ofstream file(FFolder / "card.txt");
        for (const auto& line : card.Lines)
            file << line << "\n";
    }
    // The log starts afresh, so Commands and PowerUps cover the time since this insertion.
    std::filesystem::remove(FFolder / "apdu.log");
    std::vector<std::string> arguments = {"/usr/bin/python3",
                                          QELM_VIRTUAL_CARD,
                                          "--port",
                                          std::to_string(port),
                                          "--kind",
                                          kind,
                                          "--card",
                                          (FFolder / "card.txt").string(),
                                          "--log",
                                          (FFolder / "apdu.log").string()};
    for (const auto& quirk : quirks) {
        arguments.push_back("--quirk");
        arguments.push_back(quirk);
    }
    FPid = Spawn(arguments, FFolder / "card.out");
    // True only means that the process was forked. The card reaches the reader later, so tests
    // wait for an event or use WaitForCardState.
    return FPid > 0;
}

void TVirtualCard::Remove() {
    Terminate(FPid);
}

// Reads the log file each time, so it works while the card runs and also after Remove. Without a
// log the result is empty.
std::vector<std::string> TVirtualCard::Commands() const {
    std::vector<std::string> commands;
    std::ifstream log(FFolder / "apdu.log");
    for (std::string line; std::getline(log, line);)
        if (line.rfind("> ", 0) == 0)
            commands.push_back(line.substr(2));
    return commands;
}

int TVirtualCard::PowerUps() const {
    std::ifstream log(FFolder / "apdu.log");
    int count = 0;
    for (std::string line; std::getline(log, line);)
        count += line == "= power on";
    return count;
}

// The queue is drained and the condition checked before the clock is looked at, so even a timeout
// of 0 gives one full try.
bool PumpUntil(TCallQueue& calls, const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        calls.Drain();
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void PumpFor(TCallQueue& calls, std::chrono::milliseconds time) {
    // A condition that stays false makes PumpUntil use up the whole time.
    PumpUntil(
        calls, [] { return false; }, time);
}

} // namespace qelm::test
