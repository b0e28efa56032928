// The real sample downloads, decoded: a few values per file that anyone reading
// the bytes would find. Names and numbers are compared by fingerprint only.

#include "acquisition/card_decoder.h"
#include "acquisition/field_values.h"
#include "acquisition/vu_decoder.h"
#include "tests/acquisition/fingerprint.h"
#include "tests/support/samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace qelm {
namespace {

using test::Fingerprint;

// What one card download must decode to. The dates count days from 1899-12-30, so 44589 is
// 2022-01-28. The first-use bounds count minutes on the same scale: 64864034 is 45044 * 1440 +
// 674, which is 11:14 on the last activity day of the first sample.
struct TCardExpectation {
    const char* File;
    int Nation;
    std::uint64_t CardNumber, DriverKey, Surname, FirstNames, LicenceNumber;
    double FirstActivity, LastActivity, IssueDate;
    std::size_t Vehicles, VehicleUses;
    std::int64_t EarliestFirstUse, LatestFirstUse;
    int NewestPlace;
    double NewestPlaceDay;
};

const TCardExpectation CardSamples[] = {
    {"g1_card_ES.tgd", 15, 0x7d0827f6fcda1357, 0x7b5d9de70bea98b7, 0x2219ed1cd480880a, 0xaa26e7b16d948bfd,
     0x4538d1d958c1e785, 44589 /* 2022-01-28 */, 45044 /* 2023-04-28 */, 43376, 21, 200, 64238758, 64864034,
     78, 45044},
    {"g1_card_RU.ddd", 43, 0xd8fca277909c030c, 0x4d5e74a3ecc3f75e, 0xd838d5c47e9bd6b1, 0xabc7aa44e61cd818,
     0xe3128d4eaedbd764, 42101 /* 2015-04-07 */, 42381 /* 2016-01-12 */, 41904, 3, 25, 60866296, 61028744, 29,
     42378},
};

TEST(SampleDownloads, CardSummariesHoldTheirHolderDaysAndVehicles) {
    for (const TCardExpectation& e : CardSamples) {
        QELM_REQUIRE_SAMPLE(image, e.File);
        // Only the nation is put into the failure trace, which is enough to tell the samples
        // apart.
        SCOPED_TRACE(e.Nation);
        TCFileData data;
        ASSERT_TRUE(ReadCardFileSummary(image, data, 0, 0));
        EXPECT_EQ(data.CardNation, e.Nation);
        // Checked apart from the fingerprint, which would show a padded or cut number as different
        // without telling why.
        EXPECT_EQ(data.CardNumber.size(), 16u);
        EXPECT_EQ(Fingerprint(data.CardNumber), e.CardNumber);
        EXPECT_EQ(Fingerprint(data.DriverKey), e.DriverKey);
        EXPECT_EQ(Fingerprint(data.Surname), e.Surname);
        EXPECT_EQ(Fingerprint(data.FirstNames), e.FirstNames);
        EXPECT_EQ(Fingerprint(data.LicenceNumber), e.LicenceNumber);
        EXPECT_EQ(data.LicenceNation, e.Nation);
        EXPECT_NE(data.BirthDate, 0);
        EXPECT_EQ(data.FirstActivity, e.FirstActivity);
        EXPECT_EQ(data.LastActivity, e.LastActivity);
        // In these samples the download falls on the last day with activity, so one expected value
        // serves both fields.
        EXPECT_EQ(data.DownloadDate, e.LastActivity);
        // The issue date may carry a time of day; the table holds just the day, so the fraction is
        // cut off.
        EXPECT_EQ(std::floor(data.CardIssueDate), e.IssueDate);
        EXPECT_GT(data.CardExpiryDate, data.CardIssueDate);
        EXPECT_EQ(data.Vehicles.size(), e.Vehicles);
        // Uses are single periods and vehicles are distinct ones: the first card's 200 uses come
        // from 21 vehicles.
        EXPECT_EQ(data.VehicleUses.size(), e.VehicleUses);
        ASSERT_FALSE(data.Vehicles.empty());
        // The list runs from the earliest first use at the front to the latest at the back. The
        // check above that it is not empty must come first, as front and back are undefined on an
        // empty list.
        EXPECT_EQ(data.Vehicles.front().FirstUseMinutes, e.EarliestFirstUse);
        EXPECT_EQ(data.Vehicles.back().FirstUseMinutes, e.LatestFirstUse);
        for (const TCFileVehicleUseData& use : data.VehicleUses) {
            EXPECT_TRUE(use.LastUse == 0 || use.FirstUse <= use.LastUse); // 0: still in use
            // The odometer can stand still during a use but never run backwards, so swapped or
            // shifted fields would show up here.
            EXPECT_LE(use.OdometerBegin, use.OdometerEnd);
        }
    }
}

TEST(SampleDownloads, CardFilesDecodeWholeWithTheirPlaces) {
    for (const TCardExpectation& e : CardSamples) {
        QELM_REQUIRE_SAMPLE(image, e.File);
        SCOPED_TRACE(e.Nation);
        TCFileDetailsRaw details;
        ASSERT_TRUE(DecodeCardFile(image, details));
        EXPECT_TRUE(details.HasPlaces && details.HasSpecificConditions && details.HasControlActivityData &&
                    details.HasDrivingLicenceInfo);
        // Byte 0 is the index of the newest record in a ring of ten-byte records. It is asserted
        // because the slice below is cut with the expected index.
        ASSERT_EQ(details.Places[0], e.NewestPlace);
        // Records start right after the index byte: index 78 begins at 1 + 10 * 78 = 781, and
        // index 29 at 291.
        const auto newest = std::span(details.Places).subspan(1 + 10 * e.NewestPlace, 10);
        // The first four bytes are the entry time and the fifth is the entry type, which puts the
        // country at offset 5.
        EXPECT_EQ(std::floor(StoredTimeOrZero(newest.first<4>(), false)), e.NewestPlaceDay);
        EXPECT_EQ(newest[5], e.Nation); // country of the place

        // The decoder that reads activity alone must give the same bytes as the full one, so that
        // callers may use either.
        TCFileDetailsRaw activity;
        EXPECT_TRUE(DecodeCardActivityFile(image, activity));
        EXPECT_TRUE(std::equal(details.DriverActivityData.begin(), details.DriverActivityData.end(),
                               activity.DriverActivityData.begin()));
    }
}

TEST(SampleDownloads, VehicleUnitFileHoldsOverviewDaysEventsAndSpeed) {
    QELM_REQUIRE_SAMPLE(image, "g1_vu_DE-msca_A.ddd");
    TMFileDetailsRaw details;
    ASSERT_TRUE(DecodeVuFile(image, &details, TTimeZone{}));

    const TVuOverviewData& o = details.Overview;
    EXPECT_TRUE(o.CurrentTimeValid);
    // The fraction .423206 of a day is 36565 seconds, or 10:09:25. The tolerance is under a tenth
    // of a second, so an error of one second fails.
    EXPECT_NEAR(o.CurrentTime, 44811.423206, 1e-6); // 2022-09-07 10:09:25 UTC
    EXPECT_EQ(o.PeriodBegin, 44412);                // 2021-08-05
    EXPECT_EQ(o.PeriodEnd, 44811);
    EXPECT_EQ(o.DownloadCardType, 4); // a company card
    EXPECT_EQ(o.DownloadCardNation, 15);
    EXPECT_EQ(Fingerprint(o.DownloadCardNumber), 0xba98025961c20b55u);
    ASSERT_EQ(o.Locks.size(), 1u);
    EXPECT_FALSE(o.Locks[0].LockOutValid);
    // Compared with each other instead of with a literal, which keeps the company's name out of
    // the source.
    EXPECT_EQ(o.Locks[0].CompanyName, o.DownloadCompanyName);
    EXPECT_TRUE(o.Controls.empty());

    ASSERT_EQ(details.ActivityBlocks.size(), 30u);
    for (std::size_t i = 0; i < details.ActivityBlocks.size(); ++i) {
        EXPECT_TRUE(details.ActivityBlocks[i].Data.DateValid);
        // Requires consecutive days without a gap: block 29 must be day 44802, 2022-08-29.
        EXPECT_EQ(details.ActivityBlocks[i].Data.Date, 44773 + static_cast<double>(i)); // 2022-07-31 on
    }
    const TVuActivityData& first = details.ActivityBlocks[0].Data;
    EXPECT_EQ(first.OdometerMidnight, 265563);
    ASSERT_EQ(first.Changes.size(), 23u);
    EXPECT_EQ(first.Changes.front(), 0x1000); // work from 00:00 in the driver slot
    // The low eleven bits are the minute of the day: 0x488 is 1160, or 19:20. The top bit is set,
    // so this change belongs to the co-driver slot.
    EXPECT_EQ(first.Changes.back(), 0xA488);
    ASSERT_EQ(first.CardIW.size(), 2u);
    EXPECT_EQ(first.CardIW[0].CardNation, 15);
    EXPECT_EQ(first.CardIW[0].OdometerInserted, 265382);
    // Together with the reading at insertion this gives 265549 - 265382 = 167 km for the first
    // card.
    EXPECT_EQ(first.CardIW[0].OdometerWithdrawn, 265549);
    EXPECT_LT(first.CardIW[0].Inserted, first.CardIW[0].Withdrawn);
    ASSERT_EQ(first.Places.size(), 2u);
    // The same reading as at the first card's withdrawal, which ties the place entry to the end of
    // that use.
    EXPECT_EQ(first.Places[0].Odometer, 265549);
    EXPECT_EQ(first.Places[0].EntryType, 1);

    ASSERT_EQ(details.EventBlocks.size(), 1u);
    const TVuEventData& events = details.EventBlocks[0].Data;
    EXPECT_TRUE(events.Faults.empty());
    ASSERT_EQ(events.Events.size(), 28u);
    EXPECT_EQ(std::count_if(events.Events.begin(), events.Events.end(),
                            [](const TVuEventRecord& r) { return r.EventType == 4; }),
              15); // power supply interruptions
    EXPECT_EQ(events.OverspeedsSince, 6);
    ASSERT_EQ(events.Overspeeds.size(), 10u);
    EXPECT_EQ(events.Overspeeds[0].MaxSpeed, 110);
    EXPECT_EQ(events.Overspeeds[0].AverageSpeed, 104);

    ASSERT_EQ(details.SpeedBlocks.size(), 1u);
    const TVuSpeedData& speed = details.SpeedBlocks[0].Data;
    // Each block holds the speeds of one minute, so 1440 of them make up 24 hours of driving. The
    // size is asserted because front is read next.
    ASSERT_EQ(speed.Blocks.size(), 1440u);
    EXPECT_NEAR(speed.Blocks.front().Begin, 44773 + 9.0 / 1440, 1e-9); // 00:09 on the first day
    EXPECT_EQ(speed.Blocks.front().Speeds[0], 49);
    // A speed byte can hold up to 255, so a decoder that slipped by a few bytes would very likely
    // break the limit of 115.
    EXPECT_TRUE(std::all_of(speed.Blocks.begin(), speed.Blocks.end(), [](const TVuSpeedBlockRecord& b) {
        return b.BeginValid && *std::max_element(b.Speeds.begin(), b.Speeds.end()) <= 115;
    }));
}

} // namespace
} // namespace qelm
