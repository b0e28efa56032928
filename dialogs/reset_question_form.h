#pragma once
// The question before all settings return to their defaults while the data folder is not the
// default one: both folders as links, and that the data files must be moved by hand.
#include "chrome/dialog_form.h"

namespace qelm {

class TImage;
class TXeltLabel;
class TZeqBottomPanel;
class TZeqButton;
class TZeqSimpleTitlePanel;

class TResetQuestionForm : public TDialogForm {
public:
    TResetQuestionForm();
    ~TResetQuestionForm() override;

    // True when the user chose Yes.
    bool Execute(QWidget* owner);
    void JaKnopfClick();
    void NeinKnopfClick();

    static TResetQuestionForm* Instance;

    TZeqSimpleTitlePanel* TitlePanel;
    TImage* Icon;
    TXeltLabel* XeltLabel1;
    TXeltLabel* XeltLabel2;
    TXeltLabel* XeltLabel3;
    TXeltLabel* CurrentCapLabel;
    TXeltLabel* CurrentLabel;
    TXeltLabel* DefaultCapLabel;
    TXeltLabel* DefaultLabel;
    TXeltLabel* SupportLabel;
    TZeqBottomPanel* ButtonPanel;
    TZeqButton* JaKnopf;
    TZeqButton* NeinKnopf;
    bool Confirmed = false;

protected:
    bool FormShortCut(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    TXeltLabel* NewTextLabel(int top);
    void PlaceControls();
};

} // namespace qelm
