/*
 * Checks single driver days: how activity change words become entries with sort keys, and how
 * places, comments, infringements and controls are added and queried. The entries of a day live in
 * Events, which these calls extend and the queries walk. Activities are filled in before places
 * and comments, since those can attach to an existing entry. Keys start with date and time, so
 * sorting them as text puts the entries in time order.
 */
#include "evaluation/driver_day.h"

#include "archive/comment_data.h"
#include "evaluation/card_records.h"
#include "evaluation/driver_day_list.h"
#include "evaluation/infringement.h"
#include "platform/rtl/date_time.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

// The minute is or-ed into the low 11 bits and the activity sits above it: 0x1000 is 2 << 11,
// 0x1800 is 3 << 11.
constexpr std::uint16_t Break = 0x0000;
constexpr std::uint16_t Driving = 0x1800;
constexpr std::uint16_t Work = 0x1000;

std::vector<std::string> Keys(const TDriverDay& day) {
    std::vector<std::string> keys;
    for (const TDayEntry& item : day.Events)
        keys.push_back(item.Key);
    return keys;
}

TEST(DriverDay, ZeroLengthWordCountsButGivesNoEntry) {
    const int dayNumber = static_cast<int>(EncodeDate(2014, 3, 5));
    TDriverDay day(dayNumber, false, false);
    // The driving word is ended by a word at the same minute, so it lasts 0 minutes.
    const std::uint16_t words[] = {Break | 0, Driving | 480, Break | 480};
    day.FillActivities(words);

    EXPECT_EQ(day.ChangeCount, 3);
    ASSERT_EQ(day.Events.size(), 2u);
    EXPECT_EQ(day.Events[0].Key, "201403050000001000");
    // The key ends in 1000 plus the index of the word. The dropped word keeps its index, so this
    // entry has 1002 and not 1001.
    EXPECT_EQ(day.Events[1].Key, "201403050800001002");
    EXPECT_EQ(day.Entry(0).Kind, dekRest);
    EXPECT_EQ(day.Entry(0).DurationMinutes, 480);
    // Two rests now follow each other and are not merged.
    EXPECT_EQ(day.Entry(1).Kind, dekRest);
    EXPECT_EQ(day.Entry(1).StartMinute, 480);
    // The last entry runs to the end of the day: 1440 - 480 = 960.
    EXPECT_EQ(day.Entry(1).DurationMinutes, 960);
    EXPECT_TRUE(day.Entry(1).ListKey.empty());
}

TEST(DriverDay, CardNotInsertedWordIsUnknownUnlessEnteredManually) {
    TDriverDay day(static_cast<int>(EncodeDate(2014, 3, 5)), false, false);
    // Minute 1441 is beyond the day and is dropped.
    const std::uint16_t words[] = {0x2000 | Driving | 0, 0x6000 | Work | 600, Break | 1441};
    day.FillActivities(words);

    ASSERT_EQ(day.Events.size(), 2u);
    // 0x2000 alone marks the card as not inserted, and the driving bits are ignored. With 0x4000
    // added, as in the second word, the activity counts as a manual entry and is kept.
    EXPECT_EQ(day.Entry(0).Kind, dekUnknown);
    EXPECT_FALSE(day.Entry(0).IsKnownActivity);
    EXPECT_FALSE(day.Entry(0).ManualEntry);
    EXPECT_EQ(day.Entry(1).Kind, dekWork);
    EXPECT_TRUE(day.Entry(1).ManualEntry);
    // 1440 - 600 = 840: the dropped word does not shorten the entry before it.
    EXPECT_EQ(day.Entry(1).DurationMinutes, 840);
}

TEST(DriverDay, ActivityLinesArePositional) {
    const int dayNumber = static_cast<int>(EncodeDate(2014, 3, 5));
    TDriverDay day(dayNumber, false, false);
    const std::uint16_t words[] = {Break | 0, Driving | 390, 0x4000 | Driving | 485, Break | 600};
    day.FillActivities(words);
    TActivityLines lines;
    day.AppendActivityLines(lines);

    ASSERT_EQ(lines.size(), 4u);
    // The fields are activity, the 0x4000 bit, start minute, duration, date and the ferry mark.
    // Driving from 390 to 485 gives 00000095.
    EXPECT_EQ(lines[0].Text, "00_0_0000_00000390_20140305_0");
    EXPECT_EQ(lines[1].Text, "03_0_0390_00000095_20140305_0");
    EXPECT_EQ(lines[2].Text, "03_1_0485_00000115_20140305_0");
    EXPECT_EQ(lines[3].Day, &day);

    TDriverDay unknown(dayNumber, true, false);
    // Lines are appended, so those of the first day must go before the count is checked.
    lines.clear();
    unknown.AppendActivityLines(lines);
    ASSERT_EQ(lines.size(), 1u);
    // An unknown day gives a single line with code 04 that covers all 1440 minutes.
    EXPECT_EQ(lines[0].Text, "04_0_0000_00001440_20140305_0");
}

