#pragma once
// The editor of a folder target.
#include "dialogs/sync_edit_form.h"

namespace qelm {

class TSyncEditDirForm : public TSyncEditForm {
public:
    explicit TSyncEditDirForm(TOptionsUser user);

    // True when confirmed; only then the entry changed.
    bool Execute(QWidget* owner, TDirEntry& entry);
    void BrowseButtonClick();

    TZeqLabel* DirNameLabel;
    TJaqoEdit* EditDirName;
    TZeqLabel* DirFolderLabel;
    TJaqoEdit* EditDirFolder;
    TZeqButton* BrowseButton;

protected:
    bool Accepts() override;

private:
    void ApplyLanguage();
};

// Runs the editor once at a time under its class name; false when cancelled or already open.
bool EditDirTarget(QWidget* owner, TDirEntry& entry, const TOptionsUser& user);

} // namespace qelm
