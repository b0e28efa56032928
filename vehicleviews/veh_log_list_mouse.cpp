// What the vehicle log list adds to the log lists' mouse: its columns, its day icons and their
// hints, the co-driver slot's diagram and the comment commands.
#include "driverviews/hint_texts.h"
#include "evaluation/vehicle_day.h"
#include "vehicleviews/veh_day_cells.h"
#include "vehicleviews/veh_entry_rows.h"
#include "vehicleviews/veh_log_list.h"
#include "vehicleviews/veh_use_marks.h"

namespace qelm {
namespace {

// The day icon slot whose hint lists an entry of that kind; -1 for kinds no slot lists.
int HintSlotOf(int kind) {
    switch (kind) {
    case vekFaultBegin:
    case vekFaultEnd:
    case vekNoData:
    case CardWithdrawalMissing:
    case vekWithdrawalWithoutInsertion:
        return 0;
    case vekEventBegin:
    case vekEventEnd:
    case vekOutOfScopeBegin:
    case vekOutOfScopeEnd:
    case vekSummerTimeBegin:
    case vekSummerTimeEnd:
        return 1;
    case vekOverspeedBegin:
        return 2;
    case vekControl:
        return 3;
    case vekLockIn:
    case vekLockOut:
        return 4;
    case vekFerryTrain:
        return 5;
    case vekDownload:
        return 6;
    case vekComment:
        return 7;
    default:
        return -1;
    }
}

// The hint line of an entry under a day icon slot; empty when the entry belongs to another slot.
std::string SlotHintLine(int slot, const TVehicleEventData& e) {
    // The -1 of a kind without a slot equals no slot from 0 up, so such an entry gives no line
    // under any icon.
    if (HintSlotOf(e.Kind) != slot)
        return {};
    // A comment shows its own text, passed through HintLiteral; the other kinds get a line built
    // from the entry.
    return e.Kind == vekComment ? HintLiteral(e.CommentText) : VehMarkHintLine(e, false);
}

} // namespace

// The values are matched by position, so their order has to follow the members of
// TLogMouseColumns.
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
    // The flag alone is not enough: the kind must also lie at or before vekUnknown, so this test
    // depends on the order of the kinds.
    return e.IsActivity && e.Kind <= vekUnknown;
}

bool TVehLogList::IsComment(const TVehicleEventData& e) const {
    return e.Kind == vekComment;
}

// Only x decides the hit; y merely places the rectangle. `lit` stays untouched when the entry has
// no name span, but is filled even when x misses it.
bool TVehLogList::CaptionAt(const TVehicleEventData& e, int x, int y, TRect& lit) const {
    const TVehLogColumns& k = Columns;
    int left = 0, right = 0;
    if (!VehEntryNameSpan(e, k.ActivityX, k.ActivityWidth, k.DetailsX, left, right))
        return false;
    // With y = 100 the rectangle runs from 84 to 116, and for an overspeed entry from 20 to 180.
    const int reach = e.Kind == vekOverspeedBegin ? 80 : 16;
    lit = {left, y - reach, right, y + reach};
    return x >= left && x <= right;
}

// A command whose handler is not set does nothing, because the remaining tests ask for another
// action.
void TVehLogList::Comment(TLogComment action, TVehicleEventData& e) {
    if (action == TLogComment::Add && OnAddComment)
        OnAddComment(e);
    else if (action == TLogComment::Edit && OnEditComment)
        OnEditComment(e);
    else if (action == TLogComment::Delete && OnDeleteComment)
        OnDeleteComment(e);
}

// The reference points into the day node, so it is valid only while that node lives. Any slot
// other than '1' gives the driver's rows.
const TVehLogList::TActivities& TVehLogList::DiagramRows(const vehact::TActListDay& day, char slot) const {
    return slot == '1' ? day.CoRows : day.Rows;
}

vehact::TActListSelection* TVehLogList::ClickSelection() const {
    return Selection1;
}

// Ranges are selected in the driver slot only, and without a tree the call has no effect.
void TVehLogList::SelectRange(int fy, int fm, int fd, int fromMinute, int ty, int tm, int td, int toMinute) {
    if (Tree)
        Tree->SelectRange(vehact::alsDriver, fy, fm, fd, fromMinute, ty, tm, td, toMinute);
}

void TVehLogList::ClearSelection() {
    const auto clear = [](vehact::TActListSelection* list) {
        if (!list)
            return;
        // The flags are reset before the list is emptied, because afterwards the entries could no
        // longer be reached through it.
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
    // Only Selection1 is added up, the same list that ClickSelection hands out.
    SignalSelectionSums(SumSelection(Selection1, false, [](const auto& e) { return e.DurationMinutes; }));
}

} // namespace qelm