TEST(DriverDay, PlaceholderDays) {
    const int dayNumber = static_cast<int>(EncodeDate(2014, 3, 5));
    // The second flag makes a day without data, which receives its marker entry at once.
    TDriverDay noData(dayNumber, false, true);
    ASSERT_EQ(noData.Events.size(), 1u);
    EXPECT_EQ(noData.Entry(0).Kind, dekNoData);
    // The zeros after the time sort the marker ahead of an activity at 00:00, whose key ends in
    // 1000.
    EXPECT_EQ(noData.Events[0].Key, "201403050000000000");
    EXPECT_TRUE(noData.IsBlank());

    TDriverDay attested(dayNumber, false, false);
    // Must be set before the call, as an attested day takes no marker.
    attested.Attested = true;
    attested.AddNoDataMarker();
    EXPECT_TRUE(attested.Events.empty());

    TDriverDay worked(dayNumber, false, false);
    const std::uint16_t words[] = {Work | 0};
    worked.FillActivities(words);
    // Both marks leave a day that has activities as it is.
    worked.MarkGapDay();
    worked.MarkUnknownDay();
    EXPECT_EQ(worked.Events.size(), 1u);
    EXPECT_FALSE(worked.UnknownDay);

    TDriverDay gap(dayNumber, false, false);
    gap.MarkGapDay();
    // A gap day counts one change and 1440 unknown minutes, yet it does not become an unknown day.
    EXPECT_EQ(gap.ChangeCount, 1);
    EXPECT_EQ(gap.UnknownMinutes, 1440);
    EXPECT_FALSE(gap.UnknownDay);
    EXPECT_DOUBLE_EQ(gap.LastDataTime(), 0);
}

TEST(DriverDay, PlaceWithoutOdometerAttachesToEarlierActivity) {
    const int dayNumber = static_cast<int>(EncodeDate(2014, 3, 5));
    TDecPlaceRecord place;
    place.EntryTime = dayNumber + 600 / 1440.0;
    place.Country = 0x0D;
    // Without an odometer value a place gets no entry of its own; its country goes to an activity
    // already there.
    place.Odometer = UnknownOdometer;

    TDriverDay empty(dayNumber, false, false);
    // There is no activity to carry the country, so the place is dropped.
    empty.AddPlaceEntry(place);
    EXPECT_TRUE(empty.Events.empty());
    EXPECT_FALSE(empty.HasPlaces);

    TDriverDay day(dayNumber, false, false);
    const std::uint16_t words[] = {Break | 0, Driving | 390};
    day.FillActivities(words);
    day.AddPlaceEntry(place);
    EXPECT_EQ(day.Events.size(), 2u);
    // The place is at 10:00, within the driving from 06:30, but the country is stored at the rest
    // before it.
    EXPECT_EQ(day.Entry(0).PlaceCountry, 0x0D);
    EXPECT_EQ(day.Entry(1).PlaceCountry, 0);

    place.Odometer = 1000;
    day.AddPlaceEntry(place);
    ASSERT_EQ(day.Events.size(), 3u);
    // With an odometer value the place becomes an entry. The key holds 10:00 and the country 0x0D
    // as decimal 13.
    EXPECT_EQ(day.Events[2].Key, "201403051000000013");
    EXPECT_EQ(day.Entry(2).ListKey, day.Events[2].Key);
    EXPECT_TRUE(day.HasPlaces);
}

TEST(DriverDay, CommentsSortAfterTheirEntry) {
    const int dayNumber = static_cast<int>(EncodeDate(2014, 3, 5));
    TDriverDay day(dayNumber, false, false);
    const std::uint16_t words[] = {Break | 0, Driving | 390};
    day.FillActivities(words);
    // Without an entry key the comment builds one from its own minute, followed by 2 and its
    // number in five digits. The 2 puts it behind the activity at 06:30, which has a 1 there.
    day.AddCommentEvent({7, "late start", dayNumber, 390, ""});
    // With an entry key, the number is appended to it as 00003. The longer text sorts directly
    // after its entry.
    day.AddCommentEvent({3, "first", dayNumber, 0, "201403050000001000"});

    EXPECT_EQ(Keys(day), (std::vector<std::string>{"201403050000001000", "20140305000000100000003",
                                                   "201403050630001001", "20140305063000200007"}));
    EXPECT_TRUE(day.HasComments);
    day.DeleteCommentEvent(&day.Entry(1));
    EXPECT_TRUE(day.HasComments);
    // The first deletion moved the entries up, so the remaining comment is now at index 2 instead
    // of 3.
    day.DeleteCommentEvent(&day.Entry(2));
    EXPECT_FALSE(day.HasComments);
    EXPECT_EQ(day.Events.size(), 2u);
}

