/*
 * Lists dated events of active vehicles and drivers, with the date coloured by how it lies to the
 * present. FillList takes the events up to DueDaysAhead days after today from TerminTable, and
 * AddRow turns each into a row unless its kind, owner or branch rules it out. A row keeps a
 * pointer to its event, which the colour callback and ContactText read back through RowEvent, so
 * the events must outlive the rows.
 */
#include "reportforms/termin_list_form.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/record_file.h"
#include "archive/termin_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/section.h"
#include "controls/jaqo_label.h"
#include "controls/zeq_label.h"
#include "platform/rtl/date_time.h"
#include "reportforms/due_date_rules.h"
#include "reportforms/people_list_rules.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include <cmath>

namespace qelm {

namespace {

TPeopleListSpec DueDateListSpec() {
    return {0, 45, true, "75_status_dates.htm", "WTerminDriverWidth", "WTerminDriverHeight", "", 0};
}

// Null for a missing row as well as for a row without an event, so callers need a single check.
const TTerminEvent* RowEvent(const TListViewItem* item) {
    return item ? static_cast<const TTerminEvent*>(item->Data) : nullptr;
}

} // namespace

TTerminListForm::TTerminListForm() : TPeopleListForm(DueDateListSpec()) {
    setObjectName("TTerminListForm");
    // The qualified name is needed: inside the class a plain Now means this member, not the
    // library function.
    Now = [] { return qelm::Now(); };
    for (int i = 0; i < 4; ++i)
        ListView->AddSection("", 100);
    ListView->GetSection(0)->SortData = true;
    ListView->GetSection(0)->SetFixedWidth(100);
    // Now is asked at each call, not once per fill, so the colour follows the clock while the list
    // stays open.
    ListView->OnGetItemFontColor = [this](QObject*, TListViewItem* item, TColor& color, int column) {
        const TTerminEvent* event = RowEvent(item);
        color = column == 0 && event ? DueDateColor(event->Date, Now()) : clBlack;
    };
}

bool TTerminListForm::Execute(QWidget* owner) {
    return RunList(owner, LangText(2275));
}

void TTerminListForm::ApplyLanguage() {
    CaptionLabel->SetCaption(LangText(2713));
    const std::string captions[] = {LangText(1077), LangText(3539), LangText(1067) + " / " + LangText(1109),
                                    LangText(2748)};
    for (int i = 0; i < 4; ++i)
        ListView->GetSection(i)->SetCaption(captions[i]);
    TPeopleListForm::ApplyLanguage();
}

void TTerminListForm::FillList() {
    ListView->Clear();
    ListView->SetAutoColumnSize(true);
    FEntries.clear();
    if (TerminTable)
        TerminTable->DueUntil(&FEntries, 0, DayNumber(Now()) + DueDaysAhead);
    ContactLabel->SetCaptionUTF8(LangText(2275));
    for (TTerminEvent* event : FEntries)
        AddRow(*event);
    SortAsChosen();
}

// Adds no row if the kind belongs to neither vehicles nor drivers, if the owner is not found or
// inactive, or if another branch is chosen. An empty branch filter lets every branch pass.
void TTerminListForm::AddRow(TTerminEvent& event) {
    std::string name, companyId;
    if (IsVehicleDueKind(event.Kind)) {
        const TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(event.OwnerKey) : nullptr;
        if (!vehicle || !vehicle->Active())
            return;
        name = vehicle->DisplayName();
        companyId = vehicle->CompanyId();
    } else if (IsDriverDueKind(event.Kind)) {
        const TDriverData* driver = DriversTable ? DriversTable->Find(event.OwnerKey) : nullptr;
        if (!driver || !driver->Active())
            return;
        name = PersonName(*driver);
        companyId = driver->CompanyId();
    } else {
        return;
    }
    if (!BranchFilter().empty() && companyId != BranchFilter())
        return;
    TListViewItem* item = ListView->AddItem();
    item->Key = event.OwnerKey;
    item->Data = &event;
    item->SetCaption(FormatDateTime(DateFormatText, event.Date));
    TListViewTexts& texts = item->GetTexts();
    // The sort key is the date in whole minutes: noon of day 45000 gives 45000.5 * 1440 =
    // 64800720.
    texts.PutObject(0, std::int64_t(event.Date * 1440));
    texts.Add(DueKindText(event.Kind));
    texts.Add(name);
    texts.Add(BranchName(companyId));
}

std::string TTerminListForm::ContactText(const TListViewItem* item) const {
    const TTerminEvent* event = RowEvent(item);
    if (!event)
        return {};
    if (!IsDriverDueKind(event->Kind))
        return LangText(2275);
    return ContactLine(DriversTable ? DriversTable->Find(event->OwnerKey) : nullptr);
}

void TTerminListForm::MailToContact(const std::string& address) {
    const int index = ListView->GetItemIndex();
    // Text 1 is the due kind, because AddRow puts the date at 0. Without a current row the subject
    // stays empty.
    const std::string subject = index >= 0 ? ListView->GetItem(index)->Texts()[1] : std::string();
    SendMailWaiting({address}, subject, {});
}

} // namespace qelm
