// The pages of the report wizard: building them, their texts, their start state, and what their
// period controls store in the job.
#include "chrome/kuvo_list_view.h"
#include "controls/calendar_form_base.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_date_edit.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_radio_button.h"
#include "controls/zeq_week_select.h"
#include "reportforms/kind_list.h"
#include "reportforms/loading_page.h"
#include "reportforms/page_controls.h"
#include "reportforms/page_labels.h"
#include "reportforms/report_form.h"
#include "reportforms/report_kinds.h"
#include "reportforms/selection_list_page.h"
#include "reports/report_data.h"
#include "startup/languages.h"
#include "startup/tacho_time.h"
#include <QLabel>

namespace qelm {

using namespace wizard_page;

// Builds the wizard's pages, gives them their texts and start state, and turns the chosen radios
// and dates into the job's period. Preset radios write dates into the fields, and changed fields
// tick the matching radio, so both sides show the same choice. StorePeriod reads the controls of
// one page and writes the result to FJob. ApplyPageLanguage and ResetPages use the controls
// unchecked, so the Create methods, including those of the attestation pages, must have run before
// them.
void TReportForm::CreateKindPage() {
    QWidget* page = Page(Kind);
    ReportListPanel = new QWidget(page);
    ReportListPanel->setGeometry(16, 16, 323, 379);
    FReportList = new TKindList(ReportListPanel, ReportKindItems());
    FReportList->setObjectName("FReportList");
    FReportList->setGeometry(ReportListPanel->rect());
    // ReportListChange also runs from EnterPage, because coming back to this page clears the job
    // without any change in the list.
    FReportList->Model().OnChange = [this] { ReportListChange(); };
    FReportList->Model().OnGetCaption = [](const std::string& code, std::string& caption) {
        caption = ReportListCaption(code);
    };
    GroupBox1 = NewGroup(page, 355, 16, 323, 379);
    ReportHintLabel = NewPageLabel(GroupBox1, 6, 18);
    ReportHintLabel->SetWordWrap(true);
    ReportHintLabel->resize(311, 42);
    KindImage = new QLabel(GroupBox1);
    KindImage->setGeometry(22, 80, 278, 278);
    KindImage->setAlignment(Qt::AlignCenter);
}

void TReportForm::CreateListPages() {
    DriverPage = new TSelectionListPage(Page(Drivers),
                                        {1, {1081, 1080, 2748}, 215, true, 2682, {1739, 1742, 1743, 1744}});
    VehiclePage =
        new TSelectionListPage(Page(Vehicles), {2, {1356, 2748}, 215, true, 2683, {1746, 1749, 1743, 1750}});
    BranchPage = new TSelectionListPage(Page(Branches), {0, {1309, 1644}, 267, false, 0, {2917, 2918, 2919}});
    DriverPage->ListView->setObjectName("DriverList");
    VehiclePage->ListView->setObjectName("VehicleList");
    // The three lists share one handler, which ignores a list whose page is not the one showing.
    DriverPage->OnSelectionChanged = [this] { UpdateListNext(DriverPage); };
    VehiclePage->OnSelectionChanged = [this] { UpdateListNext(VehiclePage); };
    BranchPage->OnSelectionChanged = [this] { UpdateListNext(BranchPage); };
    DriverPage->OnBranchChanged = [this] {
        // The filter must be stored before the refill, as AddDriverRow compares each driver with
        // it. Drivers and vehicles share this one member, so the branch chosen last on either page
        // is the one in force.
        BranchFilter = DriverPage->BranchFilter();
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // keys that begin with Att. For those reports all active drivers are listed, even without
        // card files.
        FillDriverList(ReportKey.rfind("Att", 0) == 0);
    };
    VehiclePage->OnBranchChanged = [this] {
        BranchFilter = VehiclePage->BranchFilter();
        FillVehicleList(ReportKey == "VehMan");
    };
}

void TReportForm::CreateTwoWeeksPage() {
    DrvSumWekGroupBox = NewGroup(Page(TwoWeeks), 16, 16, 662, 130);
    // The handler looks up SumWekVonBisEdit when it runs, so the field may be created further
    // down; no preset may be ticked before that.
    rbSumWekCurrentWeek = NewRadio(DrvSumWekGroupBox, 24, [this] {
        SumWekVonBisEdit->SetADate(TwoWeeksPeriod(TTwoWeeksChoice::CurrentAndLast, Today(), 0).FromDay);
    });
    rbSumWekLastWeek = NewRadio(DrvSumWekGroupBox, 48, [this] {
        SumWekVonBisEdit->SetADate(TwoWeeksPeriod(TTwoWeeksChoice::LastAndBefore, Today(), 0).FromDay);
    });
    rbSumWekInterval = NewRadio(DrvSumWekGroupBox, 72);
    SumWekVonBisEdit = new TZeqWeekSelect(DrvSumWekGroupBox);
    SumWekVonBisEdit->setGeometry(40, 96, 220, 21);
    SumWekVonBisEdit->SetMinDate(FirstReportDay);
    // Any date reported here selects the free interval, even if it equals a preset. The pages for
    // days and months work the radio out from the dates instead.
    SumWekVonBisEdit->OnDateChanged = [this](double) { rbSumWekInterval->SetChecked(true); };
    NameDays(SumWekVonBisEdit);
}

void TReportForm::CreateDaysPage() {
    DrvActDayGroupBox = NewGroup(Page(Days), 16, 16, 662, 130);
    // A preset writes both ends, so the fields show the days that the report will cover.
    rbActDayToday = NewRadio(DrvActDayGroupBox, 24, [this] {
        ActDayVonEdit->SetADate(Today());
        ActDayBisEdit->SetADate(Today());
    });
    rbActDayYesterday = NewRadio(DrvActDayGroupBox, 48, [this] {
        ActDayVonEdit->SetADate(Today() - 1);
        ActDayBisEdit->SetADate(Today() - 1);
    });
    rbActDayInterval = NewRadio(DrvActDayGroupBox, 72);
    ActDayVonLabel = NewPageLabel(DrvActDayGroupBox, 40, 99);
    ActDayVonEdit = NewDateEdit(DrvActDayGroupBox, 90, 96);
    ActDayBisLabel = NewPageLabel(DrvActDayGroupBox, 240, 99);
    ActDayBisEdit = NewDateEdit(DrvActDayGroupBox, 290, 96);
    for (TZeqDateEdit* edit : {ActDayVonEdit, ActDayBisEdit}) {
        NameDays(edit);
        // Entering or leaving a field works the radio out again from both dates, so merely
        // visiting a field that still shows a preset does not force the interval choice.
        edit->SetOnEnter([this] { UpdateDayRadios(); });
        edit->SetOnExit([this] { UpdateDayRadios(); });
    }
    ActDayVonEdit->OnDateChanged = [this](double date) {
        // The end follows a start that passes it: with an end on day 20, a start on day 25 moves
        // the end to 25. The radio is updated after that, since it depends on both dates.
        if (date > ActDayBisEdit->ADate())
            ActDayBisEdit->SetADate(date);
        UpdateDayRadios();
    };
    ActDayBisEdit->OnDateChanged = [this](double date) {
        if (date < ActDayVonEdit->ADate())
            ActDayVonEdit->SetADate(date);
        UpdateDayRadios();
    };
    // Sits on the page below the group box, as it applies to each choice of days; StorePeriod
    // reads it together with them.
    SkipUnknownActivityDaysCB = NewCheck(Page(Days), 16, 160);
}

void TReportForm::CreatePeriodPage() {
    DrvInfGroupBox = NewGroup(Page(Period), 16, 16, 662, 130);
    rbInfThisMonth = NewRadio(DrvInfGroupBox, 24, [this] {
        // Month bounds are taken from Today at the moment of the click, not from when the page was
        // built.
        InfVonEdit->SetADate(CurrentMonth(Today()).FromDay);
        InfBisEdit->SetADate(CurrentMonth(Today()).ToDay);
    });
    rbInfLastMonth = NewRadio(DrvInfGroupBox, 48, [this] {
        InfVonEdit->SetADate(LastMonth(Today()).FromDay);
        InfBisEdit->SetADate(LastMonth(Today()).ToDay);
    });
    rbInfInterval = NewRadio(DrvInfGroupBox, 72);
    InfVonLabel = NewPageLabel(DrvInfGroupBox, 40, 99);
    InfVonEdit = NewDateEdit(DrvInfGroupBox, 90, 96);
    InfBisLabel = NewPageLabel(DrvInfGroupBox, 240, 99);
    InfBisEdit = NewDateEdit(DrvInfGroupBox, 290, 96);
    InfVonEdit->setObjectName("InfVonEdit");
    InfBisEdit->setObjectName("InfBisEdit");
    for (TZeqDateEdit* edit : {InfVonEdit, InfBisEdit}) {
        NameDays(edit);
        edit->SetOnEnter([this] { UpdateInfRadios(); });
        edit->SetOnExit([this] { UpdateInfRadios(); });
    }
    InfVonEdit->OnDateChanged = [this](double date) {
        // Keeps the fields in order in the same way as on the days page, and again adjusts the
        // other end before the radio is chosen.
        if (date > InfBisEdit->ADate())
            InfBisEdit->SetADate(date);
        UpdateInfRadios();
    };
    InfBisEdit->OnDateChanged = [this](double date) {
        if (date < InfVonEdit->ADate())
            InfVonEdit->SetADate(date);
        UpdateInfRadios();
    };
}

void TReportForm::CreateInfKindsPage() {
    VerstossWahlGroupBox = NewGroup(Page(InfKinds), 16, 16, 662, 125);
    VerstossEG5612006CB = NewCheck(VerstossWahlGroupBox, 16, 20);
    Verstoss200215EGCB = NewCheck(VerstossWahlGroupBox, 16, 44);
    VerstossWorkingTimeActCB = NewCheck(VerstossWahlGroupBox, 16, 68);
    VerstossCardEvents = NewCheck(VerstossWahlGroupBox, 16, 92);
    // Not part of the loop below: this box filters the output and names no kind of infringement,
    // so ticking it alone does not enable Next.
    VerstossIgnoreNoDataCB = NewCheck(Page(InfKinds), 16, 150);
    for (TZeqCheckBox* box :
         {VerstossEG5612006CB, Verstoss200215EGCB, VerstossWorkingTimeActCB, VerstossCardEvents})
        box->OnClick = [this] {
            // At least one of the four kinds must be ticked to go on. EnterPage makes the same
            // test on arrival, when no click has happened yet; a change to one condition has to be
            // made in both places.
            WeiterKnopf->setEnabled(VerstossEG5612006CB->GetChecked() || Verstoss200215EGCB->GetChecked() ||
                                    VerstossWorkingTimeActCB->GetChecked() ||
                                    VerstossCardEvents->GetChecked());
        };
}

// Creates one row of four buttons and hands them back through the array, which must have room for
// four. The steps have to come in the order of the captions: year back, month back, month forward,
// year forward.
void TReportForm::CreateMonthButtons(int top, TZeqButton** buttons,
                                     std::array<void (TMonthInterval::*)(), 4> steps) {
    static const char* const Captions[] = {"<<", "<", ">", ">>"};
    // The gap between 176, where the second button ends, and 330 leaves room for the month label
    // at 180.
    static const int Lefts[] = {120, 150, 330, 360};
    for (int i = 0; i < 4; ++i) {
        buttons[i] = new TZeqButton(SumMonGroupBox);
        buttons[i]->setGeometry(Lefts[i], top, 26, 21);
        buttons[i]->SetCaption(Captions[i]);
        // The step is copied into the handler because the steps parameter no longer exists when a
        // button is clicked.
        buttons[i]->OnClick = [this, step = steps[std::size_t(i)]] { MonthStep(step); };
    }
}

void TReportForm::CreateMonthsPage() {
    SumMonGroupBox = NewGroup(Page(Months), 16, 16, 662, 160);
    // These radios have no handler and leave MonthRange alone; the choice takes effect only when
    // StorePeriod reads them.
    rbSumMonThisMonth = NewRadio(SumMonGroupBox, 24);
    rbSumMonLastMonth = NewRadio(SumMonGroupBox, 48);
    rbSumMonInterval = NewRadio(SumMonGroupBox, 72);
    SumMonFromLabel = NewPageLabel(SumMonGroupBox, 40, 103);
    SumMonToLabel = NewPageLabel(SumMonGroupBox, 40, 131);
    FromMonthYearLabel = NewPageLabel(SumMonGroupBox, 180, 103);
    ToMonthYearLabel = NewPageLabel(SumMonGroupBox, 180, 131);
    TZeqButton* from[4];
    TZeqButton* to[4];
    // The top lies 3 above that of the labels in the same row, 100 against 103, and likewise 128
    // against 131 for the second row.
    CreateMonthButtons(100, from,
                       {&TMonthInterval::FromMinusYear, &TMonthInterval::FromMinusMonth,
                        &TMonthInterval::FromPlusMonth, &TMonthInterval::FromPlusYear});
    CreateMonthButtons(128, to,
                       {&TMonthInterval::ToMinusYear, &TMonthInterval::ToMinusMonth,
                        &TMonthInterval::ToPlusMonth, &TMonthInterval::ToPlusYear});
    FromMinusYearButton = from[0], FromMinusMonthButton = from[1], FromPlusMonthButton = from[2];
    FromPlusYearButton = from[3];
    ToMinusYearButton = to[0], ToMinusMonthButton = to[1], ToPlusMonthButton = to[2],
    ToPlusYearButton = to[3];
}

void TReportForm::CreateCardOverviewPage() {
    DrvOvvTimeGroupBox = NewGroup(Page(CardOverview), 16, 16, 662, 100);
    DrvOvvTimeLabel = NewPageLabel(DrvOvvTimeGroupBox, 16, 22);
    // Each pair of radios has a group box of its own, since the moment of the overview and its
    // level of detail are chosen independently.
    DrvOvvNowRB = NewRadio(DrvOvvTimeGroupBox, 44);
    DrvOvvLastActivityRB = NewRadio(DrvOvvTimeGroupBox, 68);
    DrvOvvInfGroupBox = NewGroup(Page(CardOverview), 16, 130, 662, 100);
    DrvOvvInfLabel = NewPageLabel(DrvOvvInfGroupBox, 16, 22);
    DrvOvvShortRB = NewRadio(DrvOvvInfGroupBox, 44);
    DrvOvvLongRB = NewRadio(DrvOvvInfGroupBox, 68);
}

void TReportForm::CreateLoadingPages() {
    DriversLoadingPage = new TLoadingPage(
        Page(LoadDrivers), {{1814, 1757, 1758}, 1819, {1759, 1816}, {1818}, {1815, 1762}, true});
    VehiclesLoadingPage = new TLoadingPage(
        Page(LoadVehicles), {{1925, 1757, 1758}, 1819, {1759, 1816}, {1818}, {1926, 1762}, false});
}

void TReportForm::ApplyPageLanguage() {
    for (TSelectionListPage* page : {DriverPage, VehiclePage, BranchPage})
        page->ApplyLanguage();
    GroupBox1->SetCaption("");
    DrvSumWekGroupBox->SetCaption(Framed(1885));
    rbSumWekCurrentWeek->SetCaption(LangText(1886));
    rbSumWekLastWeek->SetCaption(LangText(1887));
    rbSumWekInterval->SetCaption(LangText(1811));
    DrvActDayGroupBox->SetCaption(Framed(1812));
    rbActDayToday->SetCaption(LangText(1809));
    rbActDayYesterday->SetCaption(LangText(1810));
    rbActDayInterval->SetCaption(LangText(1811));
    for (TZeqLabel* label : {ActDayVonLabel, InfVonLabel, SumMonFromLabel})
        SetLabelText(label, LangText(1693) + ":");
    for (TZeqLabel* label : {ActDayBisLabel, InfBisLabel, SumMonToLabel})
        SetLabelText(label, LangText(1694) + ":");
    for (TZeqDateEdit* edit : {ActDayVonEdit, ActDayBisEdit, InfVonEdit, InfBisEdit})
        edit->SetTodayCaption(LangText(1809));
    SkipUnknownActivityDaysCB->SetCaption(LangText(2487));
    DrvInfGroupBox->SetCaption(" " + LangText(1811) + " ");
    // The caption depends on today's date as well as on the language, so it stays as it is until
    // this method runs again.
    rbInfThisMonth->SetCaption(CurrentMonthCaption(Today()));
    rbInfLastMonth->SetCaption(LastMonthCaption(Today()));
    rbInfInterval->SetCaption(LangText(1811));
    VerstossWahlGroupBox->SetCaption(Framed(2882));
    VerstossEG5612006CB->SetCaption(LangText(2883));
    Verstoss200215EGCB->SetCaption(LangText(2884));
    VerstossWorkingTimeActCB->SetCaption(LangText(2885));
    VerstossCardEvents->SetCaption(LangText(2886));
    VerstossIgnoreNoDataCB->SetCaption(LangText(3565));
    SumMonGroupBox->SetCaption(Framed(2139));
    rbSumMonThisMonth->SetCaption(CurrentMonthCaption(Today()));
    rbSumMonLastMonth->SetCaption(LastMonthCaption(Today()));
    rbSumMonInterval->SetCaption(LangText(1811));
    DrvOvvTimeGroupBox->SetCaption(Framed(3229));
    SetLabelText(DrvOvvTimeLabel, LangText(3230));
    DrvOvvNowRB->SetCaption(LangText(3227));
    DrvOvvLastActivityRB->SetCaption(LangText(3231));
    DrvOvvInfGroupBox->SetCaption(Framed(3228));
    SetLabelText(DrvOvvInfLabel, LangText(3232));
    DrvOvvShortRB->SetCaption(LangText(3233));
    DrvOvvLongRB->SetCaption(LangText(3234));
    DriversLoadingPage->ApplyLanguage();
    VehiclesLoadingPage->ApplyLanguage();
    ApplyAttestPeriodLanguage();
    ApplyAttestDriverLanguage();
    ApplyAttestCompanyLanguage();
    // Does more than set texts, as it also ticks the box of the interface language.
    ApplyAttestLanguagesLanguage();
}

void TReportForm::ResetPages() {
    const int today = Today();
    DriversLoadingPage->Reset();
    VehiclesLoadingPage->Reset();
    VerstossEG5612006CB->SetChecked(true);
    Verstoss200215EGCB->SetChecked(true);
    VerstossIgnoreNoDataCB->SetChecked(true);
    VerstossCardEvents->SetChecked(true);
    // Unticked as well as hidden: a hidden box that stayed ticked would still satisfy the test for
    // the Next button.
    VerstossWorkingTimeActCB->SetChecked(false);
    VerstossWorkingTimeActCB->hide();
    // The fourth box moves up into the free row at 68, and the group shrinks by that row of 24,
    // from 125 to 101.
    VerstossCardEvents->move(16, 68);
    VerstossWahlGroupBox->resize(VerstossWahlGroupBox->width(), 101);
    // The list type is spelled out because the fields are of different classes, and a plain braced
    // list would not deduce a common pointer type. The limits are set before the radios below,
    // whose handlers write dates into these fields.
    for (TDateField* edit :
         std::initializer_list<TDateField*>{SumWekVonBisEdit, ActDayVonEdit, ActDayBisEdit, InfVonEdit})
        edit->SetMaxDate(today);
    // The end alone may lie after today, up to the bound that EndOfWeek gives.
    InfBisEdit->SetMaxDate(EndOfWeek(today));
    // Clearing the radio first makes the tick a real change even if it was already set, so that
    // its handler can fill the dates afresh. The same is done below for the other two presets that
    // have handlers; radios without one are simply ticked.
    rbActDayToday->SetChecked(false);
    rbActDayToday->SetChecked(true);
    SkipUnknownActivityDaysCB->SetChecked(true);
    rbSumWekCurrentWeek->SetChecked(false);
    rbSumWekCurrentWeek->SetChecked(true);
    rbInfThisMonth->SetChecked(false);
    rbInfThisMonth->SetChecked(true);
    rbSumMonThisMonth->SetChecked(true);
    DrvOvvNowRB->SetChecked(true);
    DrvOvvShortRB->SetChecked(true);
    ShowMonthLabels();
}

void TReportForm::UpdateDayRadios() {
    // Both dates count, with any fraction of a day cut off. Yesterday to yesterday gives the
    // second radio, while yesterday to today fits neither preset and gives the interval.
    const TDayChoice choice = DayChoiceOf(int(ActDayVonEdit->ADate()), int(ActDayBisEdit->ADate()), Today());
    (choice == TDayChoice::Today       ? rbActDayToday
     : choice == TDayChoice::Yesterday ? rbActDayYesterday
                                       : rbActDayInterval)
        ->SetChecked(true);
}

void TReportForm::UpdateInfRadios() {
    // Works like UpdateDayRadios: the pair of dates is compared with the presets, and anything
    // else becomes the interval.
    const TMonthChoice choice = MonthChoiceOf(int(InfVonEdit->ADate()), int(InfBisEdit->ADate()), Today());
    (choice == TMonthChoice::Current ? rbInfThisMonth
     : choice == TMonthChoice::Last  ? rbInfLastMonth
                                     : rbInfInterval)
        ->SetChecked(true);
}

void TReportForm::MonthStep(void (TMonthInterval::*step)()) {
    // Using a step button means a range of one's own, so the interval radio is ticked too;
    // otherwise StorePeriod would still pass on a preset choice. The labels are redrawn last, as
    // they read the range after the step.
    rbSumMonInterval->SetChecked(true);
    (MonthRange.*step)();
    ShowMonthLabels();
}

void TReportForm::ShowMonthLabels() {
    SetLabelText(FromMonthYearLabel, MonthYearText(MonthRange.FromMonth, MonthRange.FromYear));
    SetLabelText(ToMonthYearLabel, MonthYearText(MonthRange.ToMonth, MonthRange.ToYear));
}

// Copies one page's choices into the job. Pages with a period break out of the switch and reach
// the two assignments at the end; the others return early and leave the job's dates as they were.
void TReportForm::StorePeriod(int page) {
    const int today = Today();
    TDayPeriod period{FJob->FromDate, FJob->ToDate};
    switch (page) {
    case TwoWeeks:
        // The radios are tested in turn, and the interval is what remains if neither preset is
        // ticked. The date from the field is handed over in each case, together with the choice.
        period = TwoWeeksPeriod(rbSumWekCurrentWeek->Checked() ? TTwoWeeksChoice::CurrentAndLast
                                : rbSumWekLastWeek->Checked()  ? TTwoWeeksChoice::LastAndBefore
                                                               : TTwoWeeksChoice::Interval,
                                today, int(SumWekVonBisEdit->ADate()));
        break;
    case Days:
        // The meaning is turned round: a ticked box says to skip such days, so PrintEmptyDays
        // becomes false.
        FJob->PrintEmptyDays = !SkipUnknownActivityDaysCB->GetChecked();
        // Presets are worked out from the current day and not from the fields. If Today is ticked
        // on day 45000 and the page is stored on day 45001, the job gets 45001 for both ends.
        period = rbActDayToday->Checked() ? TDayPeriod{today, today}
                 : rbActDayYesterday->Checked()
                     ? TDayPeriod{today - 1, today - 1}
                     : Ordered(int(ActDayVonEdit->ADate()), int(ActDayBisEdit->ADate()));
        break;
    case Period:
        // The chosen radio decides how the period is formed, and the two field dates go along for
        // the interval case.
        period = MonthChoicePeriod(rbInfThisMonth->Checked()   ? TMonthChoice::Current
                                   : rbInfLastMonth->Checked() ? TMonthChoice::Last
                                                               : TMonthChoice::Interval,
                                   today, int(InfVonEdit->ADate()), int(InfBisEdit->ADate()));
        break;
    case Months:
        // MonthRange takes the place of date fields here; it is what the step buttons change and
        // the labels show.
        period = MonthsPeriod(rbSumMonThisMonth->Checked()   ? TMonthChoice::Current
                              : rbSumMonLastMonth->Checked() ? TMonthChoice::Last
                                                             : TMonthChoice::Interval,
                              today, MonthRange);
        break;
    case InfKinds:
        FJob->ListEC561 = VerstossEG5612006CB->GetChecked();
        FJob->ListDir2002_15 = Verstoss200215EGCB->GetChecked();
        // A fixed value that agrees with ResetPages, where the matching box is unticked and
        // hidden.
        FJob->ListWorkingTimeAct = false;
        FJob->ListCardEvents = VerstossCardEvents->GetChecked();
        FJob->SkipNoInfringements = VerstossIgnoreNoDataCB->GetChecked();
        return;
    case CardOverview:
        // One radio from each pair is enough, as the other choice is stored as false.
        FJob->OverviewAtNow = DrvOvvNowRB->Checked();
        FJob->OverviewDetailed = DrvOvvLongRB->Checked();
        return;
    default:
        return;
    }
    FJob->FromDate = period.FromDay;
    FJob->ToDate = period.ToDay;
}

} // namespace qelm
