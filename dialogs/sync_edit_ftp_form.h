#pragma once
// The editor of an FTP target.
#include "dialogs/sync_edit_form.h"

namespace qelm {

class TSyncEditFtpForm : public TSyncEditForm {
public:
    explicit TSyncEditFtpForm(TOptionsUser user);

    // True when confirmed; only then the entry changed.
    bool Execute(QWidget* owner, TFtpEntry& entry);

    TZeqLabel* FTPNameLabel;
    TJaqoEdit* EditFTPName;
    TZeqLabel* FTPServerLabel;
    TJaqoEdit* EditFTPServer;
    TZeqLabel* FTPPortLabel;
    TJaqoEdit* EditFTPPort;
    TZeqLabel* FTPFolderLabel;
    TJaqoEdit* EditFTPFolder;
    TZeqLabel* FTPUserNameLabel;
    TJaqoEdit* EditFTPUserName;
    TZeqLabel* FTPPasswordLabel;
    TJaqoEdit* EditFTPPassword;
    TZeqCheckBox* DeleteFilesFromServerCB;

protected:
    bool Accepts() override;

private:
    void ApplyLanguage();
    // The delete box only with download only.
    void UpdateDeleteBox();
};

// Runs the editor once at a time under its class name; false when cancelled or already open.
bool EditFtpTarget(QWidget* owner, TFtpEntry& entry, const TOptionsUser& user);

} // namespace qelm
