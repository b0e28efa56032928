/*
 * Lists the active drivers whose card download is due and lets the user mail or print them.
 * FillList asks for the day once and passes each active driver to AddDueDriver, which applies the
 * due rule and adds the row with the days since the last download. The frame, the day limit and
 * the branch filter come from the base class, which is steered by CardReminderSpec.
 */
#include "reportforms/warn_c_form.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/section.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "reportforms/download_reminder_rules.h"
#include "reportforms/people_list_print.h"
#include "reportforms/people_list_rules.h"
#include "startup/languages.h"
#include "startup/settings.h"

namespace qelm {

namespace {

constexpr int DaysColumn = 5;

TDownloadReminderSpec CardReminderSpec() {
    TDownloadReminderSpec spec;
    spec.List = {
        1, 66, true, "71_status_drivers.htm", "WDriverWWidth", "WDriverWHeight", "WDriverShowPictures", 2682};
    // Pointers to members name the settings instead of copying their values, so the base class can
    // look them up whenever it needs them.
    spec.DaysLimit = &TZeqAppSettings::CRemindAfter;
    spec.ShowAtStart = &TZeqAppSettings::CShowReminder;
    spec.ShowAtStartValue = "CShowReminder";
    spec.InitialContactText = 2275;
    return spec;
}

} // namespace

TWarnCForm::TWarnCForm() : TDownloadReminderForm(CardReminderSpec()) {
    setObjectName("TWarnCForm");
    Today = [] { return Date(); };
    for (int i = 0; i < 6; ++i)
        ListView->AddSection("", 100);
    // Sorts the days by the number stored with the cell; as text, "100" would come before "9".
    ListView->GetSection(DaysColumn)->SortData = true;
    EmailButton = NewButton([this] { EmailButtonClick(); });
    EmailButton->setObjectName("EmailButton");
}

void TWarnCForm::ApplyLanguage() {
    EmailButton->SetCaption(LangText(3032));
    static constexpr int captions[] = {1309, 1310, 2748, 1070, 2538, 1311};
    for (int i = 0; i < 6; ++i)
        ListView->GetSection(i)->SetCaption(LangText(captions[i]));
    TDownloadReminderForm::ApplyLanguage();
}

// The caption contains the day limit, so it is out of date once the limit changes.
std::string TWarnCForm::CaptionText() const {
    return CardReminderCaption(DaysLimit());
}

void TWarnCForm::FillList() {
    // Read once, so all drivers of one fill are measured against the same day even if midnight
    // passes meanwhile.
    const double today = Today();
    FillFromActiveDrivers([this, today](TDriverData& driver) { AddDueDriver(driver, today); });
}

void TWarnCForm::AddDueDriver(TDriverData& driver, double today) {
    if (!CardDownloadDue(driver, today, DaysLimit(), BranchFilter()))
        return;
    TListViewTexts& texts = AddDriverRow(driver, driver.CardNumber);
    const int days = DaysSinceDownload(today, driver.LastDownload);
    // Appended after the cells from AddDriverRow, which must be five for this one to land in
    // DaysColumn.
    texts.AddObject(DaysCell(days), days);
}

void TWarnCForm::EmailButtonClick() {
    MailListedDrivers(ListedDrivers(), LangText(3031));
}

// Writes to the one given address, while the e-mail button covers all listed drivers; both use the
// same reminder text.
void TWarnCForm::MailToContact(const std::string& address) {
    SendMailWaiting({address}, ReminderSubject(LangText(3031)), {LangText(3031)});
}

void TWarnCForm::LayOutButtons() {
    // The base class goes first, as the e-mail button takes its height position from PrintButton.
    // In a panel 900 wide it starts at 540.
    TDownloadReminderForm::LayOutButtons();
    EmailButton->move(BottomPanel->width() - 360, PrintButton->y());
}

void TWarnCForm::BuildPrintPages(TPrintPreview& preview) {
    TPrintedList list = DriverPrintedList(
        LangText(2540), 1070, [](const TDriverData& driver) { return Trim(driver.CardNumber); }, DaysColumn,
        LangText(1357));
    list.JobTitle = LangText(2539);
    BuildPrintedList(preview, list);
}

} // namespace qelm
