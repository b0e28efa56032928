#pragma once
// The real program on an Xvfb screen of the test's own over a small archive of one recent card
// download, with the helpers that click its traced controls.
#include "tests/support/program_sandbox.h"
#include "tests/support/screen_session.h"

#include <memory>
#include <string>
#include <vector>

namespace qelm::test {

// The row of the kind with the code in a wizard's kind list of these items, on the screen.
TScreenRect KindRow(const TScreenRect& list, const std::vector<std::string>& items, const std::string& code);

class TRoadFixture : public TProgramSandbox {
protected:
    void SetUp() override;
    void TearDown() override;

    // One card file whose two days are yesterday and today, and settings that need no first run.
    void WriteArchive() const;
    // Starts the program and waits until its lists are loaded and the smart card warning is gone.
    QProcess& StartProgram();
    // Clicks the named control of the window once the window has shown after `after` trace lines.
    bool ClickControl(const std::string& window, const std::string& control, std::size_t after) const;
    // Opens the wizard window through the main window's button and clicks the kind's row in its
    // kind list; the wizard's Next button, or none with the reason in `failure`.
    std::optional<TScreenRect> OpenWizardOnKind(const std::string& button, const std::string& window,
                                                const std::string& list,
                                                const std::vector<std::string>& items,
                                                const std::string& code, std::string& failure) const;
    // The trace for a failure message, without the controls' rectangles but the kept one's.
    std::string TraceWithoutControls(const std::string& keptControl) const;
    std::filesystem::path TraceFile() const { return FRoot / "trace"; }

    std::unique_ptr<TScreenSession> FScreen;

private:
    void DismissSmartCardWarning() const;
};

} // namespace qelm::test
