/*
 * Hands the reminders' wishes on, composed mails to the sending controller and requests for
 * licence results to the main loop, with no logic of its own.
 */
#include "mainwindow/reminder_window.h"

#include "mainwindow/main_loop.h"
#include "mainwindow/sending_controller.h"

namespace qelm {

void TReminderWindow::ComposeMail(const std::vector<std::string>& recipients, const std::string& subject,
                                  const std::vector<std::string>& bodyLines) {
    FSending.SendMail(recipients, subject, bodyLines);
}

void TReminderWindow::ResultsWanted() {
    FLoop.RequestLicenceResults();
}

} // namespace qelm
