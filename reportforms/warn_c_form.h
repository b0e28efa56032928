#pragma once
// The card-download reminder: the active drivers whose card has not been archived for more than
// the set number of days, with their telephone numbers, a reminder e-mail and a printed list.
#include "reportforms/download_reminder_form.h"

namespace qelm {

class TWarnCForm : public TDownloadReminderForm {
public:
    TWarnCForm();

    void EmailButtonClick();
    void BuildPrintPages(TPrintPreview& preview) override;

    // The day the due rule counts from; the window passes the current date.
    std::function<double()> Today;

    TZeqButton* EmailButton;

protected:
    void ApplyLanguage() override;
    void FillList() override;
    void MailToContact(const std::string& address) override;
    void LayOutButtons() override;
    std::string CaptionText() const override;

private:
    void AddDueDriver(TDriverData& driver, double today);
};

} // namespace qelm
