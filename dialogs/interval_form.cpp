/*
 * Lets the user pick a period and writes it into the caller's choice only after OK. Execute turns
 * the choice into month and year fields, shows the window and turns the fields back into whole
 * days. In between, a step button changes one field within its limits and then calls the matching
 * Show method, which refreshes the option's caption and the label between the buttons. The months
 * keep the order FirstMonth <= FFrom <= FTo <= FLast, so FLast has to be set before a choice is
 * loaded. Which controls are visible follows from the checked option and the to-month box, in
 * rbAllDataClick.
 */
#include "dialogs/interval_form.h"
#include "controls/jaqo_edit.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_radio_button.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "platform/ui/open_dialogs.h"
#include "startup/languages.h"
#include <QEvent>
#include <QKeyEvent>
#include <algorithm>
#include <functional>
#include <memory>

namespace qelm {

namespace {

constexpr int FormWidth = 416;
constexpr int FormHeight = 276;
constexpr int GroupTop = 37;
constexpr int ButtonPanelHeight = 45;
constexpr int FirstRowTop = 42;
// Rows run from 0 to 5. The last starts at 42 + 23 * 5 = 157 and its buttons end at 178, inside
// the group box height of 276 - 45 - 37 - 8 = 186. A seventh row needs a larger FormHeight.
constexpr int RowPitch = 23;
// The month label's slot between "<" and ">".
constexpr int SlotLeft = 248;
constexpr int SlotWidth = 84;
// Has to be the month of FirstIntervalDay. WithinDays limits loaded dates by that day, while
// MonthBack stops only on equality with this month, so a field that started below it would step
// back without end.
constexpr TYearMonth FirstMonth{2005, 1};

// Numbers the months consecutively so that steps cross a year end by plain addition: December 2023
// is 2023 * 12 + 11 = 24287, and 24288 turns back into January 2024.
int Index(TYearMonth month) {
    return month.Year * 12 + month.Month - 1;
}

TYearMonth FromIndex(int index) {
    return {index / 12, index % 12 + 1};
}

TYearMonth MonthOf(double date) {
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    return {year, month};
}

// The day number, replaced by today's outside 2005-01-01 to today.
double WithinDays(double date, double today) {
    // A date still at its default of 0 falls below the range, so the dialog opens on today's month
    // for it.
    return date < FirstIntervalDay || date > today ? today : date;
}

TYearMonth MonthBack(TYearMonth month) {
    return month == FirstMonth ? month : FromIndex(Index(month) - 1);
}

// Within the first year this goes to its January, so July 2005 becomes January 2005.
TYearMonth YearBack(TYearMonth month) {
    return month.Year <= FirstMonth.Year ? FirstMonth : TYearMonth{month.Year - 1, month.Month};
}

TYearMonth MonthForward(TYearMonth month, TYearMonth last) {
    return std::min(FromIndex(Index(month) + 1), last);
}

// Unlike YearBack, this stays put within the last year. From an earlier year the result is cut to
// the last month: with March 2024 as last, August 2023 becomes March 2024, but January 2024 stays.
TYearMonth YearForward(TYearMonth month, TYearMonth last) {
    if (month.Year >= last.Year)
        return month;
    return std::min(TYearMonth{month.Year + 1, month.Month}, last);
}

TZeqButton* NewStepButton(QWidget* parent, int left, int top, const char* caption,
                          std::function<void()> click) {
    auto* button = new TZeqButton(parent);
    button->setGeometry(left, top, 24, 21);
    button->SetCaption(caption);
    button->OnClick = std::move(click);
    return button;
}

int RowTop(int row) {
    return FirstRowTop + RowPitch * row;
}

TZeqRadioButton* NewOption(QWidget* parent, int row, TIntervalForm* form) {
    auto* button = new TZeqRadioButton(parent);
    button->setGeometry(12, RowTop(row) + 2, 180, 17);
    // The options share one handler because it reads the checked states itself and needs no
    // sender.
    button->OnClicked = [form] { form->rbAllDataClick(); };
    return button;
}

} // namespace

TIntervalForm::TIntervalForm() {
    SetKeyPreview(true);
    SetClientSize(FormWidth, FormHeight);
    TitlePanel = new TZeqSimpleTitlePanel(this);
    TitlePanel->setGeometry(0, 0, FormWidth, 25);
    TitlePanel->OnCloseClicked = [this] { AbbruchKnopfClick(); };
    ZeitraumGroupBox = new TZeqGroupBox(this);
    ZeitraumGroupBox->SetParentBackColor(FormColor);
    ZeitraumGroupBox->setGeometry(12, GroupTop, FormWidth - 24,
                                  FormHeight - ButtonPanelHeight - GroupTop - 8);
    CaptionLabel = NewPlainLabel(ZeitraumGroupBox, 12, 20);
    rbAllData = NewOption(ZeitraumGroupBox, 0, this);
    rbMonths = NewOption(ZeitraumGroupBox, 1, this);
    MonthsEdit = new TJaqoEdit(ZeitraumGroupBox);
    MonthsEdit->setGeometry(SlotLeft + 22, RowTop(1), 40, 21);
    MonthsEdit->SetValidChars(CharRange('0', '9'));
    MonthsEdit->SetMaxLength(2);
    MonthsEdit->SetTextAlignment(taRightJustify);
    MonthsEdit->OnChange = [this] { MonthsEditChange(); };
    MonthsEdit->installEventFilter(this);

    rbMonthYear = NewOption(ZeitraumGroupBox, 2, this);
    const TStepRow single =
        NewStepRow(RowTop(2), {[this] { MinusYearButtonClick(); }, [this] { MinusMonthButtonClick(); },
                               [this] { PlusMonthButtonClick(); }, [this] { PlusYearButtonClick(); }});
    MonthYearLabel = single.Label;
    MinusYearButton = single.MinusYear, MinusMonthButton = single.MinusMonth;
    PlusMonthButton = single.PlusMonth, PlusYearButton = single.PlusYear;

    rbYear = NewOption(ZeitraumGroupBox, 3, this);
    YearLabel = NewPlainLabel(ZeitraumGroupBox, SlotLeft, RowTop(3) + 4);
    MinusYear2Button =
        NewStepButton(ZeitraumGroupBox, SlotLeft - 26, RowTop(3), "<<", [this] { MinusYear2ButtonClick(); });
    PlusYear2Button = NewStepButton(ZeitraumGroupBox, SlotLeft + SlotWidth + 2, RowTop(3), ">>",
                                    [this] { PlusYear2ButtonClick(); });

    rbFromDate = NewOption(ZeitraumGroupBox, 4, this);
    const TStepRow from = NewStepRow(
        RowTop(4), {[this] { MinusYearFromButtonClick(); }, [this] { MinusMonthFromButtonClick(); },
                    [this] { PlusMonthFromButtonClick(); }, [this] { PlusYearFromButtonClick(); }});
    MonthYearFromLabel = from.Label;
    MinusYearFromButton = from.MinusYear, MinusMonthFromButton = from.MinusMonth;
    PlusMonthFromButton = from.PlusMonth, PlusYearFromButton = from.PlusYear;

    cbToDate = new TZeqCheckBox(ZeitraumGroupBox);
    cbToDate->setGeometry(30, RowTop(5) + 2, 162, 17);
    cbToDate->OnClick = [this] { rbAllDataClick(); };
    const TStepRow to =
        NewStepRow(RowTop(5), {[this] { MinusYearToButtonClick(); }, [this] { MinusMonthToButtonClick(); },
                               [this] { PlusMonthToButtonClick(); }, [this] { PlusYearToButtonClick(); }});
    MonthYearToLabel = to.Label;
    MinusYearToButton = to.MinusYear, MinusMonthToButton = to.MinusMonth;
    PlusMonthToButton = to.PlusMonth, PlusYearToButton = to.PlusYear;

    ButtonPanel = new TZeqBottomPanel(this);
    ButtonPanel->setGeometry(0, FormHeight - ButtonPanelHeight, FormWidth, ButtonPanelHeight);
    OKKnopf = new TZeqButton(ButtonPanel);
    OKKnopf->setGeometry(FormWidth - 250, 12, 113, 25);
    OKKnopf->OnClick = [this] { OKKnopfClick(); };
    AbbruchKnopf = new TZeqButton(ButtonPanel);
    AbbruchKnopf->setGeometry(FormWidth - 126, 12, 113, 25);
    AbbruchKnopf->OnClick = [this] { AbbruchKnopfClick(); };
}

// The label's left edge here is provisional: SetSlotCaption centres it once it has a text. The
// buttons are 24 wide and placed 26 apart, which leaves gaps of 2 between them and beside the
// slot.
TIntervalForm::TStepRow TIntervalForm::NewStepRow(int top, std::array<std::function<void()>, 4> clicks) {
    TStepRow row;
    row.Label = NewPlainLabel(ZeitraumGroupBox, SlotLeft, top + 4);
    row.MinusYear = NewStepButton(ZeitraumGroupBox, SlotLeft - 52, top, "<<", std::move(clicks[0]));
    row.MinusMonth = NewStepButton(ZeitraumGroupBox, SlotLeft - 26, top, "<", std::move(clicks[1]));
    row.PlusMonth = NewStepButton(ZeitraumGroupBox, SlotLeft + SlotWidth + 2, top, ">", std::move(clicks[2]));
    row.PlusYear =
        NewStepButton(ZeitraumGroupBox, SlotLeft + SlotWidth + 28, top, ">>", std::move(clicks[3]));
    return row;
}

bool TIntervalForm::Execute(QWidget* owner, TIntervalChoice& choice, double today) {
    FAccepted = false;
    // LoadChoice limits the year by FLast, and ApplyLanguage builds captions from the fields that
    // LoadChoice fills, so these three steps keep this order.
    FLast = MonthOf(today);
    LoadChoice(choice, today);
    ApplyLanguage();
    PlaceOver(owner);
    ShowModal();
    if (FAccepted)
        StoreChoice(choice);
    return FAccepted;
}

void TIntervalForm::LoadChoice(const TIntervalChoice& choice, double today) {
    FSingle = MonthOf(WithinDays(choice.MonthDate, today));
    const double fromDay = int(WithinDays(choice.FromDate, today));
    FFrom = MonthOf(fromDay);
    // Raising the to-date to the from-day first and then capping it at today gives FFrom <= FTo <=
    // FLast even for a choice whose dates are unset or reversed.
    FTo = MonthOf(std::min(std::max(choice.ToDate, fromDay), today));
    MonthsEdit->SetTextUTF8(std::to_string(choice.Months));
    FShownYear = std::clamp(choice.Year, FirstMonth.Year, FLast.Year);
    cbToDate->setEnabled(false);
    cbToDate->SetChecked(choice.HasToDate);
    cbToDate->setVisible(true);
    for (QWidget* control : DependentControls())
        control->setVisible(false);
    // Indexed by Kind, so the order is that of the kinds and not of the rows. Kind 3 has no option
    // of its own and shares rbMonths, which also takes kinds past the table; StoreChoice therefore
    // never writes 3.
    TZeqRadioButton* const byKind[] = {rbAllData, rbMonths, rbFromDate, rbMonths, rbYear, rbMonthYear};
    (choice.Kind < std::size(byKind) ? byKind[choice.Kind] : rbMonths)->SetChecked(true);
    // Shows the controls of the option just checked; up to here they are all hidden.
    rbAllDataClick();
}

void TIntervalForm::StoreChoice(TIntervalChoice& choice) const {
    choice.FromDate = EncodeDate(FFrom.Year, FFrom.Month, 1);
    // The last day of a month is the day before the next one starts: for December 2023 the index
    // gives January 2024, and its first day less 1 is 2023-12-31. For today's month the stored day
    // can lie after today, which LoadChoice cuts back again.
    const TYearMonth afterTo = FromIndex(Index(FTo) + 1);
    choice.ToDate = EncodeDate(afterTo.Year, afterTo.Month, 1) - 1;
    // The text is parsed here once more because OK by the Enter key need not take the focus from
    // the edit, so MonthsEditExit may not have run. An empty text counts as 3.
    choice.Months = StrToIntDef(MonthsEdit->TextUTF8(), 3);
    choice.Kind = rbAllData->Checked()     ? 0
                  : rbMonths->Checked()    ? 1
                  : rbFromDate->Checked()  ? 2
                  : rbMonthYear->Checked() ? 5
                  : rbYear->Checked()      ? 4
                                           : 0;
    choice.Year = FShownYear;
    choice.MonthDate = EncodeDate(FSingle.Year, FSingle.Month, 1);
    choice.HasToDate = cbToDate->GetChecked();
}

// The same controls as in the groups of rbAllDataClick. The option buttons and cbToDate are left
// out because they stay visible.
std::vector<QWidget*> TIntervalForm::DependentControls() const {
    return {MonthsEdit,          YearLabel,          MinusYear2Button,     PlusYear2Button,
            MonthYearLabel,      MinusMonthButton,   PlusMonthButton,      MinusYearButton,
            PlusYearButton,      MonthYearFromLabel, MinusMonthFromButton, PlusMonthFromButton,
            MinusYearFromButton, PlusYearFromButton, MonthYearToLabel,     MinusMonthToButton,
            PlusMonthToButton,   MinusYearToButton,  PlusYearToButton};
}

void TIntervalForm::rbAllDataClick() {
    // Has to come before toShown, which reads the enabled state. The box keeps its check mark
    // while another option is chosen, so coming back to the from-month brings the to-month back
    // too.
    cbToDate->setEnabled(rbFromDate->Checked());
    const bool toShown = cbToDate->isEnabled() && cbToDate->GetChecked();
    const std::pair<std::vector<QWidget*>, bool> groups[] = {
        {{MonthsEdit}, rbMonths->Checked()},
        {{YearLabel, MinusYear2Button, PlusYear2Button}, rbYear->Checked()},
        {{MonthYearLabel, MinusMonthButton, PlusMonthButton, MinusYearButton, PlusYearButton},
         rbMonthYear->Checked()},
        {{MonthYearFromLabel, MinusMonthFromButton, PlusMonthFromButton, MinusYearFromButton,
          PlusYearFromButton},
         rbFromDate->Checked()},
        {{MonthYearToLabel, MinusMonthToButton, PlusMonthToButton, MinusYearToButton, PlusYearToButton},
         toShown},
    };
    for (const auto& [controls, shown] : groups)
        for (QWidget* control : controls)
            control->setVisible(shown);
}

void TIntervalForm::MonthsEditChange() {
    const std::string text = MonthsEdit->TextUTF8();
    // Compares the raw text, so "01" gets the plural wording until MonthsEditExit rewrites it as
    // "1".
    rbMonths->SetCaption(text == "1" ? LangText(1214) : Format(LangText(1450), text));
}

void TIntervalForm::MonthsEditExit() {
    // Leaving the field tidies the text: "07" becomes 7 and an empty field 3. 0 is accepted and
    // gives the same period as 1.
    const int months = std::clamp(StrToIntDef(MonthsEdit->TextUTF8(), 3), 0, 99);
    MonthsEdit->SetTextUTF8(std::to_string(months));
    MonthsEditChange();
}

void TIntervalForm::MinusMonthButtonClick() {
    FSingle = MonthBack(FSingle);
    ShowSingleMonth();
}

void TIntervalForm::PlusMonthButtonClick() {
    FSingle = MonthForward(FSingle, FLast);
    ShowSingleMonth();
}

void TIntervalForm::MinusYearButtonClick() {
    FSingle = YearBack(FSingle);
    ShowSingleMonth();
}

void TIntervalForm::PlusYearButtonClick() {
    FSingle = YearForward(FSingle, FLast);
    ShowSingleMonth();
}

void TIntervalForm::MinusYear2ButtonClick() {
    FShownYear = std::max(FShownYear - 1, FirstMonth.Year);
    ShowYear();
}

void TIntervalForm::PlusYear2ButtonClick() {
    FShownYear = std::min(FShownYear + 1, FLast.Year);
    ShowYear();
}

void TIntervalForm::MinusMonthFromButtonClick() {
    FFrom = MonthBack(FFrom);
    ShowFromMonth();
}

void TIntervalForm::PlusMonthFromButtonClick() {
    // FTo is the limit even while the to-month is hidden, so ticking cbToDate later cannot reveal
    // a reversed period. MinusMonthToButtonClick and MinusYearToButtonClick keep the same order
    // from the other side.
    FFrom = std::min(MonthForward(FFrom, FLast), FTo);
    ShowFromMonth();
}

void TIntervalForm::MinusYearFromButtonClick() {
    FFrom = YearBack(FFrom);
    ShowFromMonth();
}

void TIntervalForm::PlusYearFromButtonClick() {
    FFrom = std::min(YearForward(FFrom, FLast), FTo);
    ShowFromMonth();
}

void TIntervalForm::MinusMonthToButtonClick() {
    FTo = std::max(MonthBack(FTo), FFrom);
    ShowToMonth();
}

void TIntervalForm::PlusMonthToButtonClick() {
    FTo = MonthForward(FTo, FLast);
    ShowToMonth();
}

void TIntervalForm::MinusYearToButtonClick() {
    FTo = std::max(YearBack(FTo), FFrom);
    ShowToMonth();
}

void TIntervalForm::PlusYearToButtonClick() {
    FTo = YearForward(FTo, FLast);
    ShowToMonth();
}

std::string TIntervalForm::MonthText(TYearMonth month) const {
    // Month names are consecutive texts, from 1218 for January to 1229 for December.
    return LangText(1217 + month.Month) + " " + std::to_string(month.Year);
}

void TIntervalForm::SetSlotCaption(TZeqLabel* label, const std::string& text) {
    label->SetCaption(text);
    // The width is read after the new caption is set, so a label sized by its text is centred by
    // its new width: 60 wide gives 248 + 12 = 260. A text wider than the slot sticks out evenly on
    // both sides.
    label->move(SlotLeft + (SlotWidth - label->width()) / 2, label->y());
}

void TIntervalForm::ShowSingleMonth() {
    rbMonthYear->SetCaption(MonthText(FSingle));
    SetSlotCaption(MonthYearLabel, MonthText(FSingle));
}

void TIntervalForm::ShowYear() {
    rbYear->SetCaption(LangText(1386) + " " + std::to_string(FShownYear));
    SetSlotCaption(YearLabel, std::to_string(FShownYear));
}

void TIntervalForm::ShowFromMonth() {
    rbFromDate->SetCaption(Format(LangText(1391), MonthText(FFrom)));
    SetSlotCaption(MonthYearFromLabel, MonthText(FFrom));
}

void TIntervalForm::ShowToMonth() {
    cbToDate->SetCaption(Format(LangText(1392), MonthText(FTo)));
    SetSlotCaption(MonthYearToLabel, MonthText(FTo));
}

void TIntervalForm::ApplyLanguage() {
    ApplyLanguageCharset();
    setWindowTitle("Qelm 3");
    TitlePanel->SetCaption("Qelm 3");
    OKKnopf->SetCaption(LangText(1000));
    AbbruchKnopf->SetCaption(LangText(1003));
    ZeitraumGroupBox->SetCaption(" " + LangText(1197) + " ");
    CaptionLabel->SetCaption(LangText(1210));
    rbAllData->SetCaption(LangText(1211));
    // This caption and those of the Show methods contain the current values, so they are built
    // from the edit and the fields and not from a language text alone.
    MonthsEditChange();
    ShowSingleMonth();
    ShowYear();
    ShowFromMonth();
    ShowToMonth();
}

void TIntervalForm::OKKnopfClick() {
    // Only this sets the flag that Execute cleared, so every other way of closing leaves the
    // caller's choice untouched.
    FAccepted = true;
    SetModalResult(mrOk);
}

void TIntervalForm::AbbruchKnopfClick() {
    SetModalResult(mrCancel);
}

bool TIntervalForm::FormShortCut(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        OKKnopfClick();
        return true;
    case Qt::Key_Escape:
        AbbruchKnopfClick();
        return true;
    default:
        return false;
    }
}

bool TIntervalForm::eventFilter(QObject* watched, QEvent* event) {
    // Tidies the months when the focus leaves the edit. The event still goes on to the base class,
    // since swallowing it would keep the edit from handling its own loss of focus.
    if (watched == MonthsEdit && event->type() == QEvent::FocusOut)
        MonthsEditExit();
    return TDialogForm::eventFilter(watched, event);
}

std::function<decltype(ExecuteIntervalForm)> ExecuteIntervalFormRunner;

bool ExecuteIntervalForm(QWidget* owner, TIntervalChoice& choice, double today) {
    if (ExecuteIntervalFormRunner)
        return ExecuteIntervalFormRunner(owner, choice, today);
    // Stays false when the run callback is not called, so the caller sees that as a cancel.
    bool accepted = false;
    RunDialogOnce<TIntervalForm>(
        "TIntervalForm", owner, [] { return std::make_unique<TIntervalForm>(); },
        [](TIntervalForm& form) { form.AbbruchKnopfClick(); },
        [&](TIntervalForm& form) { accepted = form.Execute(owner, choice, today); });
    return accepted;
}

} // namespace qelm
