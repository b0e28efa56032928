#pragma once
// The reminders of downloads and licence checks due and the lists of due dates and anniversaries,
// opened after the first load and from the status bar's counts; one window of a class at a time.
// Their mails and driver messages go to the window through TRemindersUi.

#include <string>
#include <vector>

class QWidget;

namespace qelm {

// What the reminders need of the window they open over.
class TRemindersUi {
public:
    virtual ~TRemindersUi() = default;
    virtual QWidget* Owner() = 0;
    virtual void ComposeMail(const std::vector<std::string>& recipients, const std::string& subject,
                             const std::vector<std::string>& bodyLines) = 0;
    // Leaves the driver a message in its folder without any box.
    virtual void SendDriverMessage(const std::string& driverKey, const std::string& recipientName,
                                   const std::string& subject, const std::string& body) = 0;
};

class TReminders {
public:
    explicit TReminders(TRemindersUi& ui) : FUi(ui) {}

    // False, showing nothing, when no download is due; true when the window ran or was open.
    bool ShowCardDownloadReminder();
    bool ShowVehicleDownloadReminder();
    // The status bar's counts: the reminder, or the box that nothing is due.
    void ShowCardDownloadReminderNow();
    void ShowVehicleDownloadReminderNow();
    // False, showing nothing, when no licence check is due; true when the reminder ran or was open.
    bool RunLicenceCheckReminder();
    // The status bar's licence count: the reminder, or the box that no check is due.
    void ShowLicenseCheckReminderNow();
    void ShowDueDateList();
    void ShowAnniversaryList();

private:
    template <class TListForm, class TWire> void RunListWindow(const char* className, const TWire& wire);
    template <class TListForm, class TWire>
    bool RunReminder(const char* className, int due, const TWire& wire);

    TRemindersUi& FUi;
};

} // namespace qelm
