#pragma once
// The options dialog's reminders page: the subject of reminder e-mails, the days after which
// drivers and vehicles are overdue, the reminder windows and the driving-licence check interval.
#include "dialogs/options_page.h"

namespace qelm {

// The licence-check intervals in days, by the index of their box.
inline constexpr int LicenceIntervals[] = {7, 14, 30, 90, 180, 365};
// The box index of a stored interval; any other value stands for 180 days.
int LicenceIntervalIndex(int days);

class TRemindersPage : public TOptionsPage {
public:
    explicit TRemindersPage(TOptionenForm& form);

    void ApplyLanguage() override;
    void Fill() override;
    void WriteBack(TOptionsChanges& changes) override;
    void UpdateDayCaptions();
    void UpdateEnablings();

    TZeqGroupBox* SubjectGroup;
    TZeqLabel* EMailSubjectLabel;
    TZeqRadioButton* EMailDefaultSubjectRB;
    TZeqRadioButton* EMailUserSubjectRB;
    TJaqoEdit* EMailSubjectEdit;
    TZeqGroupBox* CardGroup;
    TZeqCheckBox* CRemindCB;
    TJaqoEdit* CRemindEdit;
    TZeqCheckBox* CShowReminderCB;
    TZeqGroupBox* KeyGroup;
    TZeqCheckBox* MRemindCB;
    TJaqoEdit* MRemindEdit;
    TZeqCheckBox* MShowReminderCB;
    TZeqGroupBox* LicenceGroup;
    TZeqLabel* DrvLicIntervalLabel;
    TZeqComboBox* DrvLicIntervalComboBox;
    TZeqCheckBox* ShowDrvLicWarningCB;
};

} // namespace qelm
