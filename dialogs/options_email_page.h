#pragma once
// The options dialog's e-mail page: whether new archive files are mailed, their OpenPGP
// encryption, and the default mail client or the program's own SMTP sending.
#include "dialogs/options_page.h"

namespace qelm {

class TEmailPage : public TOptionsPage {
public:
    explicit TEmailPage(TOptionenForm& form);

    void ApplyLanguage() override;
    void Fill() override;
    void WriteBack(TOptionsChanges& changes) override;
    // The first check of OK: with PGP on, the key file must exist.
    bool CheckKeyFile();
    void rbEmailNeverClick();
    void rbStandardEmailClick();
    void BrowsePGPButtonClick();

    TZeqGroupBox* DispatchGroup;
    TZeqRadioButton* rbEmailAlways;
    TZeqRadioButton* rbEmailNever;
    TZeqRadioButton* rbEmailAskUser;
    TZeqGroupBox* SecurityGroup;
    TZeqCheckBox* cbUsePGP;
    TZeqLabel* PGPKeyLabel;
    TJaqoEdit* EditPGPKeyRing;
    TZeqButton* BrowsePGPButton;
    TJaqoLabel* LabelHintPGP;
    TZeqGroupBox* DetailsGroup;
    TZeqRadioButton* rbStandardEmail;
    TZeqRadioButton* rbInternalEmail;
    TZeqLabel* SMTPServerLabel;
    TJaqoEdit* EditSMTPServer;
    TZeqLabel* UserNameLabel;
    TJaqoEdit* EditUserName;
    TZeqLabel* PasswordLabel;
    TJaqoEdit* EditPassword;
    TZeqCheckBox* cbAuthenticate;
    TZeqLabel* RecipientLabel;
    TJaqoEdit* EditRecipient;
    TZeqLabel* SenderLabel;
    TJaqoEdit* EditSender;

private:
    TJaqoEdit* NewField(int top, TZeqLabel*& label);
};

} // namespace qelm
