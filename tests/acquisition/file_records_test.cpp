/*
 * Tests how raw download fields become records: the activity change word, a vehicle use from a
 * card and a driver use from a vehicle unit. The inputs are built by hand, and the expected values
 * show above all what happens to times that are out of range, zero or marked as not valid.
 */
#include "acquisition/file_records.h"

#include "acquisition/vu_records.h"
#include "tests/acquisition/download_images.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(ChangeData, SplitsTheWordIntoItsFields) {
    struct TCase {
        std::uint16_t Word;
        bool Valid;
        int Minute;
        double Time;
        bool CoDriver, Crew, NotInserted;
        int Activity;
    };
    // Bits 15, 14 and 13 are the three flags, bits 12 and 11 the activity and the low 11 bits the
    // minute. 0xF9E0 has all three flags set, activity 3 and minute 0x1E0 = 480, a time of
    // 480/1440. 0x17FF holds minute 2047, beyond 1440, so it is not valid and its minute reads 0,
    // but activity 2 is still decoded.
    const TCase cases[] = {
        {0x05A0, true, 1440, 0, false, false, false, 0}, // 24:00 is no time of day
        {0x05A1, false, 0, 0, false, false, false, 0},
        {0xF9E0, true, 480, 480.0 / 1440, true, true, true, 3},
        {0x0800, true, 0, 0, false, false, false, 1},
        {0x17FF, false, 0, 0, false, false, false, 2},
    };
    for (const TCase& c : cases) {
        const TChangeData change(c.Word, 7);
        SCOPED_TRACE(c.Word);
        EXPECT_EQ(change.Index, 7);
        EXPECT_EQ(change.Valid, c.Valid);
        EXPECT_EQ(change.Minute, c.Minute);
        EXPECT_DOUBLE_EQ(change.Time, c.Time);
        EXPECT_EQ(change.CoDriverSlot, c.CoDriver);
        EXPECT_EQ(change.CrewOrKnown, c.Crew);
        EXPECT_EQ(change.CardNotInserted, c.NotInserted);
        EXPECT_EQ(change.Activity, c.Activity);
        EXPECT_EQ(change.Duration, 0);
    }
}

TEST(VehicleUseData, ReadsARawVehiclesUsedRecord) {
    using rawimage::Put;
    // The fields written take 3 + 3 + 4 + 4 = 14 bytes; the resize fills the other 17 with spaces
    // up to the fixed record length of 31.
    rawimage::TBytes record;
    Put(record, 0x0186A0, 3); // 100000 km
    Put(record, 0xFFFFFF, 3);
    Put(record, rawimage::TimeReal(2025, 8, 4, 6, 30, 59), 4);
    Put(record, 0, 4);
    record.resize(31, ' ');
    const TCFileVehicleUseData use("013_MXY42", std::span<const std::uint8_t, 31>(record.data(), 31));
    EXPECT_EQ(use.VehicleKey, "013_MXY42");
    // 0x0186A0 is 100000. The end value 0xFFFFFF is passed on unchanged, not turned into 0.
    EXPECT_EQ(use.OdometerBegin, 100000);
    EXPECT_EQ(use.OdometerEnd, 0xFFFFFF);
    EXPECT_DOUBLE_EQ(use.FirstUse,
                     rawimage::DateTimeOf(rawimage::TimeReal(2025, 8, 4, 6, 30))); // seconds dropped
    // A raw time of 0 must stay 0 and not become the date value of 1970, 25569.
    EXPECT_EQ(use.LastUse, 0);
}

TEST(DriverUseData, TakesOnlyTheHalvesWhoseTimeConverted) {
    TCardIWRecord record;
    record.Inserted = 45000.25;
    record.OdometerInserted = 1000;
    record.Withdrawn = 45000.75;
    record.OdometerWithdrawn = 1100;
    record.Slot = 1;
    record.ManualInputFlag = 1;
    // All four combinations of the two flags. Time and odometer of a half stand or fall together,
    // while the slot and the manual input flag are taken in each case.
    const struct {
        bool Inserted, Withdrawn;
    } cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    for (const auto& c : cases) {
        record.InsertedValid = c.Inserted;
        record.WithdrawnValid = c.Withdrawn;
        const TMFileDriverUseData use("013_DF000012345678", record);
        EXPECT_EQ(use.Inserted, c.Inserted ? 45000.25 : 0);
        EXPECT_EQ(use.OdometerInserted, c.Inserted ? 1000 : 0);
        EXPECT_EQ(use.Withdrawn, c.Withdrawn ? 45000.75 : 0);
        EXPECT_EQ(use.OdometerWithdrawn, c.Withdrawn ? 1100 : 0);
        EXPECT_EQ(use.Slot, 1);
        EXPECT_EQ(use.ManualInputFlag, 1);
    }
}

} // namespace
} // namespace qelm
