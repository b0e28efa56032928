#pragma once

// One calendar day of one driver: every entry known about the day in one list kept in time order by
// its keys, the day's totals and flags, and the day's activities as the positional lines that the
// evaluation reads.

#include "evaluation/day_keys.h"
#include "evaluation/driver_event.h"
#include "evaluation/entry_pool.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qelm {

class TDriverDay;
class TDriverDayList;
class TInfringementData2;
class TShiftData2;
class TShiftRestData;
struct TAttestData;
struct TCommentData;
struct TDecCardControlRecord;
struct TDecCardVehicleRecord;
struct TDecEventRecord;
struct TDecPlaceRecord;
struct TDecSpecificConditionRecord;

// 2005-01-01, index 0 of every driver's day list.
constexpr int FirstDayNumber = 38353;

// An entry of a day, owned by the entry pool of the day's list (or of the day while it has none);
// it reads like the owning pointer it replaces.
class TDayEntryRef {
public:
    TDayEntryRef() = default;
    explicit TDayEntryRef(TDriverEventData& entry) : FEntry(&entry) {}

    TDriverEventData* get() const { return FEntry; }
    TDriverEventData* operator->() const { return FEntry; }
    TDriverEventData& operator*() const { return *FEntry; }
    explicit operator bool() const { return FEntry != nullptr; }

private:
    TDriverEventData* FEntry = nullptr;
};

// An entry filed under its key: the moment as "yyyymmddhhnnss" and a four-character order code.
struct TDayEntry {
    TDayKey Key;
    TDayEntryRef Event;
};

// One activity of a day as the evaluation reads it, "03_0_0390_00000095_20140305_0", with its day.
struct TActivityLine {
    std::string Text;
    TDriverDay* Day = nullptr;
};
using TActivityLines = std::vector<TActivityLine>;

// The type of a vehicle (TVehicleData::VehicleType) by its key; -1 when the vehicle is not known.
using TVehicleTypeLookup = std::function<int(const std::string& vehicleKey)>;

class TDriverDay {
public:
    TDriverDay(int dayNumber, bool unknownDay, bool noDataDay);
    TDriverDay(const TDriverDay&) = delete;
    TDriverDay& operator=(const TDriverDay&) = delete;

    void AddNoDataMarker();
    void MarkUnknownDay();
    void MarkGapDay();
    void MarkNoRecordDay();

    // The day's activity-change words in local time, in the order of the day.
    void FillActivities(std::span<const std::uint16_t> changeWords);
    void AddEventBegin(const TDecEventRecord& record);
    void AddEventEnd(const TDecEventRecord& record);
    void AddFaultBegin(const TDecEventRecord& record);
    void AddFaultEnd(const TDecEventRecord& record);
    void AddVehicleFirstUse(const TDecCardVehicleRecord& record);
    void AddVehicleLastUse(const TDecCardVehicleRecord& record);
    void AddControl(const TDecCardControlRecord& record);
    void AddPlaceEntry(const TDecPlaceRecord& record);
    void AddSpecificCondition(const TDecSpecificConditionRecord& record);
    void AddInfringement(const TInfringementData2& infringement);
    // The same for several, in their order, with one sort of the day.
    void AddInfringements(std::span<const TInfringementData2* const> infringements);
    void AddSummerTimeStart();
    void AddSummerTimeEnd();
    // Filed after the entry the comment refers to, or after every entry of its second.
    void AddCommentEvent(const TCommentData& comment);
    void DeleteCommentEvent(const TDriverEventData* entry);

    void AppendActivityLines(TActivityLines& lines);

