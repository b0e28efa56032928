// The signed fixtures, built independently of the decoders, decode into what
// their contents say.

#include "acquisition/card_decoder.h"
#include "acquisition/vu_decoder.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/fixtures/vu_image_builder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qelm {
namespace {

using test::TimeRealOf;

// Converts seconds since 1970 into a day count in which 25569 is 1 January 1970, with the time of
// day as the fraction: 86400 gives 25570.0 and 43200 gives 25569.5.
double DateTimeOf(std::uint32_t timeReal) {
    return 25569.0 + timeReal / 86400.0;
}

TEST(FixtureDecoding, TypicalCardGivesItsHolderDaysAndVehicle) {
    test::TCardImageBuilder builder;
    builder.Contents = test::TCardImageBuilder::TypicalContents();
    // Just seven bytes remain between this position and the end of the activity structure, so the
    // rest of the record continues at its start. The day checks below thus also cover the joining
    // of the two parts.
    builder.Contents.FirstDayPosition = builder.Contents.ActivityStructureLength - 7; // the first day wraps
    const auto image = builder.Build();

    TCFileDetailsRaw details;
    ASSERT_TRUE(DecodeCardFile(image, details));
    TCFileData data;
    ASSERT_TRUE(ReadCardFileSummary(image, data, 0, 0));
    EXPECT_EQ(data.DriverKey, "013_DF000001234560");
    EXPECT_EQ(data.Surname, "Mustermann");
    // Both sides are whole days, as floor drops the time of day.
    EXPECT_EQ(data.FirstActivity, std::floor(DateTimeOf(TimeRealOf(2021, 3, 1))));
    EXPECT_EQ(data.LastActivity, std::floor(DateTimeOf(TimeRealOf(2021, 3, 2))));
    ASSERT_EQ(data.Vehicles.size(), 1u);
    EXPECT_EQ(data.Vehicles[0].VehicleKey, "013_B-XY123");
    ASSERT_EQ(data.VehicleUses.size(), 1u);
    EXPECT_EQ(data.VehicleUses[0].OdometerEnd, 10200);
}

TEST(FixtureDecoding, TypicalVehicleUnitFileGivesEveryTransfer) {
    test::TVuImageBuilder builder;
    builder.Contents = test::TVuImageBuilder::TypicalContents();
    TMFileDetailsRaw details;
    ASSERT_TRUE(DecodeVuFile(builder.Build(), &details, TTimeZone{}));
    EXPECT_EQ(details.Overview.Locks.size(), 1u);
    ASSERT_EQ(details.Overview.Controls.size(), 1u);
    EXPECT_EQ(details.Overview.Controls[0].CardType, 2);
    ASSERT_EQ(details.ActivityBlocks.size(), 2u);
    const TVuActivityData& day = details.ActivityBlocks[0].Data;
    EXPECT_EQ(day.Changes.size(), 5u);
    ASSERT_EQ(day.CardIW.size(), 1u);
    // 15:10 is 54600 seconds, so the expected value is 44256 + 54600 / 86400, about 44256.632.
    // That fraction has no exact binary form, hence the comparison with a tolerance of a few units
    // in the last place.
    EXPECT_DOUBLE_EQ(day.CardIW[0].Withdrawn, DateTimeOf(TimeRealOf(2021, 3, 1, 15, 10)));
    EXPECT_EQ(day.CardIW[0].OdometerWithdrawn, 10120);
    ASSERT_EQ(details.EventBlocks.size(), 1u);
    // at() throws on an empty list, so a missing overspeed record fails the test instead of being
    // read out of bounds.
    EXPECT_EQ(details.EventBlocks[0].Data.Overspeeds.at(0).MaxSpeed, 98);
    ASSERT_EQ(details.SpeedBlocks.size(), 1u);
    ASSERT_EQ(details.SpeedBlocks[0].Data.Blocks.size(), 2u);
    EXPECT_EQ(details.SpeedBlocks[0].Data.Blocks[1].Speeds[59], 55);
}

} // namespace
} // namespace qelm
