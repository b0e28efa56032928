#pragma once
// The driver page's report drop-down, opened by the report entries of the activity, shift and
// remaining-times tabs: weekly and monthly totals, the infringements of the last 28 days and the
// attestation of activities, each run through the print preview for the driver of the list.

#include "mainwindow/common/main_window_services.h"
#include "reports/report_job_run.h"

#include <functional>
#include <string>

namespace qelm {

class TMasterListsPage;
class TXPExActionMenu;
enum class TDriverReportCommand;
struct TDriverActivityControls;

// The window's operations the reports call back.
struct TDriverReportCalls {
    // The driver's details again, with the views reset.
    std::function<void(const std::string& key)> ReloadDriverDetails;
    // Asks for a first branch and makes it.
    std::function<void()> EnsureBranchExists;
};

class TDriverReportMenu {
public:
    // The menu is made on the window and bound to the page's three report entries.
    TDriverReportMenu(const TMainWindowServices& window, TMasterListsPage& lists,
                      const TDriverActivityControls& page, TDriverReportCalls calls);
    TDriverReportMenu(const TDriverReportMenu&) = delete;
    TDriverReportMenu& operator=(const TDriverReportMenu&) = delete;

    // The report of the selected active driver, or the message that its period has no data.
    void Run(TDriverReportCommand command);
    // Printed also without any infringement; a report that fails is shown as an error box and
    // does not end the program.
    void PrintRecentInfringements();
    // The attestation of the activities selected on the shown driver's views; without a branch,
    // asks to make one first.
    void RunAttestation();
    // The shown driver, for filing the attestations a report printed.
    TShownDriver ShownDriver();
    void ApplyLanguage();

private:
    bool NoBranch() const;

    TMainWindowServices FWindow;
    TMasterListsPage& FLists;
    TDriverReportCalls FCalls;
    TXPExActionMenu* FMenu = nullptr;
};

} // namespace qelm
