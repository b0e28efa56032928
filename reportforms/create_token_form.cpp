/*
 * Shows the progress of preparing a token for one driver in a modal window. RunCreateTokenWindow
 * creates the form and publishes its pointer; Execute then fills it and stays in ShowModal while
 * outside code reports progress through ShowTokenState. The states end up in ShowLines, which
 * writes the two centred labels. FDriver is set for the length of Execute, so GetDriverId gives an
 * empty string before and after. The close button, the title panel, Escape and state 9 all leave
 * through CloseButtonClick.
 */
#include "reportforms/create_token_form.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "controls/jaqo_label.h"
#include "controls/xelt_question.h"
#include "controls/zeq_bevel.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_label.h"
#include "controls/zeq_panel.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/rtl/strings.h"
#include "platform/ui/align.h"
#include "platform/ui/open_dialogs.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "ui/xelt_message.h"
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace qelm {

namespace {

constexpr int Gap = 8, LineWidth = 504;

std::string NameOf(const TDriverData& driver) {
    return driver.FirstNames + " " + driver.Surname;
}

// Callers must test for null: an empty key or an absent drivers table gives null without a lookup.
const TDriverData* KnownDriver(const std::string& key) {
    return key.empty() || !DriversTable ? nullptr : DriversTable->Find(key);
}

// Reads the left widget's width at the time of the call, so its caption must be set first. With
// the left label at x 20 and 60 wide, the widget lands at 88.
void PlaceRightOf(QWidget* widget, const QWidget* left) {
    widget->move(left->x() + left->width() + Gap, left->y());
}

} // namespace

TCreateTokenForm::TCreateTokenForm() {
    SetKeyPreview(true);
    SetClientSize(FormWidth, FormHeight);
    TitlePanel = new TZeqSimpleTitlePanel(this);
    SetAlign(TitlePanel, alTop);
    TitlePanel->OnCloseClicked = [this] { CloseButtonClick(); };
    Panel1 = new TZeqPanel(this);
    // The panel covers 25 to 69 and the bevel starts at 69, so a new panel height means moving the
    // bevel too.
    Panel1->setGeometry(0, 25, FormWidth, 44);
    CreateTokenLabel1 = NewPlainLabel(Panel1, 24, 15);
    // The x of 0 is provisional; ApplyLanguage moves the label beside CreateTokenLabel1 once that
    // has its text.
    CreateTokenDriverLabel = NewPlainLabel(Panel1, 0, 15);
    CreateTokenDriverLabel->SetFont(TFont("Tahoma", 8, fsBold));
    Bevel = new TZeqBevel(this);
    Bevel->setGeometry(0, 69, FormWidth, 2);
    Label5 = NewLabel(this, 23, 88, LineWidth);
    Label5->SetTextAlignment(taCenter);
    Label6 = NewLabel(this, 23, 106, LineWidth);
    Label6->SetTextAlignment(taCenter);
    AttentionLabel1 = NewPlainLabel(this, 20, 140);
    AttentionLabel1->SetFont(TFont("Tahoma", 8, fsBold));
    AttentionLabel2 = NewPlainLabel(this, 0, 140);
    AttentionLabel3 = NewPlainLabel(this, 20, 158);
    AttentionLabel3->SetAutoSize(false);
    AttentionLabel3->SetWordWrap(true);
    AttentionLabel3->resize(510, 30);
    ButtonPanel = new TZeqBottomPanel(this);
    SetAlign(ButtonPanel, alBottom);
    ButtonPanel->resize(FormWidth, 45);
    CloseButton = new TZeqButton(ButtonPanel);
    // Keeps a 12 pixel margin on the right: 550 - 113 - 12 puts the button at x 425.
    CloseButton->setGeometry(FormWidth - 113 - 12, 11, 113, 25);
    CloseButton->OnClick = [this] { CloseButtonClick(); };
}

void TCreateTokenForm::Execute(QWidget* owner, TDriverData& driver,
                               const std::vector<std::string>& readerNames) {
    // Set before the modal loop, because GetDriverId is asked while the window is up, and cleared
    // after it so that no pointer to the caller's record stays behind.
    FDriver = &driver;
    ApplyLanguage();
    CreateTokenDriverLabel->SetCaption(LabelLiteral(NameOf(driver)));
    RealignChildren(this);
    PlaceOver(owner);
    CheckReaders(readerNames);
    // The zero timer fires when events are next handled, so it is started after CheckReaders,
    // whose ShowLines call already processes events and would run it too early.
    QTimer::singleShot(0, CloseButton, [this] { CloseButton->setFocus(); });
    ShowModal();
    FDriver = nullptr;
}

void TCreateTokenForm::ApplyLanguage() {
    setWindowTitle("Qelm 3");
    TitlePanel->SetCaption("Qelm 3");
    ApplyLanguageCharset();
    CloseButton->SetCaption(LangText(1004));
    CreateTokenLabel1->SetCaption(LangText(2972) + ":");
    // Must follow the caption of the left label, since a translated text changes its width; the
    // same holds for AttentionLabel2 below.
    PlaceRightOf(CreateTokenDriverLabel, CreateTokenLabel1);
    AttentionLabel1->SetCaption(LangText(2970) + ":");
    AttentionLabel2->SetCaption(LangText(2971));
    PlaceRightOf(AttentionLabel2, AttentionLabel1);
    AttentionLabel3->SetCaption(LangText(2973));
}

void TCreateTokenForm::ShowLines(const std::string& first, const std::string& second) {
    Label5->SetCaptionUTF8(first);
    Label6->SetCaptionUTF8(second);
    // Lets the new lines appear even if the caller goes straight on with long work. It also means
    // that other waiting events, such as a click on the close button, can run before this returns.
    QApplication::processEvents();
}

// Translates a state number into the two status lines. State 7 and numbers outside the list leave
// the window as it is, and states 8 and 10 show the same lines, but 10 adds an error box.
void TCreateTokenForm::ShowTokenState(int state, const std::string& driverId) {
    const std::string found = LangText(2980), checking = LangText(2982) + "...";
    switch (state) {
    case 0:
        return ShowLines(LangText(2990), "");
    case 1:
        return ShowLines(LangText(2991), LangText(2992));
    case 2:
    case 3:
        return ShowLines(found, checking);
    case 4:
        // An owner that the drivers table does not hold gets the general text 2983 instead of a
        // name.
        if (const TDriverData* owner = KnownDriver(driverId))
            return ShowLines(LangText(2978), NameOf(*owner));
        return ShowLines(LangText(2983), "");
    case 5:
        return ShowLines(found, LangText(2989) + "...");
    case 6:
        return ShowLines(LangText(2981), LangText(2984));
    case 8:
        return ShowLines(LangText(2986), LangText(2985));
    case 9:
        // The lines are written before the box opens, so the window behind it already shows the
        // result; the form closes after the box returns.
        ShowLines(LangText(2987), LangText(2988));
        MsgBox.ShowInfo(LangText(2987) + "|" + LangText(2988), this);
        return CloseButtonClick();
    case 10:
        ShowLines(LangText(2986), LangText(2985));
        MsgBox.ShowError(LangText(2986) + "|" + LangText(2985), this);
        return;
    default:
        return;
    }
}

bool TCreateTokenForm::IsTokenReader(const std::string& readerName) {
    // Lower-casing first makes the match independent of how the reader name is capitalised.
    return LowerCase(readerName).find("contactless") != std::string::npos;
}

// One matching reader is enough for state 0. An empty list and a list without a token reader
// differ in the first line and share the second.
void TCreateTokenForm::CheckReaders(const std::vector<std::string>& readerNames) {
    if (readerNames.empty())
        return ShowLines(LangText(2993), LangText(2995));
    for (const std::string& name : readerNames)
        if (IsTokenReader(name))
            return ShowTokenState(0);
    ShowLines(LangText(2994), LangText(2995));
}

bool TCreateTokenForm::ConfirmReassign(const std::string& ownerDriverId) {
    const TDriverData* owner = KnownDriver(ownerDriverId);
    if (!owner)
        return true;
    const std::vector<std::string> captions{LangText(1001), LangText(1002)};
    // The text carries markup tags and bars as separators, so the name passes through LabelLiteral
    // before it is put in.
    const std::string text =
        LangText(2978) + "|<u8>" + LabelLiteral(NameOf(*owner)) + "||<b>" + LangText(2979);
    // Result 0 alone counts as consent; any other answer refuses the reassignment.
    return QuestionBox.Ask(text, 3, this, 1, qbYes | qbNo, &captions) == 0;
}

std::string TCreateTokenForm::GetDriverId() const {
    return FDriver ? FDriver->Key : std::string();
}

void TCreateTokenForm::CloseButtonClick() {
    SetModalResult(mrCancel);
}

bool TCreateTokenForm::FormShortCut(QKeyEvent* event) {
    // False hands every key but Escape back as not handled.
    if (event->key() != Qt::Key_Escape)
        return false;
    CloseButtonClick();
    return true;
}

void RunCreateTokenWindow(QWidget* owner, TDriverData& driver, const std::vector<std::string>& readerNames,
                          TCreateTokenForm*& shown) {
    RunDialogOnce<TCreateTokenForm>(
        "TCreateTokenForm", owner, [] { return std::make_unique<TCreateTokenForm>(); },
        [](TCreateTokenForm& form) { form.CloseButtonClick(); },
        [&](TCreateTokenForm& form) {
            // Published before Execute because that call blocks until the window closes, and reset
            // afterwards so callers do not drive a finished form. The variable behind `shown` must
            // outlive the whole call.
            shown = &form;
            form.Execute(owner, driver, readerNames);
            shown = nullptr;
        });
}

} // namespace qelm
