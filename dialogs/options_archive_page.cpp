/*
 * Lets the user set how files are archived and which folders are used, and checks the folders
 * before the dialog may close. Fill puts the settings into the controls and WriteBack reads them
 * out again after OK, comparing the folders with the form's starting values to report changes. OK
 * first runs CheckFolders and then AskExtension, which weighs the chosen extension against the
 * country on the company page. UpdateEnablings and UpdateDayCaptions keep controls and captions in
 * step with the radios, the check box and the edits.
 */
#include "dialogs/options_archive_page.h"
#include "controls/jaqo_edit.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_combo_box.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_radio_button.h"
#include "dialogs/optionen_form.h"
#include "dialogs/options_company_page.h"
#include "dialogs/options_reminders_page.h"
#include "dialogs/settings_list.h"
#include "masterdata/folder_checks.h"
#include "platform/rtl/strings.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/settings.h"

namespace qelm {

namespace {

// The first entry is also what the combo box falls back to when the stored extension is not in
// this list.
constexpr const char* Extensions[] = {"DDD", "C1B", "TGD"};

std::string DayCaption(const std::string& days, int none, int daily, int after) {
    // Works on the text of the edit: an empty one or "0" gives the first caption, "1" the second,
    // and "14" the third with 14 put into it.
    if (days.empty() || days == "0")
        return LangText(none);
    if (days == "1")
        return LangText(daily);
    return Format(LangText(after), days);
}

// The folder of an edit as stored: a final "/" when it is not empty.
std::string StoredFolder(const TJaqoEdit* edit) {
    const std::string text = edit->TextUTF8();
    // An empty text stays empty, because a delimiter added to it would name the root folder.
    return text.empty() ? text : IncludeTrailingPathDelimiter(text);
}

// Stores a changed folder and reports the change; a change only in letter case is a change.
void WriteFolder(const TJaqoEdit* edit, const std::string& start, std::string& setting, bool& changed) {
    const std::string folder = StoredFolder(edit);
    // The flag is only ever set here, not cleared, so the two import folders can share
    // ImportFolderChanged: a change in the first survives an unchanged second.
    if (folder != start) {
        setting = folder;
        changed = true;
    }
}

std::string CheckedFolder(const TJaqoEdit* edit) {
    return ExpandFolder(Trim(edit->TextUTF8()));
}

} // namespace

std::string RecommendedExtension(int nation) {
    // 17 and 15 have extensions of their own; any other number, a negative one included, gives
    // DDD.
    return nation == 17 ? "C1B" : nation == 15 ? "TGD" : "DDD";
}

std::string ExtensionItemCaption(const std::string& extension) {
    const int nation = extension == "C1B" ? 17 : extension == "TGD" ? 15 : 254;
    return extension + " (" + CountryName(nation) + ")";
}

TArchivePage::TArchivePage(TOptionenForm& form) : TOptionsPage(form) {
    CreateCardGroup();
    CreateKeyGroup();
    CreateFolderGroup();
    // The groups above end at 142 + 218 = 360, so the hint box starts after the same gap of 12
    // that separates the rows: 12 + 118 + 12 = 142.
    NewHintBox(372);
}

void TArchivePage::CreateCardGroup() {
    CardGroup = NewGroup(12, 12, 329, 118);
    CAlwaysRB = NewRadio(CardGroup, 12, 26, 250, 1300);
    CAlwaysEdit = NewDayEdit(CardGroup, 272, 24, 1300);
    CNeverRB = NewRadio(CardGroup, 12, 50, 250, 1301);
    CAskRB = NewRadio(CardGroup, 12, 74, 250, 1302);
    CAskEdit = NewDayEdit(CardGroup, 272, 72, 1302);
    for (TZeqRadioButton* radio : {CAlwaysRB, CNeverRB, CAskRB})
        radio->OnClicked = [this] { UpdateEnablings(); };
    LabelFileExtension = NewCaption(CardGroup, 12, 97);
    cbFileExtension = NewCombo(CardGroup, 120, 94, 197, 1393);
    for (const char* extension : Extensions)
        cbFileExtension->AddItem(extension);
    cbFileExtension->SetItemIndex(0);
    // The country appears only in the drawing; the item text stays the bare extension, which Fill,
    // WriteBack and AskExtension compare and store.
    UseDialogComboDrawing(cbFileExtension, [this](int index) {
        return ExtensionItemCaption(cbFileExtension->ItemText(index));
    });
    // Qt sends activated for a choice by the user, not for an index set in code, so filling the
    // page does not count as touching the extension.
    QObject::connect(cbFileExtension, &QComboBox::activated, this, [this] { Form.ExtensionTouched = true; });
}

void TArchivePage::CreateKeyGroup() {
    KeyGroup = NewGroup(353, 12, 329, 118);
    MArchiveCB = NewCheckBox(KeyGroup, 12, 24, 305, 1347);
    DelAlwaysRB = NewRadio(KeyGroup, 28, 43, 289, 1588);
    DelNeverRB = NewRadio(KeyGroup, 28, 61, 289, 1589);
    DelAskRB = NewRadio(KeyGroup, 28, 79, 289, 1590);
    MCArchiveCB = NewCheckBox(KeyGroup, 12, 97, 305, 1611);
}

// Builds one label, edit and browse button, all placed from top. The label and button come back
// through the references, the edit as the result; a read-only edit can be changed by the user only
// through its button.
TJaqoEdit* TArchivePage::NewFolderRow(int top, int hint, TZeqLabel*& label, TZeqButton*& button,
                                      bool readOnly) {
    label = NewCaption(FolderGroup, 12, top + 3);
    TJaqoEdit* edit = NewEdit(FolderGroup, 130, top, 403, 250, hint);
    edit->SetReadOnly(readOnly);
    button = NewButton(FolderGroup, 545, top - 1, 113, hint);
    button->OnClick = [this, edit] { BrowseFolderButtonClick(edit); };
    return edit;
}

void TArchivePage::CreateFolderGroup() {
    FolderGroup = NewGroup(12, 142, 670, 218);
    BaseFolder1Edit = NewFolderRow(24, 2841, BaseFolder1Label, BrowseBaseFolder1Button, true);
    cbDoubleSave = NewCheckBox(FolderGroup, 130, 52, 403, 1915);
    cbDoubleSave->OnClick = [this] { UpdateEnablings(); };
    BaseFolder2Edit = NewFolderRow(74, 2838, BaseFolder2Label, BrowseBaseFolder2Button, true);
    MessageFolderEdit = NewFolderRow(104, 2450, MessageFolderLabel, BrowseMessageButton, false);
    ImportFolderEdit1 = NewFolderRow(134, 2745, ImportFolder1Label, BrowseImportButton1, false);
    ImportFolderEdit2 = NewFolderRow(164, 2745, ImportFolder2Label, BrowseImportButton2, false);
    ImportIntervalLabel = NewCaption(FolderGroup, 12, 193);
    ImportIntervalEdit = NewEdit(FolderGroup, 130, 190, 50, 4, 3563);
    AllowDigitsOnly(ImportIntervalEdit);
    ImportIntervalEdit->SetTextAlignment(taRightJustify);
    SecondsLabel = NewCaption(FolderGroup, 188, 193);
}

void TArchivePage::ApplyLanguage() {
    CardGroup->SetCaption(GroupCaption(1289));
    CNeverRB->SetCaption(LangText(1282));
    LabelFileExtension->SetCaption(FieldCaption(1276));
    KeyGroup->SetCaption(GroupCaption(1290));
    MArchiveCB->SetCaption(LangText(1348));
    DelAlwaysRB->SetCaption(LangText(1592));
    DelNeverRB->SetCaption(LangText(1593));
    DelAskRB->SetCaption(LangText(1591));
    MCArchiveCB->SetCaption(LangText(1612));
    FolderGroup->SetCaption(GroupCaption(1366));
    BaseFolder1Label->SetCaption(FieldCaption(2500));
    cbDoubleSave->SetCaption(LangText(1914));
    BaseFolder2Label->SetCaption(FieldCaption(2316));
    MessageFolderLabel->SetCaption(FieldCaption(2319));
    ImportFolder1Label->SetCaption(LangText(3204) + " 1:");
    ImportFolder2Label->SetCaption(LangText(3204) + " 2:");
    ImportIntervalLabel->SetCaption("Importintervall:");
    SecondsLabel->SetCaption(LangText(3562));
    for (TZeqButton* button : {BrowseBaseFolder1Button, BrowseBaseFolder2Button, BrowseMessageButton,
                               BrowseImportButton1, BrowseImportButton2})
        button->SetCaption(LangText(1270));
    HintGroup->SetCaption(GroupCaption(1296));
}

void TArchivePage::Fill() {
    // For both radio groups the ask flag wins over the automatic one when both are set, and the
    // third radio is checked when neither is.
    const TZeqAppSettings& s = *Settings;
    (s.AskSaveArchive ? CAskRB : s.AutoSaveArchive ? CAlwaysRB : CNeverRB)->SetChecked(true);
    CAlwaysEdit->SetTextUTF8(IntToStr(s.CSaveAfter));
    CAskEdit->SetTextUTF8(IntToStr(s.CAskAfter));
    // Index 0 stands unless a match is found: " c1b" is trimmed and put in upper case and selects
    // index 1, while an unknown text leaves DDD.
    cbFileExtension->SetItemIndex(0);
    const std::string extension = UpperCase(Trim(s.FileExtension));
    for (int i = 0; i < cbFileExtension->count(); ++i)
        if (cbFileExtension->ItemText(i) == extension) {
            cbFileExtension->SetItemIndex(i);
            break;
        }
    MArchiveCB->SetChecked(s.AutoSaveMFiles);
    (s.AskDelKey ? DelAskRB : s.AutoDelKey ? DelAlwaysRB : DelNeverRB)->SetChecked(true);
    MCArchiveCB->SetChecked(s.AutoSaveMCFiles);
    BaseFolder1Edit->SetTextUTF8(s.DataFolder1);
    cbDoubleSave->SetChecked(s.DoubleSave);
    BaseFolder2Edit->SetTextUTF8(s.DataFolder2);
    MessageFolderEdit->SetTextUTF8(s.MessageFolder);
    ImportFolderEdit1->SetTextUTF8(s.ImportFolder);
    ImportFolderEdit2->SetTextUTF8(s.ImportFolder2);
    ImportIntervalEdit->SetTextUTF8(IntToStr(s.ImportInterval));
    UpdateEnablings();
}

// Goes on to the reminders page, so it needs Form.Dirs. CreatePages builds that page after this
// one, so the constructor here must not call it.
void TArchivePage::UpdateEnablings() {
    CAlwaysEdit->setEnabled(CAlwaysRB->Checked());
    CAskEdit->setEnabled(CAskRB->Checked());
    BaseFolder2Edit->setEnabled(cbDoubleSave->GetChecked());
    BrowseBaseFolder2Button->setEnabled(cbDoubleSave->GetChecked());
    Form.Dirs->UpdateEnablings();
}

void TArchivePage::UpdateDayCaptions() {
    CAlwaysRB->SetCaption(DayCaption(CAlwaysEdit->TextUTF8(), 1292, 1294, 1281));
    CNeverRB->SetCaption(LangText(1282));
    CAskRB->SetCaption(DayCaption(CAskEdit->TextUTF8(), 1293, 1295, 1283));
}

void TArchivePage::WriteBack(TOptionsChanges& changes) {
    TZeqAppSettings& s = *Settings;
    // Never is stored as both flags false, the case Fill turns back into CNeverRB.
    s.AskSaveArchive = CAskRB->Checked();
    s.AutoSaveArchive = CAlwaysRB->Checked();
    // Text that is not a number, an empty edit included, is stored as 0.
    s.CSaveAfter = StrToIntDef(CAlwaysEdit->TextUTF8(), 0);
    s.CAskAfter = StrToIntDef(CAskEdit->TextUTF8(), 0);
    const int extension = cbFileExtension->ItemIndex();
    s.FileExtension = extension >= 0 ? cbFileExtension->ItemText(extension) : "DDD";
    s.AutoSaveMFiles = MArchiveCB->GetChecked();
    s.AskDelKey = DelAskRB->Checked();
    s.AutoDelKey = DelAlwaysRB->Checked();
    s.AutoSaveMCFiles = MCArchiveCB->GetChecked();
    WriteFolder(BaseFolder1Edit, Form.StartDataFolder1, s.DataFolder1, changes.DataFolder1Changed);
    WriteFolder(BaseFolder2Edit, Form.StartDataFolder2, s.DataFolder2, changes.DataFolder2Changed);
    WriteFolder(ImportFolderEdit1, Form.StartImportFolder, s.ImportFolder, changes.ImportFolderChanged);
    WriteFolder(ImportFolderEdit2, Form.StartImportFolder2, s.ImportFolder2, changes.ImportFolderChanged);
    s.ImportInterval = StrToIntDef(ImportIntervalEdit->TextUTF8(), 0);
    WriteFolder(MessageFolderEdit, Form.StartMessageFolder, s.MessageFolder, changes.MessageFolderChanged);
    for (std::string* folder :
         {&s.DataFolder1, &s.DataFolder2, &s.MessageFolder, &s.ImportFolder, &s.ImportFolder2})
        if (!folder->empty())
            *folder = IncludeTrailingPathDelimiter(*folder);
    s.DoubleSave = cbDoubleSave->GetChecked();
}

void TArchivePage::BrowseFolderButtonClick(TJaqoEdit* edit) {
    std::string folder = edit->TextUTF8();
    if (BrowseFolder(&Form, folder, true))
        edit->SetTextUTF8(folder);
}

// Brings category 2, which is notebook page 1, to the front before the message, so the user sees
// the folders it is about. The fixed false lets CheckFolders return it directly.
bool TArchivePage::Fail(int text) {
    Form.FSettingsList->SelectByCode(2);
    Form.ShowPage(1);
    Form.User.ShowError(LangText(text));
    return false;
}

bool TArchivePage::CheckFolders() {
    const bool doubleSave = cbDoubleSave->GetChecked();
    const std::string data = BaseFolder1Edit->TextUTF8(), backup = BaseFolder2Edit->TextUTF8();
    if (doubleSave) {
        // Equality is tested before overlap, so two equal folders get the text 2839 and not 3126.
        if (SameFolder(data, backup))
            return Fail(2839);
        if (FoldersOverlap(data, backup))
            return Fail(3126);
        // A backup on the same drive is allowed, but only after a question that starts on No.
        if (SameDrive(data, backup)) {
            Form.FSettingsList->SelectByCode(2);
            Form.ShowPage(1);
            if (!Form.AskConfirmation(LangText(2840) + "|" + LangText(2305) + "||<b>" + LangText(2306), true))
                return false;
        }
    }
    const std::string import1 = CheckedFolder(ImportFolderEdit1), import2 = CheckedFolder(ImportFolderEdit2);
    const std::string message = CheckedFolder(MessageFolderEdit);
    // The test creates missing folders, and these stay even if a later test fails or the dialog is
    // cancelled. Empty entries are optional and skipped.
    for (const std::string* import : {&import1, &import2})
        if (!import->empty() && !ForceDirectories(*import))
            return Fail(3127);
    if (!message.empty() && !ForceDirectories(message))
        return Fail(3128);
    if (FoldersOverlap(import1, import2))
        return Fail(3564);
    if (FoldersOverlap(message, import1) || FoldersOverlap(message, import2))
        return Fail(3129);
    if (FoldersOverlap(import1, data) || FoldersOverlap(import2, data))
        return Fail(3130);
    if (FoldersOverlap(message, data))
        return Fail(3131);
    // The backup folder counts only while double saving is on; otherwise whatever its edit still
    // holds is ignored.
    if (doubleSave && (FoldersOverlap(import1, backup) || FoldersOverlap(import2, backup)))
        return Fail(3132);
    if (doubleSave && FoldersOverlap(message, backup))
        return Fail(3133);
    return true;
}

bool TArchivePage::ExtensionMatchesCountry() const {
    return RecommendedExtension(Form.Company->SelectedNation()) ==
           UpperCase(Trim(cbFileExtension->ItemIndex() >= 0
                              ? cbFileExtension->ItemText(cbFileExtension->ItemIndex())
                              : std::string()));
}

void TArchivePage::AskExtension() {
    const int nation = Form.Company->SelectedNation();
    // Asks only when the extension or country was touched, the nation is not negative and the two
    // disagree. Nation 17 with DDD leads to the question with C1B recommended; 17 with C1B passes
    // silently.
    if (!(Form.ExtensionTouched || Form.CountryTouched) || nation < 0 || ExtensionMatchesCountry())
        return;
    const std::string recommended = RecommendedExtension(nation);
    const std::string question = Format(LangText(2143), CountryName(nation)) + "|" +
                                 Format(LangText(2144), recommended) + "||" +
                                 Format(LangText(2145), recommended);
    if (Form.AskConfirmation(question, false)) {
        for (int i = 0; i < cbFileExtension->count(); ++i)
            if (cbFileExtension->ItemText(i) == recommended) {
                cbFileExtension->SetItemIndex(i);
                break;
            }
    } else {
        // No keeps the user's choice and clears the flags, so the same pair is not asked about
        // again until one of them is touched.
        Form.ExtensionTouched = false;
        Form.CountryTouched = false;
    }
}

} // namespace qelm
