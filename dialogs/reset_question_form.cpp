/*
 * Asks a Yes/No question that shows the current and the default data folder as links, and returns
 * the answer without resetting anything itself. Execute fills the texts from the language and
 * Settings, lets PlaceControls fit the window to them and runs it modally. The button handlers set
 * Confirmed and close, and Execute reads it afterwards.
 */
#include "dialogs/reset_question_form.h"
#include "controls/dialog_icons.h"
#include "controls/xelt_label.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/shell/shell_open.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "startup/settings.h"
#include "ui/xelt_message.h"
#include <QKeyEvent>
#include <QPainter>

namespace qelm {

TResetQuestionForm* TResetQuestionForm::Instance = nullptr;

namespace {

// The height is fixed; only the width follows the texts.
constexpr int DesignHeight = 245;

// The anchor names no target: the label's LinkCallBack decides what a click opens.
std::string Link(const std::string& text) {
    return "<a>" + LabelLiteral(text) + "</a>";
}

} // namespace

TResetQuestionForm::TResetQuestionForm() {
    Instance = this;
    SetKeyPreview(true);
    SetClientSize(440, DesignHeight);
    TitlePanel = new TZeqSimpleTitlePanel(this);
    TitlePanel->setGeometry(0, 0, 440, 25);
    TitlePanel->OnCloseClicked = [this] { NeinKnopfClick(); };
    Icon = new TImage(this);
    Icon->setGeometry(20, 36, 32, 32);
    XeltLabel1 = NewTextLabel(36);
    XeltLabel2 = NewTextLabel(56);
    XeltLabel3 = NewTextLabel(76);
    // Each folder caption shares its top with its link. The link's left edge is set in
    // PlaceControls, once the caption widths are known.
    CurrentCapLabel = NewTextLabel(104);
    CurrentLabel = NewTextLabel(104);
    DefaultCapLabel = NewTextLabel(122);
    DefaultLabel = NewTextLabel(122);
    SupportLabel = NewTextLabel(150);
    // The folder is read from Settings at the click, not when the form is built.
    CurrentLabel->LinkCallBack = [](QObject*, int) { OpenFolder(Settings->DataFolder1); };
    DefaultLabel->LinkCallBack = [](QObject*, int) { OpenFolder(Settings->DefaultDataFolder); };
    SupportLabel->LinkCallBack = [this](QObject*, int) {
        if (!OpenMailAddress(LangText(1045)))
            MsgBox.ShowError(LangText(1406), this);
    };
    ButtonPanel = new TZeqBottomPanel(this);
    JaKnopf = new TZeqButton(ButtonPanel);
    JaKnopf->OnClick = [this] { JaKnopfClick(); };
    NeinKnopf = new TZeqButton(ButtonPanel);
    NeinKnopf->OnClick = [this] { NeinKnopfClick(); };
}

TResetQuestionForm::~TResetQuestionForm() {
    Instance = nullptr;
}

TXeltLabel* TResetQuestionForm::NewTextLabel(int top) {
    auto* label = new TXeltLabel(this);
    // Matches the white that paintEvent fills behind the labels.
    label->SetColor(clWhite);
    label->move(72, top);
    return label;
}

bool TResetQuestionForm::Execute(QWidget* owner) {
    ApplyLanguageCharset();
    // Cleared at each call, so that only a click on Yes in this run can give true.
    Confirmed = false;
    Icon->SetPicture(DialogIcon(diConfirmation));
    setWindowTitle("Qelm 3");
    TitlePanel->SetCaption("Qelm 3");
    XeltLabel1->SetCaption(LangText(3570));
    XeltLabel2->SetCaption(LangText(3571));
    XeltLabel3->SetCaption(LangText(3572));
    CurrentCapLabel->SetCaption(LangText(3573) + ":");
    CurrentLabel->SetCaption(Link(Settings->DataFolder1));
    DefaultCapLabel->SetCaption(LangText(3574) + ":");
    DefaultLabel->SetCaption(Link(Settings->DefaultDataFolder));
    SupportLabel->SetCaption(LangText(3575));
    JaKnopf->SetCaption(LangText(1001));
    NeinKnopf->SetCaption(LangText(1002));
    // Needs the captions set, as it measures the labels, and comes before PlaceOver so that the
    // window is placed with its final size.
    PlaceControls();
    PlaceOver(owner);
    ShowModal();
    return Confirmed;
}

void TResetQuestionForm::PlaceControls() {
    // Both links start in one column, 8 pixels right of the wider caption: captions 90 and 120
    // wide at 72 put them at 200.
    const int linkLeft = std::max(CurrentCapLabel->x() + CurrentCapLabel->width(),
                                  DefaultCapLabel->x() + DefaultCapLabel->width()) +
                         8;
    CurrentLabel->move(linkLeft, CurrentLabel->y());
    DefaultLabel->move(linkLeft, DefaultLabel->y());
    int right = 0;
    // The two folder captions are left out, since the links start to their right. A text ending at
    // 400 makes the window 448 wide, so a long folder path widens it.
    for (const TXeltLabel* label :
         {XeltLabel1, XeltLabel2, XeltLabel3, CurrentLabel, DefaultLabel, SupportLabel})
        right = std::max(right, label->x() + label->width());
    const int width = right + 48;
    SetClientSize(width, DesignHeight);
    TitlePanel->setGeometry(0, 0, width, 25);
    ButtonPanel->setGeometry(0, DesignHeight - 45, width, 45);
    // No sits at the right edge and Yes is placed from it: at a width of 448 they start at 338 and
    // 230.
    NeinKnopf->setGeometry(width - 12 - 98, 11, 98, 25);
    JaKnopf->setGeometry(NeinKnopf->x() - 10 - 98, 11, 98, 25);
}

void TResetQuestionForm::showEvent(QShowEvent* event) {
    TDialogForm::showEvent(event);
    // No has the focus at first, so Enter pressed without a choice declines.
    NeinKnopf->setFocus();
}

// The whole client area is filled here without calling the base class; the child controls paint
// themselves on top.
void TResetQuestionForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    c.Brush.Color = clWhite;
    c.FillRect({0, 0, width(), height()});
}

void TResetQuestionForm::JaKnopfClick() {
    Confirmed = true;
    SetModalResult(mrYes);
}

// Also reached from the title bar's close button and Escape, so closing the window in these ways
// counts as No.
void TResetQuestionForm::NeinKnopfClick() {
    Confirmed = false;
    SetModalResult(mrNo);
}

bool TResetQuestionForm::FormShortCut(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter answers for the button that has the focus; with the focus elsewhere it is reported
        // as unhandled and gives no answer.
        if (focusWidget() == JaKnopf) {
            JaKnopfClick();
            return true;
        }
        if (focusWidget() == NeinKnopf) {
            NeinKnopfClick();
            return true;
        }
        return false;
    case Qt::Key_Escape:
        NeinKnopfClick();
        return true;
    default:
        return false;
    }
}

} // namespace qelm
