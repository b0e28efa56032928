// Page 4 of the report wizard: the kind of activity and the period of an attestation, and the
// checks against recorded activities and stored attestations before the next page.
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "controls/calendar_form_base.h"
#include "controls/xelt_question.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_date_edit.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_radio_button.h"
#include "platform/rtl/date_time.h"
#include "reportforms/attest_input.h"
#include "reportforms/attest_records.h"
#include "reportforms/page_controls.h"
#include "reportforms/page_labels.h"
#include "reportforms/report_form.h"
#include "reportforms/report_kinds.h"
#include "reportforms/report_loading.h"
#include "reportforms/selection_list_page.h"
#include "reports/report_data.h"
#include "startup/languages.h"
#include "ui/xelt_message.h"
#include <QTimeEdit>
#include <cmath>

namespace qelm {

using namespace wizard_page;

namespace {

// Lets the user choose the kind of activity and the period of an attestation, then checks them
// before the wizard goes on. Moments are doubles: the whole part is the day, the fraction the time
// of day, and small helpers convert between these and the date and time fields.
// PrepareAttestationMode resets the fields and then fills them from the job's interval;
// NextOnAttestPeriod writes them back and runs the warnings. The fields apply only to a job with
// exactly one interval, while two or more show a note in their place.
QTimeEdit* NewTimeEdit(QWidget* parent, int left, int top) {
    auto* edit = new QTimeEdit(parent);
    edit->setGeometry(left, top, 70, 21);
    edit->setDisplayFormat("HH:mm");
    return edit;
}

// Gives the fraction of a day: 18:00 is 64800000 milliseconds, which yields 0.75.
double TimeOfDay(const QTimeEdit* edit) {
    return edit->time().msecsSinceStartOfDay() / 86400000.0;
}

QTime ClockTimeOf(double moment) {
    // Rounding to whole minutes absorbs the small errors of a binary fraction: 0.75 gives 1080,
    // thus 18:00. A fraction just below 1 can round up to 1440, which would be hour 24 and no
    // valid QTime, so the remainder keeps the value within 0 to 1439.
    const int minutes = int(std::lround((moment - std::floor(moment)) * 1440)) % 1440;
    return QTime(minutes / 60, minutes % 60);
}

double Day(double moment) {
    return std::floor(moment);
}

} // namespace

void TReportForm::CreateAttestPeriodPage() {
    QWidget* page = Page(AttestPeriod);
    ActAttActGroupBox = NewGroup(page, 16, 16, 662, 172);
    RBKrank = NewRadio(ActAttActGroupBox, 24, {}, 630);
    RBUrlaub = NewRadio(ActAttActGroupBox, 48, {}, 630);
    RBAusserhalb = NewRadio(ActAttActGroupBox, 72, {}, 630);
    rbAndere = NewRadio(ActAttActGroupBox, 96, {}, 630);
    rbRuhe = NewRadio(ActAttActGroupBox, 120, {}, 630);
    rbBereitschaft = NewRadio(ActAttActGroupBox, 144, {}, 630);

    ActAttTimeGroupBox = NewGroup(page, 16, 200, 662, 110);
    AttVonLabel = NewPageLabel(ActAttTimeGroupBox, 16, 27);
    AttVonEdit = NewDateEdit(ActAttTimeGroupBox, 110, 24);
    AttVonTimeEdit = NewTimeEdit(ActAttTimeGroupBox, 240, 24);
    AttBisLabel = NewPageLabel(ActAttTimeGroupBox, 16, 53);
    AttBisEdit = NewDateEdit(ActAttTimeGroupBox, 110, 50);
    AttBisTimeEdit = NewTimeEdit(ActAttTimeGroupBox, 240, 50);
    AttCreatedLabel = NewPageLabel(ActAttTimeGroupBox, 16, 79);
    AttCreatedEdit = NewDateEdit(ActAttTimeGroupBox, 110, 76);
    for (TZeqDateEdit* edit : {AttVonEdit, AttBisEdit, AttCreatedEdit})
        NameDays(edit);
    // The two dates push each other so that the start never passes the end: with an end on day 12,
    // a start moved to day 15 takes the end along to 15. Equal dates push nothing. Times are not
    // compared here; NextOnAttestPeriod does that.
    AttVonEdit->OnDateChanged = [this](double date) {
        if (date > AttBisEdit->ADate())
            AttBisEdit->SetADate(date);
    };
    AttBisEdit->OnDateChanged = [this](double date) {
        if (date < AttVonEdit->ADate())
            AttVonEdit->SetADate(date);
    };

    // Takes the same rectangle as the group with the fields, so exactly one of the two may be
    // visible at a time.
    ActAttTimeGroupBox2 = NewGroup(page, 16, 200, 662, 110);
    MultiIntervalLabel = NewPageLabel(ActAttTimeGroupBox2, 16, 30);
    OneEachIntervalLabel = NewPageLabel(ActAttTimeGroupBox2, 16, 54);
    ActAttTimeGroupBox2->hide();
}

void TReportForm::ApplyAttestPeriodLanguage() {
    ActAttActGroupBox->SetCaption(Framed(1696));
    // The numbers here must match the positions in CheckedActivityKind, or the job would store
    // another kind than the caption beside the ticked radio.
    const std::pair<TZeqRadioButton*, int> kinds[] = {{RBKrank, 0},  {RBUrlaub, 1}, {RBAusserhalb, 2},
                                                      {rbAndere, 3}, {rbRuhe, 4},   {rbBereitschaft, 5}};
    for (const auto& [radio, kind] : kinds)
        radio->SetCaption(ActivityKindCaption(kind));
    for (TZeqGroupBox* group : {ActAttTimeGroupBox, ActAttTimeGroupBox2})
        group->SetCaption(Framed(1197));
    SetLabelText(AttVonLabel, LangText(1693) + ":");
    SetLabelText(AttBisLabel, LangText(1694) + ":");
    SetLabelText(AttCreatedLabel, LangText(2096) + ":");
    for (TZeqDateEdit* edit : {AttVonEdit, AttBisEdit, AttCreatedEdit})
        edit->SetTodayCaption(LangText(1809));
    SetLabelText(MultiIntervalLabel, LangText(2906));
    SetLabelText(OneEachIntervalLabel, LangText(2907));
}

void TReportForm::ResetAttestPeriod() {
    const int today = Today();
    for (TZeqDateEdit* edit : {AttVonEdit, AttBisEdit, AttCreatedEdit}) {
        // The upper limit is widened before the date is set, so a limit left from earlier use does
        // not stand in the way.
        edit->SetMaxDate(9999999);
        edit->SetADate(today);
    }
    AttVonTimeEdit->setTime(QTime(0, 0));
    AttBisTimeEdit->setTime(QTime(23, 59));
    ActAttTimeGroupBox->show();
    ActAttTimeGroupBox2->hide();
    RBUrlaub->SetChecked(true);
}

void TReportForm::PrepareAttestationMode() {
    ResetAttestPeriod();
    AttestIncomplete.clear();
    AttestCompanies.clear();
    // Prefers the driver object the job already holds and looks the key up in the table only
    // without one. If neither yields a driver, AttestIncomplete stays empty and the driver page is
    // skipped.
    TDriverData* driver = FJob->Drivers.Objects(0)
                              ? FJob->Drivers.Objects(0)
                              : (DriversTable ? DriversTable->Find(FJob->Drivers[0]) : nullptr);
    if (driver && !AttestDataComplete(*driver))
        AttestIncomplete.push_back({0, driver});
    cbSkipAttest1->setEnabled(false);
    cbSkipAttest1->SetChecked(false);
    ClearCompanyPage();
    FillCompanyCombo();
    // Runs after the reset, so a bound of 0, which counts as not set, keeps its default: today at
    // 00:00 for the start, today at 23:59 for the end.
    if (FJob->Intervals.size() == 1) {
        const TInterval& period = *FJob->Intervals.front();
        if (period.FromTime != 0) {
            AttVonEdit->SetADate(Day(period.FromTime));
            AttVonTimeEdit->setTime(ClockTimeOf(period.FromTime));
        }
        if (period.ToTime != 0) {
            AttBisEdit->SetADate(Day(period.ToTime));
            AttBisTimeEdit->setTime(ClockTimeOf(period.ToTime));
        }
    }
    const bool several = FJob->Intervals.size() >= 2;
    ActAttTimeGroupBox->setVisible(!several);
    ActAttTimeGroupBox2->setVisible(several);
}

// Returns the position of the ticked radio, 0 to 5, or -1 if none is ticked; the result goes into
// the job as the reason.
int TReportForm::CheckedActivityKind() const {
    const TZeqRadioButton* radios[] = {RBKrank, RBUrlaub, RBAusserhalb, rbAndere, rbRuhe, rbBereitschaft};
    for (int kind = 0; kind < 6; ++kind)
        if (radios[kind]->Checked())
            return kind;
    return -1;
}

bool TReportForm::AskWarning(const std::string& question) {
    // A handler in OnAskWarning replaces the dialog and its answer counts as it is. From the
    // dialog, only the result 0 lets the wizard go on.
    if (OnAskWarning)
        return OnAskWarning(question);
    return QuestionBox.Ask(question, 0, this, 1, qbYes | qbNo) == 0;
}

void TReportForm::ShowError(const std::string& text) {
    if (OnShowMessage)
        OnShowMessage(text);
    else
        MsgBox.ShowError(text, this);
}

bool TReportForm::NextOnAttestPeriod() {
    FJob->AttestationReason = CheckedActivityKind();
    if (FJob->Intervals.size() == 1) {
        // Written directly: the interval's constructor would move an end at midnight a minute back.
        TInterval& period = *FJob->Intervals.front();
        period.FromTime = AttVonEdit->ADate() + TimeOfDay(AttVonTimeEdit);
        period.ToTime = AttBisEdit->ADate() + TimeOfDay(AttBisTimeEdit);
        // Only a start after the end is refused, equal moments pass. The interval already holds
        // the new values at this point, so a refusal leaves them in the job until the next
        // attempt.
        if (period.FromTime > period.ToTime) {
            ShowError(LangText(2146));
            return false;
        }
    }
    const double now = FJob->CurrentTime();
    // Joins the chosen day with the present time of day: day 45000 chosen at 45010.25 gives
    // 45000.25.
    FJob->AttestationDate = AttCreatedEdit->ADate() + (now - std::floor(now));
    FJob->ReasonText.clear();
    return ConfirmPeriodChecks();
}

// Goes through the drivers one by one and asks at most two questions for each, whatever the number
// of intervals. The first refusal ends the check with false and keeps the wizard on this page.
// With no driver to check, the result is true.
bool TReportForm::ConfirmPeriodChecks() {
    std::vector<TDriverData*> drivers;
    if (AttestationMode) {
        if (FJob->Drivers.Objects(0))
            drivers.push_back(FJob->Drivers.Objects(0));
    } else {
        for (TListViewItem* row : DriverPage->SelectedRows())
            drivers.push_back(static_cast<TDriverData*>(row->Data));
    }
    for (const TDriverData* driver : drivers) {
        int recorded = 0, overlapping = 0;
        const TAttestData* last = nullptr;
        for (const auto& period : FJob->Intervals) {
            if (CountSource->HasDrivers())
                recorded += AttestationMode
                                ? CountSource->HasDataInDays(driver->Key, int(Day(period->FromTime)),
                                                             int(Day(period->ToTime)))
                                : CountSource->HasDataInPeriod(driver->Key, period->FromTime, period->ToTime);
            last = FindOverlappingAttestation(driver->Key, period->FromTime, period->ToTime);
            overlapping += last != nullptr;
        }
        if (recorded > 0 && !AskWarning(RecordedActivitiesQuestion(*driver, AttestationMode)))
            return false;
        if (overlapping > 0 && !AskWarning(OverlappingQuestion(*driver, last)))
            return false;
    }
    return true;
}

void TReportForm::GoToDriversOrCompany() {
    // Drivers with incomplete data come first, starting at index 0; the company page is reached
    // directly only when there are none.
    if (!AttestIncomplete.empty()) {
        ShowIncompleteDriver(0);
        SetPageIndex(AttestDriver);
        return;
    }
    // In AttestationMode the companies are collected only until EnterPage has marked the company
    // page as visited, so coming through here again keeps the list. Otherwise the choice of
    // drivers may have changed, and the list is collected each time.
    if (!AttestationMode || !CompanyPageVisited)
        CollectCompanies();
    SetPageIndex(AttestCompany);
}

} // namespace qelm
