/*
 * Builds a tree of year, month and day nodes from a driver's day list and reads it back as rows
 * for three views, as a selection and as time intervals. Build has to run first: it sets
 * RangeStart and RangeEnd, and the row builders give no rows while that range is empty. They clip
 * the asked dates to the range and let WalkDays or their own month arithmetic pick the nodes to
 * visit. Selection holds plain pointers to rows that belong to the day nodes, so a day's rows have
 * to leave it before they are rebuilt.
 */
#include "evaluation/driver_act_list.h"

#include "evaluation/driver_day_list.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace qelm {

namespace {

TActDate DateOf(int dayNumber) {
    int year = 0, month = 0, day = 0;
    DecodeDate(dayNumber, year, month, day);
    return {static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
            static_cast<std::uint16_t>(day)};
}

int DayNumberOf(const TActDate& date) {
    return static_cast<int>(EncodeDate(date.Year, date.Month, date.Day));
}

std::string TwoDigits(int value) {
    return Format("%.2d", value);
}

// The last day that the tree shows: the end of this year, or from July on the end of next June.
int TreeLimit() {
    int year = 0, month = 0, day = 0;
    DecodeDate(Date(), year, month, day);
    // In June 2024 this gives 2024-12-31, in July 2024 it gives 2025-06-30.
    return static_cast<int>(month > 6 ? EncodeDate(year + 1, 6, 30) : EncodeDate(year, 12, 31));
}

const int FirstTreeDay = static_cast<int>(EncodeDate(TDriverActListData::FirstYear, 1, 1));
const int LastTreeDay = static_cast<int>(EncodeDate(TDriverActListData::LastYear, 12, 31));

// Entry is borrowed, either from a selected row or from the whole-day entries that
// SelectionToIntervals keeps alive while it works.
struct TWorkEntry {
    std::string Key;
    const TDriverEventData* Entry = nullptr;
};

// Counts minutes from day number 0 rather than from midnight, so entries of different days compare
// directly. Rounding is needed because a minute is rarely an exact fraction of a day, and a plain
// cast could land one minute early.
int StartMinuteOf(const TDriverEventData& entry) {
    return static_cast<int>(std::nearbyint(entry.Moment * 1440));
}

// Rounds to whole minutes, with halves going to the even minute in the default rounding mode: 90
// seconds and 150 seconds both count as 2 minutes.
int EndMinuteOf(const TDriverEventData& entry) {
    return StartMinuteOf(entry) + static_cast<int>(std::nearbyint(entry.DurationSeconds / 60.0));
}

} // namespace

void TDriverActListData::Clear() {
    for (auto& year : Years)
        year.reset();
    // Year 0 in RangeStart is what Empty tests for.
    RangeStart = {};
    RangeEnd = {};
}

void TDriverActListData::Build(const TDriverDayList& days, int firstIndex, const std::string&, int) {
    Clear();
    // A list index plus FirstDayNumber is a day number; the last index is Count() - 1.
    const int first = firstIndex + FirstDayNumber;
    const int last = days.Count() + FirstDayNumber - 1;
    if (first > last)
        return;
    const int start = std::max(first, FirstTreeDay);
    const int end = std::min({last, TreeLimit(), LastTreeDay});
    if (start > end)
        return;
    RangeStart = DateOf(start);
    RangeEnd = DateOf(end);
    // Every year of the range gets a node, even one whose days are all missing from the list.
    for (int year = RangeStart.Year; year <= RangeEnd.Year; ++year)
        Years[year - FirstYear] = std::make_unique<TActListYear>(year);
    // The loop runs past RangeEnd on purpose of no check: such a day still gets a node if its year
    // has one, and the views leave it out by clipping to RangeEnd.
    for (int index = firstIndex; index < days.Count(); ++index) {
        TDriverDay* day = days.At(index);
        if (day == nullptr)
            continue;
        const TActDate date = DateOf(day->DayNumber);
        if (TActListYear* year = YearNode(date.Year)) {
            TActListMonth& month = *year->MonthNode(date.Month);
            month.Days[date.Day - 1] = std::make_unique<TActListDay>(&month, day);
        }
    }
}

