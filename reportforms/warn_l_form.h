#pragma once
// The driving-licence check reminder: the active drivers whose licence was last checked more than
// the set number of days ago, with a reminder e-mail, a message for each at the terminal, and a
// printed list.
#include "reportforms/download_reminder_form.h"

namespace qelm {

using TCreateDriverMessageEvent =
    std::function<void(const std::string& driverId, const std::string& driverName, const std::string& subject,
                       const std::string& body)>;

class TWarnLForm : public TDownloadReminderForm {
public:
    TWarnLForm();

    void EmailButtonClick();
    // One message per listed driver; the first folder that cannot be made ends the batch.
    void MessageButtonClick();
    void BuildPrintPages(TPrintPreview& preview) override;

    // The day the due rule counts from; the window passes the current date.
    std::function<double()> Today;
    TCreateDriverMessageEvent OnCreateDriverMessage;

    TZeqButton* EmailButton;
    TZeqButton* MessageButton;

protected:
    void ApplyLanguage() override;
    void FillList() override;
    void MailToContact(const std::string& address) override;
    void LayOutButtons() override;
    std::string CaptionText() const override;

private:
    void AddDueDriver(TDriverData& driver, int today);
    // False, with the error shown, when the message folder is unset or missing.
    bool MessageFolderUsable();
    // False, with the error shown, at the first driver whose folder cannot be made.
    bool CreateMessages();
};

} // namespace qelm
