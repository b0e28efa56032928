#pragma once
// A real program on a screen of the test's own: Xvfb on a free display, xdotool for the mouse and
// keys, and the window rectangles the program traces when QELM_TEST_TRACE is set ("window ..."
// then "control <name> x y w h" lines, "hide <window> <control>" for a control gone), so that a
// test clicks controls by their names.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qelm::test {

struct TScreenRect {
    int X = 0, Y = 0, Width = 0, Height = 0;
};

class TScreenSession {
public:
    TScreenSession();
    ~TScreenSession();
    TScreenSession(const TScreenSession&) = delete;
    TScreenSession& operator=(const TScreenSession&) = delete;

    // Empty when the screen runs; else why not.
    const std::string& Failure() const { return FFailure; }
    // ":N", for DISPLAY.
    std::string Display() const { return ":" + std::to_string(FNumber); }

    void Click(int x, int y) const;
    void RightClick(int x, int y) const;
    // Moves the pointer there without a click.
    void MoveTo(int x, int y) const;
    void Click(const TScreenRect& rect) const { Click(rect.X + rect.Width / 2, rect.Y + rect.Height / 2); }
    // xdotool key names: "Return", "Escape", "ctrl+a".
    void DoubleClick(int x, int y) const;
    void Key(const std::string& keys) const;
    void Type(const std::string& text) const;

    // Why the screen tests cannot run here; empty when they can.
    static std::string SkipReason();

private:
    void Xdotool(const std::vector<std::string>& args) const;

    int FNumber = -1;
    int FPid = -1;
    // Where the pointer was moved last; nowhere yet.
    mutable std::pair<int, int> FPointer{-1, -1};
    std::string FFailure;
};

// The last traced rectangle of the named window, or of its named control, waiting up to the
// seconds for it to appear after `afterLine` lines of the trace.
std::optional<TScreenRect> TracedWindow(const std::filesystem::path& trace, const std::string& window,
                                        std::size_t afterLine = 0, int seconds = 20);
std::optional<TScreenRect> TracedControl(const std::filesystem::path& trace, const std::string& window,
                                         const std::string& control, std::size_t afterLine = 0,
                                         int seconds = 20);
// The accessible name traced after the control's rectangle.
std::optional<std::string> TracedControlText(const std::filesystem::path& trace, const std::string& window,
                                             const std::string& control, std::size_t afterLine = 0,
                                             int seconds = 20);
// The control's rectangle once the window's last trace after `afterLine` lines shows it enabled.
std::optional<TScreenRect> TracedEnabledControl(const std::filesystem::path& trace, const std::string& window,
                                                const std::string& control, std::size_t afterLine = 0,
                                                int seconds = 20);
// Whether a line of the trace after `afterLine` lines is the line (or matches), waiting up to the
// seconds for it: "active <window>" once the window has the keys, "focus <window> <control>".
bool TracedLine(const std::filesystem::path& trace, const std::string& line, std::size_t afterLine,
                int seconds = 20);
bool TracedLine(const std::filesystem::path& trace, const std::function<bool(const std::string&)>& matches,
                std::size_t afterLine, int seconds = 20);
// Whether the window's named control hid after `afterLine` lines of the trace, waiting up to the
// seconds for it.
bool TracedHide(const std::filesystem::path& trace, const std::string& window, const std::string& control,
                std::size_t afterLine, int seconds);
std::size_t TraceLineCount(const std::filesystem::path& trace);
// Without a PC/SC service the program warns once at start: waits for the warning in the trace,
// closes its box with Return and waits until it has gone.
void DismissSmartCardWarning(const TScreenSession& screen, const std::filesystem::path& trace);

} // namespace qelm::test