TEST(DriverDay, FerryMarkFollowsRestOverMidnight) {
    TDriverDayList days;
    const int first = static_cast<int>(EncodeDate(2014, 3, 5));
    const std::uint16_t evening[] = {Driving | 0, Break | 1200};
    const std::uint16_t wholeRest[] = {Break | 0};
    const std::uint16_t morning[] = {Break | 0, Driving | 300};
    days.GetOrCreateDay(first)->FillActivities(evening);
    days.GetOrCreateDay(first + 1)->FillActivities(wholeRest);
    days.GetOrCreateDay(first + 2)->FillActivities(morning);
    days.GetOrCreateDay(first + 3)->FillActivities(morning);

    // Returns the index of the entry starting at that minute. The mark then passes to the next
    // days as long as the rest goes on over midnight.
    EXPECT_EQ(days.Find(first)->MarkFerryAt(1200), 1);
    EXPECT_TRUE(days.Find(first)->Entry(1).FerryRest);
    EXPECT_TRUE(days.Find(first + 1)->Entry(0).FerryRest);
    EXPECT_TRUE(days.Find(first + 2)->Entry(0).FerryRest);
    // Driving at 300 ends the rest, so the next day stays unmarked although it also begins with
    // rest.
    EXPECT_FALSE(days.Find(first + 2)->Entry(1).FerryRest);
    EXPECT_FALSE(days.Find(first + 3)->Entry(0).FerryRest);
    EXPECT_FALSE(days.Find(first)->HasFerryRest);
    // Minute 17 lies inside an entry, but none starts there.
    EXPECT_EQ(days.Find(first)->MarkFerryAt(17), -1);

    TActivityLines lines;
    days.Find(first)->AppendActivityLines(lines);
    // The last field carries the ferry mark; the duration is 1440 - 1200 = 240.
    EXPECT_EQ(lines[1].Text, "00_0_1200_00000240_20140305_1");
}

TEST(DriverDay, CountryLookups) {
    const int dayNumber = static_cast<int>(EncodeDate(2014, 3, 5));
    TDriverDay day(dayNumber, false, false);
    const std::uint16_t words[] = {Break | 0, Driving | 390, Break | 700};
    day.FillActivities(words);
    TDecPlaceRecord place{dayNumber + 700 / 1440.0, 1, 0x11, 0, 5000};
    day.AddPlaceEntry(place);
    day.SortEvents();

    int country = 0;
    EXPECT_TRUE(day.CountryAtOrBefore(800, country));
    EXPECT_EQ(country, 0x11);
    // Only the rest and the driving start by 500 and neither has a country. The output is then set
    // to -1 and does not keep 0x11.
    EXPECT_FALSE(day.CountryAtOrBefore(500, country));
    EXPECT_EQ(country, -1);
    EXPECT_EQ(day.CountryAtOrAfter(600), 0x11);
    // The driving entry from 06:30 carries no country and ends the search.
    EXPECT_EQ(day.CountryAtOrAfter(300), -1);
}

TEST(DriverDay, InfringementsGradeTheDay) {
    const int dayNumber = static_cast<int>(EncodeDate(2014, 3, 5));
    TDriverDay day(dayNumber, false, false);
    struct TCase {
        std::uint8_t Severity, Worst;
    } cases[] = {{1, 1}, {0, 2}, {1, 2}, {3, 3}, {2, 3}};
    // One day takes all cases in turn, so Worst is a running maximum. Severity 0 is ungraded and
    // ranks as 2: it lifts the day from 1 to 2, and the following 1 does not lower it.
    for (const TCase& t : cases) {
        TInfringementData2 infringement(4, dayNumber + 0.5, 30, dayNumber + 0.25, dayNumber + 0.5, 270, 0, 0);
        infringement.Severity = t.Severity;
        day.AddInfringement(infringement);
        EXPECT_EQ(day.WorstSeverity, t.Worst) << int{t.Severity};
    }
    EXPECT_EQ(day.MinorCount, 2);
    EXPECT_EQ(day.UngradedCount, 1);
    EXPECT_EQ(day.SeriousCount, 1);
    EXPECT_EQ(day.VerySeriousCount, 1);
    EXPECT_EQ(day.Entry(0).Kind, dekInfringement);
    // The 30 is in minutes: 30 * 60 = 1800 seconds.
    EXPECT_EQ(day.Entry(0).DurationSeconds, 1800);
    EXPECT_EQ(day.Events[0].Key, "201403051200000100");
    std::vector<TDriverEventData*> collected;
    day.CollectInfringements(&collected);
    EXPECT_EQ(collected.size(), 5u);

    // Type 37 is stored as information: the third argument becomes the event type instead of a
    // duration, and the entry is not collected as an infringement.
    TInfringementData2 information(37, dayNumber + 0.5, 4, 0, 0, 0, 0, 0);
    TDriverDay other(dayNumber, false, false);
    other.AddInfringement(information);
    EXPECT_EQ(other.Entry(0).Kind, dekInformation);
    EXPECT_EQ(other.Entry(0).EventType, 4);
    EXPECT_EQ(other.Entry(0).DurationSeconds, 0);
    collected.clear();
    other.CollectInfringements(&collected);
    EXPECT_TRUE(collected.empty());
}

