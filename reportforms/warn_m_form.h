#pragma once
// The vehicle-download reminder: the active vehicles whose unit has not been archived for more than
// the set number of days, with the last driver to call and a printed list.
#include "reportforms/download_reminder_form.h"

namespace qelm {

class TVehicleData;

class TWarnMForm : public TDownloadReminderForm {
public:
    static constexpr TColor FormColor = 0xE4E0E0; // RGB 224, 224, 228

    TWarnMForm();

    void BuildPrintPages(TPrintPreview& preview) override;

    // The day the due rule counts from; the window passes the current date.
    std::function<double()> Today;

protected:
    void ApplyLanguage() override;
    void FillList() override;
    std::string ContactText(const TListViewItem* item) const override;
    void MailToContact(const std::string& address) override;
    std::string CaptionText() const override;

private:
    void AddDueVehicle(TVehicleData& vehicle, double today);
};

} // namespace qelm
