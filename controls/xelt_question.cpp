/*
 * Shows a modal question and returns which button answered it. TXELTQuestion::Ask creates a form
 * for each question, and ShowQuestion fills it, sizes it to the text and buttons, and blocks in
 * the modal loop. Buttons, keys and CancelNow all end in Answer, which stores the choice in
 * FAnswer and ends that loop. The answer codes 0, 1 and 2 also serve as button indexes, so their
 * order has to stay the same throughout.
 */
#include "controls/xelt_question.h"
#include "controls/dialog_icons.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/ui/align.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font_control.h"
#include "platform/ui/image.h"
#include "platform/ui/window_messages.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "startup/text_tools.h"
#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace qelm {

namespace {

const TFont DialogFont{"Tahoma", 8}; // height −11

int ButtonCount(std::uint8_t buttons) {
    return bool(buttons & qbYes) + bool(buttons & qbNo) + bool(buttons & qbCancel);
}

} // namespace

TXELTQuestionForm::TXELTQuestionForm(QWidget* owner) : TForm(owner) {
    setObjectName("TXELTQuestionForm");
    SetClientSize(440, 310);
    SetKeyPreview(true);
    static constexpr TDialogIcon icons[] = {diWarning, diInformation, diError, diConfirmation};
    // The four icons lie on top of each other; ShowQuestion shows the one whose index equals its
    // icon argument, so this order is part of the interface. An icon above 3 shows none.
    for (std::size_t i = 0; i < Images.size(); ++i) {
        Images[i] = new TImage(this);
        Images[i]->setGeometry(20, 36, 32, 32);
        Images[i]->SetPicture(DialogIcon(icons[i]));
    }
    ButtonPanel = new TZeqBottomPanel(this);
    ButtonPanel->resize(width(), 65);
    // MakeButton parents the buttons to ButtonPanel, which must therefore exist by now.
    JaKnopf = MakeButton(0);
    NeinKnopf = MakeButton(1);
    AbbruchKnopf = MakeButton(2);
    NichtNochMalCB = new TZeqCheckBox(ButtonPanel);
    NichtNochMalCB->setGeometry(8, 44, 172, 17);
    NichtNochMalCB->SetColor(0xF2E0DA);
    NichtNochMalCB->SetFontDisabledColor(0x94A2A5);
    NichtNochMalCB->Font = DialogFont;
    TitleBar = new TZeqSimpleTitlePanel(this);
    TitleBar->Font = TFont("Tahoma", 10, fsBold, clWhite);
    TitleBar->Font.Height = -13;
    TitleBar->SetWhiteBackGround(true);
    for (std::size_t i = 0; i < LineLabels.size(); ++i) {
        LineLabels[i] = new TZeqLabel(this);
        LineLabels[i]->setObjectName(QString("Label%1").arg(i + 1));
        LineLabels[i]->SetFont(DialogFont);
        LineLabels[i]->SetTransparent(true);
        LineLabels[i]->setGeometry(79, 40 + int(i) * FLinePitch, 0, 16);
    }
}

// The answer picks the object name as well, so it must be 0, 1 or 2. The x position is left to
// PlaceButtons.
TZeqButton* TXELTQuestionForm::MakeButton(std::uint8_t answer) {
    auto* button = new TZeqButton(ButtonPanel);
    static constexpr const char* Names[] = {"JaKnopf", "NeinKnopf", "AbbruchKnopf"};
    button->setObjectName(Names[answer]);
    button->setGeometry(button->x(), 11, 98, 25);
    button->Font = DialogFont;
    button->OnClick = [this, answer] { Answer(answer); };
    return button;
}

void TXELTQuestionForm::Answer(std::uint8_t answer) {
    if (ModalResult() != mrNone)
        return; // answered already; the modal loop is ending
    // The modal result only ends the loop; the choice itself travels in FAnswer and is therefore
    // set first.
    FAnswer = answer;
    SetModalResult(mrOk);
}

void TXELTQuestionForm::CancelNow() { Answer(2); }

void TXELTQuestionForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    c.Brush.Color = clWhite;
    c.FillRect({0, 0, width(), height()});
}