// Null stands both for a year outside FirstYear to LastYear and for one that Build made no node
// for, so callers need a single test.
TActListYear* TDriverActListData::YearNode(int year) const {
    return year >= FirstYear && year <= LastYear ? Years[year - FirstYear].get() : nullptr;
}

TActListDay* TDriverActListData::DayNode(int dayNumber) const {
    const TActDate date = DateOf(dayNumber);
    const TActListYear* year = YearNode(date.Year);
    return year != nullptr ? year->MonthNode(date.Month)->DayNode(date.Day) : nullptr;
}

void TDriverActListData::RemoveFromSelection(const TActListDay& day) {
    std::erase_if(Selection, [&day](const TActListActivity* row) { return row->DayNode == &day; });
}

void TDriverActListData::RefreshDay(int dayNumber) {
    TActListDay* day = DayNode(dayNumber);
    if (day == nullptr)
        return;
    // Has to come before BuildRows, because the selection is searched by reading the day's present
    // row objects through its pointers.
    RemoveFromSelection(*day);
    day->BuildRows();
}

void TDriverActListData::ExpandToDay(int dayNumber) {
    const TActDate date = DateOf(dayNumber);
    TActListYear* year = YearNode(date.Year);
    if (year == nullptr)
        return;
    year->Expand();
    TActListMonth* month = year->MonthNode(date.Month);
    month->Expand();
    // A day without a node still leaves its year and month expanded.
    if (TActListDay* day = month->DayNode(date.Day))
        day->Expand();
}

void TDriverActListData::SelectRange(int fromYear, int fromMonth, int fromDay, int fromMinute, int toYear,
                                     int toMonth, int toDay, int toMinute) {
    // A start before the tree moves to its first day: 1998-05-10 at minute 600 becomes 2000-01-01
    // at minute 0. WholeDay is a marker and not a minute, so it has to survive the clipping here
    // and at the upper end.
    if (fromYear < FirstYear) {
        fromYear = FirstYear;
        fromMonth = fromDay = 1;
        fromMinute = fromMinute == WholeDay ? WholeDay : 0;
    }
    if (toYear > LastYear) {
        toYear = LastYear;
        toMonth = 12;
        toDay = 31;
        toMinute = toMinute == WholeDay ? WholeDay : 1440;
    }
    for (int y = fromYear; y <= toYear; ++y) {
        TActListYear* year = YearNode(y);
        if (year == nullptr)
            continue;
        // Only the first year gets the asked start and only the last year the asked end. For
        // November 2022 to February 2024, the year 2023 gets the default position at both ends.
        const TActPosition from =
            y == fromYear ? TActPosition{fromMonth, fromDay, fromMinute} : TActPosition{1, 1};
        const TActPosition to = y == toYear ? TActPosition{toMonth, toDay, toMinute} : TActPosition{12, 0};
        year->SelectSpan(from, to, Selection);
    }
}

void TDriverActListData::SelectDays(int fromYear, int fromMonth, int fromDay, int toYear, int toMonth,
                                    int toDay) {
    SelectRange(fromYear, fromMonth, fromDay, WholeDay, toYear, toMonth, toDay, WholeDay);
}

