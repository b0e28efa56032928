/*
 * Checks the passes that run over days once their entries are filled in. The tests build days from
 * change words and card records and then call either one step alone or the pass groups in their
 * order: first passes, marking, distances, totals. The groups work on list indexes, while days are
 * created by day number. The passes change the entries in place, so a later pass sees what an
 * earlier one merged, marked or added, and a state left open on one day can reach into its
 * neighbours.
 */
#include "evaluation/day_passes.h"

#include "archive/attest_data.h"
#include "evaluation/card_records.h"
#include "evaluation/driver_day_list.h"
#include "platform/rtl/date_time.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

// The kind sits above the low 11 bits, 3 << 11 being 0x1800 for driving, and the minute is added
// below it: Driving | 480 means driving from 08:00.
constexpr std::uint16_t Break = 0x0000;
constexpr std::uint16_t Work = 0x1000;
constexpr std::uint16_t Driving = 0x1800;
constexpr std::uint16_t Unknown = 0x2000;

// 2014-03-03 is a Monday.
const int Monday = static_cast<int>(EncodeDate(2014, 3, 3));
// List index of Monday.
const int M = Monday - FirstDayNumber;

// Adds the time of day as a fraction of a day, so hour 12 gives dayNumber + 0.5.
double At(int dayNumber, int hour, int minute = 0, int second = 0) {
    return dayNumber + (hour * 3600 + minute * 60 + second) / 86400.0;
}

TDecCardVehicleRecord Vehicle(const std::string& key, double firstUse, double lastUse, int odometerBegin,
                              int odometerEnd) {
    TDecCardVehicleRecord record;
    record.VehicleKey = key;
    record.FirstUse = firstUse;
    record.LastUse = lastUse;
    record.OdometerBegin = odometerBegin;
    record.OdometerEnd = odometerEnd;
    return record;
}

// Activity entries as "kind@start+minutes", in list order.
std::string Activities(const TDriverDay& day) {
    std::string text;
    for (const TDayEntry& item : day.Events) {
        const TDriverEventData& entry = *item.Event;
        // Attested stretches are not activities but stand in the place of unknown time, so they
        // are shown too, as kind 31.
        if (!entry.IsActivity && entry.Kind != dekAttested)
            continue;
        text += (text.empty() ? "" : " ") + std::to_string(entry.Kind) + "@" +
                std::to_string(entry.StartMinute) + "+" + std::to_string(entry.DurationMinutes);
    }
    return text;
}

TEST(DayPasses, DuplicateEntriesFromTwoFilesCollapse) {
    TDriverDay day(Monday, false, false);
    const std::uint16_t words[] = {Break | 0, Driving | 480};
    day.FillActivities(words);
    // The first file knows the insertion without a vehicle key, the second with one; the rest of
    // the record is equal.
    auto withoutKey = Vehicle("", At(Monday, 8), At(Monday, 12), 1000, 1200);
    day.AddVehicleFirstUse(withoutKey);
    day.FillActivities(words);
    day.AddVehicleFirstUse(Vehicle("013_BAB123", At(Monday, 8), At(Monday, 12), 1000, 1200));
    MergeDuplicateKeys(day);

    // Eight entries come from the two files, and four remain: two activities, the insertion and
    // its odometer reading.
    ASSERT_EQ(day.Events.size(), 4u);
    for (std::size_t i = 1; i < day.Events.size(); ++i)
        EXPECT_LT(day.Events[i - 1].Key, day.Events[i].Key);
    EXPECT_EQ(day.Entry(1).Kind, dekCardIn);
    // Of the two equal insertions the merged entry has the key that is not empty, whichever file
    // was read first would otherwise decide.
    EXPECT_EQ(day.Entry(1).VehicleKey, "013_BAB123");
}

