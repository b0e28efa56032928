/*
 * Edits the name, folder, mode and file filter of one folder target inside the frame that
 * TSyncEditForm supplies. Execute fills the controls from the entry, runs the window and writes
 * back after confirmation. OK reaches Accepts through the base, so the values written back have
 * passed its checks. EditDirTarget creates the form and returns whether the user confirmed.
 */
#include "dialogs/sync_edit_dir_form.h"
#include "controls/jaqo_edit.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "platform/rtl/strings.h"
#include "platform/shell/folder_dialog.h"
#include "platform/system/special_folders.h"
#include "platform/ui/open_dialogs.h"
#include "startup/file_tools.h"
#include "startup/languages.h"

namespace qelm {

// A client height of 290 gives a group box 200 high. With the mode buttons at 114 the check box
// ends at 195, so it just fits; a change to one number affects the other.
TSyncEditDirForm::TSyncEditDirForm(TOptionsUser user) : TSyncEditForm(std::move(user), 290, 114) {
    DirNameLabel = NewFieldLabel(22);
    EditDirName = NewEdit(12, 38, 372, 100);
    DirFolderLabel = NewFieldLabel(64);
    EditDirFolder = NewEdit(12, 82, 250, 250);
    BrowseButton = new TZeqButton(GroupBox);
    BrowseButton->setGeometry(270, 80, 114, 25);
    BrowseButton->OnClick = [this] { BrowseButtonClick(); };
    setObjectName("TSyncEditDirForm");
    EditDirName->setObjectName("EditDirName");
    EditDirFolder->setObjectName("EditDirFolder");
    BrowseButton->setObjectName("BrowseButton");
}

void TSyncEditDirForm::ApplyLanguage() {
    ApplyFrameTexts(1376, {3070, 3071, 3072});
    BrowseButton->SetCaption(LangText(1270));
    DirNameLabel->SetCaption(LangText(3060) + ":");
    DirFolderLabel->SetCaption(LangText(2451) + ":");
}

bool TSyncEditDirForm::Execute(QWidget* owner, TDirEntry& entry) {
    ApplyLanguage();
    EditDirName->SetTextUTF8(entry.Name);
    EditDirFolder->SetTextUTF8(entry.Path);
    SetMode(entry.Mode);
    CMFilesOnlyCheckbox->SetChecked(entry.CMOnly);
    if (!RunModal(owner))
        return false;
    // Trimmed just as in Accepts, so the stored text is the text that was checked.
    entry.Name = Trim(EditDirName->TextUTF8());
    entry.Path = Trim(EditDirFolder->TextUTF8());
    entry.Mode = Mode();
    entry.CMOnly = CMFilesOnlyCheckbox->GetChecked();
    return true;
}

// Stops at the first problem, so the user gets one message at a time. Text made of blanks counts
// as empty.
bool TSyncEditDirForm::Accepts() {
    if (Trim(EditDirName->TextUTF8()).empty())
        return Refuse(3073, EditDirName);
    const std::string folder = Trim(EditDirFolder->TextUTF8());
    if (folder.empty())
        return Refuse(3074, EditDirFolder);
    // A folder that doesn't exist is not refused outright: the user may keep it by agreeing, and
    // otherwise returns to the folder field.
    if (!DirectoryExists(folder) && !User.Ask(LangText(3075) + "|" + LangText(3076), false)) {
        EditDirFolder->setFocus();
        return false;
    }
    return true;
}

void TSyncEditDirForm::BrowseButtonClick() {
    const std::string typed = Trim(EditDirFolder->TextUTF8());
    // The dialog starts in the typed folder if that exists, else in the documents folder.
    const std::string start = !typed.empty() && DirectoryExists(typed) ? typed : DocumentsFolder();
    const TFolderDialogCaptions captions{LangText(1000), LangText(1003), LangText(1376), LangText(1377) + ":",
                                         LangText(1378)};
    std::string chosen;
    // Cancelling leaves the typed text; a chosen folder is entered with a trailing separator.
    if (ExecuteFolderDialog(this, start, captions, chosen))
        EditDirFolder->SetTextUTF8(IncludeTrailingPathDelimiter(chosen));
}

bool EditDirTarget(QWidget* owner, TDirEntry& entry, const TOptionsUser& user) {
    // Stays false when the run callback is not called.
    bool confirmed = false;
    RunDialogOnce<TSyncEditDirForm>(
        "TSyncEditDirForm", owner, [&] { return std::make_unique<TSyncEditDirForm>(user); },
        [](TSyncEditDirForm& form) { form.AbbruchKnopfClick(); },
        [&](TSyncEditDirForm& form) { confirmed = form.Execute(owner, entry); });
    return confirmed;
}

} // namespace qelm
