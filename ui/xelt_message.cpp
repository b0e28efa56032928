/*
 * Shows one modal message at a time. The three public calls go through TXELTMessage::Show, which
 * creates a form, publishes it in Form while it is open, lets Prepare lay it out and waits in
 * ShowModal. The OK button and the keys give mrOk, while the title bar and CloseCurrent mark the
 * form as closed from outside, which becomes the return value. Prepare must run before ShowModal,
 * since it sets the texts, the sizes and the position.
 */
#include "ui/xelt_message.h"
#include "controls/dialog_icons.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/rtl/strings.h"
#include "platform/ui/align.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font_control.h"
#include "platform/ui/image.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/window_messages.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "startup/names_message.h"
#include "startup/text_tools.h"
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <memory>
#include <vector>

namespace qelm {

TXELTMessage MsgBox("Qelm 3");

namespace {

const TFont MessageFont{"Tahoma", 8}; // height −11
constexpr std::size_t MaxLines = MessageBoxLines;

} // namespace

std::vector<std::string> SplitLines(const std::string& text) {
    return SplitBoxLines(Trim(text));
}

TXELTMessageForm::TXELTMessageForm(QWidget* owner) : TForm(owner) {
    SetKeyPreview(true);
    TitleBar = new TZeqSimpleTitlePanel(this);
    TitleBar->Font = TFont("Tahoma", 10, fsBold, clWhite);
    TitleBar->Font.Height = -13;
    TitleBar->SetWhiteBackGround(true);
    TitleBar->OnCloseClicked = [this] { CloseFromOutside(); };
    // Same order as TMessageKind, as Prepare shows the image whose index equals the kind.
    static constexpr TDialogIcon icons[] = {diWarning, diInformation, diError};
    for (std::size_t i = 0; i < Images.size(); ++i) {
        Images[i] = new TImage(this);
        Images[i]->setGeometry(20, 36, 32, 32);
        Images[i]->SetPicture(DialogIcon(icons[i]));
    }
    for (std::size_t i = 0; i < Labels.size(); ++i) {
        Labels[i] = new TZeqLabel(this);
        Labels[i]->setObjectName(QString("Label%1").arg(i + 1));
        Labels[i]->SetFont(MessageFont);
        Labels[i]->SetTransparent(true);
        Labels[i]->setGeometry(79, 40 + int(i) * FLineHeight, 0, 16);
    }
    ButtonPanel = new TZeqBottomPanel(this);
    OKKnopf = new TZeqButton(ButtonPanel);
    OKKnopf->move(0, 11);
    OKKnopf->Font = MessageFont;
    OKKnopf->OnClick = [this] { SetModalResult(mrOk); };
    NichtNochMalCB = new TZeqCheckBox(ButtonPanel);
    NichtNochMalCB->setGeometry(8, 44, 172, 17);
    NichtNochMalCB->SetColor(0xF2E0DA);
    NichtNochMalCB->Font = MessageFont;
}

void TXELTMessageForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    c.Brush.Color = clWhite;
    c.FillRect({0, 0, width(), height()});
}

// Does nothing once an answer is set, so a late close cannot turn an OK into a cancel.
void TXELTMessageForm::CloseFromOutside() {
    if (ModalResult() != mrNone)
        return;
    FClosedFromOutside = true;
    SetModalResult(mrCancel);
}

// Escape answers like OK, not like the title bar. The key is consumed even when an answer is
// already set.
bool TXELTMessageForm::FormShortCut(QKeyEvent* event) {
    int key = event->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape)
        return false;
    if (ModalResult() == mrNone)
        SetModalResult(mrOk);
    return true;
}

