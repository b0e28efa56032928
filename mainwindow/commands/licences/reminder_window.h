#pragma once
// The window side of the reminders and the licence checks: their mails, the driver messages and
// their list, the branch names, and the loop that reads the terminal's results.

#include "mainwindow/commands/licences/licence_checks.h"
#include "mainwindow/commands/licences/reminders.h"
#include "mainwindow/common/window_boxes.h"

#include <functional>
#include <memory>
#include <tuple>

namespace qelm {

class TMainLoop;
class TSendingController;
struct TMainWindowControls;

// What the window does for them beyond the mail and the loop.
struct TReminderWindowCalls {
    // Reaches the licence checks, which are made over this window.
    std::function<void(const std::string& driverKey, const std::string& recipientName,
                       const std::string& subject, const std::string& body)>
        SendDriverMessage;
    std::function<std::string(const std::string& id)> BranchName;
    std::function<void(const std::string& driverKey)> DriverMessagesChanged;
};

class TReminderWindow final : public TRemindersUi, public TLicenceChecksUi {
public:
    TReminderWindow(TWindowBoxes& boxes, TSendingController& sending, TMainLoop& loop,
                    TReminderWindowCalls calls)
        : FBoxes(boxes), FSending(sending), FLoop(loop), FCalls(std::move(calls)) {}

    QWidget* Owner() override { return FBoxes.Owner(); }
    void ComposeMail(const std::vector<std::string>& recipients, const std::string& subject,
                     const std::vector<std::string>& bodyLines) override;
    void SendDriverMessage(const std::string& driverKey, const std::string& recipientName,
                           const std::string& subject, const std::string& body) override {
        FCalls.SendDriverMessage(driverKey, recipientName, subject, body);
    }
    std::string BranchName(const std::string& id) override { return FCalls.BranchName(id); }
    void DriverMessagesChanged(const std::string& driverKey) override {
        FCalls.DriverMessagesChanged(driverKey);
    }
    void ResultsWanted() override;

private:
    TWindowBoxes& FBoxes;
    TSendingController& FSending;
    TMainLoop& FLoop;
    TReminderWindowCalls FCalls;
};

// The reminders and the licence checks over the window's branch employees and driver caption bar,
// with the one window side of both; the reminders leave their driver messages through the checks.
std::tuple<std::unique_ptr<TReminderWindow>, std::unique_ptr<TReminders>, std::unique_ptr<TLicenceChecks>>
MakeReminders(TWindowBoxes& boxes, TSendingController& sending, TMainLoop& loop,
              const TMainWindowControls& controls,
              std::function<std::string(const std::string& id)> branchName,
              std::function<void(const std::string& driverKey)> driverMessagesChanged);

} // namespace qelm