TXELTQuestionForm::TShownLines TXELTQuestionForm::ShowLines(const std::string& text) {
    std::vector<std::string> lines = SplitBoxLines(text);
    // Lines beyond the 15 labels are dropped, and the returned count is the shortened one, so the
    // form's height matches what is shown.
    if (lines.size() > LineLabels.size())
        lines.resize(LineLabels.size());
    int widest = 0;
    for (std::size_t i = 0; i < LineLabels.size(); ++i) {
        TZeqLabel* label = LineLabels[i];
        label->SetCaption(i < lines.size() ? lines[i] : std::string());
        label->setVisible(i < lines.size());
        // Read after SetCaption, so that the width belongs to the new text.
        if (i < lines.size())
            widest = std::max(widest, label->width());
    }
    return {widest, int(lines.size())};
}

// Starts with the language's texts and replaces as many as captions supplies. With the two from
// AskYesNo, Cancel and the check box keep theirs; entries after the fourth are ignored.
void TXELTQuestionForm::SetCaptions(const std::vector<std::string>* captions) {
    std::array<std::string, 4> texts{LangText(1001), LangText(1002), LangText(1003), LangText(1141)};
    for (std::size_t i = 0; captions && i < std::min<std::size_t>(captions->size(), 4); ++i)
        texts[i] = (*captions)[i];
    JaKnopf->SetCaption(texts[0]);
    NeinKnopf->SetCaption(texts[1]);
    AbbruchKnopf->SetCaption(texts[2]);
    NichtNochMalCB->SetCaption(texts[3]);
}

// Lines the buttons up from the right edge with a margin of 12 and gaps of 10. With cw 400 and
// buttons 98 wide, Yes and No land at 182 and 290, and No ends at 388. Buttons may share a place,
// because ShowQuestion hides those not asked for.
void TXELTQuestionForm::PlaceButtons(std::uint8_t buttons, int cw) {
    const int bw = NeinKnopf->width();
    auto place = [](TZeqButton* b, int left) { b->move(left, b->y()); };
    const int n = ButtonCount(buttons);
    if (n == 1) {
        for (TZeqButton* b : {JaKnopf, NeinKnopf, AbbruchKnopf})
            place(b, cw - bw - 12);
    } else if (n == 2 && (buttons & qbYes)) {
        // The second button is No or Cancel, so both get the right-hand place.
        place(JaKnopf, cw - 2 * bw - 22);
        place(NeinKnopf, cw - bw - 12);
        place(AbbruchKnopf, cw - bw - 12);
    } else if (n == 2) {
        place(NeinKnopf, cw - 2 * bw - 22);
        place(AbbruchKnopf, cw - bw - 12);
    } else if (n == 3) {
        place(JaKnopf, cw - 3 * bw - 32);
        place(NeinKnopf, cw - 2 * bw - 22);
        place(AbbruchKnopf, cw - bw - 12);
    }
}

std::uint8_t TXELTQuestionForm::ShowQuestion(const std::string& title, const std::string& text, std::uint8_t icon,
                                             QWidget* owner, std::uint8_t focusedButton, std::uint8_t buttons,
                                             const std::vector<std::string>* captions, bool showCheckBox) {
    ApplyCharset(this, Languages ? Languages->CharSet() : DEFAULT_CHARSET);
    // Stays 2 if the dialog ends without passing through Answer, so that counts as Cancel.
    FAnswer = 2;
    for (std::size_t i = 0; i < Images.size(); ++i)
        Images[i]->setVisible(i == icon);
    setWindowTitle(QString::fromStdString(title));
    TitleBar->SetCaption(title);
    FLinePitch = 2 * DialogFont.Size();
    for (std::size_t i = 0; i < LineLabels.size(); ++i)
        LineLabels[i]->move(79, 40 + int(i) * FLinePitch);
    auto [widest, lines] = ShowLines(text);
    const int n = ButtonCount(buttons);
    // The widest of the text, 200 and the button row, plus 138 for the icon and margins. Three
    // buttons of 98 need 3 * 98 + 2 * 23 = 340, so cw is at least 478; a single one falls back to
    // 200 and gives 338.
    const int cw = std::max({widest, 200, n * NeinKnopf->width() + (n - 1) * 23}) + 138;
    JaKnopf->setVisible(buttons & qbYes);
    NeinKnopf->setVisible(buttons & qbNo);
    AbbruchKnopf->setVisible(buttons & qbCancel);
    SetCaptions(captions);
    PlaceButtons(buttons, cw);
    ButtonPanel->resize(ButtonPanel->width(), showCheckBox ? 65 : 45);
    NichtNochMalCB->setVisible(showCheckBox);
    // The check box adds 20 to the form and 20 to the panel, so the room for the text stays the
    // same. Three lines at a pitch of 16 without the box give 48 + 120 = 168.
    SetClientSize(cw, FLinePitch * lines + (showCheckBox ? 140 : 120));
    RealignChildren(this);
    // Needed before ShowModal, since showEvent reads it.
    FFocusedButton = focusedButton;
    NichtNochMalCB->SetChecked(false);
    PlaceOver(owner);
    ShowModal();
    return FAnswer;
}