TEST(DayPasses, VehicleKeysFollowInsertionsAndWithdrawals) {
    TDriverDayList days;
    TDriverDay& first = *days.GetOrCreateDay(Monday);
    const std::uint16_t words[] = {Break | 0, Driving | 480, Break | 720, Work | 900};
    first.FillActivities(words);
    first.AddVehicleFirstUse(Vehicle("013_BAB123", At(Monday, 8), At(Monday, 12), 1000, 1200));
    first.AddVehicleLastUse(Vehicle("013_BAB123", At(Monday, 8), At(Monday, 12), 1000, 1200));
    RunFirstPasses(days);

    std::vector<std::string> keys;
    for (const TDayEntry& item : first.Events)
        if (item.Event->IsActivity)
            keys.push_back(item.Event->VehicleKey);
    // Time before the first insertion gets NoVehicleKey, time after the withdrawal an empty key;
    // the two are different values.
    EXPECT_EQ(keys, (std::vector<std::string>{NoVehicleKey, "013_BAB123", "", ""}));
}

TEST(DayPasses, OutOfScopeEndWithoutBeginMarksBackToTheDayStart) {
    TDriverDayList days;
    TDriverDay& day = *days.GetOrCreateDay(Monday);
    const std::uint16_t words[] = {Break | 0, Driving | 300, Break | 600};
    day.FillActivities(words);
    day.AddSpecificCondition({At(Monday, 9), 2});
    day.AddSpecificCondition({At(Monday, 11), 1});
    RunFirstPasses(days);
    RunMarkingPasses(days, M, M);

    std::vector<bool> marks;
    for (const TDayEntry& item : day.Events)
        if (item.Event->IsActivity)
            marks.push_back(item.Event->OutOfScope);
    // The driving from 300 to 600 is marked whole though the state ends at 540, and the rest from
    // 600 stays unmarked though the begin at 660 falls into it.
    EXPECT_EQ(marks, (std::vector<bool>{true, true, false}));
    // The begin at 11:00 holds on into the next day.
    TDriverDay& next = *days.GetOrCreateDay(Monday + 1);
    const std::uint16_t rest[] = {Break | 0};
    next.FillActivities(rest);
    // Monday is marked a second time here, now together with the next day, so that the open begin
    // can be carried over.
    RunMarkingPasses(days, M, M + 1);
    EXPECT_TRUE(next.Entry(0).OutOfScope);
}

TEST(DayPasses, FerryCrossingMarksTheRestAroundItAndItsContinuation) {
    TDriverDayList days;
    TDriverDay& day = *days.GetOrCreateDay(Monday);
    const std::uint16_t evening[] = {Driving | 0, Break | 1200};
    day.FillActivities(evening);
    // 22:00 falls into the rest that starts at 1200. That rest is marked whole, and so is its
    // continuation from midnight to 06:00, while the driving on either side is not.
    day.AddSpecificCondition({At(Monday, 22), 3});
    TDriverDay& next = *days.GetOrCreateDay(Monday + 1);
    const std::uint16_t morning[] = {Break | 0, Driving | 360};
    next.FillActivities(morning);
    RunFirstPasses(days);
    RunMarkingPasses(days, M, M + 1);

    EXPECT_FALSE(day.Entry(0).FerryRest);
    EXPECT_TRUE(day.Entry(1).FerryRest);
    EXPECT_TRUE(day.HasFerryRest);
    EXPECT_TRUE(next.Entry(0).FerryRest);
    EXPECT_TRUE(next.HasFerryRest);
    EXPECT_FALSE(next.Entry(1).FerryRest);
}

TEST(DayPasses, DistanceBetweenTwoReadingsGivesAverageSpeed) {
    TDriverDayList days;
    TDriverDay& day = *days.GetOrCreateDay(Monday);
    const std::uint16_t words[] = {Break | 0, Driving | 360, Work | 600, Driving | 630, Break | 690};
    day.FillActivities(words);
    day.AddVehicleFirstUse(Vehicle("013_BAB123", At(Monday, 6), At(Monday, 14), 1000, 1250));
    day.AddVehicleLastUse(Vehicle("013_BAB123", At(Monday, 6), At(Monday, 14), 1000, 1250));
    RunFirstPasses(days);
    RunDistancePasses(days, M, M);
    RunTotalPasses(days, M, M, false);

    int distances = 0;
    for (const TDayEntry& item : day.Events) {
        if (item.Event->Kind != dekDistance)
            continue;
        ++distances;
        EXPECT_EQ(item.Event->Distance, 250);
        // Driving takes 240 and 60 minutes between the readings, 18000 seconds in all; the half
        // hour of work does not count. 250 in five hours gives the speed of 50.
        EXPECT_EQ(item.Event->DurationSeconds, 18000);
    }
    EXPECT_EQ(distances, 1);
    EXPECT_EQ(day.Distance, 250);
    EXPECT_DOUBLE_EQ(day.AverageSpeed, 50);
}

