#pragma once
// The birthdays and anniversaries of employment of the active drivers from today through the
// next 30 days, with the contact line of the selected driver.
#include "reportforms/people_list_form.h"

namespace qelm {

struct TJubelEvent;

class TJubelDriverForm : public TPeopleListForm {
public:
    TJubelDriverForm();

    bool Execute(QWidget* owner);

    // The day the window of days starts; the window passes the current date.
    std::function<double()> Today;

protected:
    void ApplyLanguage() override;
    void FillList() override;
    void MailToContact(const std::string& address) override;

private:
    void AddRow(const TJubelEvent& event, double today);

    std::vector<TJubelEvent*> FEntries;
};

} // namespace qelm
