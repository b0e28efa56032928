// The main window's side of the reminders and the licence checks: their mails and driver
// messages, the views that show a driver's check state, and the loop's reading of results.
#include "archive/driver_messages.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/licence_checks.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/main_loop.h"
#include "mainwindow/reminders.h"

namespace qelm {

class THobixMainForm_2934::TParts::TReminderWindow final : public TRemindersUi, public TLicenceChecksUi {
public:
    explicit TReminderWindow(TParts& parts) : F(parts) {}

    QWidget* Owner() override { return &F.Form; }
    void ComposeMail(const std::vector<std::string>& recipients, const std::string& subject,
                     const std::vector<std::string>& bodyLines) override {
        F.Form.ComposeMail(recipients, subject, bodyLines);
    }
    void SendDriverMessage(const std::string& driverKey, const std::string& recipientName,
                           const std::string& subject, const std::string& body) override {
        F.FLicenceChecks->SendDriverMessage(driverKey, recipientName, subject, body);
    }
    std::string BranchName(const std::string& id) override { return F.Form.BranchName(id); }
    void DriverMessagesChanged(const std::string& driverKey) override {
        if (F.FNewsHandler)
            F.FNewsHandler->Refresh(driverKey);
    }
    void ResultsWanted() override { F.FLoop->RequestLicenceResults(); }

private:
    TParts& F;
};

void THobixMainForm_2934::TParts::WireReminders() {
    auto window = std::make_unique<TReminderWindow>(*this);
    FReminders = std::make_unique<TReminders>(*window);
    FLicenceChecks = std::make_unique<TLicenceChecks>(
        *window, TLicenceCheckViews{FLists.BranchDrivers, FDriverCaptionBar});
    FReminderWindow = std::move(window);
}

void THobixMainForm_2934::WriteDriverCheckFiles(const std::string& driverId) {
    FParts->FLicenceChecks->WriteDriverCheckFiles(driverId);
}

} // namespace qelm
