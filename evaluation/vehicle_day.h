#pragma once

// One calendar day of one vehicle: the activity periods of both card slots, everything else the
// vehicle unit recorded that day, the markers the model adds, and the passes that finish the day
// once all downloads are filed (sorting, cards, out of scope, odometers, distance, totals).

#include "evaluation/vehicle_event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qelm {

struct TCardIWRecord;
struct TCommentData;
struct TControlRecord;
struct TLockRecord;
struct TPlaceRecord;
struct TVuConditionRecord;
struct TVuEventRecord;
struct TVuFaultRecord;
struct TVuOverSpeedingEventRecord;

struct TVehicleDayEntry {
    std::string Key;
    std::unique_ptr<TVehicleEventData> Event;
};
using TVehicleEventList = std::vector<TVehicleDayEntry>;

class TVehicleDay {
public:
    TVehicleDay(int dayNumber, bool withMarkers);
    TVehicleDay(const TVehicleDay&) = delete;
    TVehicleDay& operator=(const TVehicleDay&) = delete;

    void AddNoDataMarkers();
    bool HasNoActivityData() const { return ChangeCount == 0; }
    // The change words of one downloaded day in local time; rows end at `endMinute` at the latest
    // (a day started only by the words that passed the previous day's midnight ends where the
    // download does).
    void BuildActivities(std::span<const std::uint16_t> changeWords, int endMinute = 1440);
    // Drops the activity rows and change count, keeping every other entry.
    void ClearActivities();

    void AddEventBegin(const TVuEventRecord& record);
    void AddEventEnd(const TVuEventRecord& record);
    void AddFaultBegin(const TVuFaultRecord& record);
    void AddFaultEnd(const TVuFaultRecord& record);
    void AddOverspeedBegin(const TVuOverSpeedingEventRecord& record);
    void AddOverspeedEnd(const TVuOverSpeedingEventRecord& record);
    void AddCardInsertion(const TCardIWRecord& record);
    void AddCardWithdrawal(const TCardIWRecord& record);
    void AddWithdrawalWithoutInsertion(double moment);
    // Both return the driver-list entry.
    TVehicleEventData& AddLockIn(const TLockRecord& record);
    TVehicleEventData& AddLockOut(const TLockRecord& record);
    void AddControl(const TControlRecord& record);
    void AddPlace(const TPlaceRecord& record);
    void AddCondition(const TVuConditionRecord& record);
    void AddDownload(std::uint8_t cardType, std::uint8_t cardNation, const std::string& companyName,
                     const std::string& cardNumber, double moment);
    void AddMidnightOdometer(int value, double moment);
    void AddSummerTimeBegin();
    void AddSummerTimeEnd();
    void AddComment(const TCommentData& comment);
    void RemoveEvent(const TVehicleEventData* entry);

    void SortAndRemoveDuplicates();
    void MoveLastDriving();
    // `currentKey` is the card in the slot at the end of the previous day; it leaves as the card in
    // the slot at the end of this one.
    void AssignDriverSlotCards(std::string& currentKey);
    void AssignCoDriverSlotCards(std::string& currentKey);
    // The backfills are true when their walk reached the start of the day.
    bool CardBackfillDriver(const std::string& key);
    bool CardBackfillCoDriver(const std::string& key);
    void RemoveRepeatedPlaces();
    void CalcTotals();
    // `outOfScope` carries the slot's state from the previous day to the next.
    void MarkDriverOutOfScope(bool& outOfScope);
    void MarkCoDriverOutOfScope(bool& outOfScope);
    bool OutOfScopeBackfillDriver();
    bool OutOfScopeBackfillCoDriver();
    bool TrimLastActivityAtDownload();
    void SetStartOdometer();
    int LastOdometer() const;
    void SetEndOdometer(int value);
    void AddDistanceMarkers();
    void CalcDistance();

    std::int32_t DayNumber = 0;
    std::uint16_t DayOfMonth = 0;
    std::uint8_t DayOfWeek = 0; // 1 Monday ... 7 Sunday
    std::int32_t Distance = 0;
    double AverageSpeed = 0;
    std::int32_t DriveMinutes = 0;
    std::int32_t RestMinutes = 0;
    std::int32_t WorkMinutes = 0;
    std::int32_t AvailMinutes = 0;
    std::int32_t UnknownMinutes = 0;
    std::int32_t CoDriveMinutes = 0;
    std::int32_t CoRestMinutes = 0;
    std::int32_t CoWorkMinutes = 0;
    std::int32_t CoAvailMinutes = 0;
    std::int32_t CoUnknownMinutes = 0;
    std::int32_t Rest15Minutes = 0;
    std::int32_t Rest30Minutes = 0;
    std::int32_t Rest45Minutes = 0;
    std::int32_t Rest60Minutes = 0;
    bool HasEvents = false;
    bool HasFaults = false;
    bool HasOverspeeds = false;
    bool HasControl = false;
    bool HasLocks = false;
    bool HasCardInOut = false;
    bool HasOdometer = false;
    bool HasFerryTrain = false;
    bool HasDownload = false;
    bool HasComment = false;
    std::int32_t StartOdometer = -1;
    std::int32_t EndOdometer = -1;
    std::int32_t ChangeCount = 0;
    // Set when the activity rows came only from the previous day's words past midnight, so that a
    // download holding the whole day may still bring its own.
    bool ActivitiesFromCarry = false;
    TVehicleEventList DriverEvents;
    TVehicleEventList CoDriverEvents;

    // Set by the loader only while it runs the passes; day numbers are those of the previous day.
    std::function<void(int dayNumber, int value)> OnSetEndOdometer;
    std::function<int(int dayNumber)> OnGetLastOdometer;
    std::function<void(int dayNumber)> OnOutOfScopeBackfill;
    std::function<void(int dayNumber, const std::string& key)> OnCardBackfill;

private:
    TVehicleEventData& File(TVehicleEventList& list, const std::string& code,
                            std::unique_ptr<TVehicleEventData> entry);
    void FileBoth(const std::string& code, const std::function<std::unique_ptr<TVehicleEventData>()>& make);
    void InsertFront(TVehicleEventList& list, const std::string& code,
                     std::unique_ptr<TVehicleEventData> entry);
    void AssignSlotCards(TVehicleEventList& list, bool coDriver, std::string& currentKey);
    void MarkOutOfScope(TVehicleEventList& list, bool& outOfScope);
};

} // namespace qelm
