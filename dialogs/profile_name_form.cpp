/*
 * Asks for a profile name and accepts it only when it is not blank and not yet taken.
 * NameEditChange switches the OK button, OKKnopfClick checks the name and sets FConfirmed before
 * closing, and Execute hands the text over once ShowModal has returned. Instance points to the
 * prompt from its constructor to its destructor.
 */
#include "dialogs/profile_name_form.h"
#include "archive/profiles_list.h"
#include "controls/jaqo_edit.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/rtl/strings.h"
#include "startup/languages.h"
#include "ui/xelt_message.h"
#include <QKeyEvent>

namespace qelm {

TProfileNameForm* TProfileNameForm::Instance = nullptr;

TProfileNameForm::TProfileNameForm()
    : ShowError([this](const std::string& text) { MsgBox.ShowError(text, this); }) {
    Instance = this;
    SetKeyPreview(true);
    SetClientSize(269, 132);
    TitlePanel = new TZeqSimpleTitlePanel(this);
    TitlePanel->setGeometry(0, 0, 269, 25);
    TitlePanel->OnCloseClicked = [this] { AbbruchKnopfClick(); };
    NameLabel = NewPlainLabel(this, 16, 36);
    NameEdit = new TJaqoEdit(this);
    NameEdit->setGeometry(16, 52, 237, 21);
    NameEdit->OnChange = [this] { NameEditChange(); };
    ButtonPanel = new TZeqBottomPanel(this);
    ButtonPanel->setGeometry(0, 132 - 45, 269, 45);
    OKKnopf = new TZeqButton(ButtonPanel);
    OKKnopf->setGeometry(16, 12, 113, 25);
    OKKnopf->OnClick = [this] { OKKnopfClick(); };
    AbbruchKnopf = new TZeqButton(ButtonPanel);
    AbbruchKnopf->setGeometry(140, 12, 113, 25);
    AbbruchKnopf->OnClick = [this] { AbbruchKnopfClick(); };
}

TProfileNameForm::~TProfileNameForm() {
    Instance = nullptr;
}

bool TProfileNameForm::Execute(QWidget* owner, std::string& name) {
    // Text and answer are reset at each call, so a cancelled prompt cannot return an earlier
    // confirmation.
    NameEdit->SetTextUTF8("");
    FConfirmed = false;
    ApplyLanguageCharset();
    setWindowTitle(QString::fromStdString(LangText(3488)));
    TitlePanel->SetCaption(LangText(3488));
    NameLabel->SetCaption(LangText(3489) + ":");
    OKKnopf->SetCaption(LangText(1000));
    AbbruchKnopf->SetCaption(LangText(1003));
    PlaceOver(owner);
    OKKnopf->setEnabled(false);
    ShowModal();
    // After a cancel the caller's name stays as it was.
    if (FConfirmed)
        name = NameEdit->TextUTF8();
    return FConfirmed;
}

void TProfileNameForm::NameEditChange() {
    // Spaces alone count as empty and keep OK disabled.
    OKKnopf->setEnabled(!Trim(NameEdit->TextUTF8()).empty());
}

void TProfileNameForm::OKKnopfClick() {
    // Checked again because Enter in the edit field calls this directly, even while the button is
    // disabled.
    const std::string name = Trim(NameEdit->TextUTF8());
    if (name.empty())
        return;
    // A taken name leaves the prompt open with its text, to be corrected. Without a profiles list
    // no name counts as taken.
    if (ProfilesList && ProfilesList->FindByName(name)) {
        ShowError(LangText(3490));
        return;
    }
    FConfirmed = true;
    SetModalResult(mrOk);
}

void TProfileNameForm::AbbruchKnopfClick() {
    SetModalResult(mrCancel);
}

void TProfileNameForm::showEvent(QShowEvent* event) {
    TDialogForm::showEvent(event);
    NameEdit->setFocus();
}

bool TProfileNameForm::FormShortCut(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter confirms from the edit field or OK only. With the focus on the cancel button it is
        // reported as unhandled, so it does not confirm there.
        if (focusWidget() == OKKnopf || focusWidget() == NameEdit) {
            OKKnopfClick();
            return true;
        }
        return false;
    case Qt::Key_Escape:
        AbbruchKnopfClick();
        return true;
    default:
        return false;
    }
}

} // namespace qelm
