/*
 * Drives a program on a private Xvfb screen and learns from its trace file what is shown there.
 * The session object owns the Xvfb process and sends input by running one xdotool process per
 * action, each waited for, so actions keep their order. The tracing functions are independent of
 * the session: they read the whole trace again every 50 ms until a match or the time limit. A
 * caller ties the two together by taking the line count before an action and passing it as
 * `afterLine`, so that older lines cannot satisfy the wait.
 */
#include "tests/support/screen_session.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace qelm::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool OnPath(const char* program) {
    for (const char* folder : {"/usr/bin/", "/usr/local/bin/", "/bin/"})
        if (fs::exists(std::string(folder) + program))
            return true;
    return false;
}

// Returns the child's process id at once; the caller has to wait for it. DISPLAY is set after the
// fork, so the test's own environment keeps its value. The child also inherits open pipe ends,
// which is how Xvfb can write to the descriptor named in its arguments.
int Spawn(const std::vector<std::string>& args, const std::string& display = {}) {
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    if (!display.empty())
        setenv("DISPLAY", display.c_str(), 1);
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

// The number Xvfb writes on its display pipe once it listens; -1 when it ends before, or after a
// minute, which a loaded machine may need.
int ReadDisplayNumber(int fd) {
    std::string text;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
        pollfd poll{fd, POLLIN, 0};
        // Waiting in slices of one second lets the loop look at its deadline even when nothing
        // arrives.
        if (::poll(&poll, 1, 1000) <= 0)
            continue;
        char buffer[16];
        const ssize_t read = ::read(fd, buffer, sizeof buffer);
        // Zero bytes mean that the write end is closed everywhere, so Xvfb has ended without
        // finishing its line.
        if (read <= 0)
            return -1;
        text.append(buffer, std::size_t(read));
    }
    // The number may come in pieces, so it is parsed only once the line end is there; std::stoi
    // stops at that character, and "99\n" gives 99.
    return text.find('\n') == std::string::npos ? -1 : std::stoi(text);
}

std::vector<std::string> ReadLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct TTraced {
    TScreenRect Rect;
    std::string Text;    // what follows the rectangle
    bool Enabled = true; // as the window's last block says
};

// Expects the kind and name to be consumed already. From "control ok 10 20 80 24 Save as" it takes
// the rectangle 10, 20, 80, 24 and the text "Save as". Fewer than four numbers give nothing; a
// missing text stays empty.
std::optional<TTraced> RectAfter(std::istringstream& words) {
    TTraced traced;
    TScreenRect& rect = traced.Rect;
    if (!(words >> rect.X >> rect.Y >> rect.Width >> rect.Height))
        return std::nullopt;
    std::getline(words >> std::ws, traced.Text);
    return traced;
}

// The rectangle of the last block of the window; of its control when one is named.
std::optional<TTraced> FindTraced(const fs::path& trace, const std::string& window,
                                  const std::string& control, std::size_t afterLine) {
    const std::vector<std::string> lines = ReadLines(trace);
    std::optional<TTraced> found;
    bool inWindow = false;
    // Goes on to the end of the trace, so a later match replaces an earlier one. With 12 lines
    // seen before, `afterLine` is 12 and the scan starts at the thirteenth line.
    for (std::size_t i = afterLine; i < lines.size(); ++i) {
        std::istringstream words(lines[i]);
        std::string kind, name;
        words >> kind >> name;
        if (kind == "window") {
            inWindow = name == window;
            if (inWindow && control.empty())
                found = RectAfter(words);
        } else if (kind == "control" && inWindow && name == control) {
            // A fresh result starts as enabled, so an earlier "disabled" line no longer counts
            // against it.
            found = RectAfter(words);
        } else if (kind == "disabled" && name == window && found) {
            std::string disabled;
            words >> disabled;
            // A "disabled" line without a control name applies to the window as a whole, and so to
            // whichever control was asked for.
            if (disabled.empty() || disabled == control)
                found->Enabled = false;
            inWindow = false;
        } else if (kind != "control") {
            // Another kind of line ends the block, so control lines after it are not taken for
            // this window's. Control lines with other names leave the block open.
            inWindow = false;
        }
    }
    return found;
}

// Looks at least once, even with zero seconds. With `enabled` set, a rectangle that is traced but
// disabled keeps it waiting.
std::optional<TTraced> WaitTraced(const fs::path& trace, const std::string& window,
                                  const std::string& control, std::size_t afterLine, int seconds,
                                  bool enabled = false) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    do {
        if (auto rect = FindTraced(trace, window, control, afterLine); rect && (!enabled || rect->Enabled))
            return rect;
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < end);
    return std::nullopt;
}

} // namespace

std::string TScreenSession::SkipReason() {
    if (!OnPath("Xvfb"))
        return "Xvfb is not installed";
    if (!OnPath("xdotool"))
        return "xdotool is not installed";
    return {};
}

TScreenSession::TScreenSession() {
    FFailure = SkipReason();
    if (!FFailure.empty())
        return;
    // Xvfb picks a free display itself and names it once it listens, so that screens of tests
    // started side by side never race for one number. Without auto-repeat: on a busy machine
    // xdotool may hold a key long enough for the server to repeat it.
    int ready[2];
    if (pipe(ready) != 0) {
        FFailure = "no pipe for Xvfb";
        return;
    }
    FPid = Spawn(
        {"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-r"});
    // Only Xvfb may hold the write end now, or its early death would not show as the end of the
    // pipe.
    close(ready[1]);
    FNumber = ReadDisplayNumber(ready[0]);
    close(ready[0]);
    // FPid is kept on this failure too, so the destructor still ends and reaps the process.
    if (FNumber < 0)
        FFailure = "Xvfb did not start";
}

