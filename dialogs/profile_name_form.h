#pragma once
// The prompt for the name of a new infringement profile; one is open at a time.
#include "chrome/dialog_form.h"
#include <functional>
#include <string>

namespace qelm {

class TJaqoEdit;
class TZeqBottomPanel;
class TZeqButton;
class TZeqLabel;
class TZeqSimpleTitlePanel;

class TProfileNameForm : public TDialogForm {
public:
    TProfileNameForm();
    ~TProfileNameForm() override;

    // True with the name as typed when the user confirmed a name no profile has.
    bool Execute(QWidget* owner, std::string& name);
    void NameEditChange();
    void OKKnopfClick();
    void AbbruchKnopfClick();

    static TProfileNameForm* Instance;
    // The error box, owned by the prompt; tests record it instead.
    std::function<void(const std::string& text)> ShowError;

    TZeqSimpleTitlePanel* TitlePanel;
    TZeqLabel* NameLabel;
    TJaqoEdit* NameEdit;
    TZeqBottomPanel* ButtonPanel;
    TZeqButton* OKKnopf;
    TZeqButton* AbbruchKnopf;

protected:
    bool FormShortCut(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool FConfirmed = false;
};

} // namespace qelm
