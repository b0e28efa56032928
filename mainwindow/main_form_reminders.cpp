// The main window's line for the reminders and the licence checks, and the checks' files.
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/licence_checks.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/message_tab.h"
#include "mainwindow/reminder_window.h"

#include <tuple>

namespace qelm {

void THobixMainForm_2934::TParts::WireReminders() {
    std::tie(FReminderWindow, FReminders, FLicenceChecks) = MakeReminders(
        FBoxes, *FSending, *FLoop, *this, [this](const std::string& id) { return Form.BranchName(id); },
        [this](const std::string& driverKey) {
            if (FMessageTab)
                FMessageTab->DriverMessagesWritten(driverKey);
        });
}

void THobixMainForm_2934::WriteDriverCheckFiles(const std::string& driverId) {
    FParts->FLicenceChecks->WriteDriverCheckFiles(driverId);
}

} // namespace qelm
