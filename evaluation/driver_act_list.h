#pragma once

// A driver's days grouped by year and month as the driver views show them: the nodes the user
// expands, collapses and selects from, the month and year totals, and the rows each view draws.

#include "evaluation/act_list_nodes.h"
#include "evaluation/interval.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

class TDriverDayList;

struct TActDate {
    std::uint16_t Year = 0;
    std::uint16_t Month = 0;
    std::uint16_t Day = 0;
};

class TDriverActListData {
public:
    static constexpr int FirstYear = 2000;
    static constexpr int LastYear = 2100;

    TDriverActListData() = default;
    TDriverActListData(const TDriverActListData&) = delete;
    TDriverActListData& operator=(const TDriverActListData&) = delete;

    // The key and the last index do not change the tree.
    void Build(const TDriverDayList& days, int firstIndex, const std::string& driverKey, int lastIndex);
    void Clear();
    // The day's rows built again from its event list, after its rows left every selection.
    void RefreshDay(int dayNumber);
    void ExpandToDay(int dayNumber);

    TActListYear* YearNode(int year) const;
    TActListDay* DayNode(int dayNumber) const;

    void SelectDays(int fromYear, int fromMonth, int fromDay, int toYear, int toMonth, int toDay);
    void SelectRange(int fromYear, int fromMonth, int fromDay, int fromMinute, int toYear, int toMonth,
                     int toDay, int toMinute);
    // One interval per run of selected activities; the empty interval when none was made.
    void SelectionToIntervals(TIntervalList& intervals) const;

    void BuildUseListRows(TActTreeRows& rows, int lastDay, bool ascending, double dateA, double dateB) const;
    void BuildLogListRows(TActTreeRows& rows, int lastDay, bool ascending, double dateA, double dateB);
    void BuildCalendarRows(TActTreeRows& rows, bool toDataEnd, bool ascending, double dateA,
                           double dateB) const;

    TActDate RangeStart;
    TActDate RangeEnd;
    std::array<std::unique_ptr<TActListYear>, LastYear - FirstYear + 1> Years;
    TActSelection Selection; // not owned
    TActTotals Totals;

private:
    bool Empty() const { return RangeStart.Year == 0; }
    // The day numbers of a view's range, false when it holds no day.
    bool ViewRange(int lastDay, double dateA, double dateB, int& from, int& to) const;
    // Calls visit(year node, month node, day of month) for each day from..to in the asked order,
    // after the year and month rows' callbacks.
    template <class FYear, class FMonth, class FDay>
    void WalkDays(int from, int to, bool ascending, FYear onYear, FMonth onMonth, FDay onDay) const;
    void RemoveFromSelection(const TActListDay& day);
};

} // namespace qelm