TScreenSession::~TScreenSession() {
    if (FPid > 0) {
        kill(FPid, SIGTERM);
        waitpid(FPid, nullptr, 0);
    }
}

// Waits for xdotool to finish, so the next action starts only after this one was sent.
void TScreenSession::Xdotool(const std::vector<std::string>& args) const {
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), args.begin(), args.end());
    const int pid = Spawn(command, Display());
    waitpid(pid, nullptr, 0);
}

// Returns once the pointer is there, so that the press that follows lands on the spot. xdotool
// waits for a move that does not come when the pointer is there already.
void TScreenSession::MoveTo(int x, int y) const {
    // This shortcut relies on each pointer move going through here; one sent directly with
    // `Xdotool` would leave FPointer out of date and the next move might be skipped.
    if (FPointer == std::pair{x, y})
        return;
    Xdotool({"mousemove", "--sync", std::to_string(x), std::to_string(y)});
    FPointer = {x, y};
}

void TScreenSession::Click(int x, int y) const {
    MoveTo(x, y);
    Xdotool({"click", "1"});
}

void TScreenSession::RightClick(int x, int y) const {
    MoveTo(x, y);
    Xdotool({"click", "3"});
}

void TScreenSession::DoubleClick(int x, int y) const {
    MoveTo(x, y);
    // One xdotool call sends both clicks, 80 ms apart, so the time to start a second process does
    // not come between them.
    Xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
}

void TScreenSession::Key(const std::string& keys) const {
    Xdotool({"key", keys});
}

void TScreenSession::Type(const std::string& text) const {
    Xdotool({"type", "--delay", "20", text});
}

std::optional<TScreenRect> TracedWindow(const fs::path& trace, const std::string& window,
                                        std::size_t afterLine, int seconds) {
    // The empty control name asks for the window's own rectangle.
    const auto traced = WaitTraced(trace, window, {}, afterLine, seconds);
    return traced ? std::optional(traced->Rect) : std::nullopt;
}

std::optional<TScreenRect> TracedControl(const fs::path& trace, const std::string& window,
                                         const std::string& control, std::size_t afterLine, int seconds) {
    const auto traced = WaitTraced(trace, window, control, afterLine, seconds);
    return traced ? std::optional(traced->Rect) : std::nullopt;
}

std::optional<std::string> TracedControlText(const fs::path& trace, const std::string& window,
                                             const std::string& control, std::size_t afterLine, int seconds) {
    const auto traced = WaitTraced(trace, window, control, afterLine, seconds);
    return traced ? std::optional(traced->Text) : std::nullopt;
}

std::optional<TScreenRect> TracedEnabledControl(const fs::path& trace, const std::string& window,
                                                const std::string& control, std::size_t afterLine,
                                                int seconds) {
    const auto traced = WaitTraced(trace, window, control, afterLine, seconds, true);
    return traced ? std::optional(traced->Rect) : std::nullopt;
}

bool TracedLine(const fs::path& trace, const std::function<bool(const std::string&)>& matches,
                std::size_t afterLine, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    do {
        const std::vector<std::string> lines = ReadLines(trace);
        // The size check comes first because a trace that is missing or still shorter than
        // `afterLine` would put the start of the search past the end.
        if (lines.size() > afterLine && std::any_of(lines.begin() + long(afterLine), lines.end(), matches))
            return true;
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < end);
    return false;
}

bool TracedLine(const fs::path& trace, const std::string& line, std::size_t afterLine, int seconds) {
    return TracedLine(
        trace, [&](const std::string& traced) { return traced == line; }, afterLine, seconds);
}

bool TracedHide(const fs::path& trace, const std::string& window, const std::string& control,
                std::size_t afterLine, int seconds) {
    return TracedLine(trace, "hide " + window + " " + control, afterLine, seconds);
}

// Take the count before an action and pass it as `afterLine` to the wait that follows; counted
// afterwards, it could already include the awaited line.
std::size_t TraceLineCount(const fs::path& trace) {
    return ReadLines(trace).size();
}

void DismissSmartCardWarning(const TScreenSession& screen, const fs::path& trace) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::optional<std::size_t> warned;
    while (!warned && std::chrono::steady_clock::now() < end) {
        const std::vector<std::string> lines = ReadLines(trace);
        if (const auto found = std::find(lines.begin(), lines.end(), "smart card warning");
            found != lines.end())
            warned = std::size_t(found - lines.begin());
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // No warning within 20 seconds is not an error: the function returns with nothing clicked.
    if (!warned)
        return;
    const auto box = TracedWindow(trace, "qelm::TForm", *warned);
    // A key press goes to the window that has the keys, so Return must wait until the box is
    // active.
    if (!box || !TracedLine(trace, "active qelm::TForm", *warned))
        return;
    // Counted before the input, so that a "closed" line written at once is still found.
    const std::size_t closing = TraceLineCount(trace);
    // Clicks 10 pixels inside the left edge at half height: a box at 100, 50 that is 120 high is
    // clicked at 110, 110.
    screen.Click(box->X + 10, box->Y + box->Height / 2);
    screen.Key("Return");
    TracedLine(trace, "closed qelm::TForm", closing, 20);
}

} // namespace qelm::test
