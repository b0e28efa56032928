/*
 * Checks how single decoded card records become TDriverEventData entries and how raw bytes become
 * such records. The factory functions derive kind, start, duration and moment from a record, and
 * the changing operations then adjust an entry in place. The decoders are fed byte vectors built
 * here field by field; they return false for a record that cannot be used, so their result is
 * tested before the fields are read.
 */
#include "evaluation/driver_event.h"

#include "archive/attest_data.h"
#include "evaluation/card_records.h"
#include "platform/rtl/date_time.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

const double Day = EncodeDate(2014, 3, 5);

TEST(DriverEvent, EventEndUnknownHasNoDuration) {
    TDecEventRecord record;
    record.EventType = 2;
    // The event begins at 06:00:10. StartSecond keeps the 10 seconds, StartMinute drops them, and
    // with End still 0 no duration can be computed.
    record.Begin = Day + 0.25 + 10 / 86400.0;
    record.VehicleKey = "013_BAB123";
    auto begin = TDriverEventData::CreateEvent(record, true);
    EXPECT_EQ(begin->Kind, dekEventBegin);
    EXPECT_EQ(begin->StartSecond, 6 * 3600 + 10);
    EXPECT_EQ(begin->StartMinute, 360);
    EXPECT_EQ(begin->DurationSeconds, 0);

    record.End = Day + 0.5;
    // With false the entry stands for the end of the fault and starts at 12:00, but it carries the
    // duration of the whole fault: 6 hours less 10 seconds.
    auto fault = TDriverEventData::CreateFault(record, false);
    EXPECT_EQ(fault->Kind, dekFaultEnd);
    EXPECT_EQ(fault->StartMinute, 720);
    EXPECT_EQ(fault->DurationSeconds, 6 * 3600 - 10);
    EXPECT_EQ(fault->VehicleKey, "013_BAB123");
}

TEST(DriverEvent, OdometerAndPlaceDropTheSecondsOfTheirMoment) {
    // At 08:00:59 the second of the day is kept in full, while Moment is cut to 08:00 and not
    // rounded up.
    auto odometer = TDriverEventData::CreateOdometer(1234, "013_A", Day + (8 * 3600 + 59) / 86400.0);
    EXPECT_EQ(odometer->StartSecond, 8 * 3600 + 59);
    EXPECT_DOUBLE_EQ(odometer->Moment, Day + 480 / 1440.0);
    EXPECT_EQ(odometer->Value, 1234);

    // A place becomes an entry of the odometer kind; country, region and entry type travel along
    // as extra fields.
    TDecPlaceRecord place{Day + (9 * 3600 + 30) / 86400.0, 1, 0x11, 4, 5000};
    auto entry = TDriverEventData::CreatePlace(place);
    EXPECT_EQ(entry->Kind, dekOdometer);
    EXPECT_DOUBLE_EQ(entry->Moment, Day + 540 / 1440.0);
    EXPECT_EQ(entry->PlaceCountry, 0x11);
    EXPECT_EQ(entry->PlaceRegion, 4);
    EXPECT_EQ(entry->PlaceEntryType, 1);
}

TEST(DriverEvent, ControlTypeBitsBecomeFlags) {
    TDecCardControlRecord record;
    record.ControlTime = Day + 0.5;
    // The upper four bits are mapped in reverse order: 0x80 gives 1, 0x40 gives 2, 0x20 gives 4
    // and 0x10 gives 8. So 0xA0 = 0x80 + 0x20 becomes 1 | 4.
    record.ControlType = 0xA0; // card downloaded, printing
    auto entry = TDriverEventData::CreateControl(record);
    EXPECT_EQ(entry->ControlFlags, 1 | 4);
    record.ControlType = 0x50; // vehicle unit downloaded, display
    EXPECT_EQ(TDriverEventData::CreateControl(record)->ControlFlags, 2 | 8);
}

TEST(DriverEvent, SpecificConditionKinds) {
    // Type 4 has no kind of its own and falls back to the general one.
    const std::pair<std::uint8_t, std::uint8_t> cases[] = {
        {1, dekOutOfScopeBegin}, {2, dekOutOfScopeEnd}, {3, dekFerryTrain}, {4, dekSpecificCondition}};
    // The type is widened to int for the message, since a std::uint8_t would be printed as a
    // character.
    for (auto [type, kind] : cases)
        EXPECT_EQ(TDriverEventData::CreateSpecificCondition({Day + 0.5, type})->Kind, kind) << int{type};
}

