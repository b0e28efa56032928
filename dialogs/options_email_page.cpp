/*
 * Edits the settings for mailing: when to send, whether to use PGP with which key file, and
 * through which client. Fill loads the controls from Settings and WriteBack stores them. In
 * between, the click handlers keep the enabled states in step, with rbEmailNeverClick as the one
 * place that works them out. CheckKeyFile does not store anything; it only reports whether the
 * page may be accepted.
 */
#include "dialogs/options_email_page.h"
#include "controls/jaqo_edit.h"
#include "controls/jaqo_label.h"
#include "controls/skin_colors.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_radio_button.h"
#include "dialogs/optionen_form.h"
#include "platform/shell/open_file_dialog.h"
#include "platform/system/special_folders.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include <filesystem>

namespace qelm {

namespace {

// An empty path, a missing file and a folder all give false. The error_code overload keeps file
// system errors from being thrown as exceptions.
bool IsFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

} // namespace

TEmailPage::TEmailPage(TOptionenForm& form) : TOptionsPage(form) {
    DispatchGroup = NewGroup(12, 12, 670, 92);
    rbEmailAlways = NewRadio(DispatchGroup, 12, 26, 640, 0);
    rbEmailNever = NewRadio(DispatchGroup, 12, 46, 640, 0);
    rbEmailAskUser = NewRadio(DispatchGroup, 12, 66, 640, 0);
    SecurityGroup = NewGroup(12, 116, 670, 112);
    cbUsePGP = NewCheckBox(SecurityGroup, 12, 26, 640, 0);
    cbUsePGP->OnClick = [this] { rbEmailNeverClick(); };
    PGPKeyLabel = NewCaption(SecurityGroup, 12, 51);
    EditPGPKeyRing = NewEdit(SecurityGroup, 130, 48, 403, 200, 0);
    BrowsePGPButton = NewButton(SecurityGroup, 545, 47, 113, 0);
    BrowsePGPButton->OnClick = [this] { BrowsePGPButtonClick(); };
    LabelHintPGP = new TJaqoLabel(SecurityGroup);
    // Keeps the hint at the fixed size set below, so a long translation does not widen it past the
    // group.
    LabelHintPGP->SetAutoSizeWidth(false);
    LabelHintPGP->SetBounds(12, 76, 646, 30);
    LabelHintPGP->SetColor(SkinBackColor);
    DetailsGroup = NewGroup(12, 240, 670, 233);
    rbStandardEmail = NewRadio(DetailsGroup, 12, 26, 640, 0);
    rbInternalEmail = NewRadio(DetailsGroup, 12, 46, 640, 0);
    rbStandardEmail->OnClicked = [this] { rbStandardEmailClick(); };
    // These radios share one handler because it reads the state of the controls, not who called
    // it. rbStandardEmail is left out, since its own handler adds a warning.
    for (TZeqRadioButton* radio : {rbEmailAlways, rbEmailNever, rbEmailAskUser, rbInternalEmail})
        radio->OnClicked = [this] { rbEmailNeverClick(); };
    EditSMTPServer = NewField(72, SMTPServerLabel);
    EditUserName = NewField(99, UserNameLabel);
    EditPassword = NewField(126, PasswordLabel);
    EditPassword->SetPasswordChar(QChar(0x2022));
    // Stands at 151 between the rows at 126 and 174, which leave a wider gap here than the usual
    // 27.
    cbAuthenticate = NewCheckBox(DetailsGroup, 130, 151, 400, 0);
    EditRecipient = NewField(174, RecipientLabel);
    EditSender = NewField(201, SenderLabel);
}

TJaqoEdit* TEmailPage::NewField(int top, TZeqLabel*& label) {
    label = NewCaption(DetailsGroup, 12, top + 3);
    return NewEdit(DetailsGroup, 130, top, 300, 200, 0);
}

void TEmailPage::ApplyLanguage() {
    DispatchGroup->SetCaption(GroupCaption(1253));
    rbEmailAlways->SetCaption(LangText(1254));
    rbEmailNever->SetCaption(LangText(1255));
    rbEmailAskUser->SetCaption(LangText(1145));
    SecurityGroup->SetCaption(GroupCaption(1367));
    cbUsePGP->SetCaption(LangText(1268));
    PGPKeyLabel->SetCaption(FieldCaption(1269));
    BrowsePGPButton->SetCaption(LangText(1270));
    LabelHintPGP->SetCaptionUTF8(LangText(1271));
    DetailsGroup->SetCaption(GroupCaption(1368));
    rbStandardEmail->SetCaption(LangText(1482));
    rbInternalEmail->SetCaption(LangText(1483));
    SMTPServerLabel->SetCaption(FieldCaption(1256));
    UserNameLabel->SetCaption(FieldCaption(1257));
    PasswordLabel->SetCaption(FieldCaption(1258));
    cbAuthenticate->SetCaption(LangText(1259));
    RecipientLabel->SetCaption(FieldCaption(1260));
    SenderLabel->SetCaption(FieldCaption(1261));
}

// The asking flag wins over the automatic one: with both set the page shows rbEmailAskUser, and
// with neither rbEmailNever.
void TEmailPage::Fill() {
    const TZeqAppSettings& s = *Settings;
    (s.AskSendEmail ? rbEmailAskUser : s.AutoSendEmail ? rbEmailAlways : rbEmailNever)->SetChecked(true);
    cbUsePGP->SetChecked(s.EmailUsePGP);
    EditPGPKeyRing->SetTextUTF8(s.EmailPGPKeyFile);
    EditSMTPServer->SetTextUTF8(s.EmailSMTPServer);
    EditUserName->SetTextUTF8(s.EmailUserName);
    EditPassword->SetTextUTF8(s.EmailPassword);
    cbAuthenticate->SetChecked(s.EmailAuthenticate);
    EditRecipient->SetTextUTF8(s.EmailRecipient);
    EditSender->SetTextUTF8(s.EmailSender);
    // Choosing the default client, also here, warns about attachments.
    rbStandardEmail->SetChecked(false);
    (s.EmailUseDefault ? rbStandardEmail : rbInternalEmail)->SetChecked(true);
    // Sets the enabled states from the values just loaded, independent of which clicks the lines
    // above have triggered.
    rbEmailNeverClick();
}

// Despite its name this serves several controls and can be called at any time, as it derives
// everything from the current checks. The server, user, password and authentication controls need
// the internal client; recipient and sender are left alone and stay usable with both.
void TEmailPage::rbEmailNeverClick() {
    const bool internal = rbInternalEmail->Checked();
    for (QWidget* control :
         std::initializer_list<QWidget*>{EditSMTPServer, EditUserName, EditPassword, cbAuthenticate})
        control->setEnabled(internal);
    // The check box does not depend on the sending mode; only the key file row follows it.
    cbUsePGP->setEnabled(true);
    EditPGPKeyRing->setEnabled(cbUsePGP->GetChecked());
    BrowsePGPButton->setEnabled(cbUsePGP->GetChecked());
}

// The states are updated first, so the page already looks right while the warning is shown.
void TEmailPage::rbStandardEmailClick() {
    rbEmailNeverClick();
    Form.User.ShowWarning(LangText(1407));
}

// Takes over a chosen file only if the form's KeyRing can load it; otherwise an error is shown and
// the edit keeps its old path. The loading happens here, not on OK.
void TEmailPage::BrowsePGPButtonClick() {
    const std::string current = EditPGPKeyRing->TextUTF8();
    TOpenFileRequest request;
    request.Title = LangText(1272);
    request.Filter = LangText(1273) + " (*.pkr, *.skr, *.pgp, *.gpg, *.asc)|*.PKR;*.SKR;*.PGP;*.GPG;*.ASC";
    request.FilterIndex = 1;
    // Starts beside the current key file if that exists, else in the documents folder.
    request.StartFolder = IsFile(current) ? ExtractFilePath(current) : DocumentsFolder();
    std::string chosen;
    // Cancelling leaves both the edit and the key ring untouched.
    if (!ExecuteOpenFileDialog(&Form, request, chosen))
        return;
    if (Form.KeyRing.LoadFromFile(chosen))
        EditPGPKeyRing->SetTextUTF8(chosen);
    else
        Form.User.ShowError(LangText(1291));
}

// With PGP off any path passes, even an empty one. With PGP on, only the file's existence is
// tested, not its content.
bool TEmailPage::CheckKeyFile() {
    if (!cbUsePGP->GetChecked() || IsFile(EditPGPKeyRing->TextUTF8()))
        return true;
    Form.User.ShowError(LangText(1274));
    return false;
}

void TEmailPage::WriteBack(TOptionsChanges&) {
    TZeqAppSettings& s = *Settings;
    // Two flags hold three choices: asking gives true and false, always gives false and true,
    // never gives false for both. Fill reads them back the same way.
    s.AskSendEmail = rbEmailAskUser->Checked();
    s.AutoSendEmail = rbEmailAlways->Checked();
    s.EmailUsePGP = cbUsePGP->GetChecked();
    s.EmailPGPKeyFile = EditPGPKeyRing->TextUTF8();
    s.EmailUseDefault = rbStandardEmail->Checked();
    // Stored even while the edits are disabled, so the server data survive a change to the default
    // client and back.
    s.EmailSMTPServer = EditSMTPServer->TextUTF8();
    s.EmailUserName = EditUserName->TextUTF8();
    s.EmailPassword = EditPassword->TextUTF8();
    s.EmailAuthenticate = cbAuthenticate->GetChecked();
    s.EmailRecipient = EditRecipient->TextUTF8();
    s.EmailSender = EditSender->TextUTF8();
}

} // namespace qelm
