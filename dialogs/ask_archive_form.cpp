/*
 * Runs a modal Yes/No question whose two check boxes stand for a pair of settings held by
 * reference. Run fills the boxes from the settings, collapses the window and shows it; Answer
 * writes the boxes back and closes. The link in the middle flips the expanded state and leaves the
 * resizing to a timer, which shows the boxes again once the full height is reached. Derived
 * classes supply the texts, which are fetched again after each change that can affect them.
 */
#include "dialogs/ask_archive_form.h"
#include "controls/jaqo_label.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/ui/align.h"
#include "platform/ui/qt_strings.h"
#include "startup/languages.h"
#include <QKeyEvent>

namespace qelm {

namespace {

constexpr int ArchiveCategory = 2;
// At one step per 10 ms, the 96 pixels between 173 and 269 take 20 ticks, the last of them moving
// a single pixel.
constexpr int Step = 5;

void LinkFonts(TJaqoLabel* label) {
    label->SetLinkFontNormal(TFont("Tahoma", 8, fsUnderline, clNavy));
    label->SetLinkFontHover(TFont("Tahoma", 8, fsUnderline, clBlue));
}

TZeqCheckBox* MakeBox(QWidget* parent, int top, int width) {
    auto* box = new TZeqCheckBox(parent);
    box->setGeometry(24, top, width, 17);
    box->SetColor(TDialogForm::FormColor);
    return box;
}

} // namespace

// The references are kept for the form's lifetime, so both settings must outlive it. No texts are
// set here, because the virtual text methods cannot reach the derived class during construction;
// Run sets them.
TAskArchiveForm::TAskArchiveForm(int clientWidth, bool& askSetting, bool& autoSetting)
    : FAsk(askSetting), FAuto(autoSetting) {
    SetKeyPreview(true);
    SetClientSize(clientWidth, CollapsedHeight);
    TitlePanel = new TZeqSimpleTitlePanel(this);
    SetAlign(TitlePanel, alTop);
    MessageLabel = NewLabel(this, 24, 40, clientWidth - 48);
    QuestionLabel = NewLabel(this, 24, 72, clientWidth - 48);
    AdvancedLabel = NewLabel(this, 24, 100, clientWidth - 48);
    LinkFonts(AdvancedLabel);
    AdvancedLabel->OnLinkClicked = [this](QObject*, int, const std::string&) { AdvancedLabelLinkClicked(); };
    AlwaysBox = MakeBox(this, 128, clientWidth - 48);
    NeverBox = MakeBox(this, 150, clientWidth - 48);
    // Ticking one box clears the other, while both may be empty, which means ask again. The check
    // for a ticked box stops the clearing from bouncing back should SetChecked raise OnClick as
    // well.
    AlwaysBox->OnClick = [this] {
        if (AlwaysBox->GetChecked())
            NeverBox->SetChecked(false);
    };
    NeverBox->OnClick = [this] {
        if (NeverBox->GetChecked())
            AlwaysBox->SetChecked(false);
    };
    SettingsLabel = NewLabel(this, 24, 180, clientWidth - 48);
    LinkFonts(SettingsLabel);
    SettingsLabel->OnLinkClicked = [this](QObject*, int, const std::string&) { SettingsLabelLinkClicked(); };
    ButtonPanel = new TZeqBottomPanel(this);
    SetAlign(ButtonPanel, alBottom);
    ButtonPanel->resize(clientWidth, 45);
    YesButton = new TZeqButton(ButtonPanel);
    NoButton = new TZeqButton(ButtonPanel);
    YesButton->setGeometry(clientWidth - 2 * 97 - 24, 11, 97, 25);
    NoButton->setGeometry(clientWidth - 97 - 12, 11, 97, 25);
    YesButton->OnClick = [this] { Answer(true); };
    NoButton->OnClick = [this] { Answer(false); };
    AdvancedTimer.SetEnabled(false);
    AdvancedTimer.SetInterval(10);
    AdvancedTimer.OnTimer = [this] { AdvancedTimerTimer(); };
}

bool TAskArchiveForm::Run(QWidget* owner) {
    FResult = false;
    BoxesFromSettings();
    // The form can be shown repeatedly, so each opening starts collapsed. The flag has to be reset
    // before SetTexts, which picks the link's caption by it.
    FExpanded = false;
    AdvancedTimer.SetEnabled(false);
    SetClientSize(width(), CollapsedHeight);
    ShowAdvanced(false);
    SetTexts();
    ApplyLanguageCharset();
    RealignChildren(this);
    PlaceOver(owner);
    ShowModal();
    return FResult;
}

// Asking switched on leaves both boxes empty whatever the other setting holds. With asking off,
// true ticks the always box and false the never box.
void TAskArchiveForm::BoxesFromSettings() {
    AlwaysBox->SetChecked(!FAsk && FAuto);
    NeverBox->SetChecked(!FAsk && !FAuto);
}

void TAskArchiveForm::SetTexts() {
    setWindowTitle("Qelm 3");
    TitlePanel->SetCaption("Qelm 3");
    MessageLabel->SetCaptionUTF8(MessageText());
    QuestionLabel->SetCaptionUTF8(QuestionText());
    AdvancedLabel->SetCaptionUTF8("<a>" + LangText(FExpanded ? 1324 : 1323) + "</a>");
    AlwaysBox->SetCaption(AlwaysText());
    NeverBox->SetCaption(NeverText());
    SettingsLabel->SetCaptionUTF8(LangText(1329));
    YesButton->SetCaption(LangText(1001));
    NoButton->SetCaption(LangText(1002));
}

void TAskArchiveForm::ShowAdvanced(bool visible) {
    AlwaysBox->setVisible(visible);
    NeverBox->setVisible(visible);
    SettingsLabel->setVisible(visible);
}

// This is the reverse of BoxesFromSettings, done for No as well as for Yes: always gives ask false
// and auto true, never gives both false, and two empty boxes give ask true and auto false.
void TAskArchiveForm::Answer(bool yes) {
    FAsk = !AlwaysBox->GetChecked() && !NeverBox->GetChecked();
    FAuto = AlwaysBox->GetChecked();
    FResult = yes;
    SetModalResult(yes ? mrYes : mrNo);
}

// Unlike Answer(false), this leaves both settings as they were, even if the boxes were changed.
void TAskArchiveForm::CloseButtonClick() {
    FResult = false;
    SetModalResult(mrNo);
}

void TAskArchiveForm::AdvancedLabelLinkClicked() {
    FExpanded = !FExpanded;
    // The window takes no input while it resizes, so a second click cannot turn the direction
    // round halfway. AdvancedTimerTimer enables it again at the end.
    setEnabled(false);
    ShowAdvanced(false);
    AdvancedTimer.SetEnabled(true);
}

void TAskArchiveForm::AdvancedTimerTimer() {
    // The clamp makes the height land exactly on an end, which the test below relies on: from 173
    // the steps reach 268, and the next gives 269 instead of 273.
    const int height = FExpanded ? std::min(this->height() + Step, ExpandedHeight)
                                 : std::max(this->height() - Step, CollapsedHeight);
    SetClientSize(width(), height);
    RealignChildren(this);
    if (height != ExpandedHeight && height != CollapsedHeight)
        return;
    AdvancedTimer.SetEnabled(false);
    // The boxes appear only at full height, and only when expanding; after collapsing this call
    // keeps them hidden.
    ShowAdvanced(FExpanded);
    setEnabled(true);
    SetTexts();
}

void TAskArchiveForm::SettingsLabelLinkClicked() {
    if (!OnOpenSettings || !OnOpenSettings(ArchiveCategory))
        return;
    // The options dialog may have changed the settings, so the boxes are emptied and read anew.
    // The texts follow, because a derived class may build them from settings too.
    AlwaysBox->SetChecked(false);
    NeverBox->SetChecked(false);
    BoxesFromSettings();
    SetTexts();
}

bool TAskArchiveForm::FormShortCut(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        CloseButtonClick();
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (focusWidget() == YesButton)
        Answer(true);
    else if (focusWidget() == NoButton)
        Answer(false);
    // Enter is used up even when neither button has the focus, so on a check box or link it does
    // not answer the question.
    return true;
}

} // namespace qelm
