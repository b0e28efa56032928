#pragma once

// One entry of a driver day's event list: an activity, a card record, a marker, a comment, an
// infringement or an attested period, told apart by its kind.

#include <cstdint>
#include <memory>
#include <string>

namespace qelm {

struct TChangeData;
class TInfringementData2;
struct TAttestData;
struct TCommentData;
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

class TDriverEventData {
public:
    static std::unique_ptr<TDriverEventData> CreateActivity(const TChangeData& change, int dayNumber);
    static std::unique_ptr<TDriverEventData> CreateCardInOut(const TDecCardVehicleRecord& record,
                                                             bool firstUse);
    static std::unique_ptr<TDriverEventData> CreateEvent(const TDecEventRecord& record, bool begin);
    static std::unique_ptr<TDriverEventData> CreateFault(const TDecEventRecord& record, bool begin);
    static std::unique_ptr<TDriverEventData> CreateOdometer(int value, const std::string& vehicleKey,
                                                            double moment);
    static std::unique_ptr<TDriverEventData> CreateControl(const TDecCardControlRecord& record);
    static std::unique_ptr<TDriverEventData> CreatePlace(const TDecPlaceRecord& record);
    static std::unique_ptr<TDriverEventData>
    CreateSpecificCondition(const TDecSpecificConditionRecord& record);
    static std::unique_ptr<TDriverEventData> CreateWholeDay(std::uint8_t kind, int dayNumber);
    static std::unique_ptr<TDriverEventData> CreateMarker(std::uint8_t kind, int seconds, int distance,
                                                          double moment);
    static std::unique_ptr<TDriverEventData> CreateComment(const TCommentData& comment);
    // Kind 28 for an information record (type 37), else 29.
    static std::unique_ptr<TDriverEventData> CreateInfringement(const TInfringementData2& infringement);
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
    void SetOutOfScope(bool flag) { OutOfScope = flag; }
    void SetFerryRest(bool flag) { FerryRest = flag; }

    // The minute the entry ends: start plus its whole minutes.
    int EndMinute() const { return StartMinute + DurationSeconds / 60; }

    std::uint8_t Kind = 0;
    double Moment = 0;
    std::int32_t StartMinute = 0;
    std::int32_t StartSecond = 0;
    std::int32_t DurationSeconds = 0;
    std::int32_t DurationMinutes = 0;
    std::string VehicleKey;
    std::string ListKey;
    std::int32_t Value = 0;
    bool IsKnownActivity = false;
    bool IsActivity = false;
    bool OutOfScope = false;
    std::int32_t CoDriverSlot = 0;
    bool CardNotInserted = false;
    bool CrewOrKnown = false;
    bool ManualEntry = false;
    std::int32_t Distance = 0;
    bool FerryRest = false;
    std::uint8_t EventType = 0;
    std::uint8_t ControlFlags = 0; // 1 card downloaded, 2 vehicle unit downloaded, 4 printing, 8 display
    std::string ControlCardNumber;
    std::uint8_t ControlCardType = 0;
    std::uint8_t ControlCardNation = 0;
    double DownloadPeriodBegin = 0;
    double DownloadPeriodEnd = 0;
    std::uint8_t PlaceEntryType = 0;
    std::uint8_t PlaceCountry = 0;
    std::uint8_t PlaceRegion = 0;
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
    std::string CommentText;
    std::int32_t CommentId = 0;

private:
    void SetMoment(double moment);
    void SetDuration(int seconds);
};

// Seconds between two date-times, rounded.
int SecondsBetween(double from, double to);

} // namespace qelm
