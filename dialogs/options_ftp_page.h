#pragma once
// The options dialog's FTP page: whether new archive files are uploaded, and the server, port,
// directory and account.
#include "dialogs/options_page.h"

namespace qelm {

// A port edit's text as stored: the trimmed number, or `defaultPort` when it is none.
int PortOfText(const std::string& text, int defaultPort);

class TFtpPage : public TOptionsPage {
public:
    explicit TFtpPage(TOptionenForm& form);

    void ApplyLanguage() override;
    void Fill() override;
    void WriteBack(TOptionsChanges& changes) override;

    TZeqGroupBox* UploadGroup;
    TZeqRadioButton* rbFTPAlways;
    TZeqRadioButton* rbFTPNever;
    TZeqRadioButton* rbFTPAskUser;
    TZeqGroupBox* ServerGroup;
    TZeqLabel* ServerLabel;
    TJaqoEdit* EditFTPServer;
    TZeqLabel* PortLabel;
    TJaqoEdit* EditFTPPort;
    TZeqLabel* FolderLabel;
    TJaqoEdit* EditFTPFolder;
    TZeqCheckBox* FTPUseSubFoldersCB;
    TZeqGroupBox* AccountGroup;
    TZeqLabel* UserLabel;
    TJaqoEdit* EditFTPUserName;
    TZeqLabel* PasswordLabel;
    TJaqoEdit* EditFTPPassword;
};

} // namespace qelm
