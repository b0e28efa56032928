/*
 * Builds a modal dialog with a topic field and a text field and hands both back once they pass a
 * check. Execute() loads the fields, picks the caption for a new or an existing message and waits
 * in ShowModal(). OK closes the dialog only if neither field is blank; the close box, the cancel
 * button and Escape all end in AbbruchKnopfClick(), which leaves the caller's strings alone.
 * ExecuteCreateMessageForm() is the way in for callers.
 */
#include "dialogs/create_message_form.h"

#include "controls/jaqo_edit.h"
#include "controls/jaqo_label.h"
#include "controls/zeq_bevel.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "controls/zeq_tnt_memo.h"
#include "platform/rtl/strings.h"
#include "platform/ui/open_dialogs.h"
#include "platform/ui/qt_strings.h"
#include "startup/entry/program_entry.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "ui/xelt_help.h"
#include "ui/xelt_message.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <memory>

namespace qelm {

namespace {

constexpr int FormWidth = 615;
constexpr int FormHeight = 515;
constexpr int FieldLeft = 110;
constexpr int Margin = 16;

} // namespace

TCreateMessageForm::TCreateMessageForm() {
    SetKeyPreview(true);
    SetClientSize(FormWidth, FormHeight);
    TitlePanel = new TZeqSimpleTitlePanel(this);
    TitlePanel->setGeometry(0, 0, FormWidth, 25);
    TitlePanel->OnCloseClicked = [this] { AbbruchKnopfClick(); };
    CaptionLabel = NewPlainLabel(this, Margin, 38);
    CaptionBevel = new TZeqBevel(this);
    CaptionBevel->setGeometry(Margin, 62, FormWidth - 2 * Margin, 2);
    RecCapLabel = NewPlainLabel(this, Margin, 80);
    RecipientLabel = NewLabel(this, FieldLeft, 80, FormWidth - FieldLeft - Margin);
    TopicCapLabel = NewPlainLabel(this, Margin, 112);
    TopicEdit = new TJaqoEdit(this);
    TopicEdit->setObjectName("TopicEdit");
    TopicEdit->setGeometry(FieldLeft, 108, FormWidth - FieldLeft - Margin, 21);
    TopicEdit->SetMaxLength(80);
    MsgCapLabel = NewPlainLabel(this, Margin, 144);
    MsgMemo = new TZeqTntMemo(this);
    MsgMemo->setObjectName("MsgMemo");
    // Fills the space down to 16 pixels above the button panel: 515 - 45 - 16 - 164 gives a height
    // of 290, so the text ends at y 454 and the panel starts at 470.
    MsgMemo->setGeometry(Margin, 164, FormWidth - 2 * Margin, FormHeight - 45 - 16 - 164);
    MsgMemo->SetMaxLength(5000);
    MsgMemo->EditControl()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MsgMemo->EditControl()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ButtonPanel = new TZeqBottomPanel(this);
    ButtonPanel->setGeometry(0, FormHeight - 45, FormWidth, 45);
    AbbruchKnopf = new TZeqButton(ButtonPanel);
    AbbruchKnopf->move(FormWidth - Margin - AbbruchKnopf->width(), 11);
    AbbruchKnopf->OnClick = [this] { AbbruchKnopfClick(); };
    OKKnopf = new TZeqButton(ButtonPanel);
    OKKnopf->setObjectName("OKKnopf");
    // Depends on the cancel button's position, which therefore has to be set before.
    OKKnopf->move(AbbruchKnopf->x() - 8 - OKKnopf->width(), 11);
    OKKnopf->OnClick = [this] { OKKnopfClick(); };
    // The default handler; the member is public, so the owner of the form can replace it.
    OnHelp = [this](const std::string& page) { TXeltHelp(ProgramFolder).ShowTopic(this, page); };
}

TCreateMessageForm::~TCreateMessageForm() = default;

bool TCreateMessageForm::Execute(QWidget* owner, const std::string& recipientName, std::string& topic,
                                 std::string& text) {
    // Reset on each call, so that only an OK from this run can count.
    FAccepted = false;
    // One filled field is enough to treat the message as an existing one. Must be set before
    // ApplyLanguage(), which chooses the caption by it.
    FEditing = !topic.empty() || !text.empty();
    TopicEdit->SetTextUTF8(topic);
    MsgMemo->SetText(ToQString(text));
    RecipientLabel->SetCaptionUTF8(RichLiteral(recipientName));
    PlaceOver(owner);
    ApplyLanguage();
    ShowModal();
    if (!FAccepted)
        return false;
    // Written only after OK, so a cancelled dialog leaves both of the caller's strings as they
    // were.
    topic = TopicEdit->TextUTF8();
    text = FromQString(MsgMemo->Text());
    return true;
}

void TCreateMessageForm::ApplyLanguage() {
    ApplyLanguageCharset();
    setWindowTitle("Qelm 3");
    TitlePanel->SetCaption("Qelm 3");
    OKKnopf->SetCaption(LangText(1000));
    AbbruchKnopf->SetCaption(LangText(1003));
    RecCapLabel->SetCaption(LangText(1260) + ":");
    TopicCapLabel->SetCaption(LangText(2317) + ":");
    MsgCapLabel->SetCaption(LangText(2318) + ":");
    CaptionLabel->SetCaption(LangText(FEditing ? 2728 : 2458));
}

// Checks the topic first, then the text, and stops at the first blank one, so with both blank only
// the topic's error appears. A failed check sets no modal result: the dialog stays open with the
// focus in the field to fill. Spaces alone count as blank, but trimming serves the test only and
// the fields keep their text.
void TCreateMessageForm::OKKnopfClick() {
    if (Trim(TopicEdit->TextUTF8()).empty()) {
        MsgBox.ShowError(LangText(2448), this);
        TopicEdit->setFocus();
        return;
    }
    if (Trim(FromQString(MsgMemo->Text())).empty()) {
        MsgBox.ShowError(LangText(2449), this);
        MsgMemo->EditControl()->setFocus();
        return;
    }
    FAccepted = true;
    SetModalResult(mrOk);
}

void TCreateMessageForm::AbbruchKnopfClick() {
    FAccepted = false;
    SetModalResult(mrCancel);
}

void TCreateMessageForm::showEvent(QShowEvent* event) {
    TDialogForm::showEvent(event);
    // Typing starts in the topic, also when an existing message is changed.
    TopicEdit->setFocus();
}

// Enter is left to the controls, so it starts a new line in the text.
bool TCreateMessageForm::FormShortCut(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        if (AbbruchKnopf->isEnabled())
            AbbruchKnopfClick();
        return true;
    case Qt::Key_F1:
        // F1 is consumed even without a handler; it then does nothing.
        if (OnHelp)
            OnHelp("39_driver_messages.htm");
        return true;
    default:
        return false;
    }
}

std::function<decltype(ExecuteCreateMessageForm)> ExecuteCreateMessageFormRunner;

bool ExecuteCreateMessageForm(QWidget* owner, const std::string& recipientName, std::string& topic,
                              std::string& text) {
    if (ExecuteCreateMessageFormRunner)
        return ExecuteCreateMessageFormRunner(owner, recipientName, topic, text);
    // Stays false when no dialog is run. Unlike the comment prompt, OK gives true even if neither
    // topic nor text was changed.
    bool confirmed = false;
    RunDialogOnce<TCreateMessageForm>(
        TCreateMessageForm::ClassName, owner, [] { return std::make_unique<TCreateMessageForm>(); },
        [](TCreateMessageForm& form) { form.AbbruchKnopfClick(); },
        [&](TCreateMessageForm& form) { confirmed = form.Execute(owner, recipientName, topic, text); });
    return confirmed;
}

} // namespace qelm
