#pragma once
// What the road tests share: the real program on a screen of the test's own with a generated
// archive, driven by clicks on the controls its windows trace.
#include "tests/support/program_sandbox.h"
#include "tests/support/screen_session.h"

#include <cstdint>
#include <filesystem>
#include <memory>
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

class TRoadSession : public TProgramSandbox {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path Archive() const { return FRoot / "archive"; }
    // A file under the archive folder.
    void WriteArchiveFile(const std::string& relative, const std::vector<std::uint8_t>& bytes) const;
    // Settings on the archive folder without import folders or direct printing; configured.
    void WriteSettings() const;
    // Starts the program and waits until its start-up is through.
    QProcess& StartProgram();
    // Ends the program as a test run does, through "uninstall".
    void StopProgram(QProcess& program);

    std::filesystem::path TracePath() const { return FRoot / "trace"; }
    std::size_t Mark() const { return TraceLineCount(TracePath()); }
    // Clicks the named control of the window once the window has shown after `after` trace lines.
    bool ClickControl(const std::string& window, const std::string& control, std::size_t after) const;
    // The trace for a failure message, without the controls' rectangles.
    std::string TraceWithoutControls() const;

    std::unique_ptr<TScreenSession> FScreen;

private:
    // Without a PC/SC service the program warns once at start; Return closes the box.
    void DismissSmartCardWarning() const;
};

} // namespace qelm::test
