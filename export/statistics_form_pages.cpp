// The pages of the statistics wizard: building them, their texts and their start state.
#include "controls/calendar_form_base.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_date_edit.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_radio_button.h"
#include "export/stat_list.h"
#include "export/stat_pictures.h"
#include "export/statistics_form.h"
#include "reportforms/loading_page.h"
#include "reportforms/page_labels.h"
#include "reportforms/selection_list_page.h"
#include "reportforms/wizard_dates.h"
#include "startup/languages.h"
#include "startup/tacho_time.h"
#include <QLabel>

namespace qelm {

using namespace stat_page;

namespace {

// Coordinates are relative to the parent widget, so controls placed inside the box count from the
// box's own corner, not from the page's.
TZeqGroupBox* NewGroup(QWidget* parent, int left, int top, int width, int height) {
    auto* box = new TZeqGroupBox(parent);
    box->setGeometry(left, top, width, height);
    return box;
}

// The radios in one box share left edge and size and differ only in top. An empty click function
// is allowed: rbInfInterval passes one because choosing it changes no dates.
TZeqRadioButton* NewRadio(QWidget* parent, int top, std::function<void()> click) {
    auto* radio = new TZeqRadioButton(parent);
    radio->setGeometry(16, top, 360, 17);
    radio->OnClicked = std::move(click);
    return radio;
}

// Shared setup for the wizard's date fields: same size and same earliest day. Day and month names
// are looked up in the callbacks whenever the control asks, by adding its index to a base text
// number; day 1 reads text 1181 and month 1 reads text 1218.
TZeqDateEdit* NewDateEdit(QWidget* parent, int left, int top) {
    auto* edit = new TZeqDateEdit(parent);
    edit->setGeometry(left, top, 120, 21);
    edit->SetMinDate(FirstReportDay);
    edit->OnGetDayName = [](int day, std::string& name) { name = LangText(1180 + day); };
    edit->OnGetMonthName = [](int month, std::string& name) { name = LangText(1217 + month); };
    return edit;
}

} // namespace

void TStatisticsForm::CreateKindPage() {
    QWidget* page = Page(Kind);
    StatListPanel = new QWidget(page);
    StatListPanel->setGeometry(16, 16, 323, 379);
    FStatList = new TStatList(StatListPanel);
    FStatList->setObjectName("FStatList");
    FStatList->setGeometry(StatListPanel->rect());
    // UpdateKindHint uses StatHintLabel and KindImage, which are created further down, so the list
    // must not report a change before this method has finished.
    FStatList->Model().OnChange = [this] { UpdateKindHint(); };
    FStatList->Model().OnGetCaption = [](const std::string& code, std::string& caption) {
        caption = StatKindCaption(code);
    };
    GroupBox1 = NewGroup(page, 355, 16, 323, 379);
    StatHintLabel = NewPageLabel(GroupBox1, 6, 18);
    StatHintLabel->SetWordWrap(true);
    StatHintLabel->resize(311, 70);
    KindImage = new QLabel(GroupBox1);
    KindImage->setGeometry(22, 80, 278, 278);
    KindImage->setAlignment(Qt::AlignCenter);
}

void TStatisticsForm::CreateListPages() {
    DriverPage = new TSelectionListPage(Page(Drivers),
                                        {1, {1081, 1080, 2748}, 215, true, 2682, {1739, 1742, 1743, 1744}});
    BranchPage = new TSelectionListPage(Page(Branches), {0, {1309, 1644}, 267, false, 0, {2917, 2918, 2919}});
    DriverPage->OnSelectionChanged = [this] { UpdateListNext(DriverPage); };
    BranchPage->OnSelectionChanged = [this] { UpdateListNext(BranchPage); };
    // The order matters here: the form's BranchFilter is taken over from the page first, then the
    // driver list is filled again, and UpdateListNext runs last so that it judges the new list and
    // not the old one.
    DriverPage->OnBranchChanged = [this] {
        BranchFilter = DriverPage->BranchFilter();
        FillDriverList();
        UpdateListNext(DriverPage);
    };
    LoadingPage =
        new TLoadingPage(Page(LoadDrivers), {{1814, 1757, 1758}, 1819, {1759, 1816}, {1818}, {}, true});
}

void TStatisticsForm::CreatePeriodPage() {
    DrvInfGroupBox = NewGroup(Page(Period), 16, 16, 662, 130);
    // The handler reaches both date edits through this when it runs, because they are created only
    // further down; checking the radio before that would use pointers that are not set yet.
    // Today() is also read at that moment, so a wizard left open past midnight uses the new day.
    rbInfThisMonth = NewRadio(DrvInfGroupBox, 24, [this] {
        InfVonEdit->SetADate(CurrentMonth(Today()).FromDay);
        InfBisEdit->SetADate(CurrentMonth(Today()).ToDay);
    });
    rbInfLastMonth = NewRadio(DrvInfGroupBox, 48, [this] {
        InfVonEdit->SetADate(LastMonth(Today()).FromDay);
        InfBisEdit->SetADate(LastMonth(Today()).ToDay);
    });
    // No handler: choosing the free interval keeps the dates that are already entered as its
    // starting point.
    rbInfInterval = NewRadio(DrvInfGroupBox, 72, {});
    InfFromLabel = NewPageLabel(DrvInfGroupBox, 40, 99);
    InfVonEdit = NewDateEdit(DrvInfGroupBox, 90, 96);
    InfToLabel = NewPageLabel(DrvInfGroupBox, 240, 99);
    InfBisEdit = NewDateEdit(DrvInfGroupBox, 290, 96);
    // Leaving either field brings the radios in line with the dates, in addition to the change
    // handlers below.
    for (TZeqDateEdit* edit : {InfVonEdit, InfBisEdit})
        edit->SetOnExit([this] { SyncIntervalRadio(); });
    // Keeps the start from lying after the end by pulling the end along: with 1 to 10 entered, a
    // start of 15 gives 15 to 15. Once both dates are equal neither handler's comparison holds, so
    // the two cannot go on triggering each other.
    InfVonEdit->OnDateChanged = [this](double date) {
        if (InfBisEdit->ADate() < date)
            InfBisEdit->SetADate(date);
        SyncIntervalRadio();
    };
    // The mirror case: an end before the start pulls the start back, so 10 to 20 with a new end of
    // 5 becomes 5 to 5.
    InfBisEdit->OnDateChanged = [this](double date) {
        if (InfVonEdit->ADate() > date)
            InfVonEdit->SetADate(date);
        SyncIntervalRadio();
    };
    IgnoreNoDataCheckBox = new TZeqCheckBox(Page(Period));
    IgnoreNoDataCheckBox->setGeometry(16, 160, 420, 17);
}

void TStatisticsForm::CreateLastDayPage() {
    AvgZwgGroupBox = NewGroup(Page(LastDay), 16, 16, 662, 100);
    AvgZwgLabel = NewPageLabel(AvgZwgGroupBox, 16, 24);
    AvgZwgLabel->SetWordWrap(true);
    AvgZwgLabel->resize(630, 32);
    AvgZwgBisEdit = NewDateEdit(AvgZwgGroupBox, 16, 64);
    // The evaluation interval always ends on a Sunday.
    const auto toSunday = [this] {
        // A picked Wednesday becomes the Sunday that closes its week. The comparison stops the
        // correction once the date is a Sunday, so a change raised by SetADate itself does not
        // lead to another one. The int casts drop any time of day from the date value.
        const int sunday = EndOfWeek(AvgZwgBisEdit->ADate());
        if (int(AvgZwgBisEdit->ADate()) != sunday)
            AvgZwgBisEdit->SetADate(sunday);
    };
    AvgZwgBisEdit->OnDateChanged = [toSunday](double) { toSunday(); };
    AvgZwgBisEdit->SetOnExit(toSunday);
}

// Works from the dates back to the radios: the entered range decides whether this month, last
// month or the free interval is shown as chosen. A radio that is already checked is left alone, so
// its click handler has no cause to set the dates again.
void TStatisticsForm::SyncIntervalRadio() {
    const TMonthChoice choice = MonthChoiceOf(int(InfVonEdit->ADate()), int(InfBisEdit->ADate()), Today());
    TZeqRadioButton* radio = choice == TMonthChoice::Current ? rbInfThisMonth
                             : choice == TMonthChoice::Last  ? rbInfLastMonth
                                                             : rbInfInterval;
    if (!radio->Checked())
        radio->SetChecked(true);
}

void TStatisticsForm::UpdateKindHint() {
    const std::string code = FStatList->GetSelectedCode();
    StatHintLabel->SetCaption(StatKindHint(code));
    const std::string key = StatPictureKey(code);
    // Pictures are made once for each key and kept in FPictures, so kinds with the same key share
    // one image. An empty image is kept too, which saves asking for it again; the label is then
    // hidden.
    auto picture = FPictures.find(key);
    if (picture == FPictures.end())
        picture = FPictures.emplace(key, StatKindPicture(key)).first;
    KindImage->setPixmap(QPixmap::fromImage(picture->second));
    KindImage->setVisible(!picture->second.isNull());
    // ApplyLanguage also calls this method, possibly while another page is showing. The Next
    // button then belongs to that page and must keep its state.
    if (PageIndex() == Kind)
        WeiterKnopf->setEnabled(!FStatList->GetSelectedCode().empty());
}

// Touches controls of all the pages, so it may run only after every Create method has done its
// work. The hint text depends on both the language and the selected kind, which is why
// UpdateKindHint is called again at the end.
void TStatisticsForm::ApplyLanguage() {
    ApplyFrameLanguage("Qelm 3");
    DriverPage->ApplyLanguage();
    BranchPage->ApplyLanguage();
    LoadingPage->ApplyLanguage();
    GroupBox1->SetCaption("");
    DrvInfGroupBox->SetCaption(" " + LangText(1811) + " ");
    AvgZwgGroupBox->SetCaption(" " + LangText(1811) + " ");
    rbInfThisMonth->SetCaption(CurrentMonthCaption(Today()));
    rbInfLastMonth->SetCaption(LastMonthCaption(Today()));
    rbInfInterval->SetCaption(LangText(1811));
    SetLabelText(InfFromLabel, LangText(1693) + ":");
    SetLabelText(InfToLabel, LangText(1694) + ":");
    for (TZeqDateEdit* edit : {InfVonEdit, InfBisEdit, AvgZwgBisEdit})
        edit->SetTodayCaption(LangText(1809));
    AvgZwgLabel->SetCaption(LangText(3578));
    IgnoreNoDataCheckBox->SetCaption(LangText(3545));
    UpdateKindHint();
}

void TStatisticsForm::ResetPages() {
    const int today = Today();
    LoadingPage->Reset();
    // The limits are set before the dates. The start may not lie after today, while the end may
    // reach the Sunday of the current week.
    InfVonEdit->SetMaxDate(today);
    InfBisEdit->SetMaxDate(EndOfWeek(today));
    // Unchecking first makes the next line a real change even if the radio was still checked from
    // before; its click handler is what fills in the two dates.
    rbInfThisMonth->SetChecked(false);
    rbInfThisMonth->SetChecked(true);
    // The limit is raised before the value, so that the Sunday closing the current week, which may
    // lie after today, is already within the allowed range.
    AvgZwgBisEdit->SetMaxDate(EndOfWeek(today));
    AvgZwgBisEdit->SetADate(EndOfWeek(today));
    IgnoreNoDataCheckBox->SetChecked(true);
}

} // namespace qelm
