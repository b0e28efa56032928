#pragma once

// The activity-list tree behind the vehicle views: one node per year, month and day of a loaded
// vehicle, the rows of both card slots that the user selects, and the row lists from which the use
// list, the log list and the calendar draw. A row list pairs a short code text with its node.

#include "evaluation/act_list_entry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace qelm {

class TVehicleDay;
class TVehicleEventData;

// The node classes bear the names of the driver tree's; their own namespace keeps them apart.
namespace vehact {

class TActListDay;
class TActListMonth;
class TActListYear;

enum TActListSlot { alsDriver, alsCoDriver };

using TRect = qelm::TActRect;
using TActListEntry = qelm::TActListEntry;

class TActListActivity;
using TActListSelection = std::vector<TActListActivity*>;

class TActListActivity : public TActListRow<TActListDay, TVehicleEventData> {
public:
    TActListActivity(TActListDay* dayNode, TVehicleEventData* entry);

    std::string DriverKey;
    std::string CoDriverKey;
};

class TActListDay : public TActListDayNode<TVehicleDay, TActListActivity, TActListMonth> {
public:
    TActListDay(TVehicleDay* day, TActListMonth* monthNode);

    void BuildRows();
    void UpdateSelectionState();
    void SelectAll(TActListSlot slot, TActListSelection& list);
    void SelectUpTo(TActListSlot slot, int minute, TActListSelection& list);
    void SelectFrom(TActListSlot slot, int minute, TActListSelection& list);
    void SelectBetween(TActListSlot slot, int fromMinute, int toMinute, TActListSelection& list);
    void ClearSelection(TActListSlot slot);

    std::vector<std::unique_ptr<TActListActivity>> CoRows;

private:
    void SelectWhere(TActListSlot slot, int fromMinute, int toMinute, TActListSelection& list);
};

class TActListMonth : public TActListMonthNode<TActListDay, TActListYear> {
public:
    TActListMonth(int year, int month, TActListYear* yearNode);

    void Expand();

    // Days are 1 to DayCount; a day above DayCount selects nothing.
    void SelectAll(TActListSlot slot, TActListSelection& list);
    void SelectUpTo(TActListSlot slot, int day, int minute, TActListSelection& list);
    void SelectDaysUpTo(TActListSlot slot, int day, TActListSelection& list);
    void SelectFrom(TActListSlot slot, int day, int minute, TActListSelection& list);
    void SelectDaysFrom(TActListSlot slot, int day, TActListSelection& list);
    void SelectBetween(TActListSlot slot, int fromDay, int fromMinute, int toDay, int toMinute,
                       TActListSelection& list);
    void SelectDays(TActListSlot slot, int fromDay, int toDay, TActListSelection& list);
};

class TActListYear : public TActListYearNode<TActListMonth> {
public:
    explicit TActListYear(int year);

    // Months are 1 to 12; a month above 12 selects nothing.
    void SelectAll(TActListSlot slot, TActListSelection& list);
    void SelectUpTo(TActListSlot slot, int month, int day, int minute, TActListSelection& list);
    void SelectMonthsUpTo(TActListSlot slot, int month, TActListSelection& list);
    void SelectFrom(TActListSlot slot, int month, int day, int minute, TActListSelection& list);
    void SelectMonthsFrom(TActListSlot slot, int month, TActListSelection& list);
    void SelectBetween(TActListSlot slot, int fromMonth, int fromDay, int fromMinute, int toMonth, int toDay,
                       int toMinute, TActListSelection& list);
    void SelectMonths(TActListSlot slot, int fromMonth, int toMonth, TActListSelection& list);
};

struct TActListDate {
    std::uint16_t Year = 0;
    std::uint16_t Month = 0;
    std::uint16_t Day = 0;
};

} // namespace vehact

class TVehicleActListData {
public:
    static constexpr int FirstYear = 2000;
    static constexpr int LastYear = 2100;

    TVehicleActListData() = default;
    TVehicleActListData(const TVehicleActListData&) = delete;
    TVehicleActListData& operator=(const TVehicleActListData&) = delete;

    // Days indexed by day number - 38353, as the vehicle details hold them.
    void Build(const std::vector<std::unique_ptr<TVehicleDay>>& days, int firstIndex, int lastIndex);
    void Clear();
    // Builds a day's driver-slot rows again after a comment was added or deleted.
    void RefreshDay(int dayNumber);

    vehact::TActListYear* YearNode(int year) const;
    vehact::TActListDay* DayNode(int dayNumber) const;

    void SelectDays(int fromYear, int fromMonth, int fromDay, int toYear, int toMonth, int toDay);
    void SelectRange(vehact::TActListSlot slot, int fromYear, int fromMonth, int fromDay, int fromMinute,
                     int toYear, int toMonth, int toDay, int toMinute);

    void BuildUseListRows(TActTreeRows& rows, bool ascending, double dateA, double dateB);
    void BuildLogListRows(TActTreeRows& rows, bool ascending, double dateA, double dateB);
    void BuildCalendarRows(TActTreeRows& rows, bool ascending, double dateA, double dateB);

    vehact::TActListDate RangeStart;
    vehact::TActListDate RangeEnd;
    std::array<std::unique_ptr<vehact::TActListYear>, LastYear - FirstYear + 1> Years;
    vehact::TActListSelection Selection;
    vehact::TActListSelection CoSelection;
    TActTotals Totals;

private:
    struct TRowRange;
    bool ListRange(double dateA, double dateB, TRowRange& range) const;
    void SelectSpan(vehact::TActListSlot slot, int fromYear, int fromMonth, int fromDay, int fromMinute,
                    int toYear, int toMonth, int toDay, int toMinute);
};

} // namespace qelm
