#pragma once
// Steps the road tests of the caption bars, the find windows and the main menu share: a window
// opened by a click, answered by keys, and shown as closed by opening it once more.
#include "tests/mainwindow/road/road_session.h"

#include <QElapsedTimer>
#include <fstream>
#include <iterator>
#include <string>

namespace qelm::test {

inline constexpr const char* MainWindow = "THobixMainForm_2934";

inline std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline std::string BytesText(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

class TWindowRoadSession : public TRoadSession {
protected:
    // Configured, without the reminders that would open over the window at start.
    void WriteQuietSettings(const std::function<void(TZeqAppSettings&)>& more = {}) const {
        WriteSettings([&](TZeqAppSettings& settings) {
            settings.CShowReminder = settings.MShowReminder = settings.LShowReminder = false;
            if (more)
                more(settings);
        });
    }
    // Clicks into the first row of the main window's list, under its column header.
    bool ClickFirstRow(const std::string& list) const {
        const auto rect = TracedControl(TracePath(), MainWindow, list);
        return rect && ClickTaken(MainWindow, rect->X + 40, rect->Y + 23 + 8);
    }
    // Clicks the left end of a traced control once it is enabled: a tool-bar entry with an arrow drops its
    // menu down when clicked on the right.
    bool ClickLeftEnd(const std::string& window, const std::string& control, std::size_t after) const {
        const auto rect = TracedEnabledControl(TracePath(), window, control, after);
        return rect && ClickTaken(window, rect->X + 8, rect->Y + rect->Height / 2);
    }
    // Whether the window shows and gets the keys after the click on the control, traced after
    // this call began.
    bool Opens(const std::string& window, const std::string& byControl,
               const std::string& in = MainWindow) const {
        const std::size_t mark = Mark();
        return ClickLeftEnd(in, byControl, 0) && TracedWindow(TracePath(), window, mark).has_value() &&
               Active(window, mark);
    }
    // Whether the key closes the window, which has the keys.
    bool KeyCloses(const std::string& key, const std::string& window) const {
        const std::size_t mark = Mark();
        FScreen->Key(key);
        return Closed(window, mark);
    }
    // Escape ends the window: the same click then opens it anew, which it would not while the
    // first one ran. The run ends a moment after its window hid, unseen in the trace, and refuses
    // clicks until then: the click is repeated until the window shows, for up to 20 seconds.
    bool EscapeCloses(const std::string& window, const std::string& byControl,
                      const std::string& in = MainWindow) const {
        if (!KeyCloses("Escape", window))
            return false;
        QElapsedTimer clock;
        clock.start();
        const std::size_t mark = Mark();
        do
            ClickLeftEnd(in, byControl, 0);
        while (!TracedWindow(TracePath(), window, mark, 2) && clock.elapsed() < 20000);
        return TracedWindow(TracePath(), window, mark, 0) && Active(window, mark) &&
               KeyCloses("Escape", window);
    }
};

} // namespace qelm::test