TEST(DriverEvent, ChangingOperations) {
    auto unknown = TDriverEventData::CreateWholeDay(dekUnknown, static_cast<int>(Day));
    EXPECT_TRUE(unknown->IsActivity);
    // Moving the start keeps the end at midnight: 1440 - 480 = 960 minutes. Moving the end to 600
    // then leaves 120.
    unknown->SetStartMinute(480);
    EXPECT_EQ(unknown->StartMinute, 480);
    EXPECT_EQ(unknown->DurationMinutes, 960);
    EXPECT_DOUBLE_EQ(unknown->Moment, Day + 480 / 1440.0);
    unknown->SetEndMinute(600);
    EXPECT_EQ(unknown->DurationSeconds, 120 * 60);

    unknown->SetFerryRest(true);
    unknown->CommentText = "x";
    unknown->CommentId = 4;
    unknown->ListKey = "k";
    // A copy takes over the times but not the ferry mark, the comment or the list key, which stay
    // with the original entry.
    auto copy = TDriverEventData::CreateCopy(*unknown);
    EXPECT_FALSE(copy->FerryRest);
    EXPECT_TRUE(copy->CommentText.empty());
    EXPECT_EQ(copy->CommentId, 0);
    EXPECT_TRUE(copy->ListKey.empty());
    EXPECT_EQ(copy->DurationMinutes, 120);

    TAttestData attest;
    attest.Id = "id";
    attest.ActivityKind = 0;
    // The conversion also takes away the activity mark, so an attested entry no longer counts as
    // an activity.
    copy->ConvertToAttested(attest);
    EXPECT_EQ(copy->Kind, dekAttested);
    EXPECT_FALSE(copy->IsActivity);
    EXPECT_EQ(copy->AttestationId, "id");

    TDecPlaceRecord place{Day, 2, 0x0D, 3, 0};
    TDecCardControlRecord controlRecord;
    auto control = TDriverEventData::CreateControl(controlRecord);
    // A control entry does not take on the place, so its country stays 0 although the record names
    // 0x0D.
    control->AttachPlace(place);
    EXPECT_EQ(control->PlaceCountry, 0);
    auto noData = TDriverEventData::CreateWholeDay(dekNoData, static_cast<int>(Day));
    EXPECT_FALSE(noData->IsActivity);
    noData->CopyPlaceIfEmpty(*TDriverEventData::CreatePlace({Day, 1, 0x0D, 2, 10}));
    EXPECT_EQ(noData->PlaceCountry, 0x0D);
    // The first vehicle stays; the second call finds the key set and changes nothing.
    noData->SetVehicleIfEmpty("a");
    noData->SetVehicleIfEmpty("b");
    EXPECT_EQ(noData->VehicleKey, "a");
}

// Bytes that are not set stay 0. The registration starts at byte 16 and must fit into 13 bytes,
// because bytes 29 and 30 are written over it afterwards; a longer text could also run past the
// end of the vector.
std::vector<std::uint8_t> VehicleRecord(const std::string& registration, std::uint32_t lastUse) {
    std::vector<std::uint8_t> raw(CardVehicleRecordSize);
    raw[2] = 100; // odometer begin 100
    raw[5] = 200;
    const std::uint32_t firstUse = 1394006400; // 2014-03-05 08:00 UTC
    for (int i = 0; i < 4; ++i) {
        // Times are stored with the highest byte first, so the shifts are 24, 16, 8 and 0.
        raw[6 + i] = static_cast<std::uint8_t>(firstUse >> (24 - 8 * i));
        raw[10 + i] = static_cast<std::uint8_t>(lastUse >> (24 - 8 * i));
    }
    raw[14] = 0x11;
    raw[15] = 1;
    std::copy(registration.begin(), registration.end(), raw.begin() + 16);
    raw[29] = 0x12;
    raw[30] = 0x34;
    return raw;
}

TEST(CardRecords, VehicleRecordRegistrationAndTimes) {
    TDecCardVehicleRecord record;
    // The offset of 60 minutes turns 08:00 UTC into 09:00. A last use of 0 is not a time and stays
    // 0 instead of being shifted.
    ASSERT_TRUE(DecodeVehicleRecord(VehicleRecord("AB 12 CD", 0), {60, false}, record));
    EXPECT_EQ(record.OdometerBegin, 100);
    EXPECT_EQ(record.OdometerEnd, 200);
    EXPECT_DOUBLE_EQ(record.FirstUse, Day + 9 / 24.0);
    EXPECT_EQ(record.LastUse, 0);
    // The key begins with the nation as three decimal digits, and 0x11 is 17. The counter below is
    // read digit by digit: the bytes 0x12 and 0x34 give 1234.
    EXPECT_EQ(record.VehicleKey.substr(0, 4), "017_");
    EXPECT_EQ(record.VuDataBlockCounter, 1234);

    // A registration made up of question marks is not cut or dropped but comes back as a longer
    // run of them.
    ASSERT_TRUE(DecodeVehicleRecord(VehicleRecord("????", 0), {}, record));
    EXPECT_EQ(record.Registration, "????????????");

    std::vector<std::uint8_t> empty(CardVehicleRecordSize);
    EXPECT_FALSE(DecodeVehicleRecord(empty, {}, record));
    const std::vector<std::uint8_t> shortRecord = VehicleRecord("A", 0);
    // Twenty bytes are fewer than a record has, and the decoder must refuse them rather than read
    // on.
    EXPECT_FALSE(DecodeVehicleRecord(std::span(shortRecord).first(20), {}, record));
}

TEST(CardRecords, EventWithoutTimeOrRegistrationIsNotUsed) {
    std::vector<std::uint8_t> raw(CardEventRecordSize);
    TDecEventRecord record;
    EXPECT_FALSE(DecodeEventRecord(raw, {}, record));
    const std::uint32_t begin = 1394006400;
    // Bytes 1 to 4 are the begin. Bytes 5 to 8, the end, stay 0, and the record is still usable
    // with End at 0.
    for (int i = 0; i < 4; ++i)
        raw[1 + i] = static_cast<std::uint8_t>(begin >> (24 - 8 * i));
    raw[0] = 7;
    raw[9] = 0x11;
    raw[10] = 1;
    raw[11] = 'X';
    ASSERT_TRUE(DecodeEventRecord(raw, {}, record));
    EXPECT_EQ(record.EventType, 7);
    EXPECT_EQ(record.End, 0);
}

} // namespace
} // namespace qelm
