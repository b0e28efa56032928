#pragma once

// The card records that the driver day model reads, decoded from their raw EF bytes with times in
// local time. Each decoder answers false for a record it cannot use.

#include <cstdint>
#include <span>
#include <string>

namespace qelm {

// The configured shift of UTC into local time.
struct TLocalTimeRule {
    int UtcOffsetMinutes = 0;
    bool UseSummerTime = false;
};

constexpr std::size_t CardEventRecordSize = 24;
constexpr std::size_t CardVehicleRecordSize = 31;
constexpr std::size_t CardControlRecordSize = 46;
constexpr std::size_t CardPlaceRecordSize = 10;
constexpr std::size_t CardSpecificConditionRecordSize = 5;
// An odometer of 0xFFFFFF is not known.
constexpr int UnknownOdometer = 16777215;

struct TDecEventRecord {
    std::uint8_t EventType = 0;
    double Begin = 0;
    double End = 0; // 0 when unknown
    int VehicleNation = 0;
    std::string Registration; // UTF-8
    std::string VehicleKey;
};

struct TDecCardVehicleRecord {
    int OdometerBegin = 0;
    int OdometerEnd = 0;
    double FirstUse = 0;
    double LastUse = 0; // 0 when unknown
    int Nation = 0;
    int CodePage = 0;
    std::string Registration; // UTF-8
    std::string VehicleKey;
    int VuDataBlockCounter = 0;
};

struct TDecCardControlRecord {
    std::uint8_t ControlType = 0;
    double ControlTime = 0;
    std::string ControlCardNumber;
    std::uint8_t CardNation = 0;
    std::uint8_t CardType = 0;
    int VehicleNation = 0;
    std::string Registration;
    std::string VehicleKey;
    double DownloadPeriodBegin = 0;
    double DownloadPeriodEnd = 0;
};

struct TDecPlaceRecord {
    double EntryTime = 0;
    std::uint8_t EntryType = 0; // 0 begin, 1 end, 2 and 3 the same entered manually
    std::uint8_t Country = 0;
    std::uint8_t Region = 0;
    int Odometer = 0;
};

struct TDecSpecificConditionRecord {
    double EntryTime = 0;
    std::uint8_t ConditionType = 0; // 1 out of scope begins, 2 ends, 3 ferry or train
};

bool DecodeEventRecord(std::span<const std::uint8_t> raw, const TLocalTimeRule& rule,
                       TDecEventRecord& record);
bool DecodeFaultRecord(std::span<const std::uint8_t> raw, const TLocalTimeRule& rule,
                       TDecEventRecord& record);
bool DecodeVehicleRecord(std::span<const std::uint8_t> raw, const TLocalTimeRule& rule,
                         TDecCardVehicleRecord& record);
bool DecodeControlRecord(std::span<const std::uint8_t> raw, const TLocalTimeRule& rule,
                         TDecCardControlRecord& record);
bool DecodePlaceRecord(std::span<const std::uint8_t> raw, const TLocalTimeRule& rule,
                       TDecPlaceRecord& record);
bool DecodeSpecificConditionRecord(std::span<const std::uint8_t> raw, const TLocalTimeRule& rule,
                                   TDecSpecificConditionRecord& record);

} // namespace qelm
