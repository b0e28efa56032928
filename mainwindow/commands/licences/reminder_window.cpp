/*
 * Builds the reminders and the licence checks over one shared window object and passes their mails
 * and result requests on to the sending controller and the main loop. The reminders reach the
 * checks through that window, which exists before them, so the link is closed last.
 */
#include "mainwindow/commands/licences/reminder_window.h"

#include "mainwindow/frame/main_window_controls.h"
#include "mainwindow/loop/main_loop.h"
#include "mainwindow/sending/sending_controller.h"

namespace qelm {

void TReminderWindow::ComposeMail(const std::vector<std::string>& recipients, const std::string& subject,
                                  const std::vector<std::string>& bodyLines) {
    FSending.SendMail(recipients, subject, bodyLines);
}

// Only leaves a request with the loop; no result is read during this call.
void TReminderWindow::ResultsWanted() {
    FLoop.RequestLicenceResults();
}

std::tuple<std::unique_ptr<TReminderWindow>, std::unique_ptr<TReminders>, std::unique_ptr<TLicenceChecks>>
MakeReminders(TWindowBoxes& boxes, TSendingController& sending, TMainLoop& loop,
              const TMainWindowControls& controls,
              std::function<std::string(const std::string& id)> branchName,
              std::function<void(const std::string& driverKey)> driverMessagesChanged) {
    // The window is made before the checks it sends through.
    auto checksMade = std::make_shared<TLicenceChecks*>(nullptr);
    // The lambda shares a cell that stays null until the checks exist. A driver message sent
    // before the cell is filled would go through a null pointer.
    auto window = std::make_unique<TReminderWindow>(
        boxes, sending, loop,
        TReminderWindowCalls{
            .SendDriverMessage =
                [checksMade](const std::string& driverKey, const std::string& recipientName,
                             const std::string& subject, const std::string& body) {
                    (*checksMade)->SendDriverMessage(driverKey, recipientName, subject, body);
                },
            .BranchName = std::move(branchName),
            .DriverMessagesChanged = std::move(driverMessagesChanged)});
    auto reminders = std::make_unique<TReminders>(*window);
    auto checks = std::make_unique<TLicenceChecks>(
        *window,
        TLicenceCheckViews{controls.FLists.BranchDrivers, controls.FDriverCaptionBar, controls.FStatusBar});
    *checksMade = checks.get();
    // Moving the owners leaves the objects where they are, so the references to the window and the
    // pointer in the cell stay valid. The window must outlive the other two.
    return {std::move(window), std::move(reminders), std::move(checks)};
}

} // namespace qelm
