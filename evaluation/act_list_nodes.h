#pragma once

// The nodes of a driver's activity-list tree: years, months, days, the activity rows of a day and
// the parts of shifts and rests that lie on it.

#include "evaluation/act_list_entry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

class TDriverDay;
class TDriverEventData;
class TRestData;
class TShiftData2;
class TActListDay;
class TActListMonth;
class TActListYear;
struct TCompensation;

// Stands for a manual entry where a row needs a vehicle key.
inline constexpr const char* ManualEntryVehicleKey = "M10000000000000000";
// A minute value of a selection bound that stands for the whole day.
inline constexpr int WholeDay = -1;

// A day of unknown distance (-1) adds no distance.
void AddDayTotals(TActTotals& totals, const TDriverDay& day);

using TActSelection = std::vector<class TActListActivity*>;

// One row of a day: one entry of the day's event list.
class TActListActivity : public TActListRow<TActListDay, TDriverEventData> {
public:
    TActListActivity(TActListDay* dayNode, TDriverEventData* entry);

    std::string VehicleKey;
};

// The minutes of a day that a shift or a rest covers.
class TActListPart : public TActListEntry {
public:
    explicit TActListPart(TActListDay* dayNode) : DayNode(dayNode) {}

    TActListDay* DayNode = nullptr;
    std::int32_t StartMinute = 0;
    std::int32_t EndMinute = 0;
    bool HasSplit = false;
    std::int32_t SplitStart = 0;
    std::int32_t SplitEnd = 0;
};

// The part of a shift that lies on one day.
class TActListShift : public TActListPart {
public:
    TActListShift(TActListDay* dayNode, const TShiftData2* shift);

    const TShiftData2* Shift = nullptr;
    bool Night = false;
    bool Team = false;
    bool TwelveDays = false;
    bool ExtendedDrive = false;
};

struct TActCompensation {
    std::int32_t StartMinute = 0;
    std::int32_t EndMinute = 0;
    const TCompensation* Compensation = nullptr;
};

// The part of a rest that lies on one day.
class TActListRest : public TActListPart {
public:
    TActListRest(TActListDay* dayNode, const TRestData* rest);

    const TRestData* Rest = nullptr;
    std::int32_t CountedEndMinute = 0;
    double ShownEnd = 0;
    std::int32_t ShownMinutes = 0;
    bool IsMain = false;
    std::vector<TActCompensation> Compensations;
    std::uint8_t RestKind = 0;
    bool Ferry = false;
    bool Reduced = false;

private:
    void TakeCompensations(int dayNumber);
};

class TActListDay : public TActListDayNode<TDriverDay, TActListActivity, TActListMonth> {
public:
    TActListDay(TActListMonth* monthNode, TDriverDay* day);

    // The rows built again from the day's event list; the selection state starts over.
    void BuildRows();

    void UpdateSelectionState();
    void SelectAll(TActSelection& list);
    void SelectUpTo(int minute, TActSelection& list);
    void SelectFrom(int minute, TActSelection& list);
    void SelectBetween(int fromMinute, int toMinute, TActSelection& list);
    // The rows from `fromMinute` up to `toMinute`; WholeDay leaves that side open.
    void SelectPart(int fromMinute, int toMinute, TActSelection& list);
    void ClearSelection();

    std::vector<std::unique_ptr<TActListEntry>> ShiftsAndRests;

private:
    void BuildShiftsAndRests();
    template <class F> void SelectWhere(F test, TActSelection& list);
};

class TActListMonth : public TActListMonthNode<TActListDay, TActListYear> {
public:
    TActListMonth(TActListYear* yearNode, int year, int month);

    void Expand();

    // Day numbers above DayCount select nothing.
    void SelectAll(TActSelection& list);
    void SelectUpTo(int day, int minute, TActSelection& list);
    void SelectToDay(int day, TActSelection& list);
    void SelectFrom(int day, int minute, TActSelection& list);
    void SelectFromDay(int day, TActSelection& list);
    void SelectBetween(int fromDay, int fromMinute, int toDay, int toMinute, TActSelection& list);
    void SelectDays(int fromDay, int toDay, TActSelection& list);
    // Days fromDay..toDay, the first from `fromMinute`, the last up to `toMinute` (WholeDay: whole).
    void SelectSpan(int fromDay, int fromMinute, int toDay, int toMinute, TActSelection& list);

    TActListDay* DayNode(int day) const {
        return day >= 1 && day <= DayCount ? Days[day - 1].get() : nullptr;
    }
};

// A position in a year for selections: a month, a day (0 for the month's last) and a minute.
struct TActPosition {
    int Month = 1;
    int Day = 1;
    int Minute = WholeDay;
};

class TActListYear : public TActListYearNode<TActListMonth> {
public:
    explicit TActListYear(int year);

    // Months above 12 select nothing.
    void SelectAll(TActSelection& list);
    void SelectUpTo(int month, int day, int minute, TActSelection& list);
    void SelectToMonth(int month, TActSelection& list);
    void SelectFrom(int month, int day, int minute, TActSelection& list);
    void SelectFromMonth(int month, TActSelection& list);
    void SelectBetween(int fromMonth, int fromDay, int fromMinute, int toMonth, int toDay, int toMinute,
                       TActSelection& list);
    void SelectMonths(int fromMonth, int toMonth, TActSelection& list);
    void SelectSpan(TActPosition from, TActPosition to, TActSelection& list);

    TActListMonth* MonthNode(int month) const {
        return month >= 1 && month <= 12 ? Months[month - 1].get() : nullptr;
    }
};

// 28 to 31 days; February 2000 has 29, February 2100 has 28.
int MonthDayCount(int year, int month);

} // namespace qelm
