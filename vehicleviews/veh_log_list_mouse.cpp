// What the vehicle log list adds to the log lists' mouse: its columns, its day icons and their
// hints, the co-driver slot's diagram and the comment commands.
#include "driverviews/hint_texts.h"
#include "evaluation/vehicle_day.h"
#include "vehicleviews/veh_day_cells.h"
#include "vehicleviews/veh_entry_rows.h"
#include "vehicleviews/veh_log_list.h"

namespace qelm {
namespace {

// The hint line of an entry under a day icon slot; empty when the entry belongs to another slot.
std::string SlotHintLine(int slot, const TVehicleEventData& e) {
    const int m = e.StartMinute;
    switch (slot * 100 + e.Kind) {
    case vekFaultBegin:
        return FaultBeginHint(m, e.FaultType, e.DurationSeconds);
    case vekFaultEnd:
        return FaultEndHint(m, e.FaultType);
    case vekNoData:
        return ActivityDataMissingHint();
    case 28:
        return CardWithdrawalMissingHint(m);
    case vekWithdrawalWithoutInsertion:
        return CardInsertionMissingHint(m);
    case 100 + vekEventBegin:
        return EventBeginHint(m, e.EventType, e.DurationSeconds);
    case 100 + vekEventEnd:
        return EventEndHint(m, e.EventType);
    case 100 + vekOutOfScopeBegin:
        return OutOfScopeBeginHint(m);
    case 100 + vekOutOfScopeEnd:
        return OutOfScopeEndHint(m);
    case 100 + vekSummerTimeBegin:
        return DaylightSavingBeginHint(m);
    case 100 + vekSummerTimeEnd:
        return DaylightSavingEndHint(m);
    case 200 + vekOverspeedBegin:
        return e.MaxSpeed > 0 && e.AverageSpeed > 0 ? OverspeedingHint(e) : std::string();
    case 300 + vekControl:
        return VehicleControlHint(e);
    case 400 + vekLockIn:
    case 400 + vekLockOut:
        return CompanyLockHint(e);
    case 500 + vekFerryTrain:
        return FerryTrainHint(m);
    case 600 + vekDownload:
        return DownloadHint(e);
    case 700 + vekComment:
        return e.CommentText;
    default:
        return {};
    }
}

} // namespace

TLogMouseColumns TVehLogList::MouseColumns() const {
    const TVehLogColumns& k = Columns;
    return {k.IconsX,      k.IconsRight,      k.TimeX,         k.DetailsRight,
            k.EditButtonX, k.EditButtonRight, k.DeleteButtonX, k.DeleteButtonRight};
}

int TVehLogList::IconSlotAt(int x) const {
    return Columns.IconSlotAt(x);
}

bool TVehLogList::IconShown(const vehact::TActListDay& day, int slot) const {
    return DayIconShown(*day.Day, slot);
}

std::string TVehLogList::IconHintLine(int slot, const TVehicleEventData& e) const {
    return SlotHintLine(slot, e);
}

std::string TVehLogList::ActivityHint(const TVehicleEventData& e) const {
    return VehicleActivityHint(e);
}

bool TVehLogList::IsActivity(const TVehicleEventData& e) const {
    return e.IsActivity && e.Kind <= vekUnknown;
}

bool TVehLogList::IsComment(const TVehicleEventData& e) const {
    return e.Kind == vekComment;
}

bool TVehLogList::CaptionAt(const TVehicleEventData& e, int x, int y, TRect& lit) const {
    const TVehLogColumns& k = Columns;
    int left = 0, right = 0;
    if (!VehEntryNameSpan(e, k.ActivityX, k.ActivityWidth, k.DetailsX, left, right))
        return false;
    const int reach = e.Kind == vekOverspeedBegin ? 80 : 16;
    lit = {left, y - reach, right, y + reach};
    return x >= left && x <= right;
}

void TVehLogList::Comment(TLogComment action, TVehicleEventData& e) {
    if (action == TLogComment::Add && OnAddComment)
        OnAddComment(e);
    else if (action == TLogComment::Edit && OnEditComment)
        OnEditComment(e);
    else if (action == TLogComment::Delete && OnDeleteComment)
        OnDeleteComment(e);
}

const TVehLogList::TActivities& TVehLogList::DiagramRows(const vehact::TActListDay& day, char slot) const {
    return slot == '1' ? day.CoRows : day.Rows;
}

vehact::TActListSelection* TVehLogList::ClickSelection() const {
    return Selection1;
}

void TVehLogList::SelectRange(int fy, int fm, int fd, int fromMinute, int ty, int tm, int td, int toMinute) {
    if (Tree)
        Tree->SelectRange(vehact::alsDriver, fy, fm, fd, fromMinute, ty, tm, td, toMinute);
}

void TVehLogList::ClearSelection() {
    const auto clear = [](vehact::TActListSelection* list) {
        if (!list)
            return;
        for (vehact::TActListActivity* entry : *list)
            entry->SetSelected(false);
        list->clear();
    };
    clear(Selection1);
    if (FSections.CoDrivers)
        clear(Selection2);
    update();
}

void TVehLogList::UpdateSelectionSummary() {
    SignalSelectionSums(SumSelection(Selection1, false, [](const auto& e) { return e.DurationMinutes; }));
}

} // namespace qelm
