/*
 * Edits what happens to outdated files, the folder for moving them and a retention period of one
 * or two years. Fill maps the stored number 0 to 3 to one of four radio buttons, and WriteBack
 * maps it back. The folder comes from the browse button alone, since the edit is read-only, and
 * both are enabled only while moving is chosen. The text labels grow with their translated
 * captions, so StackLabels lays out everything below them again whenever a height changes.
 */
#include "dialogs/options_outdated_page.h"
#include "controls/jaqo_edit.h"
#include "controls/jaqo_label.h"
#include "controls/skin_colors.h"
#include "controls/zeq_button.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_radio_button.h"
#include "dialogs/optionen_form.h"
#include "masterdata/folder_checks.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/settings.h"

namespace qelm {

TOutdatedPage::TOutdatedPage(TOptionenForm& form) : TOptionsPage(form) {
    OutdatedGroup = NewGroup(12, 12, 670, 300);
    BackupAskLabel = NewCaption(OutdatedGroup, 12, 26);
    BackupAskUserRB = NewRadio(OutdatedGroup, 12, 46, 640, 2243);
    BackupNothingRB = NewRadio(OutdatedGroup, 12, 66, 640, 2244);
    BackupDeleteRB = NewRadio(OutdatedGroup, 12, 86, 640, 2245);
    BackupMoveRB = NewRadio(OutdatedGroup, 12, 106, 640, 2246);
    for (TZeqRadioButton* radio : {BackupAskUserRB, BackupNothingRB, BackupDeleteRB, BackupMoveRB})
        radio->OnClicked = [this] { UpdateEnablings(); };
    OutdatedFolderEdit = NewEdit(OutdatedGroup, 30, 128, 503, 250, 2247);
    OutdatedFolderEdit->SetReadOnly(true);
    OutdatedBrowseButton = NewButton(OutdatedGroup, 545, 127, 113, 2248);
    OutdatedBrowseButton->OnClick = [this] { OutdatedBrowseButtonClick(); };
    Backup1YearRB = NewRadio(OutdatedGroup, 12, 162, 640, 3517);
    Backup2YearsRB = NewRadio(OutdatedGroup, 12, 182, 640, 3518);
    // A group of their own, so that picking a retention period does not uncheck the choice made
    // among the four radio buttons above.
    Backup1YearRB->SetGroupIndex(1);
    Backup2YearsRB->SetGroupIndex(1);
    BackupLegalLabel1 = NewTextLabel(210);
    BackupLegalLabel2 = NewTextLabel(230);
    OutdatedHintLabel1 = NewTextLabel(250);
    NewHintBox(324);
}

TJaqoLabel* TOutdatedPage::NewTextLabel(int top) {
    auto* label = new TJaqoLabel(OutdatedGroup);
    label->SetAutoSizeWidth(false);
    label->SetBounds(12, top, 646, 16);
    label->SetColor(SkinBackColor);
    // Hooked up last, after SetBounds, because StackLabels uses all three labels and the hint box,
    // which do not all exist yet while the constructor is building them.
    label->OnHeightChanged = [this] { StackLabels(); };
    return label;
}

// Works from top to bottom, each position taken from the one just set. With the first label at 210
// and all three 16 px high, the others land at 234 and 258, the group becomes 286 px high, and the
// hint box starts at 12 + 286 + 12 = 310 with 485 - 12 - 310 = 163 px left. The three labels are
// only moved, so their heights do not change here.
void TOutdatedPage::StackLabels() {
    BackupLegalLabel2->move(12, BackupLegalLabel1->y() + BackupLegalLabel1->height() + 8);
    OutdatedHintLabel1->move(12, BackupLegalLabel2->y() + BackupLegalLabel2->height() + 8);
    OutdatedGroup->resize(OutdatedGroup->width(),
                          OutdatedHintLabel1->y() + OutdatedHintLabel1->height() + 12);
    const int hintTop = OutdatedGroup->y() + OutdatedGroup->height() + 12;
    HintGroup->setGeometry(12, hintTop, HintGroup->width(), PageHeight - 12 - hintTop);
    HintLabel->SetBounds(12, 24, HintGroup->width() - 24, HintGroup->height() - 32);
}

void TOutdatedPage::ApplyLanguage() {
    OutdatedGroup->SetCaption(GroupCaption(2249));
    BackupAskLabel->SetCaption(LangText(2253));
    BackupAskUserRB->SetCaption(LangText(1591));
    BackupNothingRB->SetCaption(LangText(2250));
    BackupDeleteRB->SetCaption(LangText(2251));
    BackupMoveRB->SetCaption(LangText(2252));
    OutdatedBrowseButton->SetCaption(LangText(1270));
    Backup1YearRB->SetCaption(LangText(3515));
    Backup2YearsRB->SetCaption(LangText(3516));
    BackupLegalLabel1->SetCaptionUTF8(LangText(2239));
    BackupLegalLabel2->SetCaptionUTF8(LangText(3514));
    OutdatedHintLabel1->SetCaptionUTF8(LangText(2257));
    HintGroup->SetCaption(GroupCaption(1296));
    // Covers the case where the new captions leave all heights as they were and no label reports a
    // change.
    StackLabels();
}

void TOutdatedPage::Fill() {
    const TZeqAppSettings& s = *Settings;
    // The start value also catches 0 and numbers outside 1 to 3, which all show as "ask".
    TZeqRadioButton* chosen = BackupAskUserRB;
    if (s.HandleOutdatedFiles == 1)
        chosen = BackupNothingRB;
    else if (s.HandleOutdatedFiles == 2)
        chosen = BackupDeleteRB;
    else if (s.HandleOutdatedFiles == 3)
        chosen = BackupMoveRB;
    chosen->SetChecked(true);
    OutdatedFolderEdit->SetTextUTF8(s.DataBackupFolder);
    (s.SelfEmployedDriver ? Backup2YearsRB : Backup1YearRB)->SetChecked(true);
    UpdateEnablings();
}

void TOutdatedPage::UpdateEnablings() {
    OutdatedFolderEdit->setEnabled(BackupMoveRB->Checked());
    OutdatedBrowseButton->setEnabled(BackupMoveRB->Checked());
}

void TOutdatedPage::OutdatedBrowseButtonClick() {
    std::string folder = OutdatedFolderEdit->TextUTF8();
    if (!BrowseFolder(&Form, folder, false))
        return;
    // Outdated files must not be moved into one of the archive folders themselves. On a match the
    // edit keeps its previous folder.
    for (const std::string* archive :
         {&Form.StartCFilesPath, &Form.StartCFilesPath2, &Form.StartMFilesPath, &Form.StartMFilesPath2})
        if (SameFolder(*archive, folder)) {
            Form.User.ShowError(LangText(2256));
            return;
        }
    OutdatedFolderEdit->SetTextUTF8(folder);
}

void TOutdatedPage::WriteBack(TOptionsChanges&) {
    TZeqAppSettings& s = *Settings;
    // An empty path stays empty instead of gaining a delimiter, since the check for a missing
    // folder further down relies on empty(). The folder is stored whichever handling is chosen.
    std::string folder = OutdatedFolderEdit->TextUTF8();
    if (!folder.empty())
        folder = IncludeTrailingPathDelimiter(folder);
    s.DataBackupFolder = folder;
    int handling = 0;
    if (BackupNothingRB->Checked())
        handling = 1;
    else if (BackupDeleteRB->Checked())
        handling = 2;
    else if (BackupMoveRB->Checked())
        handling = 3;
    // An automatic move needs a folder; without one the user is asked at the next start.
    if (handling == 3 && folder.empty())
        handling = 0;
    s.HandleOutdatedFiles = handling;
    s.SelfEmployedDriver = Backup2YearsRB->Checked();
}

} // namespace qelm
