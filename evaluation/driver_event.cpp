/*
 * Builds the entries of a driver's timeline from decoded card records, comments and infringements,
 * and changes them in place later, for example when an attestation covers them. Moments are day
 * numbers with the time of day as fraction; the start is also kept in seconds and minutes of the
 * day, and durations are set in seconds. A creator sets the kind and the fields that belong to it,
 * so what a field means depends on Kind.
 */
#include "evaluation/driver_event.h"

#include "acquisition/file_records.h"
#include "archive/attest_data.h"
#include "evaluation/card_records.h"
#include "evaluation/infringement.h"

#include <cmath>

namespace qelm {

namespace {

TDriverEventData MakeValue(std::uint8_t kind) {
    TDriverEventData entry;
    entry.Kind = kind;
    return entry;
}

std::unique_ptr<TDriverEventData> Make(std::uint8_t kind) {
    return std::make_unique<TDriverEventData>(MakeValue(kind));
}

} // namespace

int SecondsBetween(double from, double to) {
    return static_cast<int>(std::nearbyint((to - from) * 86400.0));
}

// The second is rounded, the minute cut off: 06:00:59 gives second 21659 and minute 360.
void TDriverEventData::SetMoment(double moment) {
    Moment = moment;
    StartSecond = static_cast<int>(std::nearbyint((moment - std::floor(moment)) * 86400.0));
    StartMinute = StartSecond / 60;
}

TDriverEventData TDriverEventData::CreateActivity(const TChangeData& change, int dayNumber) {
    const bool unknown = change.CardNotInserted && !change.CrewOrKnown;
    // The activity code is used directly as the kind, so the two numberings must agree. Only a
    // missing card without the CrewOrKnown mark makes the stretch unknown.
    TDriverEventData entry = MakeValue(unknown ? std::uint8_t{dekUnknown} : change.Activity);
    entry.Moment = dayNumber + change.Minute / 1440.0;
    entry.SetActivityChange(change);
    entry.IsKnownActivity = !unknown;
    return entry;
}

TDriverEventData TDriverEventData::CreateCardInOut(const TDecCardVehicleRecord& record, bool firstUse) {
    TDriverEventData entry = MakeValue(firstUse ? dekCardIn : dekCardOut);
    entry.SetMoment(firstUse ? record.FirstUse : record.LastUse);
    entry.VehicleKey = record.VehicleKey;
    entry.Value = firstUse ? record.OdometerBegin : record.OdometerEnd;
    // The card-in and the card-out entry both carry the length of the whole use. A last use of 0
    // means there is no end, and without the test the difference would be hugely negative.
    entry.SetDuration(record.LastUse != 0 ? SecondsBetween(record.FirstUse, record.LastUse) : 0);
    return entry;
}

std::unique_ptr<TDriverEventData> TDriverEventData::CreateEvent(const TDecEventRecord& record, bool begin) {
    auto entry = Make(begin ? dekEventBegin : dekEventEnd);
    entry->SetMoment(begin ? record.Begin : record.End);
    entry->VehicleKey = record.VehicleKey;
    entry->EventType = record.EventType;
    entry->SetDuration(record.End != 0 ? SecondsBetween(record.Begin, record.End) : 0);
    return entry;
}

std::unique_ptr<TDriverEventData> TDriverEventData::CreateFault(const TDecEventRecord& record, bool begin) {
    auto entry = CreateEvent(record, begin);
    entry->Kind = begin ? dekFaultBegin : dekFaultEnd;
    return entry;
}

std::unique_ptr<TDriverEventData> TDriverEventData::CreateOdometer(int value, const std::string& vehicleKey,
                                                                   double moment) {
    auto entry = Make(dekOdometer);
    entry->SetMoment(moment);
    // The moment is cut to the full minute while StartSecond keeps the seconds: 08:30:45 is stored
    // as 08:30 with second 30645.
    entry->Moment = std::floor(moment) + entry->StartMinute / 1440.0;
    entry->Value = value;
    entry->VehicleKey = vehicleKey;
    return entry;
}

std::unique_ptr<TDriverEventData> TDriverEventData::CreateControl(const TDecCardControlRecord& record) {
    auto entry = Make(dekControl);
    entry->SetMoment(record.ControlTime);
    entry->VehicleKey = record.VehicleKey;
    const std::uint8_t type = record.ControlType;
    // Mirrors the upper four bits into the lower four, bit 7 to bit 0 through bit 4 to bit 3, and
    // drops the others: 0xA0 becomes 5.
    entry->ControlFlags = static_cast<std::uint8_t>(((type >> 7) & 1) | (((type >> 6) & 1) << 1) |
                                                    (((type >> 5) & 1) << 2) | (((type >> 4) & 1) << 3));
    entry->ControlCardNumber = record.ControlCardNumber;
    entry->ControlCardType = record.CardType;
    entry->ControlCardNation = record.CardNation;
    entry->DownloadPeriodBegin = record.DownloadPeriodBegin;
    entry->DownloadPeriodEnd = record.DownloadPeriodEnd;
    return entry;
}

std::unique_ptr<TDriverEventData> TDriverEventData::CreatePlace(const TDecPlaceRecord& record) {
    // Shares its kind with CreateOdometer, but brings the place fields and sets no vehicle.
    auto entry = Make(dekOdometer);
    entry->SetMoment(record.EntryTime);
    entry->Moment = std::floor(record.EntryTime) + entry->StartMinute / 1440.0;
    entry->Value = record.Odometer;
    entry->PlaceEntryType = record.EntryType;
    entry->PlaceCountry = record.Country;
    entry->PlaceRegion = record.Region;
    return entry;
}

std::unique_ptr<TDriverEventData>
TDriverEventData::CreateSpecificCondition(const TDecSpecificConditionRecord& record) {
    // Condition types other than 1 to 3 keep this general kind; the type itself is stored in each
    // case.
    std::uint8_t kind = dekSpecificCondition;
    if (record.ConditionType == 1)
        kind = dekOutOfScopeBegin;
    else if (record.ConditionType == 2)
        kind = dekOutOfScopeEnd;
    else if (record.ConditionType == 3)
        kind = dekFerryTrain;
    auto entry = Make(kind);
    entry->SetMoment(record.EntryTime);
    entry->SpecificCondition = record.ConditionType;
    return entry;
}

std::unique_ptr<TDriverEventData> TDriverEventData::CreateWholeDay(std::uint8_t kind, int dayNumber) {
    auto entry = Make(kind);
    entry->Moment = dayNumber;
    entry->SetDuration(86400);
    entry->IsActivity = kind == dekUnknown;
    return entry;
}

TDriverEventData TDriverEventData::CreateMarker(std::uint8_t kind, int seconds, int distance, double moment) {
    TDriverEventData entry = MakeValue(kind);
    entry.SetMoment(moment);
    entry.SetDuration(seconds);
    entry.Distance = distance;
    // Kinds below 5 are activities, and known ones unless they are dekUnknown.
    entry.IsActivity = kind < 5;
    entry.IsKnownActivity = kind < 5 && kind != dekUnknown;
    return entry;
}

std::unique_ptr<TDriverEventData> TDriverEventData::CreateComment(const TCommentData& comment) {
    auto entry = Make(dekComment);
    entry->SetComment(comment);
    return entry;
}

TDriverEventData TDriverEventData::CreateInfringement(const TInfringementData2& infringement) {
    constexpr std::uint8_t InformationRecordType = 37;
    const bool information = infringement.InfringementType == InformationRecordType;
    TDriverEventData entry = MakeValue(information ? dekInformation : dekInfringement);
    entry.SetMoment(infringement.RefDate);
    // Excess has two meanings. For type 37 its low byte is a reason code and no duration is set;
    // otherwise it is minutes, so 25 becomes 1500 seconds.
    if (information)
        entry.EventType = static_cast<std::uint8_t>(infringement.Excess & 0xFF); // the reason code
    else
        entry.SetDuration(infringement.Excess * 60);
    entry.InfringementType = infringement.InfringementType;
    entry.InfringementSeverity = infringement.Severity;
    entry.InfringementGroup = infringement.RuleGroup;
    entry.InfringementStart = infringement.StartTime;
    entry.InfringementEnd = infringement.EndTime;
    entry.InfringementDuration = infringement.Duration;
    entry.InfringementParam = infringement.Param;
    return entry;
}

std::unique_ptr<TDriverEventData> TDriverEventData::CreateCopy(const TDriverEventData& entry) {
    auto copy = std::make_unique<TDriverEventData>(entry);
    // Resets what ties the original to its list and its comment, so that the copy claims neither.
    copy->ListKey = TDayKey();
    copy->FerryRest = false;
    copy->CommentText.clear();
    copy->CommentId = 0;
    return copy;
}

void TDriverEventData::SetStartMinute(int minute) {
    // Read before the start changes, so that the end stays where it was: 480 to 600 with a new
    // start of 510 leaves 90 minutes, 5400 seconds.
    const int oldEnd = EndMinute();
    Moment = std::floor(Moment) + minute / 1440.0;
    StartMinute = minute;
    StartSecond = minute * 60;
    SetDuration((oldEnd - minute) * 60);
}

void TDriverEventData::SetEndMinute(int minute) {
    SetDuration((minute - StartMinute) * 60);
}

// Moment and duration stay, but the entry stops being an activity, unlike after
// ConvertWorkToUnknown.
void TDriverEventData::ConvertToAttested(const TAttestData& attestation) {
    Kind = dekAttested;
    IsKnownActivity = false;
    IsActivity = false;
    AttestationReason = attestation.ActivityKind;
    AttestationId = attestation.Id;
    AttestedFrom = attestation.PeriodFrom;
    AttestedTo = attestation.PeriodTo;
}

void TDriverEventData::ConvertWorkToUnknown() {
    Kind = dekUnknown;
    IsKnownActivity = false;
    IsActivity = true;
}

void TDriverEventData::SetVehicleIfEmpty(const std::string& vehicleKey) {
    if (VehicleKey.empty())
        VehicleKey = vehicleKey;
}

// Each field is filled on its own and 0 counts as empty, so the result can combine both entries.
void TDriverEventData::CopyPlaceIfEmpty(const TDriverEventData& other) {
    if (PlaceEntryType == 0)
        PlaceEntryType = other.PlaceEntryType;
    if (PlaceCountry == 0)
        PlaceCountry = other.PlaceCountry;
    if (PlaceRegion == 0)
        PlaceRegion = other.PlaceRegion;
}

void TDriverEventData::AttachPlace(const TDecPlaceRecord& record) {
    // Relies on the numeric order of the kinds: those up to dekDriving and the odometer entries
    // take a place, others stay unchanged. Unlike CopyPlaceIfEmpty, this overwrites.
    if (Kind > dekDriving && Kind != dekOdometer)
        return;
    PlaceEntryType = record.EntryType;
    PlaceCountry = record.Country;
    PlaceRegion = record.Region;
}

} // namespace qelm
