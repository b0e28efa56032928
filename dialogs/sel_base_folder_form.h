#pragma once
// The start-up question when the drive of the data folder is missing: another folder, the
// default folder, or the end of the program.
#include "chrome/dialog_form.h"
#include <string>

namespace qelm {

class TJaqoEdit;
class TZeqBottomPanel;
class TZeqButton;
class TZeqLabel;
class TZeqSimpleTitlePanel;

class TSelBaseFolderForm : public TDialogForm {
public:
    TSelBaseFolderForm();
    // True after OK, with `folder` the folder shown; otherwise `folder` stays.
    bool Execute(QWidget* owner, std::string& folder);
    void OKKnopfClick();
    void AbbruchKnopfClick();
    void DefaultButtonClick();
    void BrowseBaseFolder1ButtonClick();

    TZeqSimpleTitlePanel* TitlePanel;
    TZeqLabel* PathLabel1;
    TZeqLabel* PathLabel2;
    TJaqoEdit* BaseFolder1Edit;
    TZeqButton* BrowseBaseFolder1Button;
    TZeqButton* DefaultButton;
    TZeqBottomPanel* ButtonPanel;
    TZeqButton* OKKnopf;
    TZeqButton* AbbruchKnopf;

protected:
    bool FormShortCut(QKeyEvent* event) override;

private:
    bool FResult = false;
};

} // namespace qelm
