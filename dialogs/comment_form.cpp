/*
 * Builds a fixed-size modal dialog around a single edit field and returns its text to the caller.
 * Execute() loads the text, waits in ShowModal() and writes back only if Accepted was set by OK.
 * Each change of the field decides whether OK is enabled, and the Enter key obeys the same state.
 * ExecuteCommentForm() is the way in for callers.
 */
#include "dialogs/comment_form.h"

#include "controls/jaqo_edit.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/rtl/strings.h"
#include "platform/ui/open_dialogs.h"
#include "startup/languages.h"

#include <QKeyEvent>
#include <memory>

namespace qelm {

namespace {

constexpr int FormWidth = 595;
constexpr int FormHeight = 140;

} // namespace

TCommentForm::TCommentForm() {
    SetKeyPreview(true);
    SetClientSize(FormWidth, FormHeight);
    TitleBar = new TZeqSimpleTitlePanel(this);
    TitleBar->setGeometry(0, 0, FormWidth, 25);
    TitleBar->OnCloseClicked = [this] { AbbruchKnopfClick(); };
    CommentLabel = NewPlainLabel(this, 16, 38);
    CommentEdit = new TJaqoEdit(this);
    CommentEdit->setGeometry(16, 58, FormWidth - 32, 21);
    CommentEdit->SetMaxLength(60);
    CommentEdit->OnChange = [this] { CommentEditChange(); };
    ButtonPanel = new TZeqBottomPanel(this);
    ButtonPanel->setGeometry(0, FormHeight - 45, FormWidth, 45);
    AbbruchKnopf = new TZeqButton(ButtonPanel);
    AbbruchKnopf->move(FormWidth - 16 - AbbruchKnopf->width(), 11);
    AbbruchKnopf->OnClick = [this] { AbbruchKnopfClick(); };
    OKKnopf = new TZeqButton(ButtonPanel);
    // Placed from the cancel button's left edge, so that button must be positioned first.
    OKKnopf->move(AbbruchKnopf->x() - 8 - OKKnopf->width(), 11);
    OKKnopf->OnClick = [this] { OKKnopfClick(); };
}

TCommentForm::~TCommentForm() = default;

bool TCommentForm::Execute(QWidget* owner, std::string& text) {
    Accepted = false;
    PlaceOver(owner);
    ApplyLanguage();
    // Kept for the comparison at the end, because text itself is overwritten by then.
    const std::string passed = text;
    CommentEdit->SetTextUTF8(passed);
    // Sets OK for the starting text without relying on the field to report it: an empty comment
    // opens with OK disabled.
    CommentEditChange();
    ShowModal();
    if (!Accepted)
        return false;
    text = CommentEdit->TextUTF8();
    // OK on an unchanged text counts as no change, while "a" turned into "a " counts as one.
    return text != passed;
}

void TCommentForm::ApplyLanguage() {
    ApplyLanguageCharset();
    setWindowTitle("Qelm 3");
    TitleBar->SetCaption("Qelm 3");
    OKKnopf->SetCaption(LangText(1000));
    AbbruchKnopf->SetCaption(LangText(1003));
    CommentLabel->SetCaption(LangText(1932));
}

void TCommentForm::CommentEditChange() {
    // Trimmed only for this test, so a text of spaces alone cannot be confirmed.
    OKKnopf->setEnabled(!Trim(CommentEdit->TextUTF8()).empty());
}

void TCommentForm::OKKnopfClick() {
    Accepted = true;
    SetModalResult(mrOk);
}

void TCommentForm::AbbruchKnopfClick() {
    Accepted = false;
    SetModalResult(mrCancel);
}

void TCommentForm::showEvent(QShowEvent* event) {
    TDialogForm::showEvent(event);
    CommentEdit->setFocus();
}

bool TCommentForm::FormShortCut(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The key is consumed even while OK is disabled, so Enter on a blank text does nothing.
        if (OKKnopf->isEnabled())
            OKKnopfClick();
        return true;
    case Qt::Key_Escape:
        if (AbbruchKnopf->isEnabled())
            AbbruchKnopfClick();
        return true;
    default:
        return false;
    }
}

std::function<decltype(ExecuteCommentForm)> ExecuteCommentFormRunner;

bool ExecuteCommentForm(QWidget* owner, std::string& text) {
    if (ExecuteCommentFormRunner)
        return ExecuteCommentFormRunner(owner, text);
    // Stays false when no dialog is run, so the caller sees no change.
    bool changed = false;
    RunDialogOnce<TCommentForm>(
        TCommentForm::ClassName, owner, [] { return std::make_unique<TCommentForm>(); },
        [](TCommentForm& form) { form.AbbruchKnopfClick(); },
        [&](TCommentForm& form) { changed = form.Execute(owner, text); });
    return changed;
}

} // namespace qelm
