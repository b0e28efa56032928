/*
 * Lists the vehicles whose download is overdue and turns the same rows into a printed list. The
 * constructor hands settings and layout to TDownloadReminderForm in a spec and adds five empty
 * columns, which ApplyLanguage titles. FillList walks VehiclesTable, and AddDueVehicle adds a row
 * for each vehicle that is due. A row keeps a pointer to its vehicle, from which RowDriver finds
 * the driver again for the contact line and for printing, so the vehicles must outlive the rows.
 */
#include "reportforms/warn_m_form.h"
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/section.h"
#include "platform/rtl/date_time.h"
#include "reportforms/download_reminder_rules.h"
#include "reportforms/people_list_print.h"
#include "reportforms/people_list_rules.h"
#include "startup/languages.h"
#include "startup/settings.h"

namespace qelm {

namespace {

// Counted from 0, so the fifth column; keep it in step with the captions and with the texts
// AddDueVehicle adds.
constexpr int DaysColumn = 4;

TDownloadReminderSpec VehicleReminderSpec() {
    TDownloadReminderSpec spec;
    spec.List = {
        2,   66, true, "72_status_vehicles.htm", "WVehicleWWidth", "WVehicleWHeight", "WVehicleShowPictures",
        2683};
    spec.DaysLimit = &TZeqAppSettings::MRemindAfter;
    spec.ShowAtStart = &TZeqAppSettings::MShowReminder;
    spec.ShowAtStartValue = "MShowReminder";
    spec.InitialContactText = 2555;
    return spec;
}

// The cast is unchecked: Data must point to a TVehicleData, as AddDueVehicle stores it. The result
// can be null, so callers must allow for a row without a driver.
const TDriverData* RowDriver(const TListViewItem* item) {
    return item ? LastDriver(*static_cast<const TVehicleData*>(item->Data)) : nullptr;
}

} // namespace

TWarnMForm::TWarnMForm() : TDownloadReminderForm(VehicleReminderSpec()) {
    setObjectName("TWarnMForm");
    // Its own grey; Qt's backing store already double-buffers the form and its panels.
    SetFormColor(FormColor);
    Today = [] { return Date(); };
    for (int i = 0; i < 5; ++i)
        ListView->AddSection("", 100);
    ListView->GetSection(0)->SetFixedWidth(210);
    // Goes with the number AddDueVehicle stores beside the days text; compared as plain text, 100
    // would come before 20.
    ListView->GetSection(DaysColumn)->SortData = true;
}

void TWarnMForm::ApplyLanguage() {
    static constexpr int captions[] = {1356, 2748, 1232, 2538, 1311};
    for (int i = 0; i < 5; ++i)
        ListView->GetSection(i)->SetCaption(LangText(captions[i]));
    TDownloadReminderForm::ApplyLanguage();
}

std::string TWarnMForm::CaptionText() const {
    return VehicleReminderCaption(DaysLimit());
}

void TWarnMForm::FillList() {
    ListView->Clear();
    if (VehiclesTable) {
        // Read once, so that all rows count from the same day.
        const double today = Today();
        VehiclesTable->OnEnumerate = [this, today](TVehicleData& vehicle) { AddDueVehicle(vehicle, today); };
        VehiclesTable->ForEach();
        // The handler captures this form, so it is taken off the shared table before anyone else
        // walks it.
        VehiclesTable->OnEnumerate = nullptr;
    }
    SortAsChosen();
    ListView->SelectNone();
}

void TWarnMForm::AddDueVehicle(TVehicleData& vehicle, double today) {
    if (!VehicleDownloadDue(vehicle, today, DaysLimit(), BranchFilter()))
        return;
    TListViewItem* item = ListView->AddItem();
    item->Key = vehicle.Key;
    item->Data = &vehicle;
    item->SetCaption(RegistrationCell(vehicle));
    TListViewTexts& texts = item->GetTexts();
    texts.Add(BranchName(vehicle.CompanyId()));
    const TDriverData* driver = LastDriver(vehicle);
    texts.Add(driver ? PersonName(*driver) : std::string());
    texts.Add(driver ? TelephoneCell(driver->Mobile, driver->Phone) : std::string());
    const int days = DaysSinceDownload(today, vehicle.LastDownload);
    texts.AddObject(DaysCell(days), days);
}

std::string TWarnMForm::ContactText(const TListViewItem* item) const {
    return ContactLine(RowDriver(item));
}

void TWarnMForm::MailToContact(const std::string& address) {
    SendMailWaiting({address}, ReminderSubject(LangText(3699)), {LangText(3699)});
}

void TWarnMForm::BuildPrintPages(TPrintPreview& preview) {
    const std::string notSet = "(" + LangText(2276) + ")";
    TPrintedList list;
    list.JobTitle = LangText(2556);
    list.Title = LangText(2556);
    list.Caption = CaptionText();
    list.Columns = {
        {LangText(1896), {"00000"}, paBlockRight},
        {LangText(1356), {"(XX) WW-XX 999999 WW"}, paLeft},
        {LangText(1081) + ", " + LangText(1080), {}, paLeft, true},
        {LangText(2538), {"000000000000000000", notSet}, paLeft},
        {LangText(1318), {LangText(1357)}, paRight},
    };
    for (int i = 0; i < ListView->GetItemCount(); ++i) {
        const TListViewItem* item = ListView->GetItem(i);
        const TDriverData* driver = RowDriver(item);
        // No driver gives an empty text, which never equals notSet because that has at least its
        // brackets; only a telephone cell reading as not set gets the flag below.
        const std::string phone = driver ? TelephoneCell(driver->Mobile, driver->Phone) : std::string();
        // Cells must follow the order of Columns. The days come from the list's own text, so the
        // print shows the count from the last fill.
        list.Rows.push_back({{std::to_string(i + 1)},
                             {item->GetCaption()},
                             {driver ? PersonName(*driver) : std::string()},
                             {phone, phone == notSet},
                             {item->Texts()[DaysColumn]}});
    }
    BuildPrintedList(preview, list);
}

} // namespace qelm
