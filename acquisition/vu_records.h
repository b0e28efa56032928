/*
 * Plain value types that the vehicle unit decoder fills and the file summary reads. They mirror
 * the stored blocks: a block's data holds lists of records, and the bytes of type, purpose, nation
 * and status stay as raw codes. Members start at zero, false or empty, so an untouched record
 * reads as having no valid time. The order of members is not the order in the image; the decoder's
 * read functions define that.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qelm {

// The decoded blocks of a vehicle unit download. Times are local date-times with
// a valid flag beside them: when the flag is false the value means nothing.
// Texts are the stored bytes, trimmed, in the code page stored beside them.

using TVuSignature = std::array<std::uint8_t, 128>;

// One company lock of the overview. The two times are flagged separately, so one can be valid
// without the other.
struct TLockRecord {
    double LockIn = 0;
    bool LockInValid = false;
    double LockOut = 0;
    bool LockOutValid = false;
    std::string CompanyName;
    std::uint8_t CompanyNameCodePage = 0;
    std::string CompanyAddress;
    std::uint8_t CompanyAddressCodePage = 0;
    std::uint8_t CardNation = 0;
    std::string CardNumber;
};

struct TControlRecord {
    std::uint8_t ControlType = 0;
    double ControlTime = 0;
    bool ControlTimeValid = false;
    std::uint8_t CardType = 0;
    std::uint8_t CardNation = 0;
    std::string CardNumber;
    double PeriodBegin = 0;
    bool PeriodBeginValid = false;
    double PeriodEnd = 0;
    bool PeriodEndValid = false;
};

struct TVuOverviewData {
    bool CurrentTimeValid = false;
    double CurrentTime = 0;
    double PeriodBegin = 0;
    bool PeriodBeginValid = false;
    double PeriodEnd = 0;
    bool PeriodEndValid = false;
    std::uint8_t CardSlotsStatus = 0;
    double DownloadTime = 0;
    bool DownloadTimeValid = false;
    std::uint8_t DownloadCardType = 0;
    std::uint8_t DownloadCardNation = 0;
    std::string DownloadCardNumber;
    std::uint8_t DownloadCompanyCodePage = 0;
    std::string DownloadCompanyName;
    std::vector<TLockRecord> Locks;
    std::vector<TControlRecord> Controls;
    // The block's 128 signature bytes as stored; the decoder copies them without checking them.
    TVuSignature Signature{};
};

// A card insertion and withdrawal as the vehicle unit recorded it.
struct TCardIWRecord {
    std::uint8_t SurnameCodePage = 0;
    std::string Surname;
    std::uint8_t FirstNamesCodePage = 0;
    std::string FirstNames;
    std::uint8_t CardNation = 0;
    std::string CardNumber;
    double Inserted = 0;
    bool InsertedValid = false;
    int OdometerInserted = 0;
    int Slot = 0;
    double Withdrawn = 0;
    bool WithdrawnValid = false;
    int OdometerWithdrawn = 0;
    std::uint8_t ManualInputFlag = 0;
};

struct TPlaceRecord {
    // An int here, unlike the byte used for nations in the other records, so the decoder fills it
    // through a temporary.
    int CardNation = 0;
    std::string CardNumber;
    double EntryTime = 0; // whole minutes
    bool EntryTimeValid = false;
    std::uint8_t EntryType = 0;
    std::uint8_t Country = 0;
    std::uint8_t Region = 0;
    int Odometer = 0;
};

struct TVuConditionRecord {
    double EntryTime = 0;
    bool EntryTimeValid = false;
    std::uint8_t ConditionType = 0;
};

struct TVuActivityData {
    // Not shifted to local time, unlike the entry times in the lists below, so near midnight an
    // entry can fall on a different local day.
    double Date = 0; // the whole UTC day
    bool DateValid = false;
    int OdometerMidnight = 0;
    std::vector<TCardIWRecord> CardIW;
    // Left undecoded, so whoever uses a word has to take its bits apart.
    std::vector<std::uint16_t> Changes; // activity change words in host order
    std::vector<TPlaceRecord> Places;
    std::vector<TVuConditionRecord> Conditions;
    TVuSignature Signature{};
};

// Shares its member names, apart from the type, with TVuEventRecord, because one decoder template
// fills both. Renaming a shared member in only one of them breaks that template.
struct TVuFaultRecord {
    std::uint8_t FaultType = 0;
    std::uint8_t Purpose = 0;
    double Begin = 0;
    bool BeginValid = false;
    double End = 0;
    bool EndValid = false;
    std::string DriverBeginCard;
    std::string CoDriverBeginCard;
    std::string DriverEndCard;
    std::string CoDriverEndCard;
    std::uint8_t DriverBeginNation = 0;
    std::uint8_t CoDriverBeginNation = 0;
    std::uint8_t DriverEndNation = 0;
    std::uint8_t CoDriverEndNation = 0;
};

struct TVuEventRecord {
    std::uint8_t EventType = 0;
    std::uint8_t Purpose = 0;
    double Begin = 0;
    bool BeginValid = false;
    double End = 0;
    bool EndValid = false;
    std::string DriverBeginCard;
    std::string CoDriverBeginCard;
    std::string DriverEndCard;
    std::string CoDriverEndCard;
    std::uint8_t DriverBeginNation = 0;
    std::uint8_t CoDriverBeginNation = 0;
    std::uint8_t DriverEndNation = 0;
    std::uint8_t CoDriverEndNation = 0;
    // The one field a fault does not have; it is stored last in the record.
    std::uint8_t SimilarEvents = 0;
};

struct TVuOverSpeedingEventRecord {
    std::uint8_t EventType = 0;
    std::uint8_t Purpose = 0;
    double Begin = 0;
    bool BeginValid = false;
    double End = 0;
    bool EndValid = false;
    // Speeds and the counter below come from single bytes, so they range from 0 to 255.
    int MaxSpeed = 0;
    int AverageSpeed = 0;
    std::string CardNumber;
    std::uint8_t CardNation = 0;
    std::uint8_t SimilarEvents = 0;
};

// Holds the clock value before and after an adjustment, both converted to local time, together
// with the workshop and its card.
struct TVuTimeAdjRecord {
    double OldTime = 0;
    bool OldTimeValid = false;
    double NewTime = 0;
    bool NewTimeValid = false;
    std::uint8_t WorkshopNameCodePage = 0;
    std::uint8_t WorkshopAddressCodePage = 0;
    std::string WorkshopName;
    std::string WorkshopAddress;
    std::uint8_t WorkshopCardNation = 0;
    std::string WorkshopCardNumber;
};

// One decoded events block. The overspeed control fields stand between the events and the
// overspeeds in the image and apply to the block as a whole.
struct TVuEventData {
    std::vector<TVuFaultRecord> Faults;
    std::vector<TVuEventRecord> Events;
    double LastOverspeedControl = 0;
    bool LastOverspeedControlValid = false;
    double FirstOverspeedSince = 0;
    bool FirstOverspeedSinceValid = false;
    int OverspeedsSince = 0;
    std::vector<TVuOverSpeedingEventRecord> Overspeeds;
    std::vector<TVuTimeAdjRecord> TimeAdjustments;
    TVuSignature Signature{};
};

struct TVuSpeedBlockRecord {
    double Begin = 0; // local time of the first second
    bool BeginValid = false;
    // Element i belongs to Begin plus i seconds, so Speeds[59] closes the minute. The decoder
    // takes the byte count from this array's size, which together with the 4-byte time must stay
    // at 64.
    std::array<std::uint8_t, 60> Speeds{}; // km/h, one a second
};

struct TVuSpeedData {
    std::vector<TVuSpeedBlockRecord> Blocks;
    TVuSignature Signature{};
};

// One element per activity transfer. An image usually holds several, and each keeps its own
// signature.
struct TVehicleActivityBlock {
    TVuActivityData Data;
};

struct TVehicleEventBlock {
    TVuEventData Data;
};

struct TVehicleSpeedBlock {
    TVuSpeedData Data;
};

} // namespace qelm
