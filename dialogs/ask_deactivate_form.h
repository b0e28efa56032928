#pragma once
// The number of days without archived data after which drivers are deactivated.
#include "chrome/dialog_form.h"

namespace qelm {

class TJaqoEdit;
class TJaqoLabel;
class TZeqBottomPanel;
class TZeqButton;
class TZeqSimpleTitlePanel;

class TAskDeactivateForm : public TDialogForm {
public:
    TAskDeactivateForm();
    // `days` starts clamped to 30 ... 9999; after OK it holds the typed number as it stands.
    bool Execute(QWidget* owner, int& days);
    // Closes with true only when the edit holds a number.
    void OKButtonClick();
    void CancelButtonClick();

    TZeqSimpleTitlePanel* TitlePanel;
    TJaqoLabel* HintLabel1;
    TJaqoLabel* HintLabel2;
    TJaqoEdit* DaysEdit;
    TJaqoLabel* DaysLabel;
    TZeqBottomPanel* ButtonPanel;
    TZeqButton* OKButton;
    TZeqButton* CancelButton;

protected:
    bool FormShortCut(QKeyEvent* event) override;

private:
    bool FResult = false;
};

} // namespace qelm
