/*
 * Runs the interval dialog through its own controls and checks what it shows and what it writes
 * into the caller's TIntervalChoice. Most tests build a choice with Months or Single and pass it
 * to RunDialog, which returns the dialog's result together with the choice as it stands
 * afterwards. What the form shows must be checked inside the act, because the form is gone once
 * RunDialog returns; what OK wrote is checked on the returned TRun. The last test goes through
 * ExecuteIntervalForm instead, so that the list of open dialogs takes part.
 */
#include "controls/jaqo_edit.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_radio_button.h"
#include "controls/zeq_simple_title_panel.h"
#include "dialogs/interval_form.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/open_dialogs.h"
#include "tests/dialogs/dialog_sandbox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace qelm {
namespace {

using test::PressKey;
using test::WhenReady;

// A fixed day, handed to Execute as its notion of today, keeps the upper limit of the tests at
// December 2026 whatever the clock says.
const double Today = EncodeDate(2026, 12, 15);

// Result is what Execute returned. Choice is RunDialog's own copy after the run, so a test can
// compare it with the choice it passed in.
struct TRun {
    bool Result;
    TIntervalChoice Choice;
};

// Opens the dialog over the choice, acts on it while it runs, then cancels unless the act closed it.
TRun RunDialog(TIntervalChoice choice, const std::function<void(TIntervalForm&)>& act) {
    TIntervalForm form;
    // This has to be set up before Execute, which does not return until the dialog has closed;
    // nothing after Execute could still act on the open form.
    WhenReady([&] { return form.isVisible(); },
              [&] {
                  act(form);
                  // mrNone means that the act left the dialog open. Without the click on Cancel,
                  // Execute would go on running and the test would hang; an act that has already
                  // pressed OK keeps its result.
                  if (form.ModalResult() == mrNone)
                      form.AbbruchKnopf->OnClick();
              });
    // Execute changes the local choice in place, so it has to finish before the choice is copied
    // into the TRun.
    const bool result = form.Execute(nullptr, choice, Today);
    return {result, choice};
}

// Builds dates the way the dialog writes them back: MonthDate and FromDate on the first of their
// month, ToDate on the last day of its month. A to-month of {2026, 2} gives 28 February 2026.
// HasToDate and Months keep the defaults of TIntervalChoice, so a test that depends on them has to
// set them itself.
TIntervalChoice Months(std::uint8_t kind, TYearMonth single, TYearMonth from, TYearMonth to) {
    TIntervalChoice choice;
    choice.Kind = kind;
    choice.Year = 2026;
    choice.MonthDate = EncodeDate(single.Year, single.Month, 1);
    choice.FromDate = EncodeDate(from.Year, from.Month, 1);
    choice.ToDate = EncodeDate(to.Year, to.Month, DaysInAMonth(to.Year, to.Month));
    return choice;
}

// Kind 5 opens the dialog with rbMonthYear checked. The from-month and to-month are both January
// 2026, a valid pair that the dialog leaves as it is.
TIntervalChoice Single(TYearMonth month) {
    return Months(5, month, {2026, 1}, {2026, 1});
}

// Sends one key press per character straight to the edit, so the edit filters each character as it
// arrives, which setting the whole text at once might not show. No keyboard focus is needed.
void Type(TJaqoEdit* edit, const QString& text) {
    for (QChar c : text) {
        // The key code is 0, so only the text of the event tells the edit what was typed.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
}

// Sends just the focus-out event. The real focus does not move, so no other control reacts to it.
void Leave(TJaqoEdit* edit) {
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(edit, &out);
}

class IntervalForm : public test::TDialogSandbox {};

// The months that can be shown run from January 2005 to today's month, and values outside are
// replaced when the dialog opens. The cases also cover which option a Kind checks.
TEST_F(IntervalForm, OpensWithinTheMonthsItCanShow) {
    // March 2027 lies after today's month and is shown as December 2026.
    TIntervalChoice future = Single({2027, 3});
    // A month before 2005 is replaced by today's month, not by January 2005: the single month and
    // the from-month, both June 2004, become December 2026. The to-month, June 2026, then lies
    // before the from-month and is raised to December 2026 as well. The year is treated
    // differently, as 1990 becomes the lower limit, 2005.
    TIntervalChoice early = Months(2, {2004, 6}, {2004, 6}, {2026, 6});
    early.Year = 1990;
    // With from May and to February 2026 the from-month wins and the to-month is raised to May.
    // The year 2031 is cut to 2026.
    TIntervalChoice reversed = Months(2, {2026, 1}, {2026, 5}, {2026, 2});
    reversed.Year = 2031;
    TIntervalChoice current = Single({2026, 1});
    current.Kind = 3;
    TIntervalChoice unknown = Single({2026, 1});
    // No option belongs to 9, so the dialog falls back to rbMonths.
    unknown.Kind = 9;
    struct TCase {
        const char* Name;
        TIntervalChoice Choice;
        TYearMonth Single, From, To;
        int Year;
        // A pointer to member, because the form whose button it names does not exist until
        // RunDialog creates it.
        TZeqRadioButton* TIntervalForm::*Checked;
    } cases[] = {
        {"month after today", future, {2026, 12}, {2026, 1}, {2026, 1}, 2026, &TIntervalForm::rbMonthYear},
        {"months before 2005", early, {2026, 12}, {2026, 12}, {2026, 12}, 2005, &TIntervalForm::rbFromDate},
        {"to-month before from-month",
         reversed,
         {2026, 1},
         {2026, 5},
         {2026, 5},
         2026,
         &TIntervalForm::rbFromDate},
        {"current month", current, {2026, 1}, {2026, 1}, {2026, 1}, 2026, &TIntervalForm::rbMonths},
        {"unknown kind", unknown, {2026, 1}, {2026, 1}, {2026, 1}, 2026, &TIntervalForm::rbMonths},
    };
    for (const TCase& c : cases) {
        RunDialog(c.Choice, [&](TIntervalForm& form) {
            EXPECT_EQ(form.SingleMonth(), c.Single) << c.Name;
            EXPECT_EQ(form.FromMonth(), c.From) << c.Name;
            EXPECT_EQ(form.ToMonth(), c.To) << c.Name;
            EXPECT_EQ(form.ShownYear(), c.Year) << c.Name;
            EXPECT_TRUE((form.*c.Checked)->Checked()) << c.Name;
        });
    }
    // The captions must be built from the corrected months: the single month came in as March 2027
    // but has to read December 2026.
    RunDialog(future, [](TIntervalForm& form) {
        EXPECT_EQ(form.rbMonthYear->Caption(), "December 2026");
        EXPECT_EQ(form.rbFromDate->Caption(), "From January 2026");
        EXPECT_EQ(form.cbToDate->Caption(), "To January 2026");
        EXPECT_EQ(form.rbYear->Caption(), "Year 2026");
    });
}

// A step past a limit does not end the same way in both directions. One year back from March 2005
// would be March 2004 and lands on January 2005, whereas one year on from January 2026 would be
// January 2027 and leaves the month at January 2026 instead of moving it to December.
TEST_F(IntervalForm, MonthsStepWithinJanuary2005AndTodaysMonth) {
    struct TCase {
        TYearMonth Start;
        TZeqButton* TIntervalForm::*Button;
        TYearMonth Result;
    } cases[] = {
        {{2026, 12}, &TIntervalForm::PlusMonthButton, {2026, 12}},
        {{2019, 12}, &TIntervalForm::PlusMonthButton, {2020, 1}},
        {{2005, 1}, &TIntervalForm::MinusMonthButton, {2005, 1}},
        {{2020, 1}, &TIntervalForm::MinusMonthButton, {2019, 12}},
        {{2005, 3}, &TIntervalForm::MinusYearButton, {2005, 1}},
        {{2006, 3}, &TIntervalForm::MinusYearButton, {2005, 3}},
        {{2025, 3}, &TIntervalForm::PlusYearButton, {2026, 3}},
        {{2026, 1}, &TIntervalForm::PlusYearButton, {2026, 1}},
    };
    for (const TCase& c : cases) {
        const TRun run = RunDialog(Single(c.Start), [&](TIntervalForm& form) {
            (form.*c.Button)->OnClick();
            form.OKKnopf->OnClick();
        });
        // The result is read from the choice after OK, not from the form, so the step has to reach
        // the caller too. The day is decoded but not compared.
        int year = 0, month = 0, day = 0;
        DecodeDate(run.Choice.MonthDate, year, month, day);
        EXPECT_EQ((TYearMonth{year, month}), c.Result) << c.Start.Year << "-" << c.Start.Month;
    }
    TIntervalChoice year = Single({2026, 1});
    year.Year = 2005;
    RunDialog(year, [](TIntervalForm& form) {
        form.MinusYear2Button->OnClick();
        EXPECT_EQ(form.ShownYear(), 2005);
        // From 2005 to 2026 takes 21 clicks; the remaining nine check that the year stays at the
        // limit.
        for (int i = 0; i < 30; ++i)
            form.PlusYear2Button->OnClick();
        EXPECT_EQ(form.ShownYear(), 2026);
        EXPECT_EQ(form.rbYear->Caption(), "Year 2026");
    });
}

// The button's own month stops at the other one and does not push it along. One year on from March
// 2025 would be March 2026, past the to-month June 2025, so the from-month stops at June. One year
// back from February 2026 would be February 2025, before the from-month, so the to-month stops at
// September 2025.
TEST_F(IntervalForm, FromMonthNeverPassesTheToMonth) {
    struct TCase {
        const char* Name;
        TYearMonth From, To;
        TZeqButton* TIntervalForm::*Button;
        TYearMonth FromAfter, ToAfter;
    } cases[] = {
        {"> of from", {2026, 6}, {2026, 6}, &TIntervalForm::PlusMonthFromButton, {2026, 6}, {2026, 6}},
        {">> of from", {2025, 3}, {2025, 6}, &TIntervalForm::PlusYearFromButton, {2025, 6}, {2025, 6}},
        {"< of to", {2026, 6}, {2026, 6}, &TIntervalForm::MinusMonthToButton, {2026, 6}, {2026, 6}},
        {"<< of to", {2025, 9}, {2026, 2}, &TIntervalForm::MinusYearToButton, {2025, 9}, {2025, 9}},
        {"> of to", {2025, 9}, {2026, 2}, &TIntervalForm::PlusMonthToButton, {2025, 9}, {2026, 3}},
        {"< of from", {2025, 9}, {2026, 2}, &TIntervalForm::MinusMonthFromButton, {2025, 8}, {2026, 2}},
    };
    for (const TCase& c : cases) {
        // The limit holds with and without a chosen to-month. When the to-month is off its buttons
        // are hidden, but calling OnClick directly still reaches them.
        for (const bool toDate : {false, true}) {
            TIntervalChoice choice = Months(2, {2026, 1}, c.From, c.To);
            choice.HasToDate = toDate;
            RunDialog(choice, [&](TIntervalForm& form) {
                (form.*c.Button)->OnClick();
                EXPECT_EQ(form.FromMonth(), c.FromAfter) << c.Name << toDate;
                EXPECT_EQ(form.ToMonth(), c.ToAfter) << c.Name << toDate;
            });
        }
    }
}

// Field and Caption are expected while typing, Left after the field loses the focus. The caption
// repeats the raw text, so "07" reads "Last 07" until leaving turns it into 7. An empty field is
// named as 3 at once but is not filled with 3 until it is left. Letters and a third digit are
// dropped: "1a2" and "123" both give 12.
TEST_F(IntervalForm, MonthsFieldTakesTwoDigitsAndNamesTheOption) {
    struct TCase {
        QString Typed;
        std::string Field, Caption, Left;
    } cases[] = {
        {"", "", "Last 3 calendar months", "3"},        {"1", "1", "Current month", "1"},
        {"07", "07", "Last 07 calendar months", "7"},   {"1a2", "12", "Last 12 calendar months", "12"},
        {"123", "12", "Last 12 calendar months", "12"},
    };
    for (const TCase& c : cases) {
        TIntervalChoice choice = Single({2026, 1});
        choice.Kind = 1;
        RunDialog(choice, [&](TIntervalForm& form) {
            // The field opens with a number in it; cleared first, it leaves room for both digits.
            form.MonthsEdit->SetTextUTF8("");
            Type(form.MonthsEdit, c.Typed);
            EXPECT_EQ(form.MonthsEdit->TextUTF8(), c.Field) << c.Typed.toStdString();
            EXPECT_EQ(form.rbMonths->Caption(), c.Caption) << c.Typed.toStdString();
            Leave(form.MonthsEdit);
            EXPECT_EQ(form.MonthsEdit->TextUTF8(), c.Left) << c.Typed.toStdString();
            EXPECT_EQ(form.rbMonths->Caption(),
                      c.Left == "1" ? "Current month" : "Last " + c.Left + " calendar months");
        });
    }
    // No focus-out is sent here, so OK itself has to turn the empty field into 3.
    const TRun empty = RunDialog(Single({2026, 1}), [](TIntervalForm& form) {
        form.MonthsEdit->SetTextUTF8("");
        form.rbMonths->SetChecked(true);
        form.OKKnopf->OnClick();
    });
    EXPECT_EQ(empty.Choice.Kind, 1);
    EXPECT_EQ(empty.Choice.Months, 3);
}

// The first four rows tick the to-month box as well, to show that the tick alone does not bring up
// the to-month controls: they need rbFromDate and the tick together.
TEST_F(IntervalForm, EachOptionShowsOnlyItsOwnControls) {
    struct TCase {
        TZeqRadioButton* TIntervalForm::*Option;
        bool ToChecked;
        bool Months, Year, Single, From, ToEnabled, To;
    } cases[] = {
        {&TIntervalForm::rbAllData, true, false, false, false, false, false, false},
        {&TIntervalForm::rbMonths, true, true, false, false, false, false, false},
        {&TIntervalForm::rbYear, true, false, true, false, false, false, false},
        {&TIntervalForm::rbMonthYear, true, false, false, true, false, false, false},
        {&TIntervalForm::rbFromDate, false, false, false, false, true, true, false},
        {&TIntervalForm::rbFromDate, true, false, false, false, true, true, true},
    };
    for (const TCase& c : cases) {
        RunDialog(Single({2026, 1}), [&](TIntervalForm& form) {
            (form.*c.Option)->SetChecked(true);
            form.cbToDate->SetChecked(c.ToChecked);
            const std::pair<std::vector<QWidget*>, bool> groups[] = {
                {std::vector<QWidget*>{form.MonthsEdit}, c.Months},
                {std::vector<QWidget*>{form.YearLabel, form.MinusYear2Button, form.PlusYear2Button}, c.Year},
                {std::vector<QWidget*>{form.MonthYearLabel, form.MinusMonthButton, form.PlusMonthButton,
                                       form.MinusYearButton, form.PlusYearButton},
                 c.Single},
                {std::vector<QWidget*>{form.MonthYearFromLabel, form.MinusMonthFromButton,
                                       form.PlusMonthFromButton, form.MinusYearFromButton,
                                       form.PlusYearFromButton},
                 c.From},
                {std::vector<QWidget*>{form.MonthYearToLabel, form.MinusMonthToButton, form.PlusMonthToButton,
                                       form.MinusYearToButton, form.PlusYearToButton},
                 c.To},
            };
            // The two rbFromDate rows share a caption, so the suffix tells them apart in a failure
            // message.
            const std::string name = (form.*c.Option)->Caption() + (c.ToChecked ? " with to-month" : "");
            for (const auto& [controls, shown] : groups)
                for (QWidget* control : controls)
                    EXPECT_EQ(!control->isHidden(), shown) << name;
            // The box stays visible with every option in the table; outside rbFromDate it is just
            // disabled.
            EXPECT_EQ(form.cbToDate->isEnabled(), c.ToEnabled) << name;
            EXPECT_FALSE(form.cbToDate->isHidden()) << name;
        });
    }
}

TEST_F(IntervalForm, OkRewritesTheChoiceAndEveryOtherWayOutLeavesIt) {
    // Every month and year lies within the limits and from is before to, so nothing needs
    // correcting and OK must hand back the same values.
    TIntervalChoice valid = Months(2, {2025, 3}, {2026, 2}, {2026, 6});
    valid.Months = 5;
    valid.Year = 2024;
    valid.HasToDate = true;
    // Kind 0 disables the to-month box, yet HasToDate must still be true after OK.
    TIntervalChoice allData = valid;
    allData.Kind = 0;
    TIntervalChoice february = Months(2, {2025, 3}, {2024, 2}, {2024, 2});
    // A to-date in mid-month is moved to the month's end by OK: 10 February 2024 becomes 29
    // February, as 2024 is a leap year.
    february.ToDate = EncodeDate(2024, 2, 10);
    // Expected edits a copy of the input, so a row states just the difference. The rows that leave
    // without OK first change something in the form; a dialog that wrote into the choice too early
    // would fail them.
    struct TCase {
        const char* Name;
        TIntervalChoice Choice;
        std::function<void(TIntervalForm&)> Act;
        bool Result;
        std::function<void(TIntervalChoice&)> Expected;
    } cases[] = {
        {"OK unchanged", valid, [](TIntervalForm& f) { f.OKKnopf->OnClick(); }, true,
         [](TIntervalChoice&) {}},
        {"Enter", valid, [](TIntervalForm& f) { PressKey(&f, Qt::Key_Return); }, true,
         [](TIntervalChoice&) {}},
        {"disabled to-month box", allData, [](TIntervalForm& f) { f.OKKnopf->OnClick(); }, true,
         [](TIntervalChoice&) {}},
        {"year 2024", valid,
         [](TIntervalForm& f) {
             f.rbYear->SetChecked(true);
             f.OKKnopf->OnClick();
         },
         true, [](TIntervalChoice& c) { c.Kind = 4; }},
        {"February 2024", february, [](TIntervalForm& f) { f.OKKnopf->OnClick(); }, true,
         [](TIntervalChoice& c) { c.ToDate = EncodeDate(2024, 2, 29); }},
        {"Cancel", valid,
         [](TIntervalForm& f) { f.MinusMonthFromButton->OnClick(), f.AbbruchKnopf->OnClick(); }, false,
         [](TIntervalChoice&) {}},
        {"Escape", valid,
         [](TIntervalForm& f) { f.rbAllData->SetChecked(true), PressKey(&f, Qt::Key_Escape); }, false,
         [](TIntervalChoice&) {}},
        {"title close", valid,
         [](TIntervalForm& f) { f.rbYear->SetChecked(true), f.TitlePanel->OnCloseClicked(); }, false,
         [](TIntervalChoice&) {}},
    };
    for (const TCase& c : cases) {
        TIntervalChoice expected = c.Choice;
        c.Expected(expected);
        const TRun run = RunDialog(c.Choice, c.Act);
        EXPECT_EQ(run.Result, c.Result) << c.Name;
        EXPECT_TRUE(run.Choice == expected) << c.Name;
        // The comparison above reports only true or false on failure; these two repeat single
        // fields so that their values are printed.
        EXPECT_EQ(run.Choice.Kind, expected.Kind) << c.Name;
        EXPECT_EQ(run.Choice.ToDate, expected.ToDate) << c.Name;
    }
}

TEST_F(IntervalForm, CloseAllCancelsTheRunningDialog) {
    TIntervalChoice choice = Single({2025, 4});
    const TIntervalChoice before = choice;
    // Starts as true, so that the false expected below can only come from the second call.
    bool second = true;
    // Waits for both conditions, since the step needs the listed name and the modal window.
    WhenReady(
        [] { return TOpenDialogs::Instance().IsOpen("TIntervalForm") && QApplication::activeModalWidget(); },
        [&] {
            // ExecuteIntervalForm creates the form itself, so the test has to fetch it from the
            // application.
            auto* form = dynamic_cast<TIntervalForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            form->rbAllData->SetChecked(true);
            TIntervalChoice other;
            // A second call while the dialog is open must return false at once; no step is waiting
            // that could close a second dialog.
            second = ExecuteIntervalForm(nullptr, other, Today);
            // Comes last because it ends the dialog that this step is running in.
            TOpenDialogs::Instance().CloseListed();
        });
    EXPECT_FALSE(ExecuteIntervalForm(nullptr, choice, Today));
    EXPECT_FALSE(second);
    EXPECT_TRUE(choice == before);
    EXPECT_FALSE(TOpenDialogs::Instance().IsOpen("TIntervalForm"));
}

} // namespace
} // namespace qelm