TEST(DayPasses, DrivingAfterTheLastReadingWithoutNextReadingIsUnknownDistance) {
    TDriverDayList days;
    TDriverDay& day = *days.GetOrCreateDay(Monday);
    const std::uint16_t words[] = {Break | 0, Driving | 360, Break | 600};
    day.FillActivities(words);
    // The one reading lies before the driving, so nothing on this day says how far it went and the
    // distance becomes -1.
    day.AddPlaceEntry({At(Monday, 5), 0, 0x0D, 0, 1000});
    RunFirstPasses(days);
    RunDistancePasses(days, M, M);

    EXPECT_EQ(day.Distance, -1);
    // The key of the last second puts this entry behind all others of the day.
    EXPECT_EQ(day.Events.back().Key, SecondKey(Monday, 86399) + "0000");
    EXPECT_EQ(day.Events.back().Event->Kind, dekDistanceUnknown);

    // With a reading of the same vehicle first thing the next day, the distance is known.
    TDriverDay& next = *days.GetOrCreateDay(Monday + 1);
    next.AddPlaceEntry({At(Monday + 1, 7), 0, 0x0D, 0, 1300});
    // Takes out the entry added by the first run, so that the second starts from the day as it
    // was.
    day.RemoveAt(day.Events.size() - 1);
    RunDistancePasses(days, M, M);
    // The next day is outside the range passed in, but its reading is still used: 1300 - 1000 =
    // 300.
    EXPECT_EQ(day.Distance, 300);
}

TEST(DayPasses, CardArtefactsAtDayBoundsAreDropped) {
    TDriverDay day(Monday, false, false);
    day.AddVehicleFirstUse(Vehicle("013_A", At(Monday, 0), At(Monday, 23, 59, 59), 1000, 1200));
    day.AddVehicleLastUse(Vehicle("013_A", At(Monday, 0), At(Monday, 23, 59, 59), 1000, 1200));
    day.SortEvents();
    DropCardInOutAtDayBounds(day);
    for (const TDayEntry& item : day.Events)
        EXPECT_TRUE(item.Event->Kind != dekCardIn && item.Event->Kind != dekCardOut);

    TDriverDay split(Monday, false, false);
    // The same vehicle is left at 12:00:00 and entered at 12:00:01 with an unchanged reading of
    // 1200, so the pair is no real change of vehicle.
    split.AddVehicleLastUse(Vehicle("013_A", At(Monday, 5), At(Monday, 12, 0, 0), 1000, 1200));
    split.AddVehicleFirstUse(Vehicle("013_A", At(Monday, 12, 0, 1), At(Monday, 18), 1200, 1300));
    split.SortEvents();
    // Without the odometer entries only the pair is left, and an empty list then proves that both
    // were dropped.
    std::erase_if(split.Events, [](const TDayEntry& item) { return item.Event->Kind == dekOdometer; });
    DropCardInOutAtDayBounds(split);
    EXPECT_TRUE(split.Events.empty());
}

TEST(DayPasses, WorkInTheMinuteOfTheWithdrawalLastsOneMinute) {
    TDriverDay day(Monday, false, false);
    const std::uint16_t words[] = {Break | 0, Work | 600};
    day.FillActivities(words);
    day.AddVehicleLastUse(Vehicle("013_A", At(Monday, 6), At(Monday, 10, 0, 20), 1000, 1200));
    day.SortEvents();
    CutActivityAtWithdrawal(day);
    // The withdrawal at 10:00:20 is in the minute in which the work starts, so the cut leaves one
    // minute and not zero. No entry follows it, and the day ends there without unknown time.
    EXPECT_EQ(Activities(day), "0@0+600 2@600+1");
}

