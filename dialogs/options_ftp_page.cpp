/*
 * Edits the settings for uploading: when to upload, the server with port and folder, and the
 * account. Fill loads the controls from Settings and WriteBack stores them, with PortOfText
 * turning the port text into a number.
 */
#include "dialogs/options_ftp_page.h"
#include "controls/jaqo_edit.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_radio_button.h"
#include "platform/rtl/strings.h"
#include "startup/languages.h"
#include "startup/settings.h"

namespace qelm {

// " 2121 " gives 2121, while an empty text gives defaultPort. A typed "0" is a number and is
// returned as 0.
int PortOfText(const std::string& text, int defaultPort) {
    return StrToIntDef(Trim(text), defaultPort);
}

TFtpPage::TFtpPage(TOptionenForm& form) : TOptionsPage(form) {
    UploadGroup = NewGroup(12, 12, 670, 92);
    rbFTPAlways = NewRadio(UploadGroup, 12, 26, 640, 3000);
    rbFTPNever = NewRadio(UploadGroup, 12, 46, 640, 3001);
    rbFTPAskUser = NewRadio(UploadGroup, 12, 66, 640, 3002);
    ServerGroup = NewGroup(12, 116, 670, 124);
    ServerLabel = NewCaption(ServerGroup, 12, 29);
    EditFTPServer = NewEdit(ServerGroup, 130, 26, 400, 100, 2851);
    PortLabel = NewCaption(ServerGroup, 12, 56);
    // Five characters are enough for the highest port number, 65535.
    EditFTPPort = NewEdit(ServerGroup, 130, 53, 60, 5, 2852);
    AllowDigitsOnly(EditFTPPort);
    FolderLabel = NewCaption(ServerGroup, 12, 83);
    EditFTPFolder = NewEdit(ServerGroup, 130, 80, 400, 250, 2853);
    FTPUseSubFoldersCB = NewCheckBox(ServerGroup, 130, 104, 520, 3394);
    AccountGroup = NewGroup(12, 252, 670, 84);
    UserLabel = NewCaption(AccountGroup, 12, 29);
    EditFTPUserName = NewEdit(AccountGroup, 130, 26, 250, 100, 2854);
    PasswordLabel = NewCaption(AccountGroup, 12, 56);
    EditFTPPassword = NewEdit(AccountGroup, 130, 53, 250, 100, 2855);
    EditFTPPassword->SetPasswordChar(QChar(0x2022));
    // 12 below the account group: 252 + 84 + 12 = 348.
    NewHintBox(348);
}

void TFtpPage::ApplyLanguage() {
    UploadGroup->SetCaption(GroupCaption(2843));
    rbFTPAlways->SetCaption(LangText(2998));
    rbFTPNever->SetCaption(LangText(2999));
    rbFTPAskUser->SetCaption(LangText(1145));
    ServerGroup->SetCaption(GroupCaption(2844));
    ServerLabel->SetCaption(FieldCaption(2847));
    PortLabel->SetCaption(FieldCaption(2848));
    FolderLabel->SetCaption(FieldCaption(2849));
    FTPUseSubFoldersCB->SetCaption(LangText(3393));
    AccountGroup->SetCaption(GroupCaption(2845));
    UserLabel->SetCaption(FieldCaption(1257));
    PasswordLabel->SetCaption(FieldCaption(1258));
    HintGroup->SetCaption(GroupCaption(1296));
}

// As with mailing, the asking flag is looked at first, so it wins if both flags are set.
void TFtpPage::Fill() {
    const TZeqAppSettings& s = *Settings;
    (s.AskSendFTP ? rbFTPAskUser : s.AutoSendFTP ? rbFTPAlways : rbFTPNever)->SetChecked(true);
    EditFTPServer->SetTextUTF8(s.FTPServer);
    // Port 0 counts as not set and is shown as an empty edit. Confirming the page unchanged then
    // stores 21, the FTP standard port, through PortOfText.
    EditFTPPort->SetTextUTF8(s.FTPPort == 0 ? std::string() : IntToStr(s.FTPPort));
    EditFTPFolder->SetTextUTF8(s.FTPFolder);
    FTPUseSubFoldersCB->SetChecked(s.FTPUploadToSubFolders);
    EditFTPUserName->SetTextUTF8(s.FTPUserName);
    EditFTPPassword->SetTextUTF8(s.FTPPassword);
}

void TFtpPage::WriteBack(TOptionsChanges&) {
    TZeqAppSettings& s = *Settings;
    // Never is stored as both flags false; there is no flag of its own for it.
    s.AskSendFTP = rbFTPAskUser->Checked();
    s.AutoSendFTP = rbFTPAlways->Checked();
    // Server and folder lose spaces around them, for instance from pasting. User name and password
    // are stored as typed, because a space may belong to them.
    s.FTPServer = Trim(EditFTPServer->TextUTF8());
    s.FTPPort = PortOfText(EditFTPPort->TextUTF8(), 21);
    s.FTPFolder = Trim(EditFTPFolder->TextUTF8());
    s.FTPUploadToSubFolders = FTPUseSubFoldersCB->GetChecked();
    s.FTPUserName = EditFTPUserName->TextUTF8();
    s.FTPPassword = EditFTPPassword->TextUTF8();
}

} // namespace qelm