void TDriverActListData::SelectionToIntervals(TIntervalList& intervals) const {
    // Returns before the clear, so an empty selection leaves the caller's intervals as they were.
    if (Selection.empty())
        return;
    intervals.clear();
    std::set<const TActListDay*> daysLeft;
    // Starts with the day of every selected row; the loop below strikes out each day that has a
    // selected activity.
    for (const TActListActivity* row : Selection)
        daysLeft.insert(row->DayNode);
    std::vector<TWorkEntry> work;
    for (const TActListActivity* row : Selection) {
        if (row->Entry->Kind > dekUnknown)
            continue;
        work.push_back({MomentKey(row->Entry->Moment), row->Entry});
        daysLeft.erase(row->DayNode);
    }
    // A day with selected rows but no selected activity stands for the whole day.
    std::vector<std::unique_ptr<TDriverEventData>> wholeDays;
    // The set is ordered by address, not by date, which the sort below makes up for. wholeDays
    // owns the new entries, since work holds only plain pointers to them.
    for (const TActListDay* day : daysLeft) {
        wholeDays.push_back(TDriverEventData::CreateWholeDay(dekUnknown, day->Day->DayNumber));
        work.push_back({MomentKey(wholeDays.back()->Moment), wholeDays.back().get()});
    }
    // Rows arrive in the order they were selected, and the merge below only looks forward, so it
    // needs them in time order.
    std::stable_sort(work.begin(), work.end(),
                     [](const TWorkEntry& a, const TWorkEntry& b) { return a.Key < b.Key; });
    for (std::size_t i = 0; i < work.size();) {
        const int start = StartMinuteOf(*work[i].Entry);
        int end = EndMinuteOf(*work[i].Entry);
        // A gap of up to five minutes does not split a run: 08:00 to 09:00 and 09:05 to 10:00 give
        // one interval, while a start at 09:06 opens a second one.
        for (++i; i < work.size() && StartMinuteOf(*work[i].Entry) <= end + 5; ++i)
            end = EndMinuteOf(*work[i].Entry);
        intervals.push_back(std::make_unique<TInterval>(start / 1440.0, end / 1440.0));
    }
    if (intervals.empty())
        intervals.push_back(std::make_unique<TInterval>(0, 0));
}

bool TDriverActListData::ViewRange(int lastDay, double dateA, double dateB, int& from, int& to) const {
    if (Empty())
        return false;
    // The two dates may come in either order, and their time of day is dropped: 45010.75 and
    // 45000.2 give 45000 to 45010 before clipping.
    from = static_cast<int>(std::floor(std::min(dateA, dateB)));
    to = static_cast<int>(std::floor(std::max(dateA, dateB)));
    to = std::min({to, lastDay, LastTreeDay, DayNumberOf(RangeEnd)});
    from = std::max({from, FirstTreeDay, DayNumberOf(RangeStart)});
    return from <= to;
}

template <class FYear, class FMonth, class FDay>
void TDriverActListData::WalkDays(int from, int to, bool ascending, FYear onYear, FMonth onMonth,
                                  FDay onDay) const {
    const TActDate a = DateOf(from);
    const TActDate b = DateOf(to);
    // Counts an offset so that one loop serves both directions: 3 to 5 visits 3, 4, 5 or 5, 4, 3,
    // and a last below first visits nothing.
    const auto ordered = [ascending](int first, int last, auto visit) {
        for (int i = 0; i <= last - first; ++i)
            visit(ascending ? first + i : last - i);
    };
    ordered(a.Year, b.Year, [&](int y) {
        TActListYear* year = YearNode(y);
        if (year == nullptr)
            return;
        onYear(*year);
        // Only the outer years and months are cut. From 2023-11-20 to 2024-02-03 the walk takes
        // November from day 20, December and January whole, and February up to day 3.
        ordered(y == a.Year ? a.Month : 1, y == b.Year ? b.Month : 12, [&](int m) {
            TActListMonth& month = *year->MonthNode(m);
            onMonth(month);
            const bool firstMonth = y == a.Year && m == a.Month;
            const bool lastMonth = y == b.Year && m == b.Month;
            ordered(firstMonth ? a.Day : 1, lastMonth ? b.Day : month.DayCount,
                    [&](int d) { onDay(month, d); });
        });
    });
}

void TDriverActListData::BuildUseListRows(TActTreeRows& rows, int lastDay, bool ascending, double dateA,
                                          double dateB) const {
    rows.clear();
    int from = 0, to = 0;
    if (!ViewRange(lastDay, dateA, dateB, from, to))
        return;
    WalkDays(
        from, to, ascending,
        [&](TActListYear& year) {
            rows.push_back({"2" + IntToStr(year.Year), &year});
        },
        [&](TActListMonth& month) {
            rows.push_back({"1" + TwoDigits(month.Month), &month});
            rows.push_back({"x", month.TotalEntry.get()});
        },
        [&](TActListMonth& month, int d) {
            // The node is null for a day that has none; unlike in the log list, the row is added
            // all the same.
            rows.push_back({"|" + TwoDigits(d), month.DayNode(d)});
        });
}

