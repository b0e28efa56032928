#include "tests/support/screen_session.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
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

bool DisplayInUse(int number) {
    return fs::exists("/tmp/.X" + std::to_string(number) + "-lock") ||
           fs::exists("/tmp/.X11-unix/X" + std::to_string(number));
}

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

std::vector<std::string> ReadLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct TTraced {
    TScreenRect Rect;
    std::string Text; // what follows the rectangle
};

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
    for (std::size_t i = afterLine; i < lines.size(); ++i) {
        std::istringstream words(lines[i]);
        std::string kind, name;
        words >> kind >> name;
        if (kind == "window") {
            inWindow = name == window;
            if (inWindow && control.empty())
                found = RectAfter(words);
        } else if (kind == "control" && inWindow && name == control) {
            found = RectAfter(words);
        } else if (kind != "control") {
            inWindow = false;
        }
    }
    return found;
}

std::optional<TTraced> WaitTraced(const fs::path& trace, const std::string& window,
                                  const std::string& control, std::size_t afterLine, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    do {
        if (auto rect = FindTraced(trace, window, control, afterLine))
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
    for (int number = 90; number < 190 && FNumber < 0; ++number)
        if (!DisplayInUse(number))
            FNumber = number;
    if (FNumber < 0) {
        FFailure = "no free display";
        return;
    }
    FPid = Spawn({"Xvfb", Display(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(FNumber);
    for (int i = 0; i < 600 && !fs::exists(socket); ++i)
        std::this_thread::sleep_for(50ms);
    if (!fs::exists(socket))
        FFailure = "Xvfb did not start on " + Display();
}

TScreenSession::~TScreenSession() {
    if (FPid > 0) {
        kill(FPid, SIGTERM);
        waitpid(FPid, nullptr, 0);
    }
}

void TScreenSession::Xdotool(const std::vector<std::string>& args) const {
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), args.begin(), args.end());
    const int pid = Spawn(command, Display());
    waitpid(pid, nullptr, 0);
}

void TScreenSession::MoveTo(int x, int y) const {
    Xdotool({"mousemove", std::to_string(x), std::to_string(y)});
}

void TScreenSession::Click(int x, int y) const {
    MoveTo(x, y);
    std::this_thread::sleep_for(50ms);
    Xdotool({"click", "1"});
}

void TScreenSession::RightClick(int x, int y) const {
    MoveTo(x, y);
    std::this_thread::sleep_for(50ms);
    Xdotool({"click", "3"});
}

void TScreenSession::DoubleClick(int x, int y) const {
    MoveTo(x, y);
    std::this_thread::sleep_for(50ms);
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

bool TracedHide(const fs::path& trace, const std::string& window, const std::string& control,
                std::size_t afterLine, int seconds) {
    const std::string hide = "hide " + window + " " + control;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    do {
        const std::vector<std::string> lines = ReadLines(trace);
        if (lines.size() > afterLine &&
            std::find(lines.begin() + long(afterLine), lines.end(), hide) != lines.end())
            return true;
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < end);
    return false;
}

std::size_t TraceLineCount(const fs::path& trace) {
    return ReadLines(trace).size();
}

void DismissSmartCardWarning(const TScreenSession& screen, const fs::path& trace) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::optional<std::size_t> warned;
    while (!warned && std::chrono::steady_clock::now() < end) {
        const std::vector<std::string> lines = ReadLines(trace);
        if (const auto found = std::find(lines.begin(), lines.end(), "smart card warning");
            found != lines.end())
            warned = std::size_t(found - lines.begin());
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!warned)
        return;
    const auto box = TracedWindow(trace, "qelm::TForm", *warned, 5);
    if (!box)
        return;
    screen.Click(box->X + 10, box->Y + box->Height / 2);
    screen.Key("Return");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

} // namespace qelm::test
