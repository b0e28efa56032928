#pragma once
// Steps the road tests of the caption bars, the find windows and the main menu share: a window
// opened by a click, answered by keys, and shown as closed by opening it once more.
#include "tests/mainwindow/road/road_session.h"

#include <QThread>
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
        if (!rect)
            return false;
        QThread::msleep(500);
        FScreen->Click(rect->X + 40, rect->Y + 23 + 8);
        QThread::msleep(500);
        return true;
    }
    // Clicks the left end of a traced control: a tool-bar entry with an arrow drops its menu
    // down when clicked on the right.
    bool ClickLeftEnd(const std::string& window, const std::string& control, std::size_t after) const {
        const auto rect = TracedControl(TracePath(), window, control, after);
        if (!rect)
            return false;
        FScreen->Click(rect->X + 8, rect->Y + rect->Height / 2);
        return true;
    }
    // Whether the window shows after the click on the control, traced after this call began.
    bool Opens(const std::string& window, const std::string& byControl,
               const std::string& in = MainWindow) const {
        const std::size_t mark = Mark();
        return ClickLeftEnd(in, byControl, 0) && TracedWindow(TracePath(), window, mark, 10).has_value();
    }
    // Escape ends the window: the same click then opens it anew, which it would not while the
    // first one ran.
    bool EscapeCloses(const std::string& window, const std::string& byControl,
                      const std::string& in = MainWindow) const {
        FScreen->Key("Escape");
        QThread::msleep(500);
        if (!Opens(window, byControl, in))
            return false;
        FScreen->Key("Escape");
        return true;
    }
};

} // namespace qelm::test
