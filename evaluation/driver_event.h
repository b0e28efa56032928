#pragma once

// One entry of a driver day's event list: an activity, a card record, a marker, a comment, an
// infringement or an attested period, told apart by its kind.

#include "evaluation/event_entry.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qelm {

class TInfringementData2;
struct TAttestData;
struct TDecCardControlRecord;
struct TDecCardVehicleRecord;
struct TDecEventRecord;
struct TDecPlaceRecord;
struct TDecSpecificConditionRecord;

enum TDriverEventKind : std::uint8_t {
    dekRest = 0,
    dekAvailability = 1,
    dekWork = 2,
    dekDriving = 3,
    dekUnknown = 4,
    dekEventBegin = 5,
    dekFaultBegin = 6,
    dekEventEnd = 7,
    dekFaultEnd = 8,
    dekOdometer = 9,
    dekControl = 10,
    dekDistance = 11,
    dekCardIn = 14,
    dekCardOut = 15,
    dekFerryTrain = 16,
    dekOutOfScopeBegin = 20,
    dekOutOfScopeEnd = 21,
    dekSpecificCondition = 22,
    dekNoData = 23,
    dekDistanceUnknown = 25,
    dekSummerTimeBegin = 26,
    dekSummerTimeEnd = 27,
    dekInformation = 28,
    dekInfringement = 29,
    dekComment = 30,
    dekAttested = 31,
};

class TDriverEventData : public TEventEntry {
public:
    // The kinds a load makes for nearly every day come as values, moved straight into the day.
    static TDriverEventData CreateActivity(const TChangeData& change, int dayNumber);
    static TDriverEventData CreateCardInOut(const TDecCardVehicleRecord& record, bool firstUse);
    static TDriverEventData CreateMarker(std::uint8_t kind, int seconds, int distance, double moment);
    // Kind 28 for an information record (type 37), else 29.
    static TDriverEventData CreateInfringement(const TInfringementData2& infringement);
    static std::unique_ptr<TDriverEventData> CreateEvent(const TDecEventRecord& record, bool begin);
    static std::unique_ptr<TDriverEventData> CreateFault(const TDecEventRecord& record, bool begin);
    static std::unique_ptr<TDriverEventData> CreateOdometer(int value, const std::string& vehicleKey,
                                                            double moment);
    static std::unique_ptr<TDriverEventData> CreateControl(const TDecCardControlRecord& record);
    static std::unique_ptr<TDriverEventData> CreatePlace(const TDecPlaceRecord& record);
    static std::unique_ptr<TDriverEventData>
    CreateSpecificCondition(const TDecSpecificConditionRecord& record);
    static std::unique_ptr<TDriverEventData> CreateWholeDay(std::uint8_t kind, int dayNumber);
    static std::unique_ptr<TDriverEventData> CreateComment(const TCommentData& comment);
    // Every field but the list key, the ferry mark and the comment.
    static std::unique_ptr<TDriverEventData> CreateCopy(const TDriverEventData& entry);

    // Moves the start and keeps the end.
    void SetStartMinute(int minute);
    void SetEndMinute(int minute);
    void ConvertToAttested(const TAttestData& attestation);
    void ConvertWorkToUnknown();
    void SetVehicleIfEmpty(const std::string& vehicleKey);
    void CopyPlaceIfEmpty(const TDriverEventData& other);
    // Only activities (kinds 0-3) and odometer entries take a place.
    void AttachPlace(const TDecPlaceRecord& record);
    void SetFerryRest(bool flag) { FerryRest = flag; }

    // The minute the entry ends: start plus its whole minutes.
    int EndMinute() const { return StartMinute + DurationSeconds / 60; }

    std::string VehicleKey;
    bool FerryRest = false;
    std::uint8_t ControlFlags = 0; // 1 card downloaded, 2 vehicle unit downloaded, 4 printing, 8 display
    std::uint8_t SpecificCondition = 0;
    std::string AttestationId;
    std::int32_t AttestationReason = 0;
    double AttestedFrom = 0;
    double AttestedTo = 0;
    std::uint8_t InfringementType = 0;
    std::uint8_t InfringementSeverity = 0;
    std::uint8_t InfringementGroup = 0;
    double InfringementStart = 0;
    double InfringementEnd = 0;
    std::int32_t InfringementDuration = 0;
    std::int32_t InfringementParam = 0;

private:
    void SetMoment(double moment);
};

// Seconds between two date-times, rounded.
int SecondsBetween(double from, double to);

} // namespace qelm