void TXELTMessageForm::Prepare(const std::string& title, const std::string& text, TMessageKind kind,
                               QWidget* owner, bool showCheckBox) {
    // Languages can be null, in which case the default charset is used.
    ApplyCharset(this, Languages ? Languages->CharSet() : DEFAULT_CHARSET);
    for (std::size_t i = 0; i < Images.size(); ++i)
        Images[i]->setVisible(i == std::size_t(kind));
    setWindowTitle(ToQString(title));
    TitleBar->SetCaption(title);
    // Twice the point size: 16 pixels for the 8-point font.
    FLineHeight = 2 * MessageFont.Size();
    std::vector<std::string> lines = SplitLines(text);
    if (lines.size() > MaxLines)
        lines.resize(MaxLines);
    int widest = 0;
    for (std::size_t i = 0; i < Labels.size(); ++i) {
        Labels[i]->SetCaption(i < lines.size() ? lines[i] : std::string());
        // The painted line for screen readers.
        Labels[i]->setAccessibleName(ToQString(Labels[i]->Caption()));
        // Moved here again, since the constructor placed the labels with the initial line height.
        Labels[i]->move(79, 40 + int(i) * FLineHeight);
        Labels[i]->setVisible(i < lines.size());
        if (i < lines.size())
            widest = std::max(widest, Labels[i]->width());
    }
    // The text starts at 79, which leaves at least 59 pixels to its right; the client area is
    // never narrower than 338.
    const int clientWidth = std::max(widest, 200) + 138;
    // A single line gets the height of two: 16 × 2 + 100 = 132 pixels, or 152 with the check box.
    // Three lines give 148.
    const int lineCount = std::max<int>(int(lines.size()), 2);
    NichtNochMalCB->setVisible(showCheckBox);
    // The box sits under the OK button, in the 20 pixels the box adds to the height.
    ButtonPanel->resize(clientWidth, showCheckBox ? 65 : 45);
    SetClientSize(clientWidth, FLineHeight * lineCount + (showCheckBox ? 120 : 100));
    RealignChildren(this);
    OKKnopf->move(clientWidth - OKKnopf->width() - 12, 11);
    OKKnopf->SetCaption(LangText(1000));
    NichtNochMalCB->SetCaption(LangText(2160));
    NichtNochMalCB->SetChecked(false);
    PlaceOver(owner);
    FClosedFromOutside = false;
}

bool TXELTMessage::Show(const std::string& text, TMessageKind kind, QWidget* owner, bool showCheckBox) {
    // A second message is dropped, not queued, and ShowAgain keeps its earlier value.
    if (Form)
        return false;
    auto form = std::make_unique<TXELTMessageForm>();
    Form = form.get();
    // Becomes null if the owner is destroyed while the box is open, so the cleanup posts nothing
    // to it.
    QPointer<QWidget> keepOwner(owner);
    // Runs on return and on an exception. Declared after form, it is destroyed first, so Form is
    // null before the form itself goes.
    struct TCleanup {
        TXELTMessage& Message;
        QPointer<QWidget>& Owner;
        ~TCleanup() {
            Message.Form = nullptr;
            if (Owner)
                PostMessage(Owner, WM_ACTIVATE, WA_ACTIVE, 0);
        }
    } cleanup{*this, keepOwner};
    form->Prepare(Title, text, kind, owner, showCheckBox);
    form->ShowModal();
    // A box without the check box sets this to true as well, since Prepare unchecks it; read it
    // before the next message is shown.
    ShowAgain = !form->NichtNochMalCB->GetChecked();
    return form->ClosedFromOutside();
}

bool TXELTMessage::ShowError(const std::string& text, QWidget* owner) {
    return Show(text, mkError, owner, false);
}

bool TXELTMessage::ShowWarning(const std::string& text, QWidget* owner) {
    return Show(text, mkWarning, owner, false);
}

bool TXELTMessage::ShowInfo(const std::string& text, QWidget* owner, bool showCheckBox) {
    return Show(text, mkInformation, owner, showCheckBox);
}

void TXELTMessage::CloseCurrent() {
    if (Form)
        Form->CloseFromOutside();
}

} // namespace qelm