TEST(DayPasses, AttestationSplitsUnknownTimeInTimeOrder) {
    // With the first flag set the day starts as a single stretch of unknown time, 0 to 1440, which
    // the attestation then divides.
    TDriverDay day(Monday, true, false);
    TAttestData attest;
    attest.Id = "a1";
    attest.ActivityKind = 1;
    attest.PeriodFrom = At(Monday, 8);
    attest.PeriodTo = At(Monday, 16);
    ApplyAttestation(day, attest);

    // 08:00 to 16:00 is minute 480 to 960, so the day falls into three parts of 480 minutes.
    EXPECT_EQ(Activities(day), "4@0+480 31@480+480 4@960+480");
    for (std::size_t i = 1; i < day.Events.size(); ++i)
        EXPECT_LT(day.Events[i - 1].Key, day.Events[i].Key);
    EXPECT_TRUE(day.Attested);
    EXPECT_EQ(day.AttestationReasons, 2);
    TActivityLines lines;
    day.AppendActivityLines(lines);
    ASSERT_EQ(lines.size(), 3u);
    // The attested part is still written as 04, the kind of unknown time; 480 is both its start
    // and its length.
    EXPECT_EQ(lines[1].Text, "04_0_0480_00000480_20140303_0");

    // Over the start or the end of a stretch only.
    TDriverDay partial(Monday, false, false);
    const std::uint16_t words[] = {Unknown | 0, Work | 600, Unknown | 900};
    partial.FillActivities(words);
    attest.PeriodFrom = At(Monday, 4);
    attest.PeriodTo = At(Monday + 1, 0);
    ApplyAttestation(partial, attest);
    // The period starts at 04:00 and cuts the first stretch at 240. The recorded work inside the
    // period stays as it is, and the second stretch is covered whole.
    EXPECT_EQ(Activities(partial), "4@0+240 31@240+360 2@600+300 31@900+540");
}

TEST(DayPasses, WeekOfLeaveCreditsSaturdayButNotSunday) {
    TDriverDayList days;
    TAttestData leave;
    leave.Id = "leave";
    leave.ActivityKind = 1;
    leave.PeriodFrom = Monday;
    leave.PeriodTo = At(Monday + 4, 23, 59);
    // All seven days start as unknown time, so the leave can fill those of its period completely.
    for (int d = Monday; d < Monday + 7; ++d)
        days.Replace(std::make_unique<TDriverDay>(d, true, false));
    int first = 0;
    int last = 0;
    ASSERT_TRUE(ApplyAttestationToDays(days, leave, first, last));
    RunTotalPasses(days, M, M + 6, false);

    for (int d = 0; d < 5; ++d) {
        EXPECT_TRUE(days.At(M + d)->FullLeaveDay) << d;
        EXPECT_EQ(days.At(M + d)->LeaveCredit, 480) << d;
    }
    // The leave ends on Friday at 23:59; Saturday gets its 480 minutes only because the working
    // week before it was leave.
    EXPECT_TRUE(days.At(M + 5)->FullLeaveDay);
    EXPECT_EQ(days.At(M + 5)->LeaveCredit, 480);
    EXPECT_FALSE(days.At(M + 6)->FullLeaveDay);
    EXPECT_EQ(days.At(M + 6)->LeaveCredit, 0);
}

