/*
 * Builds raw vehicle unit images from the rawimage helpers, decodes them with DecodeVuFile and
 * compares the result with what was put in. The decoder sorts the blocks of an image into the
 * overview and the lists of activity, event and speed blocks, and turns times into local time by
 * the zone it is given. Most tests look at the fields of one kind of block; the table in the
 * middle covers the walk from block to block and the images it refuses. Values that a test does
 * not set come from the helpers' defaults, so a change there shows up here.
 */
#include "acquisition/vu_decoder.h"

#include "acquisition/file_records.h"
#include "startup/look_values.h"
#include "tests/acquisition/vu_images.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qelm {
namespace {

using rawimage::Concat;
using rawimage::DateTimeOf;
using rawimage::TBytes;
using rawimage::TimeReal;

// No offset and no summer time, so a decoded time equals DateTimeOf of the raw seconds.
const TTimeZone Utc{};

// Three days of default content, enough to pass the minimum of 500 bytes below which even a
// well-formed image is refused. Tests also put them beside other blocks to see whether the walk
// gets that far.
TBytes ThreeDays() {
    rawimage::TVuDay day;
    return Concat({day.Build(), day.Build(), day.Build()});
}

TEST(VuDecoder, DecodesOverviewLocksAndControls) {
    rawimage::TVuOverview overview;
    // The 0 in second place is the lock-out time: a zero time means that none was recorded and
    // comes back as not valid. The blanks around the name must be trimmed.
    overview.Locks = {{TimeReal(2025, 1, 2, 8), 0, "  Firma A  ", "Weg 1", "C000009876543200"}};
    overview.Controls = {{0xC0, TimeReal(2025, 6, 30, 14), "K000001234567800"}};
    TMFileDetailsRaw details;
    ASSERT_TRUE(DecodeVuFile(Concat({overview.Build(), rawimage::VuTechnicalBlock(2)}), &details, Utc));

    const TVuOverviewData& o = details.Overview;
    EXPECT_TRUE(o.CurrentTimeValid);
    // From here to DownloadCompanyName the expected values are the defaults of TVuOverview; this
    // test sets only the locks and the controls.
    EXPECT_DOUBLE_EQ(o.CurrentTime, DateTimeOf(TimeReal(2025, 8, 29, 10, 15, 30)));
    EXPECT_DOUBLE_EQ(o.PeriodBegin, DateTimeOf(TimeReal(2025, 1, 1)));
    EXPECT_TRUE(o.PeriodEndValid);
    EXPECT_EQ(o.CardSlotsStatus, 0x21);
    EXPECT_DOUBLE_EQ(o.DownloadTime, DateTimeOf(TimeReal(2025, 7, 1, 9)));
    EXPECT_EQ(o.DownloadCardType, 4);
    EXPECT_EQ(o.DownloadCardNation, 0x0D);
    EXPECT_EQ(o.DownloadCardNumber, "C000001234567800");
    EXPECT_EQ(o.DownloadCompanyCodePage, 1);
    EXPECT_EQ(o.DownloadCompanyName, "Spedition Beispiel");
    ASSERT_EQ(o.Locks.size(), 1u);
    EXPECT_TRUE(o.Locks[0].LockInValid);
    EXPECT_FALSE(o.Locks[0].LockOutValid); // still locked in
    EXPECT_EQ(o.Locks[0].CompanyName, "Firma A");
    EXPECT_EQ(o.Locks[0].CompanyAddress, "Weg 1");
    EXPECT_EQ(o.Locks[0].CardNumber, "C000009876543200");
    ASSERT_EQ(o.Controls.size(), 1u);
    EXPECT_EQ(o.Controls[0].ControlType, 0xC0);
    EXPECT_EQ(o.Controls[0].CardType, 3);
    EXPECT_DOUBLE_EQ(o.Controls[0].ControlTime, DateTimeOf(TimeReal(2025, 6, 30, 14)));
    EXPECT_DOUBLE_EQ(o.Controls[0].PeriodEnd, DateTimeOf(TimeReal(2025, 6, 30)));
    EXPECT_EQ(o.Signature[0], 0x5A);
}

TEST(VuDecoder, DecodesADayOfActivities) {
    rawimage::TVuDay day;
    // The card has 0 as its withdrawal time but still carries 120300 as the odometer at
    // withdrawal, which tells the raw record apart from the driver use data built from it below.
    day.Cards = {
        {"Mustermann", "Erika", "DF00001234567890", TimeReal(2025, 8, 4, 6, 0, 17), 0, 120010, 120300, 1}};
    day.Changes = {0x0000, 0x1960, 0xF9E0};
    // Entered at 45 seconds past the minute: rounding would give 06:01, so the 06:00 expected
    // below shows that seconds are cut off.
    day.Places = {{TimeReal(2025, 8, 4, 6, 0, 45), 0, 0x0D, 0x0A, 120010}};
    day.Conditions = {{TimeReal(2025, 8, 4, 13), 3}};
    TMFileDetailsRaw details;
    ASSERT_TRUE(DecodeVuFile(Concat({day.Build(), day.Build(), day.Build()}), &details, Utc));
    ASSERT_EQ(details.ActivityBlocks.size(), 3u);

    const TVuActivityData& d = details.ActivityBlocks[0].Data;
    EXPECT_TRUE(d.DateValid);
    // A date is a whole number of days, which a double holds exactly, so EXPECT_EQ will do; times
    // with a fraction use EXPECT_DOUBLE_EQ.
    EXPECT_EQ(d.Date, std::floor(DateTimeOf(TimeReal(2025, 8, 4))));
    EXPECT_EQ(d.OdometerMidnight, 120000);
    // The change words come back as raw 16-bit values in file order.
    EXPECT_EQ(d.Changes, (std::vector<std::uint16_t>{0x0000, 0x1960, 0xF9E0}));
    ASSERT_EQ(d.CardIW.size(), 1u);
    const TCardIWRecord& card = d.CardIW[0];
    EXPECT_EQ(card.Surname, "Mustermann");
    EXPECT_EQ(card.CardNation, 0x0D);
    EXPECT_EQ(card.CardNumber, "DF00001234567890");
    EXPECT_DOUBLE_EQ(card.Inserted, DateTimeOf(TimeReal(2025, 8, 4, 6, 0, 17)));
    EXPECT_EQ(card.OdometerInserted, 120010);
    EXPECT_EQ(card.Slot, 1);
    EXPECT_FALSE(card.WithdrawnValid); // still inserted

    const TMFileDriverUseData use("013_DF000012345678", card);
    EXPECT_DOUBLE_EQ(use.Inserted, card.Inserted);
    EXPECT_EQ(use.OdometerInserted, 120010);
    EXPECT_EQ(use.Withdrawn, 0);
    EXPECT_EQ(use.OdometerWithdrawn, 0); // no odometer without its time
    EXPECT_EQ(use.Slot, 1);

    ASSERT_EQ(d.Places.size(), 1u);
    EXPECT_DOUBLE_EQ(d.Places[0].EntryTime, DateTimeOf(TimeReal(2025, 8, 4, 6))); // whole minutes
    EXPECT_EQ(d.Places[0].Region, 0x0A);
    EXPECT_EQ(d.Places[0].Odometer, 120010);
    ASSERT_EQ(d.Conditions.size(), 1u);
    EXPECT_EQ(d.Conditions[0].ConditionType, 3);
}

TEST(VuDecoder, DecodesEventsFaultsAndDetailedSpeed) {
    TMFileDetailsRaw details;
    // Three kinds of block in one image: each has to land in its own list, and the later ones are
    // found only if the earlier ones were stepped over by the right length.
    ASSERT_TRUE(DecodeVuFile(Concat({rawimage::VuEventsBlock(), rawimage::VuSpeedBlock(3, 3), ThreeDays()}),
                             &details, Utc));
    ASSERT_EQ(details.EventBlocks.size(), 1u);
    const TVuEventData& e = details.EventBlocks[0].Data;
    ASSERT_EQ(e.Faults.size(), 1u);
    EXPECT_EQ(e.Faults[0].FaultType, 0x31);
    EXPECT_EQ(e.Faults[0].CoDriverBeginNation, 0x11);
    EXPECT_EQ(e.Faults[0].CoDriverBeginCard, "F1");
    EXPECT_EQ(e.Faults[0].CoDriverEndCard, "");
    ASSERT_EQ(e.Events.size(), 1u);
    EXPECT_EQ(e.Events[0].EventType, 0x05);
    EXPECT_EQ(e.Events[0].SimilarEvents, 3);
    EXPECT_DOUBLE_EQ(e.Events[0].End, DateTimeOf(TimeReal(2025, 8, 4, 11)));
    EXPECT_TRUE(e.LastOverspeedControlValid);
    EXPECT_FALSE(e.FirstOverspeedSinceValid);
    EXPECT_EQ(e.OverspeedsSince, 2);
    ASSERT_EQ(e.Overspeeds.size(), 1u);
    EXPECT_EQ(e.Overspeeds[0].MaxSpeed, 97);
    EXPECT_EQ(e.Overspeeds[0].AverageSpeed, 91);
    EXPECT_EQ(e.Overspeeds[0].SimilarEvents, 4);
    ASSERT_EQ(e.TimeAdjustments.size(), 1u);
    EXPECT_EQ(e.TimeAdjustments[0].WorkshopAddress, "Hauptstrasse 1");
    EXPECT_EQ(e.TimeAdjustments[0].WorkshopCardNumber, "W000001234567800");

    ASSERT_EQ(details.SpeedBlocks.size(), 1u);
    const TVuSpeedData& s = details.SpeedBlocks[0].Data;
    ASSERT_EQ(s.Blocks.size(), 3u);
    // The last of the three blocks is checked, because a wrong block length would have shifted it
    // furthest. Speeds 0 and 59 are the two ends of its 60 values.
    EXPECT_DOUBLE_EQ(s.Blocks[2].Begin, DateTimeOf(TimeReal(2025, 8, 4, 8, 2)));
    EXPECT_EQ(s.Blocks[2].Speeds[0], 52);
    EXPECT_EQ(s.Blocks[2].Speeds[59], 54);
}

TEST(VuDecoder, TimesBecomeLocalButTheDayStaysUtc) {
    rawimage::TVuDay day;
    // Units date a day by its last second: in a zone east of UTC that second is already the next day.
    day.Date = TimeReal(2025, 8, 4, 23, 59, 59);
    // With one hour added, 23:30:40 on 4 August becomes 00:30 on 5 August, again without its
    // seconds.
    day.Places = {{TimeReal(2025, 8, 4, 23, 30, 40)}};
    TMFileDetailsRaw details;
    ASSERT_TRUE(DecodeVuFile(Concat({rawimage::TVuOverview().Build()}), &details, TTimeZone{60, true}));
    // 10:15:30 UTC in August: one hour zone and one summer hour.
    EXPECT_DOUBLE_EQ(details.Overview.CurrentTime, DateTimeOf(TimeReal(2025, 8, 29, 12, 15, 30)));
    TMFileDetailsRaw days;
    ASSERT_TRUE(DecodeVuFile(Concat({day.Build(), day.Build(), day.Build(), day.Build()}), &days,
                             TTimeZone{60, false}));
    // Shifted by an hour, 23:59:59 would fall on 5 August, so the date must be taken before the
    // zone is applied.
    EXPECT_EQ(days.ActivityBlocks[0].Data.Date, std::floor(DateTimeOf(TimeReal(2025, 8, 4))));
    EXPECT_DOUBLE_EQ(days.ActivityBlocks[0].Data.Places[0].EntryTime,
                     DateTimeOf(TimeReal(2025, 8, 5, 0, 30)));
}

TEST(VuDecoder, WithoutAZoneTakesTheConfiguredOne) {
    const int offset = UtcOffsetMinutes;
    const bool summer = UseSummerTime;
    UtcOffsetMinutes = 120;
    UseSummerTime = false;
    TMFileDetailsRaw details;
    const bool decoded = DecodeVuFile(rawimage::TVuOverview().Build(), &details);
    // Restored before the first assertion, because ASSERT_TRUE leaves the function on failure and
    // would carry the changed zone into later tests.
    UtcOffsetMinutes = offset;
    UseSummerTime = summer;
    ASSERT_TRUE(decoded);
    // 10:15:30 UTC plus 120 minutes; with summer time switched off, the August date adds nothing.
    EXPECT_DOUBLE_EQ(details.Overview.CurrentTime, DateTimeOf(TimeReal(2025, 8, 29, 12, 15, 30)));
}

TEST(VuDecoder, WalksBlocksByTheRulesOfTheImage) {
    const TBytes overview = rawimage::TVuOverview().Build();
    rawimage::TVuDay zeroDay;
    zeroDay.Date = 0;
    TBytes shortTechnical = rawimage::VuTechnicalBlock(1);
    // The count of calibrations stands at byte 136 of the data, after the two header bytes.
    shortTechnical[2 + 136] = 9; // nine calibrations announced, one present
    // A day of 498 bytes: a well-formed image a byte below the minimum, and one at it.
    rawimage::TVuDay longDay;
    // 177 changes of two bytes make 354 of the 498 bytes; the remaining 144 hold the rest of the
    // block. One or two bytes appended then give 499 and 500.
    longDay.Changes.assign(177, 0x1800);
    const TBytes wellFormed499 = Concat({longDay.Build(), TBytes(1)});
    const TBytes wellFormed500 = Concat({longDay.Build(), TBytes(2)});
    struct TCase {
        const char* Name;
        TBytes Image;
        bool Result;
        std::size_t Days;
    };
    // Up to 130 bytes that start no block are tolerated at the end, and one more fails the image.
    // A TREP of 6 or 0 ends the walk without failure, even with 300 bytes of data behind it.
    // Counts that lead past the end do fail, but the days decoded before that point stay in the
    // details, which is why some failing cases still expect three.
    const TCase cases[] = {
        {"one overview without locks", overview, true, 0},
        {"well formed but 499 bytes", wellFormed499, false, 0},
        {"well formed in 500 bytes", wellFormed500, true, 1},
        {"130 trailing bytes", Concat({overview, TBytes(130, 0xEE)}), true, 0},
        {"131 trailing bytes", Concat({overview, TBytes(131, 0xEE)}), false, 0},
        {"TREP 6 ends the walk", Concat({ThreeDays(), rawimage::VuBlock(6, TBytes(300))}), true, 3},
        {"TREP 0 ends the walk", Concat({ThreeDays(), rawimage::VuBlock(0, TBytes(300))}), true, 3},
        {"first byte not 0x76", Concat({TBytes{0x77}, TBytes(overview.begin() + 1, overview.end())}), false,
         0},
        {"day without a date stays", Concat({zeroDay.Build(), ThreeDays()}), true, 4},
        {"speed count beyond the image", Concat({ThreeDays(), rawimage::VuSpeedBlock(1000, 2)}), false, 3},
        {"signature cut short", TBytes(overview.begin(), overview.end() - 1), false, 0},
        {"technical data without calibrations", Concat({ThreeDays(), rawimage::VuTechnicalBlock(0)}), true,
         3},
        {"calibrations beyond the image", Concat({ThreeDays(), shortTechnical}), false, 3},
        // Technical data is stepped over by its counts: a block after it must still be found.
        {"days after technical data", Concat({rawimage::VuTechnicalBlock(2), ThreeDays()}), true, 3},
    };
    for (const TCase& c : cases) {
        // Fresh for each case, so that days from the case before cannot enter the count.
        TMFileDetailsRaw details;
        EXPECT_EQ(DecodeVuFile(c.Image, &details, Utc), c.Result) << c.Name;
        EXPECT_EQ(details.ActivityBlocks.size(), c.Days) << c.Name;
    }
    // Without a place for the result, even a good image gives false.
    EXPECT_FALSE(DecodeVuFile(overview, nullptr, Utc));
}

TEST(VuDecoder, ZeroDateAndBlankTextsComeBackEmpty) {
    rawimage::TVuDay day;
    day.Date = 0;
    // A surname of 35 blanks must become empty, while the first names lose only their outer
    // blanks.
    day.Cards = {{std::string(35, ' '), "  Erika  ", "DF00001234567890", 0, 0}};
    TMFileDetailsRaw details;
    ASSERT_TRUE(DecodeVuFile(Concat({day.Build(), ThreeDays()}), &details, Utc));
    const TVuActivityData& d = details.ActivityBlocks[0].Data;
    // A zero date does not drop the block: it stays first in the list and is merely marked as
    // having no valid date.
    EXPECT_FALSE(d.DateValid);
    EXPECT_EQ(d.CardIW[0].Surname, "");
    EXPECT_EQ(d.CardIW[0].FirstNames, "Erika");
    EXPECT_FALSE(d.CardIW[0].InsertedValid);
}

} // namespace
} // namespace qelm
