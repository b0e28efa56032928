#pragma once
// The options dialog's outdated-files page: what happens to archive files whose retention period
// is over, the folder they are moved to, and the retention period itself.
#include "dialogs/options_page.h"

namespace qelm {

class TOutdatedPage : public TOptionsPage {
public:
    explicit TOutdatedPage(TOptionenForm& form);

    void ApplyLanguage() override;
    void Fill() override;
    void WriteBack(TOptionsChanges& changes) override;
    void UpdateEnablings();
    void OutdatedBrowseButtonClick();

    TZeqGroupBox* OutdatedGroup;
    TZeqLabel* BackupAskLabel;
    TZeqRadioButton* BackupAskUserRB;
    TZeqRadioButton* BackupNothingRB;
    TZeqRadioButton* BackupDeleteRB;
    TZeqRadioButton* BackupMoveRB;
    TJaqoEdit* OutdatedFolderEdit;
    TZeqButton* OutdatedBrowseButton;
    TZeqRadioButton* Backup1YearRB;
    TZeqRadioButton* Backup2YearsRB;
    TJaqoLabel* BackupLegalLabel1;
    TJaqoLabel* BackupLegalLabel2;
    TJaqoLabel* OutdatedHintLabel1;

private:
    TJaqoLabel* NewTextLabel(int top);
    void StackLabels();
};

} // namespace qelm