TEST(DriverDay, SingleVehicleCheckCollectsTimeAbroad) {
    const int dayNumber = static_cast<int>(EncodeDate(2014, 3, 5));
    TDriverDay day(dayNumber, false, false);
    const std::uint16_t words[] = {Break | 0, Driving | 360, Break | 600, Driving | 660};
    day.FillActivities(words);
    // Done before the places are added, so only activity entries carry the vehicle.
    for (std::size_t i = 0; i < day.Events.size(); ++i)
        day.Entry(i).VehicleKey = "013_TRUCK";
    day.AddPlaceEntry({dayNumber + 300 / 1440.0, 0, 0x11, 0, 1000}); // abroad from 05:00
    day.AddPlaceEntry({dayNumber + 650 / 1440.0, 1, 0x0D, 0, 1300}); // home from 10:50
    day.SortEvents();
    const TVehicleTypeLookup types = [](const std::string& key) { return key == "013_TRUCK" ? 3 : -1; };

    int minutes = 0;
    bool abroad = false;
    std::string vehicle;
    EXPECT_EQ(day.CheckSingleVehicle(0, 640, minutes, abroad, vehicle, 0x0D, types), 0);
    // Driving from 360 to 600 gives 240 and the break from 600 to 660 gives 60. The break counts
    // in full although the window ends at 640. The rest that began at 00:00, before the place
    // abroad, adds nothing.
    EXPECT_EQ(minutes, 240 + 60);
    EXPECT_TRUE(abroad);
    EXPECT_EQ(vehicle, "013_TRUCK");
    // The window now opens after the break began and meets the home place at 650 before the
    // driving at 660. Minutes and abroad are reset by the call.
    EXPECT_EQ(day.CheckSingleVehicle(641, 1439, minutes, abroad, vehicle, 0x0D, types), 0);
    EXPECT_FALSE(abroad);
    EXPECT_EQ(minutes, 0);

    // The vehicle goes in and out: an empty text is filled with the one found, while a different
    // one gives result 3.
    std::string other = "013_CAR";
    minutes = 0;
    EXPECT_EQ(day.CheckSingleVehicle(0, 1439, minutes, abroad, other, 0x0D, types), 3);
    std::string none;
    const TVehicleTypeLookup bus = [](const std::string&) { return 1; };
    // The lookup must report type 3 for result 0. Another type gives 2, and having no lookup gives
    // 1.
    EXPECT_EQ(day.CheckSingleVehicle(0, 1439, minutes, abroad, none, 0x0D, bus), 2);
    // Emptied again, as the call before may have filled it.
    none.clear();
    EXPECT_EQ(day.CheckSingleVehicle(0, 1439, minutes, abroad, none, 0x0D, nullptr), 1);
}

TEST(DriverDay, ReportableDataAndAttestationQueries) {
    const int dayNumber = static_cast<int>(EncodeDate(2014, 3, 5));
    TDriverDay unknown(dayNumber, true, false);
    EXPECT_FALSE(unknown.HasReportableData());
    EXPECT_EQ(unknown.ManualEntryValue(), -1);
    unknown.Attested = true;
    // Bits 1 and 5 are set, hence the count of 2 below.
    unknown.AttestationReasons = 0b100010;
    unknown.Entry(0).Kind = dekAttested;
    // ManualEntryValue returns this reason; before the day was attested it gave -1.
    unknown.Entry(0).AttestationReason = 5;
    EXPECT_EQ(unknown.ManualEntryValue(), 5);
    EXPECT_EQ(unknown.CountFlags(), 2);

    TDriverDay control(dayNumber, false, false);
    TDecCardControlRecord record;
    record.ControlTime = dayNumber + 0.5;
    // A control is enough to make a day reportable, even without activities.
    control.AddControl(record);
    EXPECT_TRUE(control.HasControl);
    EXPECT_TRUE(control.HasReportableData());
}

} // namespace
} // namespace qelm
