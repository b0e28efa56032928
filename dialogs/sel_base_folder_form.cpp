/*
 * Lets the user pick a folder in a modal window whose read-only field shows the current choice.
 * The constructor wires the buttons and the title panel's close to the click methods, and two of
 * these put a new folder into the field. Execute loads the caller's folder, runs the window and
 * copies the field back after OK. Until then the choice lives in the field alone, so cancelling
 * has nothing to undo.
 */
#include "dialogs/sel_base_folder_form.h"
#include "controls/jaqo_edit.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "masterdata/folder_checks.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include <QKeyEvent>

namespace qelm {

namespace {

TZeqButton* MakeButton(QWidget* parent, int left, int top, int width, std::function<void()> onClick) {
    auto* button = new TZeqButton(parent);
    button->setGeometry(left, top, width, 25);
    button->OnClick = std::move(onClick);
    return button;
}

} // namespace

TSelBaseFolderForm::TSelBaseFolderForm() {
    setObjectName("TSelBaseFolderForm"); // the name the test trace gives the window
    SetKeyPreview(true);
    SetClientSize(560, 194);
    TitlePanel = new TZeqSimpleTitlePanel(this);
    TitlePanel->setGeometry(0, 0, 560, 25);
    TitlePanel->OnCloseClicked = [this] { AbbruchKnopfClick(); };
    PathLabel1 = NewPlainLabel(this, 24, 40);
    PathLabel2 = NewPlainLabel(this, 24, 53);
    BaseFolder1Edit = new TJaqoEdit(this);
    BaseFolder1Edit->setGeometry(24, 76, 400, 21);
    // Nothing can be typed here: the text comes from the caller, the folder dialog or the default
    // in the settings.
    BaseFolder1Edit->SetReadOnly(true);
    BrowseBaseFolder1Button = MakeButton(this, 436, 74, 113, [this] { BrowseBaseFolder1ButtonClick(); });
    DefaultButton = MakeButton(this, 24, 106, 233, [this] { DefaultButtonClick(); });
    ButtonPanel = new TZeqBottomPanel(this);
    // The panel fills the lowest 45 of the 194 units, so it starts at 149. The two buttons on it
    // are placed relative to the panel, not to the form.
    ButtonPanel->setGeometry(0, 194 - 45, 560, 45);
    OKKnopf = MakeButton(ButtonPanel, 312, 11, 113, [this] { OKKnopfClick(); });
    AbbruchKnopf = MakeButton(ButtonPanel, 436, 11, 113, [this] { AbbruchKnopfClick(); });
    OKKnopf->setObjectName("OKKnopf");
    AbbruchKnopf->setObjectName("AbbruchKnopf");
}

bool TSelBaseFolderForm::Execute(QWidget* owner, std::string& folder) {
    // Cleared for each run, so an OK from an earlier run of the same form can't confirm this one.
    FResult = false;
    BaseFolder1Edit->SetTextUTF8(folder);
    PlaceOver(owner);
    setWindowTitle("Qelm 3");
    TitlePanel->SetCaption("Qelm 3");
    PathLabel1->SetCaption(LangText(2962));
    PathLabel2->SetCaption(LangText(2963));
    BrowseBaseFolder1Button->SetCaption(LangText(1270));
    DefaultButton->SetCaption(LangText(2961));
    OKKnopf->SetCaption(LangText(1000));
    AbbruchKnopf->SetCaption(LangText(1003));
    ApplyLanguageCharset();
    ShowModal();
    if (FResult)
        folder = BaseFolder1Edit->TextUTF8();
    return FResult;
}

void TSelBaseFolderForm::OKKnopfClick() {
    FResult = true;
    SetModalResult(mrOk);
}

void TSelBaseFolderForm::AbbruchKnopfClick() {
    SetModalResult(mrCancel);
}

void TSelBaseFolderForm::DefaultButtonClick() {
    BaseFolder1Edit->SetTextUTF8(Settings->DefaultDataFolder);
}

void TSelBaseFolderForm::BrowseBaseFolder1ButtonClick() {
    std::string folder = BaseFolder1Edit->TextUTF8();
    if (BrowseFolder(this, folder, false))
        BaseFolder1Edit->SetTextUTF8(folder);
}

// The keys go through the same click methods as the mouse. While a button is disabled, its key
// neither confirms nor cancels.
bool TSelBaseFolderForm::FormShortCut(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (OKKnopf->isEnabled())
            OKKnopfClick();
        return false;
    case Qt::Key_Escape:
        if (AbbruchKnopf->isEnabled())
            AbbruchKnopfClick();
        return true;
    default:
        return false;
    }
}

} // namespace qelm
