/*
 * Edits one FTP target in a modal dialog: the entry's values go into the controls, the user
 * changes them, and the controls' values go back into the entry once OK has accepted them. The
 * base class holds the frame, the mode buttons and the modal run; this class adds six labelled
 * edits and the delete box, and supplies the check behind OK. The constructor and ApplyLanguage go
 * through parallel arrays, whose orders have to agree.
 */
#include "dialogs/sync_edit_ftp_form.h"
#include "controls/jaqo_edit.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_radio_button.h"
#include "platform/rtl/strings.h"
#include "platform/ui/open_dialogs.h"
#include "startup/languages.h"

namespace qelm {

namespace {

constexpr int EditLeft = 130;
constexpr int EditWidth = 254;
constexpr int RowStep = 28;

} // namespace

TSyncEditFtpForm::TSyncEditFtpForm(TOptionsUser user) : TSyncEditForm(std::move(user), 392, 194) {
    TZeqLabel** labels[] = {&FTPNameLabel,   &FTPServerLabel,   &FTPPortLabel,
                            &FTPFolderLabel, &FTPUserNameLabel, &FTPPasswordLabel};
    TJaqoEdit** edits[] = {&EditFTPName,   &EditFTPServer,   &EditFTPPort,
                           &EditFTPFolder, &EditFTPUserName, &EditFTPPassword};
    const char* names[] = {"EditFTPName",   "EditFTPServer",   "EditFTPPort",
                           "EditFTPFolder", "EditFTPUserName", "EditFTPPassword"};
    for (int i = 0; i < 6; ++i) {
        // Rows start 28 apart from 22, so the sixth is at 22 + 5 * 28 = 162 and stays above the
        // mode buttons at 194.
        const int top = 22 + i * RowStep;
        *labels[i] = NewFieldLabel(top);
        *edits[i] = NewEdit(EditLeft, top, EditWidth, 100);
        (*edits[i])->setObjectName(names[i]);
    }
    setObjectName("TSyncEditFtpForm");
    EditFTPPort->resize(60, 21);
    EditFTPPort->SetMaxLength(5);
    EditFTPPort->SetValidChars(CharRange('0', '9'));
    EditFTPPassword->SetPasswordChar(QChar(0x2022));
    DeleteFilesFromServerCB = new TZeqCheckBox(GroupBox);
    DeleteFilesFromServerCB->setGeometry(12, 194 + 84, 372, 17);
    for (TZeqRadioButton* button : {rbSync, rbBackup, rbDownload})
        button->OnClicked = [this] { UpdateDeleteBox(); };
}

void TSyncEditFtpForm::ApplyLanguage() {
    ApplyFrameTexts(3058, {3062, 3063, 3064});
    // The ids follow the order of the labels below, not of their numbers: 3060 is the name, 3059
    // the server.
    const int texts[] = {3060, 3059, 3061, 2849, 1257, 1258};
    TZeqLabel* labels[] = {FTPNameLabel,   FTPServerLabel,   FTPPortLabel,
                           FTPFolderLabel, FTPUserNameLabel, FTPPasswordLabel};
    for (int i = 0; i < 6; ++i)
        labels[i]->SetCaption(LangText(texts[i]) + ":");
    DeleteFilesFromServerCB->SetCaption(LangText(3108));
}

void TSyncEditFtpForm::UpdateDeleteBox() {
    // Only the enabled state changes; the check mark stays, so going to another mode and back
    // keeps it.
    DeleteFilesFromServerCB->setEnabled(rbDownload->Checked());
}

bool TSyncEditFtpForm::Execute(QWidget* owner, TFtpEntry& entry) {
    ApplyLanguage();
    EditFTPName->SetTextUTF8(entry.Name);
    EditFTPServer->SetTextUTF8(entry.Server);
    EditFTPPort->SetTextUTF8(std::to_string(entry.Port));
    EditFTPFolder->SetTextUTF8(entry.Path);
    EditFTPUserName->SetTextUTF8(entry.User);
    EditFTPPassword->SetTextUTF8(entry.Password);
    SetMode(entry.Mode);
    CMFilesOnlyCheckbox->SetChecked(entry.CMOnly);
    DeleteFilesFromServerCB->SetChecked(entry.DeleteAfterDownload);
    UpdateDeleteBox();
    if (!RunModal(owner))
        return false;
    entry.Name = Trim(EditFTPName->TextUTF8());
    entry.Server = Trim(EditFTPServer->TextUTF8());
    entry.Port = StrToIntDef(EditFTPPort->TextUTF8(), 21);
    entry.Path = Trim(EditFTPFolder->TextUTF8());
    entry.User = Trim(EditFTPUserName->TextUTF8());
    // Not trimmed, unlike the other texts: a space at either end may belong to the password.
    entry.Password = EditFTPPassword->TextUTF8();
    entry.Mode = Mode();
    entry.CMOnly = CMFilesOnlyCheckbox->GetChecked();
    entry.DeleteAfterDownload = DeleteFilesFromServerCB->GetChecked();
    return true;
}

// Goes through the required fields from top to bottom and stops at the first blank one, where
// Refuse puts the focus; spaces alone count as blank. The port is not required: a blank one
// becomes 21 before Execute reads it.
bool TSyncEditFtpForm::Accepts() {
    const std::pair<TJaqoEdit*, int> required[] = {{EditFTPName, 3065},
                                                   {EditFTPServer, 3066},
                                                   {EditFTPFolder, 3067},
                                                   {EditFTPUserName, 3068},
                                                   {EditFTPPassword, 3069}};
    for (const auto& [edit, text] : required)
        if (Trim(edit->TextUTF8()).empty())
            return Refuse(text, edit);
    if (Trim(EditFTPPort->TextUTF8()).empty())
        EditFTPPort->SetTextUTF8("21");
    return true;
}

bool EditFtpTarget(QWidget* owner, TFtpEntry& entry, const TOptionsUser& user) {
    // Stays false when the editor is not run, as when one is already open.
    bool confirmed = false;
    RunDialogOnce<TSyncEditFtpForm>(
        "TSyncEditFtpForm", owner, [&] { return std::make_unique<TSyncEditFtpForm>(user); },
        [](TSyncEditFtpForm& form) { form.AbbruchKnopfClick(); },
        [&](TSyncEditFtpForm& form) { confirmed = form.Execute(owner, entry); });
    return confirmed;
}

} // namespace qelm