void TDriverActListData::BuildLogListRows(TActTreeRows& rows, int lastDay, bool ascending, double dateA,
                                          double dateB) {
    rows.clear();
    // Reset before the range check, so that a view without days does not keep the totals of the
    // call before.
    Totals = {};
    int from = 0, to = 0;
    if (!ViewRange(lastDay, dateA, dateB, from, to))
        return;
    std::vector<TActListYear*> years;
    std::vector<TActListMonth*> months;
    WalkDays(
        from, to, ascending,
        [&](TActListYear& year) {
            // The nodes outlive a call, so their totals have to start again from zero each time.
            year.Totals = {};
            years.push_back(&year);
            rows.push_back({"2" + IntToStr(year.Year), &year});
        },
        [&](TActListMonth& month) {
            month.Totals = {};
            months.push_back(&month);
            rows.push_back({"1" + TwoDigits(month.Month), &month});
        },
        [&](TActListMonth& month, int d) {
            TActListDay* day = month.DayNode(d);
            // Such a day gives no rows and adds nothing to the totals.
            if (day == nullptr || day->Day->UnknownDay)
                return;
            const std::string dd = TwoDigits(d);
            rows.push_back({"3" + dd, day});
            // Day 7 gives the keys 307 and [007, one |007 for each of its rows, then ]007, (007,
            // *007 and )007.
            rows.push_back({"[0" + dd, day});
            for (const auto& row : day->Rows)
                rows.push_back({"|0" + dd, row.get()});
            for (const char* code : {"]0", "(0", "*0", ")0"})
                rows.push_back({code + dd, day});
            AddDayTotals(month.Totals, *day->Day);
        });
    // Days were added to their months during the walk; months now go into years and years into the
    // grand total. Only visited days count, so a month cut by the range has a partial total.
    for (TActListMonth* month : months)
        month->YearNode->Totals.Add(month->Totals);
    for (TActListYear* year : years)
        Totals.Add(year->Totals);
}

void TDriverActListData::BuildCalendarRows(TActTreeRows& rows, bool toDataEnd, bool ascending, double dateA,
                                           double dateB) const {
    rows.clear();
    if (Empty())
        return;
    const TActDate a = DateOf(static_cast<int>(std::floor(std::min(dateA, dateB))));
    const TActDate b = DateOf(static_cast<int>(std::floor(std::max(dateA, dateB))));
    // Numbers months without gaps so that they can be compared and split again: March 2024 is 2024
    // * 12 + 2 = 24290, and 24290 / 12 and 24290 % 12 + 1 give back 2024 and 3.
    const auto monthIndex = [](const TActDate& date) { return date.Year * 12 + date.Month - 1; };
    int to = std::min({monthIndex(b), LastYear * 12 + 11, monthIndex(RangeEnd)});
    // Sets aside the upper date and goes to the last month of the built range.
    if (toDataEnd)
        to = monthIndex(RangeEnd);
    const int from = std::max({monthIndex(a), FirstYear * 12, monthIndex(RangeStart)});
    if (to < from)
        return;
    const int fromDay = static_cast<int>(EncodeDate(from / 12, from % 12 + 1, 1));
    // The first day of the last month is enough, because the day callback does nothing and only
    // whole months make rows.
    const int toDay = static_cast<int>(EncodeDate(to / 12, to % 12 + 1, 1));
    WalkDays(
        fromDay, toDay, ascending,
        [&](TActListYear& year) {
            rows.push_back({"2", &year});
        },
        [&](TActListMonth& month) {
            rows.push_back({"1", &month});
        },
        [](TActListMonth&, int) {});
}

} // namespace qelm
