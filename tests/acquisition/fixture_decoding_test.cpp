// The generated downloads read back through the decoders as their contents say, so that
// tests built on them test what they name.
#include "acquisition/card_activity.h"
#include "acquisition/card_decoder.h"
#include "acquisition/vu_decoder.h"
#include "platform/rtl/date_time.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/fixtures/vu_image_builder.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::ChangeWord;
using test::TCardImageBuilder;
using test::TimeRealOf;
using test::TVuImageBuilder;

TEST(FixtureDecoding, CardContentsComeBackFromTheSummary) {
    TCardImageBuilder builder;
    builder.Contents = TCardImageBuilder::TypicalContents();
    TCFileData summary;
    ASSERT_TRUE(ReadCardFileSummary(builder.Build(), summary, 0, 0));
    EXPECT_EQ(summary.Surname, "Mustermann");
    EXPECT_EQ(summary.FirstNames, "Erika");
    EXPECT_EQ(summary.CardNumber, "DF00000123456001");
    EXPECT_EQ(summary.DriverKey, "013_DF000001234560");
    EXPECT_EQ(summary.BirthDate, EncodeDate(1970, 3, 15));
    EXPECT_EQ(summary.FirstActivity, EncodeDate(2021, 3, 1));
    EXPECT_EQ(summary.LastActivity, EncodeDate(2021, 3, 2));
    EXPECT_EQ(summary.LicenceNumber, "B072RRE2I55");
    ASSERT_EQ(summary.Vehicles.size(), 1u);
    ASSERT_EQ(summary.VehicleUses.size(), 1u);
    EXPECT_EQ(summary.VehicleUses[0].OdometerBegin, 10000);
    EXPECT_EQ(summary.VehicleUses[0].OdometerEnd, 10200);
}

TEST(FixtureDecoding, CardDaysWrapRoundTheCyclicBuffer) {
    TCardImageBuilder builder;
    builder.Contents = TCardImageBuilder::TypicalContents();
    builder.Contents.FirstDayPosition = builder.Contents.ActivityStructureLength - 5;
    builder.Contents.Days.push_back({TimeRealOf(2021, 3, 3), 0x0103, 10, {ChangeWord(0, 0), ChangeWord(1, 300)}});
    TCFileDetailsRaw details;
    ASSERT_TRUE(DecodeCardFile(builder.Build(), details));
    EXPECT_EQ(CardActivityFirstDate(details.ApplicationIdentification, details.DriverActivityData),
              EncodeDate(2021, 3, 1));
    EXPECT_EQ(CardActivityLastDate(details.ApplicationIdentification, details.DriverActivityData),
              EncodeDate(2021, 3, 3));

    const auto size = static_cast<std::uint16_t>(builder.Contents.ActivityStructureLength + 4);
    int position = static_cast<int>(builder.Contents.FirstDayPosition);
    TCardActivityRecord record;
    std::vector<std::uint16_t> lengths;
    while (lengths.size() < 3 && NextCardActivityRecord(details.DriverActivityData, size, record, position, -1, false))
        lengths.push_back(record.Length);
    EXPECT_EQ(lengths, (std::vector<std::uint16_t>{22, 18, 16}));
}

TEST(FixtureDecoding, VehicleUnitContentsComeBackFromTheDecoder) {
    TVuImageBuilder builder;
    builder.Contents = TVuImageBuilder::TypicalContents();
    TMFileDetailsRaw details;
    ASSERT_TRUE(DecodeVuFile(builder.Build(), &details, TTimeZone{}));
    EXPECT_EQ(details.Overview.DownloadCompanyName, "Test Transport GmbH");
    EXPECT_EQ(details.Overview.Locks.size(), 1u);
    EXPECT_EQ(details.Overview.Controls.size(), 1u);
    ASSERT_EQ(details.ActivityBlocks.size(), 2u);
    const TVuActivityData& day = details.ActivityBlocks[0].Data;
    EXPECT_EQ(day.Date, EncodeDate(2021, 3, 1));
    ASSERT_EQ(day.CardIW.size(), 1u);
    EXPECT_EQ(day.CardIW[0].Surname, "Mustermann");
    EXPECT_EQ(day.Changes.size(), 5u);
    EXPECT_EQ(day.Changes[1], ChangeWord(3, 360));
    EXPECT_EQ(day.Places.size(), 1u);
    ASSERT_EQ(details.EventBlocks.size(), 1u);
    const TVuEventData& events = details.EventBlocks[0].Data;
    EXPECT_EQ(events.Faults.size(), 1u);
    EXPECT_EQ(events.Events.size(), 1u);
    ASSERT_EQ(events.Overspeeds.size(), 1u);
    EXPECT_EQ(events.Overspeeds[0].MaxSpeed, 98);
    ASSERT_EQ(details.SpeedBlocks.size(), 1u);
    ASSERT_EQ(details.SpeedBlocks[0].Data.Blocks.size(), 2u);
    EXPECT_EQ(details.SpeedBlocks[0].Data.Blocks[1].Speeds[0], 50);
}

} // namespace
} // namespace qelm
