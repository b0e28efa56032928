#pragma once
// What the road tests share: the real program on a screen of the test's own with a generated
// archive, driven by clicks on the controls its windows trace.
#include "startup/settings.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/screen_session.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qelm::test {

// The typical card with its first day moved to the day number.
std::vector<std::uint8_t> CardFileFrom(int firstDay);

// The typical vehicle unit download with its first day moved to the day number: the fault and the
// overspeeding on that day, the event on the next.
std::vector<std::uint8_t> VuFileFrom(int firstDay);

// The row of the kind with the code in a wizard's kind list of these items.
TScreenRect KindRow(const TScreenRect& list, const std::vector<std::string>& items, const std::string& code);

// Stores the settings of the program run under the root: its archive folder is "archive", without
// import folders or direct printing; `more` changes them before they are stored.
void WriteProgramSettings(const std::filesystem::path& root,
                          const std::function<void(TZeqAppSettings&)>& more = {});

// Whether the file exists, waiting up to the seconds for it.
bool WaitForFile(const std::filesystem::path& file, int seconds = 20);

class TRoadSession : public TProgramSandbox {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path Archive() const { return FRoot / "archive"; }
    // A file under the archive folder.
    void WriteArchiveFile(const std::string& relative, const std::vector<std::uint8_t>& bytes) const;
    // The program's settings (see WriteProgramSettings); configured.
    void WriteSettings(const std::function<void(TZeqAppSettings&)>& more = {}) const;
    // Records written through the tables while the stored settings are the current ones: `write`
    // creates, saves and frees the tables.
    void WriteRecords(const std::function<void()>& write) const;
    // Starts the program and waits until its start-up is through.
    QProcess& StartProgram();

    std::filesystem::path TracePath() const { return FRoot / "trace"; }
    std::size_t Mark() const { return TraceLineCount(TracePath()); }
    // Clicks the named control of the window once a trace of the window after `after` trace lines
    // holds it and the last one shows it enabled; false unless the program took the click.
    bool ClickControl(const std::string& window, const std::string& control, std::size_t after,
                      int seconds = 20) const;
    // Clicks the wizard's Next button once the wizard's last trace shows it enabled; the mark
    // moves to the click, for what the page it brings shows.
    bool ClickNext(const std::string& wizard, std::size_t& mark) const;
    // Next on as many pages; false at a page that kept it disabled.
    bool ClickThroughPages(const std::string& wizard, int pages) const;
    // Clicks there and waits until the window took the click (or closed from it).
    bool ClickTaken(const std::string& window, int x, int y) const;
    // Clicks there: the window that took the click (a pop-up the press opened takes its release).
    std::optional<std::string> ClickedWindow(int x, int y) const;
    bool ClickTaken(const std::string& window, const TScreenRect& rect) const {
        return ClickTaken(window, rect.X + rect.Width / 2, rect.Y + rect.Height / 2);
    }
    // Whether the window is on the screen after `after` trace lines, where clicks reach it.
    bool Exposed(const std::string& window, std::size_t after) const {
        return TracedLine(TracePath(), "exposed " + window, after);
    }
    // Whether the window got the keys after `after` trace lines, waiting for it.
    bool Active(const std::string& window, std::size_t after) const {
        return TracedLine(TracePath(), "active " + window, after);
    }
    // Whether the window hid after `after` trace lines, waiting for it.
    bool Closed(const std::string& window, std::size_t after) const {
        return TracedLine(TracePath(), "closed " + window, after);
    }
    // Whether the window's focus is in the named control, as its last focus line says, waiting for it.
    bool Focused(const std::string& window, const std::string& control) const;
    // Opens the wizard through the main window's button and clicks the kind's row in its kind list;
    // the wizard's Next button.
    std::optional<TScreenRect> OpenWizardOnKind(const std::string& button, const std::string& wizard,
                                                const std::string& list,
                                                const std::vector<std::string>& items,
                                                const std::string& code) const;
    // The trace for a failure message, without the controls' rectangles and states.
    std::string TraceWithoutControls() const;
    // Without a PC/SC service the program warns once at start; closes the box.
    void DismissSmartCardWarning() const { test::DismissSmartCardWarning(*FScreen, TracePath()); }

    std::unique_ptr<TScreenSession> FScreen;
};

} // namespace qelm::test
