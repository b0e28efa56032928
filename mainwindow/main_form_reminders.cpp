// The main window's side of the reminders and the licence checks: their window, over the
// window's lists and caption bar.
#include "archive/driver_messages.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/licence_checks.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/reminder_window.h"
#include "mainwindow/reminders.h"

namespace qelm {

void THobixMainForm_2934::TParts::WireReminders() {
    auto window = std::make_unique<TReminderWindow>(
        FBoxes, *FSending, *FLoop,
        TReminderWindowCalls{.SendDriverMessage =
                                 [this](const std::string& driverKey, const std::string& recipientName,
                                        const std::string& subject, const std::string& body) {
                                     FLicenceChecks->SendDriverMessage(driverKey, recipientName, subject,
                                                                       body);
                                 },
                             .BranchName = [this](const std::string& id) { return Form.BranchName(id); },
                             .DriverMessagesChanged =
                                 [this](const std::string& driverKey) {
                                     if (FNewsHandler)
                                         FNewsHandler->Refresh(driverKey);
                                 }});
    FReminders = std::make_unique<TReminders>(*window);
    FLicenceChecks = std::make_unique<TLicenceChecks>(
        *window, TLicenceCheckViews{FLists.BranchDrivers, FDriverCaptionBar});
    FReminderWindow = std::move(window);
}

void THobixMainForm_2934::WriteDriverCheckFiles(const std::string& driverId) {
    FParts->FLicenceChecks->WriteDriverCheckFiles(driverId);
}

} // namespace qelm
