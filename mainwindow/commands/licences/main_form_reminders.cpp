// The main window's line for the reminders and the licence checks, and the checks' files.
#include "mainwindow/commands/licences/licence_checks.h"
#include "mainwindow/commands/licences/reminder_window.h"
#include "mainwindow/commands/messages/message_tab.h"
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/frame/main_form_parts.h"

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
