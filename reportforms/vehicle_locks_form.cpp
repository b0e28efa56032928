/*
 * Shows the company locks of one vehicle, one row per lock, filtered by period and printable.
 * Execute fills the rows first, because the opening period is worked out from the moments found in
 * them, and then runs the window. The rows point at the caller's lock records without copying
 * them, so the lock list has to stay unchanged while the window is open. ApplyPeriod sets the
 * visibility of the rows, and the printout takes over just the visible ones.
 */
#include "reportforms/vehicle_locks_form.h"
#include "archive/vehicle_data.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/section.h"
#include "controls/zeq_label.h"
#include "evaluation/vehicle_details.h"
#include "evaluation/vehicle_locks.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/open_dialogs.h"
#include "reportforms/people_list_print.h"
#include "reportforms/period_list_rows.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include <QFontMetrics>
#include <cmath>

namespace qelm {

namespace {

constexpr int StatusColumn = 3;
constexpr int StatusPadding = 24;

// A lock is a single moment, so it is noted as both start and end. Each row must carry its lock in
// Data; an empty list returns bounds with nothing noted.
TPeriodBounds Bounds(const TKuvoListView& list) {
    TPeriodBounds bounds;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        const double moment = static_cast<const TVehicleLocksData*>(list.GetItem(i)->Data)->Moment;
        bounds.Note(moment, moment);
    }
    return bounds;
}

} // namespace

TVehicleLocksForm::TVehicleLocksForm() : TPeriodListForm(0, "VehLocksWidth", "VehLocksHeight") {
    // A width of 0 marks the company column, which gets no fixed width, unlike the other three.
    for (int width : {120, 0, 150, 150}) {
        ListView->AddSection("", width);
        if (width)
            ListView->GetSection(ListView->GetSectionCount() - 1)->SetFixedWidth(width);
    }
    ListView->GetSection(0)->SortData = true;
    ListView->SetAutoColumnSize(true);
}

// A null list and entries without a lock are accepted and add no rows; the window then still
// opens, with bounds that rest on today.
bool TVehicleLocksForm::Execute(QWidget* owner, const TVehicleData& vehicle, const TVehicleLockList* locks) {
    ApplyLanguage(vehicle);
    ListView->BeginUpdate();
    ListView->Clear();
    if (locks)
        for (const TVehicleLockEntry& entry : *locks)
            if (entry.Lock)
                AddLockRow(*entry.Lock);
    ListView->SetSort(1);
    ListView->EndUpdate();
    const int today = int(std::floor(Date()));
    const TPeriodBounds bounds = Bounds(*ListView);
    Prepare(owner, bounds.FromDay(today), bounds.ToDay(today));
    return Run();
}

void TVehicleLocksForm::ApplyLanguage(const TVehicleData& vehicle) {
    ApplyFrameLanguage(3541, vehicle.DisplayName());
    static constexpr int captions[] = {1077, 1526, 1528, 2663};
    for (int i = 0; i < 4; ++i)
        ListView->GetSection(i)->SetCaption(LangText(captions[i]));
    // The status column is fitted to the longer of its two possible texts in the current language,
    // replacing the width from the constructor. Texts of 70 and 82 pixels give 82 + 24 = 106.
    const QFontMetrics metrics(ListView->font());
    const int status = std::max(metrics.horizontalAdvance(QString::fromStdString(LangText(1524))),
                                metrics.horizontalAdvance(QString::fromStdString(LangText(1525))));
    ListView->GetSection(StatusColumn)->SetFixedWidth(status + StatusPadding);
}

void TVehicleLocksForm::AddLockRow(const TVehicleLocksData& lock) {
    const TLockCells cells = LockCells(lock);
    TListViewItem* item = ListView->AddItem();
    item->SetCaption(cells.Time);
    // Data takes no const pointer, hence the cast. The code here reads the lock back as const
    // only, and that has to stay so, since the caller handed it over as const.
    item->Data = const_cast<TVehicleLocksData*>(&lock);
    // Text 0 is the caption set above; this attaches the time key to it, so that the first column
    // can sort by time and not by its text.
    item->GetTexts().PutObject(0, cells.TimeKey);
    item->GetTexts().Add(cells.Company);
    item->GetTexts().Add(cells.Card);
    item->GetTexts().Add(cells.Status);
}

void TVehicleLocksForm::ApplyPeriod(int fromDay, int toDay) {
    ListView->BeginUpdate();
    for (int i = 0; i < ListView->GetItemCount(); ++i) {
        TListViewItem* item = ListView->GetItem(i);
        const double moment = static_cast<const TVehicleLocksData*>(item->Data)->Moment;
        // The same moment serves as first and last, so the rule for periods of use also fits a
        // single event.
        item->SetVisible(ShownInPeriod(moment, moment, fromDay, toDay));
    }
    ListView->EndUpdate();
}

void TVehicleLocksForm::BuildPages(TPrintPreview& preview) {
    TPrintedList list;
    list.JobTitle = list.Title = LangText(3542) + " " + NameLabel->Caption();
    list.Period = PrintedPeriod(FromDay(), ToDay());
    list.Columns = {{LangText(1078), {FormatDateTime(DateTimeFormatText, Now())}, paBlockLeft},
                    {LangText(1526), {}, paLeftNear, true},
                    {LangText(1528), {"000_WW000000000000"}, paBlockLeft},
                    {LangText(2663), {LangText(1524), LangText(1525)}, paLeftNear}};
    // Hidden rows are left out, so the paper matches the period chosen in the window. The four
    // texts are copied in list order, which must stay the order of the printed columns above.
    for (int i = 0; i < ListView->GetItemCount(); ++i)
        if (const TListViewItem* item = ListView->GetItem(i); item->Visible()) {
            TPrintedRow row;
            for (int column = 0; column < 4; ++column)
                row.push_back({item->Texts()[column]});
            list.Rows.push_back(std::move(row));
        }
    BuildPrintedList(preview, list);
}

// Empty unless someone sets it, in which case the call goes there and no window is created.
std::function<decltype(ShowVehicleLocksWindow)> ShowVehicleLocksWindowRunner;

void ShowVehicleLocksWindow(QWidget* owner, TVehicleData& vehicle, TVehicleDetailsData& details) {
    if (ShowVehicleLocksWindowRunner) {
        ShowVehicleLocksWindowRunner(owner, vehicle, details);
        return;
    }
    // The callbacks create the form, close it the way its Close button does, and run it. The
    // result of Execute is dropped.
    RunDialogOnce<TVehicleLocksForm>(
        "TVehicleLocksForm", owner, [] { return std::make_unique<TVehicleLocksForm>(); },
        [](TVehicleLocksForm& form) { form.CloseButtonClick(); },
        [&](TVehicleLocksForm& form) { form.Execute(owner, vehicle, &details.Locks); });
}

} // namespace qelm
