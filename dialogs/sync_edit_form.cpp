/*
 * Supplies the window frame for editors of synchronisation targets: title, group box, three mode
 * buttons, a check box, OK and cancel. A derived form passes its height and the position of the
 * mode buttons, then adds its own fields with NewFieldLabel and NewEdit. RunModal shows the
 * window, and OK asks the derived form's Accepts. A false answer leaves the window open; a true
 * one sets FConfirmed, which RunModal returns. Error messages and help go through User.
 */
#include "dialogs/sync_edit_form.h"
#include "controls/jaqo_edit.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_radio_button.h"
#include "controls/zeq_simple_title_panel.h"
#include "startup/languages.h"
#include <QKeyEvent>

namespace qelm {

namespace {

constexpr int FormWidth = 420;
constexpr int GroupLeft = 12;
constexpr int GroupTop = 37;
constexpr int ButtonPanelHeight = 45;

TZeqRadioButton* NewModeButton(QWidget* parent, int top) {
    auto* button = new TZeqRadioButton(parent);
    button->setGeometry(12, top, 372, 17);
    return button;
}

} // namespace

// A user object without ShowError is replaced as a whole by the dialog version for this form,
// including any other callbacks it carried.
TSyncEditForm::TSyncEditForm(TOptionsUser user, int clientHeight, int modeTop)
    : User(user.ShowError ? std::move(user) : DialogOptionsUser(this)) {
    SetKeyPreview(true);
    SetClientSize(FormWidth, clientHeight);
    TitleBar = new TZeqSimpleTitlePanel(this);
    TitleBar->setGeometry(0, 0, FormWidth, 25);
    TitleBar->OnCloseClicked = [this] { AbbruchKnopfClick(); };
    GroupBox = new TZeqGroupBox(this);
    GroupBox->SetParentBackColor(FormColor);
    // For a client height of 290 this gives 396 by 200: the button panel, the space above the box
    // and a gap of 8 are taken off.
    GroupBox->setGeometry(GroupLeft, GroupTop, FormWidth - 2 * GroupLeft,
                          clientHeight - ButtonPanelHeight - GroupTop - 8);
    // The radio buttons alone on a panel: a button unchecks every glyph control beside it.
    auto* modePanel = new QWidget(GroupBox);
    // The height of 57 ends exactly with the last button, at 40 + 17. The check box follows 7
    // lower, outside this panel, so choosing a mode doesn't clear it.
    modePanel->setGeometry(0, modeTop, FormWidth - 2 * GroupLeft, 57);
    rbSync = NewModeButton(modePanel, 0);
    rbBackup = NewModeButton(modePanel, 20);
    rbDownload = NewModeButton(modePanel, 40);
    CMFilesOnlyCheckbox = new TZeqCheckBox(GroupBox);
    CMFilesOnlyCheckbox->setGeometry(12, modeTop + 64, 372, 17);
    ButtonPanel = new TZeqBottomPanel(this);
    ButtonPanel->setGeometry(0, clientHeight - ButtonPanelHeight, FormWidth, ButtonPanelHeight);
    OKKnopf = new TZeqButton(ButtonPanel);
    OKKnopf->setGeometry(FormWidth - 250, 12, 113, 25);
    OKKnopf->OnClick = [this] { OKKnopfClick(); };
    AbbruchKnopf = new TZeqButton(ButtonPanel);
    AbbruchKnopf->setGeometry(FormWidth - 126, 12, 113, 25);
    AbbruchKnopf->OnClick = [this] { AbbruchKnopfClick(); };
    const std::pair<QWidget*, const char*> names[] = {
        {rbSync, "rbSync"},         {rbBackup, "rbBackup"},
        {rbDownload, "rbDownload"}, {CMFilesOnlyCheckbox, "CMFilesOnlyCheckbox"},
        {OKKnopf, "OKKnopf"},       {AbbruchKnopf, "AbbruchKnopf"}};
    for (const auto& [control, name] : names)
        control->setObjectName(name);
}

TZeqLabel* TSyncEditForm::NewFieldLabel(int top) {
    return NewPlainLabel(GroupBox, 12, top + 3);
}

TJaqoEdit* TSyncEditForm::NewEdit(int left, int top, int width, int maxLength) {
    auto* edit = new TJaqoEdit(GroupBox);
    edit->setGeometry(left, top, width, 21);
    edit->SetMaxLength(maxLength);
    return edit;
}

// A value that is neither backup nor import selects both ways, so one button gets checked for any
// stored mode.
void TSyncEditForm::SetMode(std::uint8_t mode) {
    (mode == SyncBackupOnly ? rbBackup : mode == SyncImportOnly ? rbDownload : rbSync)->SetChecked(true);
}

// Import is the remaining case and is not tested itself, so SetMode should have run before.
std::uint8_t TSyncEditForm::Mode() const {
    return rbSync->Checked() ? SyncBothWays : rbBackup->Checked() ? SyncBackupOnly : SyncImportOnly;
}

// The three mode texts are given in the order both ways, backup, import.
void TSyncEditForm::ApplyFrameTexts(int groupText, const int (&modeTexts)[3]) {
    ApplyLanguageCharset();
    setWindowTitle("Qelm 3");
    TitleBar->SetCaption("Qelm 3");
    OKKnopf->SetCaption(LangText(1000));
    AbbruchKnopf->SetCaption(LangText(1003));
    GroupBox->SetCaption(" " + LangText(groupText) + " ");
    rbSync->SetCaption(LangText(modeTexts[0]));
    rbBackup->SetCaption(LangText(modeTexts[1]));
    rbDownload->SetCaption(LangText(modeTexts[2]));
    CMFilesOnlyCheckbox->SetCaption(LangText(3082));
}

bool TSyncEditForm::RunModal(QWidget* owner) {
    // Forgets the answer of an earlier run; closing without an accepted OK then returns false.
    FConfirmed = false;
    PlaceOver(owner);
    ShowModal();
    return FConfirmed;
}

// The result is false in all cases, so Accepts can show the message, set the focus and refuse in
// one return statement.
bool TSyncEditForm::Refuse(int text, TJaqoEdit* edit) {
    User.ShowError(LangText(text));
    edit->setFocus();
    return false;
}

void TSyncEditForm::OKKnopfClick() {
    if (!Accepts())
        return;
    FConfirmed = true;
    SetModalResult(mrOk);
}

// Skips Accepts, so unfinished input never keeps the user from leaving.
void TSyncEditForm::AbbruchKnopfClick() {
    SetModalResult(mrCancel);
}

// Enter takes the same path as the OK button, so Accepts can refuse here too. The handled keys
// return true even when their button is disabled; other keys return false.
bool TSyncEditForm::FormShortCut(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (OKKnopf->isEnabled())
            OKKnopfClick();
        return true;
    case Qt::Key_Escape:
        if (AbbruchKnopf->isEnabled())
            AbbruchKnopfClick();
        return true;
    case Qt::Key_F1:
        User.ShowHelp(SyncHelpTopic);
        return true;
    default:
        return false;
    }
}

} // namespace qelm
