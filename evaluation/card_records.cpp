/*
 * Turns the raw bytes of single card records into structs, reading each field at a fixed offset.
 * Each decoder first checks the length and then converts the record's main time; if either fails,
 * it returns false before any other field is read. Later times are optional and become 0 when they
 * cannot be converted. Vehicle records share one path from nation, code page and number to a
 * normalised registration, from which the lookup key is built.
 */
#include "evaluation/card_records.h"

#include "startup/code_tables.h"
#include "startup/tacho_time.h"

#include <algorithm>

namespace qelm {

namespace {

// Stops at the first zero byte; a field without one is taken whole, so no terminator is needed.
std::string FixedText(std::span<const std::uint8_t> bytes) {
    const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
    return std::string(bytes.begin(), end);
}

// Needs at least 4 bytes, because first(4) does not check; callers therefore test the record size
// before calling it.
bool LocalTime(std::span<const std::uint8_t> raw, const TLocalTimeRule& rule, double& value) {
    return TimeRealToLocal(raw.first(4), value, true, rule.UtcOffsetMinutes, rule.UseSummerTime);
}

double OptionalLocalTime(std::span<const std::uint8_t> raw, const TLocalTimeRule& rule) {
    double value = 0;
    return LocalTime(raw, rule, value) ? value : 0;
}

// Nation, code page and the 13-byte number.
std::string Registration(std::span<const std::uint8_t> raw) {
    // Reads 15 bytes from the nation byte on, so callers pass a span that starts at the nation,
    // not at the text.
    return NormaliseRegistration(raw[0], raw[1], FixedText(raw.subspan(2, 13)));
}

} // namespace

bool DecodeEventRecord(std::span<const std::uint8_t> raw, const TLocalTimeRule& rule,
                       TDecEventRecord& record) {
    if (raw.size() < CardEventRecordSize || !LocalTime(raw.subspan(1), rule, record.Begin))
        return false;
    record.EventType = raw[0];
    record.End = OptionalLocalTime(raw.subspan(5), rule);
    record.VehicleNation = raw[9];
    record.Registration = Registration(raw.subspan(9));
    record.VehicleKey = NationKeyNoSpaces(record.VehicleNation, record.Registration);
    // A false result here comes after the fields were filled, so the record's content counts only
    // when the answer is true.
    return !record.Registration.empty();
}

bool DecodeFaultRecord(std::span<const std::uint8_t> raw, const TLocalTimeRule& rule,
                       TDecEventRecord& record) {
    return DecodeEventRecord(raw, rule, record);
}

bool DecodeVehicleRecord(std::span<const std::uint8_t> raw, const TLocalTimeRule& rule,
                         TDecCardVehicleRecord& record) {
    if (raw.size() < CardVehicleRecordSize || !LocalTime(raw.subspan(6), rule, record.FirstUse))
        return false;
    record.OdometerBegin = static_cast<int>(BigEndian24(raw));
    record.OdometerEnd = static_cast<int>(BigEndian24(raw.subspan(3)));
    record.LastUse = OptionalLocalTime(raw.subspan(10), rule);
    record.Nation = raw[14];
    record.CodePage = raw[15];
    record.Registration = Registration(raw.subspan(14));
    if (record.Registration.empty()) {
        // An empty normalised registration normally rejects the record, but raw text holding four
        // question marks in a row keeps it under a placeholder, so its times and odometers are not
        // lost.
        if (FixedText(raw.subspan(16, 13)).find("????") == std::string::npos)
            return false;
        record.Registration = "????????????";
    }
    // Built after the placeholder is set, so that the key matches the registration finally stored.
    record.VehicleKey = NationKeyNoSpaces(record.Nation, record.Registration);
    // Two bytes hold four decimal digits, one per half byte: 0x12 0x34 gives 1000 + 200 + 30 + 4 =
    // 1234.
    record.VuDataBlockCounter =
        (raw[29] >> 4) * 1000 + (raw[29] & 15) * 100 + (raw[30] >> 4) * 10 + (raw[30] & 15);
    return true;
}

bool DecodeControlRecord(std::span<const std::uint8_t> raw, const TLocalTimeRule& rule,
                         TDecCardControlRecord& record) {
    if (raw.size() < CardControlRecordSize || !LocalTime(raw.subspan(1), rule, record.ControlTime))
        return false;
    record.ControlType = raw[0];
    record.CardType = raw[5];
    record.CardNation = raw[6];
    record.ControlCardNumber = FixedText(raw.subspan(7, 16));
    record.VehicleNation = raw[23];
    record.Registration = Registration(raw.subspan(23));
    record.VehicleKey = NationKeyNoSpaces(record.VehicleNation, record.Registration);
    // The registration block covers bytes 23 to 37, so the two period times follow at 38 and 42
    // and end the 46-byte record.
    record.DownloadPeriodBegin = OptionalLocalTime(raw.subspan(38), rule);
    record.DownloadPeriodEnd = OptionalLocalTime(raw.subspan(42), rule);
    return !record.Registration.empty();
}

bool DecodePlaceRecord(std::span<const std::uint8_t> raw, const TLocalTimeRule& rule,
                       TDecPlaceRecord& record) {
    if (raw.size() < CardPlaceRecordSize || !LocalTime(raw, rule, record.EntryTime))
        return false;
    record.EntryType = raw[4];
    record.Country = raw[5];
    record.Region = raw[6];
    record.Odometer = static_cast<int>(BigEndian24(raw.subspan(7)));
    return true;
}

bool DecodeSpecificConditionRecord(std::span<const std::uint8_t> raw, const TLocalTimeRule& rule,
                                   TDecSpecificConditionRecord& record) {
    // The time comes first here, so the span is passed without an offset and the type is the fifth
    // byte.
    if (raw.size() < CardSpecificConditionRecordSize || !LocalTime(raw, rule, record.EntryTime))
        return false;
    record.ConditionType = raw[4];
    return true;
}

} // namespace qelm
