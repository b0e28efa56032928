/*
 * Lists the anniversaries that fall from today to 30 days ahead, one row for each event that
 * passes the driver checks. FillList fetches the events of that span into FEntries and hands each
 * to AddRow, which looks up the driver and may skip the event. The date and kind columns carry
 * numbers beside their texts for sorting.
 */
#include "reportforms/jubel_driver_form.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/jubel_table.h"
#include "archive/record_file.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/section.h"
#include "controls/jaqo_label.h"
#include "controls/zeq_label.h"
#include "platform/rtl/date_time.h"
#include "reportforms/anniversary_rules.h"
#include "startup/languages.h"
#include "startup/look_values.h"

namespace qelm {

namespace {

constexpr int DaysAhead = 30;

TPeopleListSpec AnniversaryListSpec() {
    return {1,
            45,
            false,
            "76_status_jubel.htm",
            "WAnniesDriverWidth",
            "WAnniesDriverHeight",
            "WAnniesShowPictures",
            2682};
}

} // namespace

TJubelDriverForm::TJubelDriverForm() : TPeopleListForm(AnniversaryListSpec()) {
    setObjectName("TJubelDriverForm");
    Today = [] { return Date(); };
    for (int i = 0; i < 4; ++i)
        ListView->AddSection("", 100);
    // Formatted dates and worded kinds would sort by their letters, so these two columns sort by
    // the numbers AddRow attaches.
    for (int column : {2, 3})
        ListView->GetSection(column)->SortData = true;
    ListView->GetSection(2)->SetFixedWidth(80);
}

bool TJubelDriverForm::Execute(QWidget* owner) {
    return RunList(owner, LangText(2275));
}

void TJubelDriverForm::ApplyLanguage() {
    CaptionLabel->SetCaption(LangText(2707));
    static constexpr int captions[] = {1309, 1310, 1077, 2706};
    // Captions go by section index, so their number must match the four sections added in the
    // constructor.
    for (int i = 0; i < 4; ++i)
        ListView->GetSection(i)->SetCaption(LangText(captions[i]));
    TPeopleListForm::ApplyLanguage();
}

void TJubelDriverForm::FillList() {
    ListView->Clear();
    ListView->SetAutoColumnSize(true);
    const double today = DayNumber(Today());
    FEntries.clear();
    // With today at 45000 the table is asked for days 45000 to 45030; without a table the list
    // stays empty.
    if (JubelTable)
        JubelTable->ListBetween(&FEntries, today, today + DaysAhead);
    ContactLabel->SetCaptionUTF8(LangText(2275));
    for (const TJubelEvent* event : FEntries)
        AddRow(*event, today);
    SortAsChosen();
}

void TJubelDriverForm::AddRow(const TJubelEvent& event, double today) {
    TDriverData* driver = DriversTable ? DriversTable->Find(event.DriverKey) : nullptr;
    // An empty branch filter lets drivers of every branch through.
    if (!driver || !driver->Active() || (!BranchFilter().empty() && driver->CompanyId() != BranchFilter()))
        return;
    TListViewItem* item = ListView->AddItem();
    item->Key = driver->Key;
    item->Data = driver;
    item->SetCaption(driver->Surname);
    TListViewTexts& texts = item->GetTexts();
    texts.Add(driver->FirstNames);
    // The row shows the date worked out relative to today, not the stored date of the event.
    const double date = AnniversaryDate(event.Date, today);
    texts.AddObject(FormatDateTime(DateFormatText, date), DayNumber(date));
    const std::int64_t code = AnniversaryCode(event.Date, event.Kind);
    texts.AddObject(AnniversaryText(code, today), code);
}

void TJubelDriverForm::MailToContact(const std::string& address) {
    SendMailWaiting({address}, {}, {});
}

} // namespace qelm