void TXELTQuestionForm::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    TZeqButton* buttons[] = {JaKnopf, NeinKnopf, AbbruchKnopf};
    // A value above 2 leaves the focus as it is.
    if (FFocusedButton <= 2)
        buttons[FFocusedButton]->setFocus(Qt::OtherFocusReason);
}

bool TXELTQuestionForm::FormShortCut(QKeyEvent* event) {
    // Escape answers Cancel even when no Cancel button is shown.
    if (event->key() == Qt::Key_Escape) {
        Answer(2);
        return true;
    }
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    // Enter answers only through a visible button that has the focus; with the focus elsewhere,
    // such as on the check box, the key is left unhandled.
    for (auto [button, answer] : {std::pair{JaKnopf, 0}, {NeinKnopf, 1}, {AbbruchKnopf, 2}}) {
        if (button->isVisibleTo(this) && focusWidget() == button) {
            Answer(std::uint8_t(answer));
            return true;
        }
    }
    return false;
}

std::uint8_t TXELTQuestion::Ask(const std::string& text, std::uint8_t icon, QWidget* owner,
                                std::uint8_t focusedButton, std::uint8_t buttons,
                                const std::vector<std::string>* captions, bool showCheckBox) {
    // The modal loop keeps dispatching events, so code run from it can get here again; AskAgain is
    // then left untouched.
    if (Form)
        return 2;
    auto form = std::make_unique<TXELTQuestionForm>();
    Form = form.get();
    // Becomes null if the owner is destroyed while the question is open.
    QPointer<QWidget> keepOwner(owner);
    // Whatever happens inside, the form goes and the owner gets the focus back.
    struct TCleanup {
        TXELTQuestion& Question;
        QPointer<QWidget>& Owner;
        // Locals are destroyed in reverse order, so this runs before the form is deleted and Form
        // never points to a dead one. It also runs when an exception leaves Ask.
        ~TCleanup() {
            Question.Form = nullptr;
            if (Owner)
                PostMessage(Owner, WM_ACTIVATE, WA_ACTIVE, 0);
        }
    } cleanup{*this, keepOwner};
    std::uint8_t answer =
        form->ShowQuestion(Title, text, icon, owner, focusedButton, buttons, captions, showCheckBox);
    // Must be read while the form still exists. Without the check box it stays unticked, so
    // AskAgain becomes true.
    AskAgain = !form->NichtNochMalCB->GetChecked();
    return answer;
}

void TXELTQuestion::CancelCurrent() {
    if (Form)
        Form->CancelNow();
}

TXELTQuestion QuestionBox("Qelm 3");

bool AskYesNo(QWidget* owner, const std::string& text) {
    const std::vector<std::string> captions{LangText(1001), LangText(1002)};
    // Icon 3 is the confirmation and 1 focuses No. Escape returns 2, so it counts as No.
    return QuestionBox.Ask(text, 3, owner, 1, qbYes | qbNo, &captions, false) == 0;
}

void Delay(int milliseconds) {
    // Dispatches everything that arrives and wakes at the deadline, without spinning.
    QEventLoop loop;
    // A negative time becomes 0, which still lets the loop run until the timer fires.
    QTimer::singleShot(std::max(milliseconds, 0), &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace qelm