TEST(DayPasses, FullDayWorkBecomesUnknownWhenAsked) {
    TDriverDayList days;
    const std::uint16_t before[] = {Break | 0, Work | 1200};
    // The work runs from 20:00 on Monday over the whole of Tuesday to 05:00 on Wednesday, so the
    // full day is the middle of one long stretch.
    const std::uint16_t whole[] = {Work | 0};
    const std::uint16_t after[] = {Work | 0, Break | 300};
    days.GetOrCreateDay(Monday)->FillActivities(before);
    days.GetOrCreateDay(Monday)->AddVehicleLastUse(
        Vehicle("013_A", At(Monday, 6), At(Monday, 19), 1000, 1200));
    days.GetOrCreateDay(Monday)->SortEvents();
    days.GetOrCreateDay(Monday + 1)->FillActivities(whole);
    days.GetOrCreateDay(Monday + 2)->FillActivities(after);
    // The last argument asks for the replacement, which also reaches the parts of the stretch on
    // the days before and after: 240, 1440 and 300 minutes turn unknown.
    RunTotalPasses(days, M, M + 2, true);

    EXPECT_EQ(Activities(*days.At(M)), "0@0+1200 4@1200+240");
    EXPECT_EQ(days.At(M)->WorkMinutes, 0);
    EXPECT_EQ(days.At(M + 1)->UnknownMinutes, 1440);
    EXPECT_EQ(days.At(M + 1)->WorkMinutes, 0);
    EXPECT_EQ(Activities(*days.At(M + 2)), "4@0+300 0@300+1140");
    EXPECT_EQ(days.At(M + 2)->UnknownMinutes, 300);
}

TEST(DayPasses, OdometerEntriesOfOneReadingMergeAcrossCountries) {
    TDriverDay day(Monday, false, false);
    const std::uint16_t words[] = {Break | 0};
    day.FillActivities(words);
    // Two pairs follow: the reading 1000 under the countries 0 and 0x11, and 2000 twice under
    // 0x0D.
    day.AddPlaceEntry({At(Monday, 6), 0, 0, 0, 1000});
    day.AddPlaceEntry({At(Monday, 7), 1, 0x11, 2, 1000});
    day.AddPlaceEntry({At(Monday, 8), 0, 0x0D, 0, 2000});
    day.AddPlaceEntry({At(Monday, 9), 1, 0x0D, 0, 2000});
    day.SortEvents();
    MergeOdometerEntries(day);

    std::vector<std::pair<int, int>> readings;
    for (const TDayEntry& item : day.Events)
        if (item.Event->Kind == dekOdometer)
            readings.emplace_back(item.Event->Value, item.Event->PlaceCountry);
    // The earlier entry of a reading with another country is merged into the later; with the same
    // country both stay.
    EXPECT_EQ(readings, (std::vector<std::pair<int, int>>{{1000, 0x11}, {2000, 0x0D}, {2000, 0x0D}}));
}

TEST(DayPasses, OutOfScopeEndWithoutBeginReachesBackOverEarlierDaysOfItsVehicle) {
    TDriverDayList days;
    const std::uint16_t words[] = {Break | 0, Driving | 600};
    for (int d = Monday; d < Monday + 3; ++d)
        days.GetOrCreateDay(d)->FillActivities(words);
    // Monday's driving was done in another vehicle; Tuesday and Wednesday in the one the end names.
    days.Find(Monday)->AddVehicleFirstUse(Vehicle("013_OTHER", At(Monday, 10), 0, 10, 0));
    days.Find(Monday + 1)->AddVehicleFirstUse(Vehicle("013_TRUCK", At(Monday + 1, 10), 0, 10, 0));
    // No begin precedes this end, so the pass has to look back, beyond Wednesday's own start.
    days.Find(Monday + 2)->AddSpecificCondition({At(Monday + 2, 12), 2});
    RunFirstPasses(days);
    RunMarkingPasses(days, M, M + 2);

    // Writes one character for each activity, "x" when it is out of scope.
    auto marks = [&](int dayNumber) {
        std::string text;
        for (const TDayEntry& item : days.Find(dayNumber)->Events)
            if (item.Event->IsActivity)
                text += item.Event->OutOfScope ? "x" : "-";
        return text;
    };
    // Wednesday is marked from its start. On Tuesday the mark reaches back to the driving, which
    // began with the insertion at 10:00, but not to the rest before it. Monday's other vehicle
    // stays outside.
    EXPECT_EQ(marks(Monday + 2), "xx");
    EXPECT_EQ(marks(Monday + 1), "-x");
    EXPECT_EQ(marks(Monday), "--");
}

} // namespace
} // namespace qelm
