/*
 * Builds a tree of year, month and day nodes over the loaded vehicle days, selects activity rows
 * in it and flattens it into row lists for display. Build has to run first: it creates the year
 * nodes and the range that the row builders clamp to. A selection request is split on its way down
 * from years to months to days, and the rows it newly marks are appended to the list of their
 * slot. The nodes point at the vehicle days and their entries without owning them, so those must
 * outlive the tree.
 */
#include "evaluation/vehicle_act_list.h"

#include "evaluation/driver_day.h"
#include "evaluation/vehicle_day.h"
#include "platform/rtl/date_time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

namespace qelm {

namespace vehact {

namespace {

constexpr const char* NoDriverKey = "D20000000000000000";
constexpr const char* NoCoDriverKey = "D10000000000000000";

bool InSlotRange(int value, int first, int last) {
    return value >= first && value <= last;
}

} // namespace

// An empty card slot gets a fixed key, a different one for each slot, so a row without a driver
// never shares its key with one lacking a co-driver.
TActListActivity::TActListActivity(TActListDay* dayNode, TVehicleEventData* entry)
    : TActListRow(dayNode, entry),
      DriverKey(entry->DriverSlotCard.empty() ? NoDriverKey : entry->DriverSlotCard),
      CoDriverKey(entry->CoDriverSlotCard.empty() ? NoCoDriverKey : entry->CoDriverSlotCard) {}

TActListDay::TActListDay(TVehicleDay* day, TActListMonth* monthNode) : TActListDayNode(day, monthNode) {
    BuildRows();
    // The co-driver rows are built only here; BuildRows, and with it RefreshDay, leaves them
    // alone.
    for (TVehicleDayEntry& item : Day->CoDriverEvents)
        CoRows.push_back(std::make_unique<TActListActivity>(this, item.Event.get()));
}

// Destroys the old driver rows and creates new objects in the order of DriverEvents, so a row
// pointer taken before the call must not be used after it.
void TActListDay::BuildRows() {
    Rows.clear();
    for (TVehicleDayEntry& item : Day->DriverEvents)
        Rows.push_back(std::make_unique<TActListActivity>(this, item.Event.get()));
}

// Sets 0 for none, 1 for all and 2 for some of the day's activities. Rows of a kind above
// vekDriving are not counted: with five activities, three of them selected, the state is 2, and a
// day where only an event row is selected stays at 0.
void TActListDay::UpdateSelectionState() {
    int activities = 0;
    int selected = 0;
    for (const std::unique_ptr<TActListActivity>& row : Rows) {
        if (row->Entry->Kind > vekDriving)
            continue;
        ++activities;
        selected += row->Selected ? 1 : 0;
    }
    SelectionState = selected == 0 ? 0 : selected == activities ? 1 : 2;
}

// Goes by the start minute alone, with both limits included. An activity that starts at 470 and
// lasts until 600 is therefore not taken by a span from 480. Rows already selected are skipped, so
// overlapping requests do not append a row twice.
void TActListDay::SelectWhere(TActListSlot slot, int fromMinute, int toMinute, TActListSelection& list) {
    for (std::unique_ptr<TActListActivity>& row : slot == alsDriver ? Rows : CoRows) {
        if (row->Selected || !InSlotRange(row->Entry->StartMinute, fromMinute, toMinute))
            continue;
        row->Selected = true;
        list.push_back(row.get());
    }
}

void TActListDay::SelectAll(TActListSlot slot, TActListSelection& list) {
    // No count is needed, as the call below leaves no driver row unselected. A day without
    // activity data keeps the state it had.
    if (slot == alsDriver && !Day->HasNoActivityData())
        SelectionState = 1;
    SelectWhere(slot, INT32_MIN, INT32_MAX, list);
}

void TActListDay::SelectUpTo(TActListSlot slot, int minute, TActListSelection& list) {
    SelectBetween(slot, INT32_MIN, minute, list);
}

void TActListDay::SelectFrom(TActListSlot slot, int minute, TActListSelection& list) {
    SelectBetween(slot, minute, INT32_MAX, list);
}

void TActListDay::SelectBetween(TActListSlot slot, int fromMinute, int toMinute, TActListSelection& list) {
    SelectWhere(slot, fromMinute, toMinute, list);
    // SelectionState describes the driver slot only, so a co-driver selection must not touch it.
    if (slot == alsDriver)
        UpdateSelectionState();
}

// Resets the flags of the rows but has no access to the selection lists; whoever clears a day has
// to take its rows out of the list as well.
void TActListDay::ClearSelection(TActListSlot slot) {
    if (slot == alsDriver)
        SelectionState = 0;
    for (std::unique_ptr<TActListActivity>& row : slot == alsDriver ? Rows : CoRows)
        row->Selected = false;
}

namespace {

// A part of a day: whole days take SelectAll, the others the bounded forms.
void SelectDayPart(TActListDay& day, TActListSlot slot, int fromMinute, int toMinute,
                   TActListSelection& list) {
    // A limit of 0 or 1440 opens that end completely. For example, 480 to 1440 becomes SelectFrom
    // with 480, and 0 to 1440 selects the day without comparing against real minutes.
    if (fromMinute <= 0 && toMinute >= 1440)
        day.SelectAll(slot, list);
    else if (fromMinute <= 0)
        day.SelectUpTo(slot, toMinute, list);
    else if (toMinute >= 1440)
        day.SelectFrom(slot, fromMinute, list);
    else
        day.SelectBetween(slot, fromMinute, toMinute, list);
}

} // namespace

TActListMonth::TActListMonth(int year, int month, TActListYear* yearNode)
    : TActListMonthNode(year, month, DaysInAMonth(year, month), yearNode) {}

void TActListMonth::Expand() {
    if (Expanded)
        return;
    Expanded = true;
    // A month without a year node is treated as if its year were expanded. Under a collapsed year
    // the month is only remembered as expanded.
    ShowChildren(YearNode == nullptr || YearNode->Expanded);
}

void TActListMonth::SelectBetween(TActListSlot slot, int fromDay, int fromMinute, int toDay, int toMinute,
                                  TActListSelection& list) {
    // Both days must exist in this month, otherwise nothing is selected. A fromDay after toDay
    // passes this test but leaves the loop empty.
    if (fromDay < 1 || fromDay > DayCount || toDay < 1 || toDay > DayCount)
        return;
    // Only the outer days take the given minutes. From day 3 at 600 to day 5 at 300, day 3 is
    // selected from 600 on, day 4 as a whole and day 5 up to 300. Days without data have no node
    // and are skipped.
    for (int day = fromDay; day <= toDay; ++day) {
        TActListDay* node = Days[static_cast<std::size_t>(day - 1)].get();
        if (node != nullptr)
            SelectDayPart(*node, slot, day == fromDay ? fromMinute : 0, day == toDay ? toMinute : 1440, list);
    }
}

void TActListMonth::SelectAll(TActListSlot slot, TActListSelection& list) {
    SelectBetween(slot, 1, 0, DayCount, 1440, list);
}

void TActListMonth::SelectUpTo(TActListSlot slot, int day, int minute, TActListSelection& list) {
    SelectBetween(slot, 1, 0, day, minute, list);
}

void TActListMonth::SelectDaysUpTo(TActListSlot slot, int day, TActListSelection& list) {
    SelectBetween(slot, 1, 0, day, 1440, list);
}

void TActListMonth::SelectFrom(TActListSlot slot, int day, int minute, TActListSelection& list) {
    if (day <= DayCount)
        SelectBetween(slot, day, minute, DayCount, 1440, list);
}

void TActListMonth::SelectDaysFrom(TActListSlot slot, int day, TActListSelection& list) {
    SelectFrom(slot, day, 0, list);
}

void TActListMonth::SelectDays(TActListSlot slot, int fromDay, int toDay, TActListSelection& list) {
    SelectBetween(slot, fromDay, 0, toDay, 1440, list);
}

TActListYear::TActListYear(int year)
    : TActListYearNode(year, static_cast<std::int32_t>(EncodeDate(year, 1, 1))) {
    // All twelve months exist from the start, so other code dereferences a month without a null
    // test. The day nodes inside them stay null until Build fills them.
    for (int month = 1; month <= 12; ++month)
        Months[static_cast<std::size_t>(month - 1)] = std::make_unique<TActListMonth>(year, month, this);
}

void TActListYear::SelectBetween(TActListSlot slot, int fromMonth, int fromDay, int fromMinute, int toMonth,
                                 int toDay, int toMinute, TActListSelection& list) {
    if (fromMonth < 1 || fromMonth > 12 || toMonth < 1 || toMonth > 12)
        return;
    // The first month starts at the given day and minute, the last one ends at the given ones, and
    // the months between are taken whole.
    for (int month = fromMonth; month <= toMonth; ++month) {
        TActListMonth& node = *Months[static_cast<std::size_t>(month - 1)];
        const int firstDay = month == fromMonth ? fromDay : 1;
        const int lastDay = month == toMonth ? toDay : node.DayCount;
        // The last day is cut to the length of the month, because TActListMonth::SelectBetween
        // rejects a day that does not exist. This lets callers pass 31 for any month: in February
        // it becomes 28 or 29. The first day is not cut, so a start on day 31 of April takes
        // nothing from April and goes on with May.
        node.SelectBetween(slot, firstDay, month == fromMonth ? fromMinute : 0,
                           std::min<int>(lastDay, node.DayCount), month == toMonth ? toMinute : 1440, list);
    }
}

void TActListYear::SelectAll(TActListSlot slot, TActListSelection& list) {
    SelectBetween(slot, 1, 1, 0, 12, 31, 1440, list);
}

void TActListYear::SelectUpTo(TActListSlot slot, int month, int day, int minute, TActListSelection& list) {
    SelectBetween(slot, 1, 1, 0, month, day, minute, list);
}

void TActListYear::SelectMonthsUpTo(TActListSlot slot, int month, TActListSelection& list) {
    if (month <= 12)
        SelectBetween(slot, 1, 1, 0, month, Months[static_cast<std::size_t>(month - 1)]->DayCount, 1440,
                      list);
}

void TActListYear::SelectFrom(TActListSlot slot, int month, int day, int minute, TActListSelection& list) {
    SelectBetween(slot, month, day, minute, 12, 31, 1440, list);
}

void TActListYear::SelectMonthsFrom(TActListSlot slot, int month, TActListSelection& list) {
    SelectBetween(slot, month, 1, 0, 12, 31, 1440, list);
}

void TActListYear::SelectMonths(TActListSlot slot, int fromMonth, int toMonth, TActListSelection& list) {
    // The upper month is tested here because it indexes Months before the call; the lower one is
    // left to the test in SelectBetween.
    if (toMonth >= 1 && toMonth <= 12)
        SelectBetween(slot, fromMonth, 1, 0, toMonth, Months[static_cast<std::size_t>(toMonth - 1)]->DayCount,
                      1440, list);
}

} // namespace vehact

using namespace vehact;

namespace {

TActListDate DateOfDay(double dayNumber) {
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(dayNumber, year, month, day);
    return {static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
            static_cast<std::uint16_t>(day)};
}

// Makes dates comparable by year, then month, then day. The tuple refers to the fields of the
// date, so the date must live as long as the comparison.
auto Tie(const TActListDate& date) {
    return std::tie(date.Year, date.Month, date.Day);
}

// These limits agree with FirstYear and LastYear, so a year clamped to them gives a valid index
// into Years.
const TActListDate FirstListedDate{2000, 1, 1};
const TActListDate LastListedDate{2100, 12, 31};

// Zero-padding keeps the number at a fixed width: prefix "|" with day 7 and "%02d" gives "|07".
std::string Code(const char* prefix, int number, const char* format) {
    char text[16];
    std::snprintf(text, sizeof text, format, number);
    return prefix + std::string(text);
}

// The numbers first..last in the order the list asks for.
std::vector<int> Ordered(int first, int last, bool ascending) {
    std::vector<int> numbers;
    // The result is empty when last is below first. The row builders rely on this for ranges whose
    // ends have crossed.
    for (int number = first; number <= last; ++number)
        numbers.push_back(number);
    if (!ascending)
        std::reverse(numbers.begin(), numbers.end());
    return numbers;
}

} // namespace

// Narrows the months and days to a range with both ends included. From 15 March 2020 to 10 May
// 2021, the year 2020 has months 3 to 12 and 2021 has months 1 to 5; March 2020 starts at day 15,
// while April 2020 runs from day 1 to its last day.
struct TVehicleActListData::TRowRange {
    TActListDate From;
    TActListDate To;
    int FirstMonth(int year) const { return year == From.Year ? From.Month : 1; }
    int LastMonth(int year) const { return year == To.Year ? To.Month : 12; }
    int FirstDay(int year, int month) const {
        return year == From.Year && month == From.Month ? From.Day : 1;
    }
    int LastDay(int year, int month, int dayCount) const {
        return year == To.Year && month == To.Month ? To.Day : dayCount;
    }
};

void TVehicleActListData::Clear() {
    for (std::unique_ptr<TActListYear>& year : Years)
        year.reset();
    // Year 0 in RangeStart is the sign that nothing is built, which ListRange and
    // BuildCalendarRows test.
    RangeStart = {};
    RangeEnd = {};
}

void TVehicleActListData::Build(const std::vector<std::unique_ptr<TVehicleDay>>& days, int firstIndex,
                                int lastIndex) {
    Clear();
    // An index counts from FirstDayNumber, so adding it gives the day number.
    const int first = firstIndex + FirstDayNumber;
    const int last = lastIndex + FirstDayNumber;
    if (first > last)
        return;
    RangeStart = DateOfDay(first);
    RangeEnd = DateOfDay(last);
    // A range entirely outside the listed dates ends up with its start year after its end year,
    // and the loop below then creates no year.
    if (Tie(RangeEnd) > Tie(LastListedDate))
        RangeEnd = LastListedDate;
    if (Tie(RangeStart) < Tie(FirstListedDate))
        RangeStart = FirstListedDate;
    for (int year = RangeStart.Year; year <= RangeEnd.Year; ++year)
        Years[static_cast<std::size_t>(year - FirstYear)] = std::make_unique<TActListYear>(year);
    // The range may reach beyond the vector. Years and months are created for all of it, but day
    // nodes only where a vehicle day is present.
    for (int index = std::max(firstIndex, 0); index <= lastIndex && index < static_cast<int>(days.size());
         ++index) {
        TVehicleDay* day = days[static_cast<std::size_t>(index)].get();
        if (day == nullptr)
            continue;
        const TActListDate date = DateOfDay(day->DayNumber);
        TActListYear* yearNode = YearNode(date.Year);
        // Happens for a day whose date lies outside the years created above.
        if (yearNode == nullptr)
            continue;
        TActListMonth& month = *yearNode->Months[date.Month - 1u];
        month.Days[date.Day - 1u] = std::make_unique<TActListDay>(day, &month);
    }
}

// Null means either a year outside the table or one that Build did not create.
TActListYear* TVehicleActListData::YearNode(int year) const {
    if (year < FirstYear || year > LastYear)
        return nullptr;
    return Years[static_cast<std::size_t>(year - FirstYear)].get();
}

// Null when the year is not built or the day has no data; RefreshDay then does nothing.
TActListDay* TVehicleActListData::DayNode(int dayNumber) const {
    const TActListDate date = DateOfDay(dayNumber);
    const TActListYear* year = YearNode(date.Year);
    return year != nullptr ? year->Months[date.Month - 1u]->Days[date.Day - 1u].get() : nullptr;
}

void TVehicleActListData::RefreshDay(int dayNumber) {
    if (TActListDay* day = DayNode(dayNumber))
        day->BuildRows();
}

void TVehicleActListData::SelectSpan(TActListSlot slot, int fromYear, int fromMonth, int fromDay,
                                     int fromMinute, int toYear, int toMonth, int toDay, int toMinute) {
    // The month, day and minute must move together with the year. Otherwise a start on 15 July
    // 1998 would become 15 July 2000 and lose half a year.
    if (fromYear < FirstYear) {
        fromYear = FirstYear;
        fromMonth = fromDay = 1;
        fromMinute = 0;
    }
    if (toYear > LastYear) {
        toYear = LastYear;
        toMonth = 12;
        toDay = 31;
        toMinute = 1440;
    }
    TActListSelection& list = slot == alsDriver ? Selection : CoSelection;
    for (int year = fromYear; year <= toYear; ++year) {
        TActListYear* node = YearNode(year);
        if (node == nullptr)
            continue;
        // The first and last year take the given limits, the years between are taken whole. From
        // October 2019 to February 2021, 2019 is selected from October on, 2020 completely and
        // 2021 up to February. Years that are not built are passed over.
        if (year == fromYear && year == toYear)
            node->SelectBetween(slot, fromMonth, fromDay, fromMinute, toMonth, toDay, toMinute, list);
        else if (year == fromYear)
            node->SelectFrom(slot, fromMonth, fromDay, fromMinute, list);
        else if (year == toYear)
            node->SelectUpTo(slot, toMonth, toDay, toMinute, list);
        else
            node->SelectAll(slot, list);
    }
}

// Selects whole days, and in the driver slot only.
void TVehicleActListData::SelectDays(int fromYear, int fromMonth, int fromDay, int toYear, int toMonth,
                                     int toDay) {
    SelectSpan(alsDriver, fromYear, fromMonth, fromDay, 0, toYear, toMonth, toDay, 1440);
}

void TVehicleActListData::SelectRange(TActListSlot slot, int fromYear, int fromMonth, int fromDay,
                                      int fromMinute, int toYear, int toMonth, int toDay, int toMinute) {
    SelectSpan(slot, fromYear, fromMonth, fromDay, fromMinute, toYear, toMonth, toDay, toMinute);
}

// Orders the two dates, drops their time of day and clamps them to the listed dates and the built
// range. On true, each year from From to To has a node, which is why the builders dereference
// YearNode without a test.
bool TVehicleActListData::ListRange(double dateA, double dateB, TRowRange& range) const {
    if (RangeStart.Year == 0)
        return false;
    range.From = DateOfDay(std::floor(std::min(dateA, dateB)));
    range.To = DateOfDay(std::floor(std::max(dateA, dateB)));
    for (const TActListDate& limit : {LastListedDate, RangeEnd})
        if (Tie(range.To) > Tie(limit))
            range.To = limit;
    for (const TActListDate& limit : {FirstListedDate, RangeStart})
        if (Tie(range.From) < Tie(limit))
            range.From = limit;
    // Only the years are compared. If the ends cross within one year, for instance a request up to
    // 10 March against a range built from 1 June, the result is still true and the months or days
    // come out empty.
    return range.To.Year >= range.From.Year;
}

void TVehicleActListData::BuildUseListRows(TActTreeRows& rows, bool ascending, double dateA, double dateB) {
    rows.clear();
    TRowRange range;
    if (!ListRange(dateA, dateB, range))
        return;
    for (int year : Ordered(range.From.Year, range.To.Year, ascending)) {
        TActListYear& yearNode = *YearNode(year);
        // The year row is written before it is known whether a month follows, so its position is
        // kept for taking it out again.
        const std::size_t yearRow = rows.size();
        rows.push_back({Code("2", year, "%04d"), &yearNode});
        bool monthListed = false;
        for (int month : Ordered(range.FirstMonth(year), range.LastMonth(year), ascending)) {
            TActListMonth& monthNode = *yearNode.Months[static_cast<std::size_t>(month - 1)];
            const std::vector<int> days = Ordered(range.FirstDay(year, month),
                                                  range.LastDay(year, month, monthNode.DayCount), ascending);
            if (days.empty())
                continue;
            monthListed = true;
            rows.push_back({Code("1", month, "%02d"), &monthNode});
            // The total row follows its month row directly, in ascending as well as descending
            // order.
            rows.push_back({"x", monthNode.TotalEntry.get()});
            // Each day of the range gets a row here, with a null object where there is no data;
            // the log list leaves such days out.
            for (int day : days)
                rows.push_back(
                    {Code("|", day, "%02d"), monthNode.Days[static_cast<std::size_t>(day - 1)].get()});
        }
        if (!monthListed)
            rows.erase(rows.begin() + std::ptrdiff_t(yearRow));
    }
}

namespace {

// Writes the block of rows for one day in a fixed order that does not depend on the sorting of the
// list. Apart from the activity rows they all refer to the same day node, so only the code tells
// them apart. For day 7 the block starts with "307" and "[007", and its activities have "|007" in
// the driver slot and "|107" in the co-driver slot.
void AddDayRows(TActTreeRows& rows, TActListDay& day, int dayOfMonth) {
    const auto add = [&](const char* prefix, TActListEntry* object) {
        rows.push_back({Code(prefix, dayOfMonth, "%02d"), object});
    };
    add("3", &day);
    add("[0", &day);
    for (std::unique_ptr<TActListActivity>& row : day.Rows)
        add("|0", row.get());
    for (const char* prefix : {"]0", "(0", "*0", ")0", "4", "[1"})
        add(prefix, &day);
    for (std::unique_ptr<TActListActivity>& row : day.CoRows)
        add("|1", row.get());
    for (const char* prefix : {"]1", "(1", "*1", ")1"})
        add(prefix, &day);
}

void AddDayTotals(TActTotals& totals, const TVehicleDay& day) {
    totals.Distance += day.Distance;
    totals.Driving += day.DriveMinutes;
    totals.Rest += day.RestMinutes;
    totals.Work += day.WorkMinutes;
    totals.Availability += day.AvailMinutes;
    // What the four activities leave of the 1440 minutes is unknown: 300 driving, 660 rest, 200
    // work and 100 availability leave 180.
    totals.Unknown += 1440 - day.DriveMinutes - day.RestMinutes - day.WorkMinutes - day.AvailMinutes;
}

} // namespace

// Computes the totals along with the rows: days add to their month, months to their year and years
// to Totals. Only listed days count, so the totals in the nodes belong to the range of the latest
// call and are set back before they are summed.
void TVehicleActListData::BuildLogListRows(TActTreeRows& rows, bool ascending, double dateA, double dateB) {
    rows.clear();
    Totals = {};
    TRowRange range;
    if (!ListRange(dateA, dateB, range))
        return;
    for (int year : Ordered(range.From.Year, range.To.Year, ascending)) {
        TActListYear& yearNode = *YearNode(year);
        yearNode.Totals = {};
        rows.push_back({Code("2", year, "%04d"), &yearNode});
        for (int month : Ordered(range.FirstMonth(year), range.LastMonth(year), ascending)) {
            TActListMonth& monthNode = *yearNode.Months[static_cast<std::size_t>(month - 1)];
            monthNode.Totals = {};
            rows.push_back({Code("1", month, "%02d"), &monthNode});
            for (int day : Ordered(range.FirstDay(year, month),
                                   range.LastDay(year, month, monthNode.DayCount), ascending)) {
                TActListDay* dayNode = monthNode.Days[static_cast<std::size_t>(day - 1)].get();
                if (dayNode == nullptr)
                    continue;
                AddDayRows(rows, *dayNode, day);
                AddDayTotals(monthNode.Totals, *dayNode->Day);
            }
            yearNode.Totals.Add(monthNode.Totals);
        }
        Totals.Add(yearNode.Totals);
    }
}

void TVehicleActListData::BuildCalendarRows(TActTreeRows& rows, bool ascending, double dateA, double dateB) {
    rows.clear();
    if (RangeStart.Year == 0)
        return;
    TActListDate from = DateOfDay(std::floor(std::min(dateA, dateB)));
    TActListDate to = DateOfDay(std::floor(std::max(dateA, dateB)));
    // Numbers the months consecutively so that ranges can be clamped with max and min. March 2021
    // is 2021 * 12 + 2 = 24254; dividing by 12 gives back 2021, and the remainder 2 plus 1 gives
    // month 3.
    const auto yearMonth = [](const TActListDate& date) { return date.Year * 12 + date.Month - 1; };
    int first = std::max({yearMonth(from), yearMonth(FirstListedDate), yearMonth(RangeStart)});
    int last = std::min({yearMonth(to), yearMonth(LastListedDate), yearMonth(RangeEnd)});
    if (last < first)
        return;
    // A month touched by the range is listed as a whole, so days play no part. The clamping to the
    // built range guarantees a node for each year.
    for (int year : Ordered(first / 12, last / 12, ascending)) {
        TActListYear& yearNode = *YearNode(year);
        rows.push_back({"2", &yearNode});
        const int firstMonth = year == first / 12 ? first % 12 + 1 : 1;
        const int lastMonth = year == last / 12 ? last % 12 + 1 : 12;
        for (int month : Ordered(firstMonth, lastMonth, ascending))
            rows.push_back({"1", yearNode.Months[static_cast<std::size_t>(month - 1)].get()});
    }
}

} // namespace qelm
