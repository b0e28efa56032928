/*
 * Builds the nodes of the activity tree and carries out selection in it. A year creates its twelve
 * months; a day creates a row for each of its events, and parts for its shifts and rests with
 * their times cut to minutes 0 to 1440 of that day. Selection runs downwards: a year splits a span
 * into months, a month into days, and a day marks its rows and appends them to the caller's list.
 * The Selected flag on each row keeps it from being appended twice, and the day's SelectionState
 * sums up these flags.
 */
#include "evaluation/act_list_nodes.h"

#include "evaluation/day_passes.h"
#include "evaluation/driver_day.h"
#include "evaluation/shift_rest.h"
#include "platform/rtl/date_time.h"

#include <algorithm>
#include <cmath>

namespace qelm {

namespace {

// Rounded minutes of a moment from the start of a day: below 0 before it, 1440 or more after it.
int MinuteFrom(double moment, int dayNumber) {
    // Moments are counted in days, so 0.25 past the day's start gives 360. Rounding matters
    // because a fraction such as 359.9999 would otherwise be cut to 359.
    return static_cast<int>(std::nearbyint((moment - dayNumber) * 1440));
}

// 0 for a moment before the day, 1440 for one after it.
int MinuteOn(double moment, int dayNumber) {
    return std::clamp(MinuteFrom(moment, dayNumber), 0, 1440);
}

bool IsRestKindWeekly(std::uint8_t kind) {
    return kind == 1 || kind == 2;
}

} // namespace

void AddDayTotals(TActTotals& totals, const TDriverDay& day) {
    // A negative distance counts as 0, so it cannot reduce the sum.
    totals.Distance += std::max(0, day.Distance);
    totals.Driving += day.DrivingMinutes;
    totals.Rest += day.RestMinutes;
    totals.Work += day.WorkMinutes;
    totals.Availability += day.AvailabilityMinutes;
    totals.Unknown += day.UnknownMinutes;
}

int MonthDayCount(int year, int month) {
    return DaysInAMonth(year, month);
}

TActListActivity::TActListActivity(TActListDay* dayNode, TDriverEventData* entry)
    : TActListRow(dayNode, entry) {
    // The manual flag comes first, so a manual entry gets the manual key even if it carries a
    // vehicle key.
    if (entry->ManualEntry)
        VehicleKey = ManualEntryVehicleKey;
    else if (entry->VehicleKey.empty())
        VehicleKey = NoVehicleKey;
    else
        VehicleKey = entry->VehicleKey;
}

TActListShift::TActListShift(TActListDay* dayNode, const TShiftData2* shift)
    : TActListPart(dayNode), Shift(shift), Night(shift->Night), Team(shift->Team),
      TwelveDays(shift->TwelveDays), ExtendedDrive(shift->ExtendedDrive) {
    const int day = dayNode->Day->DayNumber;
    StartMinute = MinuteOn(shift->StartTime, day);
    EndMinute = MinuteOn(shift->EndTime, day);
    // The split belongs to this day if it begins before the day's end and does not end before its
    // start. One from 23:00 to 01:00 shows as 1380 to 1440 on the first day and as 0 to 60 on the
    // next.
    HasSplit =
        shift->Split && MinuteFrom(shift->SplitStart, day) < 1440 && MinuteFrom(shift->SplitEnd, day) >= 0;
    SplitStart = MinuteFrom(shift->SplitStart, day) < 1440 ? MinuteOn(shift->SplitStart, day) : 0;
    SplitEnd = MinuteOn(shift->SplitEnd, day);
}

TActListRest::TActListRest(TActListDay* dayNode, const TRestData* rest)
    : TActListPart(dayNode), Rest(rest), IsMain(rest->UsedAsWeekly || !rest->Continuation),
      Ferry(rest->Ferry), Reduced(rest->Reduced) {
    const int day = dayNode->Day->DayNumber;
    // 1.875 days are 45 hours: a longer rest of this sort is shown only up to that length. Other
    // rests are shown for their counted minutes, but not past their real end.
    if (rest->UsedAsWeekly || rest->Continuation) {
        ShownEnd = std::min(rest->EndTime, rest->StartTime + 1.875);
        RestKind = rest->RestKind;
    } else {
        ShownEnd = std::min(rest->StartTime + rest->CountedMinutes / 1440.0, rest->EndTime);
    }
    // Taken before any ferry time is added to ShownEnd below, so ShownMinutes and EndMinute leave
    // that time out.
    ShownMinutes = MinutesBetween(rest->StartTime, ShownEnd);
    StartMinute = MinuteOn(rest->StartTime, day);
    EndMinute = MinuteOn(ShownEnd, day);
    if (rest->CountedMinutes == rest->Minutes) {
        CountedEndMinute = EndMinute;
    } else {
        // The counted minutes leave out ferry interruptions, so these are added to reach the clock
        // time. A rest from 18:00 with 660 counted minutes and 60 on the ferry ends 720 minutes
        // later: 1440 on the first day, 360 on the next.
        double countedEnd = rest->StartTime + rest->CountedMinutes / 1440.0;
        if (rest->Ferry) {
            const double ferry = (rest->FerryDriveMinutes + rest->FerryOtherMinutes) / 1440.0;
            countedEnd += ferry;
            ShownEnd += ferry;
        }
        CountedEndMinute = MinuteOn(countedEnd, day);
    }
    // Unlike for a shift, this is set whichever day the split falls on; on a day it does not
    // reach, both ends are cut to the same minute, 0 or 1440.
    HasSplit = rest->Split;
    SplitStart = MinuteOn(rest->SplitStart, day);
    SplitEnd = MinuteOn(rest->SplitEnd, day);
    TakeCompensations(day);
}

void TActListRest::TakeCompensations(int day) {
    for (const TCompensation& compensation : Rest->Compensations) {
        // A compensation from minute 1200 of day 100 to minute 300 of day 101 gives 1200 to 1440
        // on day 100 and 0 to 300 on day 101. On days before or after, both ends are 0 and no
        // block is added.
        const int startDay = static_cast<int>(std::floor(compensation.StartTime));
        const int endDay = static_cast<int>(std::floor(compensation.EndTime));
        const int start = startDay == day ? compensation.StartMinute : 0;
        int end = 0;
        if (startDay <= day)
            end = endDay > day ? 1440 : (endDay == day ? compensation.EndMinute : 0);
        // The block keeps the address of the rest's own record, so the rest's compensations must
        // stay in place as long as this node is used.
        if (start != end)
            Compensations.push_back({start, end, &compensation});
    }
}

TActListDay::TActListDay(TActListMonth* monthNode, TDriverDay* day) : TActListDayNode(day, monthNode) {
    BuildRows();
    BuildShiftsAndRests();
}

void TActListDay::BuildRows() {
    // Clearing destroys the old row objects, so selection lists that still point to them must be
    // emptied before a rebuild.
    Rows.clear();
    Rows.reserve(Day->Events.size());
    for (const TDayEntry& item : Day->Events)
        Rows.push_back(std::make_unique<TActListActivity>(this, item.Event.get()));
    SelectionState = 0;
}

void TActListDay::BuildShiftsAndRests() {
    // Parts are appended without clearing, so this is meant to run once per node. IsRest decides
    // which type each record is cast to and must match its real type.
    for (TShiftRestData* record : Day->ShiftsAndRests) {
        if (!record->IsRest) {
            ShiftsAndRests.push_back(
                std::make_unique<TActListShift>(this, static_cast<TShiftData2*>(record)));
            continue;
        }
        const auto* rest = static_cast<const TRestData*>(record);
        // A compensating piece of a weekly rest shows through its compensation blocks only.
        if (IsRestKindWeekly(rest->RestKind) && !rest->UsedAsWeekly && rest->Continuation &&
            !rest->Compensations.empty())
            continue;
        ShiftsAndRests.push_back(std::make_unique<TActListRest>(this, rest));
    }
}

void TActListDay::UpdateSelectionState() {
    int activities = 0;
    int selected = 0;
    for (const auto& row : Rows) {
        // Only kinds up to dekDriving count. Selecting just other rows leaves the state at 0, as
        // does a day without activities; three of five activities give 2.
        if (row->Entry->Kind > dekDriving)
            continue;
        ++activities;
        selected += row->Selected ? 1 : 0;
    }
    SelectionState = selected == 0 ? 0 : (selected == activities ? 1 : 2);
}

// Only a row's start is tested: one running from 480 to 600 is taken by SelectFrom(480) but not by
// SelectFrom(500). The flag is set directly, not through SetSelected, so the state is worked out
// once after the loop instead of for each row.
template <class F> void TActListDay::SelectWhere(F test, TActSelection& list) {
    for (const auto& row : Rows) {
        if (row->Selected || !test(row->Entry->StartMinute))
            continue;
        row->Selected = true;
        list.push_back(row.get());
    }
    UpdateSelectionState();
}

void TActListDay::SelectAll(TActSelection& list) {
    for (const auto& row : Rows) {
        if (row->Selected)
            continue;
        row->Selected = true;
        list.push_back(row.get());
    }
    // A blank day keeps the state it had.
    if (!Day->IsBlank())
        SelectionState = 1;
}

void TActListDay::SelectUpTo(int minute, TActSelection& list) {
    SelectWhere([minute](int start) { return start <= minute; }, list);
}

void TActListDay::SelectFrom(int minute, TActSelection& list) {
    SelectWhere([minute](int start) { return start >= minute; }, list);
}

void TActListDay::SelectBetween(int fromMinute, int toMinute, TActSelection& list) {
    SelectWhere([=](int start) { return start >= fromMinute && start <= toMinute; }, list);
}

void TActListDay::SelectPart(int fromMinute, int toMinute, TActSelection& list) {
    // WholeDay marks an end as open, each end on its own; with both open, the start minutes are
    // not looked at.
    if (fromMinute == WholeDay && toMinute == WholeDay)
        SelectAll(list);
    else if (fromMinute == WholeDay)
        SelectUpTo(toMinute, list);
    else if (toMinute == WholeDay)
        SelectFrom(fromMinute, list);
    else
        SelectBetween(fromMinute, toMinute, list);
}

// Resets the flags only; the caller's selection list still holds the rows and has to be emptied
// separately.
void TActListDay::ClearSelection() {
    SelectionState = 0;
    for (const auto& row : Rows)
        row->Selected = false;
}

TActListMonth::TActListMonth(TActListYear* yearNode, int year, int month)
    : TActListMonthNode(year, month, MonthDayCount(year, month), yearNode) {}

void TActListMonth::Expand() {
    if (Expanded)
        return;
    Expanded = true;
    // Under a collapsed year the month only remembers that it is expanded; its days appear when
    // the year expands and calls SetVisible.
    ShowChildren(YearNode != nullptr && YearNode->Expanded);
}

void TActListMonth::SelectSpan(int fromDay, int fromMinute, int toDay, int toMinute, TActSelection& list) {
    // A day outside the month selects nothing at all, not a shortened span.
    if (fromDay < 1 || fromDay > DayCount || toDay < 1 || toDay > DayCount)
        return;
    for (int d = fromDay; d <= toDay; ++d)
        if (TActListDay* day = DayNode(d))
            day->SelectPart(d == fromDay ? fromMinute : WholeDay, d == toDay ? toMinute : WholeDay, list);
}

void TActListMonth::SelectAll(TActSelection& list) {
    SelectSpan(1, WholeDay, DayCount, WholeDay, list);
}

void TActListMonth::SelectUpTo(int day, int minute, TActSelection& list) {
    SelectSpan(1, WholeDay, day, minute, list);
}

void TActListMonth::SelectToDay(int day, TActSelection& list) {
    SelectSpan(1, WholeDay, day, WholeDay, list);
}

void TActListMonth::SelectFrom(int day, int minute, TActSelection& list) {
    SelectSpan(day, minute, DayCount, WholeDay, list);
}

void TActListMonth::SelectFromDay(int day, TActSelection& list) {
    SelectSpan(day, WholeDay, DayCount, WholeDay, list);
}

void TActListMonth::SelectBetween(int fromDay, int fromMinute, int toDay, int toMinute, TActSelection& list) {
    SelectSpan(fromDay, fromMinute, toDay, toMinute, list);
}

void TActListMonth::SelectDays(int fromDay, int toDay, TActSelection& list) {
    SelectSpan(fromDay, WholeDay, toDay, WholeDay, list);
}

TActListYear::TActListYear(int year)
    : TActListYearNode(year, static_cast<std::int32_t>(EncodeDate(year, 1, 1))) {
    // All twelve months must exist, as expanding, collapsing and selecting use them without a null
    // check.
    for (int m = 1; m <= 12; ++m)
        Months[m - 1] = std::make_unique<TActListMonth>(this, year, m);
}

void TActListYear::SelectSpan(TActPosition from, TActPosition to, TActSelection& list) {
    if (from.Month < 1 || from.Month > 12 || to.Month < 1 || to.Month > 12)
        return;
    for (int m = from.Month; m <= to.Month; ++m) {
        TActListMonth& month = *Months[m - 1];
        const bool first = m == from.Month;
        const bool last = m == to.Month;
        // Day 0 in `to` stands for the month's last day. It has no such meaning in `from`, where
        // the first month would reject it and select nothing. From 20 November to 5 December
        // becomes 20 to 30 November and 1 to 5 December.
        const int toDay = last && to.Day != 0 ? to.Day : month.DayCount;
        month.SelectSpan(first ? from.Day : 1, first ? from.Minute : WholeDay, toDay,
                         last ? to.Minute : WholeDay, list);
    }
}

void TActListYear::SelectAll(TActSelection& list) {
    SelectSpan({1, 1}, {12, 0}, list);
}

void TActListYear::SelectUpTo(int month, int day, int minute, TActSelection& list) {
    SelectSpan({1, 1}, {month, day, minute}, list);
}

void TActListYear::SelectToMonth(int month, TActSelection& list) {
    SelectSpan({1, 1}, {month, 0}, list);
}

void TActListYear::SelectFrom(int month, int day, int minute, TActSelection& list) {
    SelectSpan({month, day, minute}, {12, 0}, list);
}

void TActListYear::SelectFromMonth(int month, TActSelection& list) {
    SelectSpan({month, 1}, {12, 0}, list);
}

void TActListYear::SelectBetween(int fromMonth, int fromDay, int fromMinute, int toMonth, int toDay,
                                 int toMinute, TActSelection& list) {
    SelectSpan({fromMonth, fromDay, fromMinute}, {toMonth, toDay, toMinute}, list);
}

void TActListYear::SelectMonths(int fromMonth, int toMonth, TActSelection& list) {
    SelectSpan({fromMonth, 1}, {toMonth, 0}, list);
}

} // namespace qelm
