#pragma once

// One entry of a vehicle day's event lists: an activity period of one card slot, something the
// vehicle unit recorded that day, or a marker the day model adds itself, told apart by its kind.

#include "evaluation/event_entry.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qelm {

struct TCardIWRecord;
struct TControlRecord;
struct TLockRecord;
struct TPlaceRecord;
struct TVuConditionRecord;
struct TVuEventRecord;
struct TVuFaultRecord;
struct TVuOverSpeedingEventRecord;

enum TVehicleEventKind : std::uint8_t {
    vekRest = 0,
    vekAvailability = 1,
    vekWork = 2,
    vekDriving = 3,
    vekUnknown = 4,
    vekEventBegin = 5,
    vekFaultBegin = 6,
    vekEventEnd = 7,
    vekFaultEnd = 8,
    vekOdometer = 9,
    vekControl = 10,
    vekDistance = 11,
    vekLockIn = 12,
    vekLockOut = 13,
    vekCardIn = 14,
    vekCardOut = 15,
    vekFerryTrain = 16,
    vekOverspeedBegin = 17,
    vekOverspeedEnd = 18,
    vekDownload = 19,
    vekOutOfScopeBegin = 20,
    vekOutOfScopeEnd = 21,
    vekSpecificCondition = 22,
    vekNoData = 23,
    vekMidnightOdometer = 24,
    vekDistanceUnknown = 25,
    vekSummerTimeBegin = 26,
    vekSummerTimeEnd = 27,
    vekWithdrawalWithoutInsertion = 29,
    vekComment = 30,
};

// The driver key of a card of a vehicle unit record; empty when the record names no card.
std::string VuCardKey(int nation, const std::string& cardNumber);

class TVehicleEventData : public TEventEntry {
public:
    static std::unique_ptr<TVehicleEventData> CreateActivity(const TChangeData& change, int dayNumber);
    static std::unique_ptr<TVehicleEventData> CreateEvent(const TVuEventRecord& record, bool begin);
    static std::unique_ptr<TVehicleEventData> CreateFault(const TVuFaultRecord& record, bool begin);
    static std::unique_ptr<TVehicleEventData> CreateOverspeed(const TVuOverSpeedingEventRecord& record,
                                                              bool begin);
    static std::unique_ptr<TVehicleEventData> CreateCardInOut(const TCardIWRecord& record, bool insertion);
    static std::unique_ptr<TVehicleEventData> CreateOdometer(int value, bool midnight, double moment);
    static std::unique_ptr<TVehicleEventData> CreateLock(const TLockRecord& record, bool lockIn);
    static std::unique_ptr<TVehicleEventData> CreateControl(const TControlRecord& record);
    static std::unique_ptr<TVehicleEventData> CreatePlace(const TPlaceRecord& record);
    static std::unique_ptr<TVehicleEventData> CreateCondition(const TVuConditionRecord& record);
    static std::unique_ptr<TVehicleEventData> CreateDownload(std::uint8_t cardType,
                                                             const std::string& companyName,
                                                             const std::string& cardNumber,
                                                             std::uint8_t cardNation, double moment);
    static std::unique_ptr<TVehicleEventData> CreateDayMarker(std::uint8_t kind, int dayNumber);
    static std::unique_ptr<TVehicleEventData> CreateMarker(std::uint8_t kind, int distance, double moment);
    static std::unique_ptr<TVehicleEventData> CreateComment(const TCommentData& comment);

    void SetDriverSlotCardIfEmpty(const std::string& key);
    void SetCoDriverSlotCardIfEmpty(const std::string& key);
    void SetKind(std::uint8_t kind) { Kind = kind; }
    // A midnight reading becomes the day's start reading at 00:00.
    void MidnightToDayStart();
    using TEventEntry::SetDuration;

    std::string DriverSlotCard;
    std::string CoDriverSlotCard;
    std::int32_t Odometer = 0;
    std::uint8_t FaultType = 0;
    std::uint8_t ControlTypeBits = 0; // 1 card downloading, 2 vehicle unit downloading, 4 printing, 8 display
    std::string LockCompanyName;
    std::string LockCompanyAddress;
    std::int32_t LockCardNation = 0;
    std::string LockCardNumber;
    std::int32_t MaxSpeed = 0;
    std::int32_t AverageSpeed = 0;
    std::uint8_t SpecificConditionType = 0;
    std::uint8_t DownloadCardType = 0;
    std::uint8_t DownloadCardNation = 0;
    std::string DownloadCardNumber;
    std::string DownloadCompanyName;

private:
    // Event and fault records carry the same times and card slots.
    template <typename TRecord>
    static std::unique_ptr<TVehicleEventData> CreateSpan(std::uint8_t kind, const TRecord& record,
                                                         bool begin);
    void SetMoment(double moment);
    void SetPeriod(bool beginValid, double begin, bool endValid, double end);
};

} // namespace qelm
