/*
 * Turns decoded vehicle unit records into the entries of a vehicle day's lists. Events, faults,
 * overspeeds, card uses and locks become two entries, one call for each side, and both sides carry
 * the duration of the whole period. The factories follow one pattern: make an entry of a kind, set
 * its moment, then fill the fields that kind uses and leave the others at their defaults.
 * Afterwards empty slot cards can still be filled in, and a midnight reading can be turned into a
 * day start.
 */
#include "evaluation/vehicle_event.h"

#include "acquisition/file_records.h"
#include "acquisition/vu_records.h"
#include "evaluation/driver_event.h"
#include "startup/code_pages.h"
#include "startup/code_tables.h"

#include <cmath>

namespace qelm {

namespace {

std::unique_ptr<TVehicleEventData> Make(std::uint8_t kind) {
    auto entry = std::make_unique<TVehicleEventData>();
    entry->Kind = kind;
    return entry;
}

// Types 1 to 3 have kinds of their own; any other type falls back to the general kind, and its raw
// value stays readable in SpecificConditionType, which CreateCondition sets.
std::uint8_t ConditionKind(std::uint8_t conditionType) {
    switch (conditionType) {
    case 1:
        return vekOutOfScopeBegin;
    case 2:
        return vekOutOfScopeEnd;
    case 3:
        return vekFerryTrain;
    default:
        return vekSpecificCondition;
    }
}

// Bits 7, 6, 5 and 4 of the control type become 1, 2, 4 and 8.
std::uint8_t ControlBits(std::uint8_t controlType) {
    std::uint8_t bits = 0;
    // For 0xA0, bits 7 and 5 are set: pass 0 tests 0x80 and adds 1, pass 2 tests 0x20 and adds 4,
    // so the result is 5. The low four bits are ignored.
    for (int bit = 0; bit < 4; ++bit)
        if (controlType & (0x80 >> bit))
            bits |= static_cast<std::uint8_t>(1 << bit);
    return bits;
}

} // namespace

// The card number alone decides: a nation without a number gives the empty key, which the two
// IfEmpty setters below take as a slot still to be filled.
std::string VuCardKey(int nation, const std::string& cardNumber) {
    return cardNumber.empty() ? std::string() : NationKey(nation, cardNumber);
}

// Derives start second and minute from the fraction of the day, so the three fields agree.
// Rounding keeps a fraction stored slightly too small from landing one unit low: 0.75 gives 64800
// and 1080. The minute is rounded on its own, so 08:00:40 has second 28840 but minute 481.
void TVehicleEventData::SetMoment(double moment) {
    Moment = moment;
    const double fraction = moment - std::floor(moment);
    StartSecond = static_cast<std::int32_t>(std::nearbyint(fraction * 86400.0));
    StartMinute = static_cast<std::int32_t>(std::nearbyint(fraction * 1440.0));
}

// A period with only one valid end has no known length and gets duration 0; the invalid time never
// enters the subtraction.
void TVehicleEventData::SetPeriod(bool beginValid, double begin, bool endValid, double end) {
    SetDuration(beginValid && endValid ? SecondsBetween(begin, end) : 0);
}

// The first key that is not empty stays; later calls change nothing.
void TVehicleEventData::SetDriverSlotCardIfEmpty(const std::string& key) {
    if (DriverSlotCard.empty())
        DriverSlotCard = key;
}

void TVehicleEventData::SetCoDriverSlotCardIfEmpty(const std::string& key) {
    if (CoDriverSlotCard.empty())
        CoDriverSlotCard = key;
}

// Touches midnight readings only, and because the kind changes, a second call does nothing. A
// reading at 01:00 moves to 00:00 of the same day and keeps its Value. The start fields are reset
// here because Moment is assigned without SetMoment.
void TVehicleEventData::MidnightToDayStart() {
    if (Kind != vekMidnightOdometer)
        return;
    Kind = vekOdometer;
    Moment = std::floor(Moment);
    StartMinute = 0;
    StartSecond = 0;
    SetDuration(0);
}

std::unique_ptr<TVehicleEventData> TVehicleEventData::CreateActivity(const TChangeData& change,
                                                                     int dayNumber) {
    // The activity code of the change becomes the kind unconverted, so the codes must stay equal
    // to vekRest up to vekUnknown.
    auto entry = Make(change.Activity);
    // The change's time counts as a fraction of a day, added to the whole day number.
    entry->Moment = dayNumber + change.Time;
    entry->SetActivityChange(change);
    entry->IsKnownActivity = change.Activity != vekUnknown;
    return entry;
}

template <typename TRecord>
std::unique_ptr<TVehicleEventData> TVehicleEventData::CreateSpan(std::uint8_t kind, const TRecord& record,
                                                                 bool begin) {
    auto entry = Make(kind);
    entry->SetMoment(begin ? record.Begin : record.End);
    // The begin entry names the cards of the begin, the end entry those of the end; the two can
    // differ when cards changed during the span.
    entry->DriverSlotCard = begin ? VuCardKey(record.DriverBeginNation, record.DriverBeginCard)
                                  : VuCardKey(record.DriverEndNation, record.DriverEndCard);
    entry->CoDriverSlotCard = begin ? VuCardKey(record.CoDriverBeginNation, record.CoDriverBeginCard)
                                    : VuCardKey(record.CoDriverEndNation, record.CoDriverEndCard);
    entry->SetPeriod(record.BeginValid, record.Begin, record.EndValid, record.End);
    return entry;
}

std::unique_ptr<TVehicleEventData> TVehicleEventData::CreateEvent(const TVuEventRecord& record, bool begin) {
    auto entry = CreateSpan(begin ? vekEventBegin : vekEventEnd, record, begin);
    entry->EventType = record.EventType;
    return entry;
}

std::unique_ptr<TVehicleEventData> TVehicleEventData::CreateFault(const TVuFaultRecord& record, bool begin) {
    auto entry = CreateSpan(begin ? vekFaultBegin : vekFaultEnd, record, begin);
    entry->FaultType = record.FaultType;
    return entry;
}

std::unique_ptr<TVehicleEventData>
TVehicleEventData::CreateOverspeed(const TVuOverSpeedingEventRecord& record, bool begin) {
    auto entry = Make(begin ? vekOverspeedBegin : vekOverspeedEnd);
    entry->SetMoment(begin ? record.Begin : record.End);
    // The record names a single card, so both sides carry the same driver card and the co-driver
    // slot stays empty.
    entry->DriverSlotCard = VuCardKey(record.CardNation, record.CardNumber);
    entry->MaxSpeed = record.MaxSpeed;
    entry->AverageSpeed = record.AverageSpeed;
    entry->SetPeriod(record.BeginValid, record.Begin, record.EndValid, record.End);
    return entry;
}

std::unique_ptr<TVehicleEventData> TVehicleEventData::CreateCardInOut(const TCardIWRecord& record,
                                                                      bool insertion) {
    auto entry = Make(insertion ? vekCardIn : vekCardOut);
    entry->SetMoment(insertion ? record.Inserted : record.Withdrawn);
    // Slot 0 is the driver's and any other value counts as the co-driver's; the conditional below
    // picks the string that receives the key.
    const std::string key = VuCardKey(record.CardNation, record.CardNumber);
    (record.Slot != 0 ? entry->CoDriverSlotCard : entry->DriverSlotCard) = key;
    // This reading goes into Odometer, whereas odometer and place entries keep theirs in Value.
    entry->Odometer = insertion ? record.OdometerInserted : record.OdometerWithdrawn;
    entry->SetPeriod(record.InsertedValid, record.Inserted, record.WithdrawnValid, record.Withdrawn);
    return entry;
}

std::unique_ptr<TVehicleEventData> TVehicleEventData::CreateOdometer(int value, bool midnight,
                                                                     double moment) {
    auto entry = Make(midnight ? vekMidnightOdometer : vekOdometer);
    entry->SetMoment(moment);
    entry->Value = value;
    return entry;
}

std::unique_ptr<TVehicleEventData> TVehicleEventData::CreateLock(const TLockRecord& record, bool lockIn) {
    auto entry = Make(lockIn ? vekLockIn : vekLockOut);
    entry->SetMoment(lockIn ? record.LockIn : record.LockOut);
    entry->SetPeriod(record.LockInValid, record.LockIn, record.LockOutValid, record.LockOut);
    // Name and address each come with their own code page, so they are converted separately.
    entry->LockCompanyName = TachoTextToUtf8(record.CompanyName, record.CompanyNameCodePage);
    entry->LockCompanyAddress = TachoTextToUtf8(record.CompanyAddress, record.CompanyAddressCodePage);
    entry->LockCardNation = record.CardNation;
    entry->LockCardNumber = record.CardNumber;
    return entry;
}

std::unique_ptr<TVehicleEventData> TVehicleEventData::CreateControl(const TControlRecord& record) {
    auto entry = Make(vekControl);
    entry->SetMoment(record.ControlTime);
    entry->ControlTypeBits = ControlBits(record.ControlType);
    entry->ControlCardNumber = record.CardNumber;
    entry->ControlCardType = record.CardType;
    entry->ControlCardNation = record.CardNation;
    // 0 stands for a period bound that the record does not validly give.
    entry->DownloadPeriodBegin = record.PeriodBeginValid ? record.PeriodBegin : 0;
    entry->DownloadPeriodEnd = record.PeriodEndValid ? record.PeriodEnd : 0;
    return entry;
}

std::unique_ptr<TVehicleEventData> TVehicleEventData::CreatePlace(const TPlaceRecord& record) {
    // A place shares its kind with plain odometer readings; only the place fields, which
    // CreateOdometer leaves alone, tell the two apart.
    auto entry = Make(vekOdometer);
    entry->SetMoment(record.EntryTime);
    entry->DriverSlotCard = VuCardKey(record.CardNation, record.CardNumber);
    entry->Value = record.Odometer;
    entry->PlaceEntryType = record.EntryType;
    entry->PlaceCountry = record.Country;
    entry->PlaceRegion = record.Region;
    return entry;
}

std::unique_ptr<TVehicleEventData> TVehicleEventData::CreateCondition(const TVuConditionRecord& record) {
    auto entry = Make(ConditionKind(record.ConditionType));
    entry->SetMoment(record.EntryTime);
    entry->SpecificConditionType = record.ConditionType;
    return entry;
}

std::unique_ptr<TVehicleEventData> TVehicleEventData::CreateDownload(std::uint8_t cardType,
                                                                     const std::string& companyName,
                                                                     const std::string& cardNumber,
                                                                     std::uint8_t cardNation, double moment) {
    auto entry = Make(vekDownload);
    entry->SetMoment(moment);
    entry->DownloadCardType = cardType;
    entry->DownloadCompanyName = companyName;
    entry->DownloadCardNumber = cardNumber;
    entry->DownloadCardNation = cardNation;
    return entry;
}

// The marker covers its whole day, from 00:00 for 86400 seconds.
std::unique_ptr<TVehicleEventData> TVehicleEventData::CreateDayMarker(std::uint8_t kind, int dayNumber) {
    auto entry = Make(kind);
    entry->Moment = dayNumber;
    entry->SetDuration(86400);
    return entry;
}

std::unique_ptr<TVehicleEventData> TVehicleEventData::CreateMarker(std::uint8_t kind, int distance,
                                                                   double moment) {
    auto entry = Make(kind);
    entry->SetMoment(moment);
    // Only vekDistance keeps the distance; for another kind the argument is dropped and 0 is
    // stored.
    entry->Distance = kind == vekDistance ? distance : 0;
    return entry;
}

std::unique_ptr<TVehicleEventData> TVehicleEventData::CreateComment(const TCommentData& comment) {
    auto entry = Make(vekComment);
    entry->SetComment(comment);
    return entry;
}

} // namespace qelm