    bool IsBlank() const;
    int ManualEntryValue() const;
    int CountFlags() const;
    bool HasReportableData() const;
    double LastDataTime() const;
    void CollectInfringements(std::vector<TDriverEventData*>* list) const;
    void ClearShifts() { Shifts.clear(); }
    int CountryAtOrAfter(int minute) const;
    bool CountryAtOrBefore(int minute, int& country) const;
    int CheckSingleVehicle(int fromMinute, int toMinute, int& minutes, bool& abroad, std::string& vehicleKey,
                           int homeCountry, const TVehicleTypeLookup& vehicleType) const;
    // Marks the activities starting at the minute, and their continuation over midnight, as part of a
    // rest interrupted by a ferry or train crossing.
    int MarkFerryAt(int minute);

    // Appends an entry under its key; `withListKey` stores the key in the entry as well.
    TDriverEventData& AddEntry(TDayKey key, TDriverEventData&& entry, bool withListKey);
    // The same for an entry made on the heap; the day moves its contents into the pool.
    TDriverEventData& AddEntry(TDayKey key, std::unique_ptr<TDriverEventData> entry, bool withListKey) {
        return AddEntry(std::move(key), std::move(*entry), withListKey);
    }
    void InsertFront(TDayKey key, TDriverEventData&& entry);
    void InsertAt(std::size_t index, TDayKey key, TDriverEventData&& entry);
    void RemoveAt(std::size_t index);
    // Ascending key order; entries of one key keep their order.
    void SortEvents();
    // Files an entry where appending it and sorting would put it.
    void InsertSorted(TDayKey key, TDriverEventData&& entry, bool withListKey);
    TDriverEventData& Entry(std::size_t index) const { return *Events[index].Event; }

    // Neighbour hooks: the days before and after this one in the owning list, none without an owner.
    TDriverDay* PreviousDay() const;
    TDriverDay* NextDay() const;

    std::int32_t DayNumber = 0;
    std::uint16_t DayOfMonth = 0;
    std::uint8_t DayOfWeek = 0; // 1 Monday ... 7 Sunday
    std::int32_t WeekOfYear = 0;
    std::int32_t Distance = 0; // -1 when it could not be determined
    double AverageSpeed = 0;
    std::int32_t DrivingMinutes = 0;
    std::int32_t RestMinutes = 0;
    std::int32_t WorkMinutes = 0;
    std::int32_t AvailabilityMinutes = 0;
    std::int32_t UnknownMinutes = 0;
    bool HasEvents = false;
    bool HasFaults = false;
    bool HasControl = false;
    bool HasPlaces = false;
    bool HasFerryTrain = false;
    bool HasCardInOut = false;
    bool HasInfringements = false;
    bool Attested = false;
    bool HasComments = false;
    bool HasFerryRest = false;
    std::uint8_t WorstSeverity = 0; // 0 none, 1 minor, 2 serious, 3 very serious
    std::int32_t VerySeriousCount = 0;
    std::int32_t SeriousCount = 0;
    std::int32_t MinorCount = 0;
    std::int32_t UngradedCount = 0;
    std::int32_t LeaveCredit = 0;
    std::int32_t SickCredit = 0;
    bool FullLeaveDay = false;
    bool FullSickDay = false;
    std::int32_t ChangeCount = 0;
    std::vector<TDayEntry> Events;
    bool UnknownDay = false;
    bool NoDataDay = false;
    TDriverDayList* Owner = nullptr;
    std::vector<TShiftData2*> Shifts;            // not owned
    std::vector<TShiftRestData*> ShiftsAndRests; // not owned
    std::vector<std::string> AttestationIds;
    std::uint8_t AttestationReasons = 0; // bit n for reason n
    // The attested minutes of the day per attestation, in the order of AttestationIds.
    std::vector<int> AttestationMinutes;
    bool FromHeldImage = false;

private:
    void CountInfringement(const TInfringementData2& infringement);
    TDayKey DayKey(const char* code) const;
    void InsertWholeDay(std::uint8_t kind);
    TDayEntry Filed(TDayKey key, TDriverEventData&& entry, bool withListKey);
    TEntryPool& Pool();

    std::unique_ptr<TEntryPool> FOwnEntries; // only until the day joins a list
};

} // namespace qelm
