#pragma once
// The due dates of the active vehicles and drivers up to 30 days ahead, overdue ones in red, with
// the contact line of a driver and a mail about one due date.
#include "reportforms/people_list_form.h"

namespace qelm {

struct TTerminEvent;

class TTerminListForm : public TPeopleListForm {
public:
    TTerminListForm();

    bool Execute(QWidget* owner);

    // The current date and time; overdue dates lie before it, the list ends 30 days after its day.
    std::function<double()> Now;

protected:
    void ApplyLanguage() override;
    void FillList() override;
    std::string ContactText(const TListViewItem* item) const override;
    void MailToContact(const std::string& address) override;

private:
    void AddRow(TTerminEvent& event);

    std::vector<TTerminEvent*> FEntries;
};

} // namespace qelm
