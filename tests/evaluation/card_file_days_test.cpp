/*
 * Checks how the records of a driver card become the days of a TDriverDayList. Each test describes
 * a card in TCardContents, has the builder turn it into bytes and loads these with a local time
 * rule and a file source, then compares the days as short strings. The list and the range live as
 * long as the fixture, so a second load in a test meets the days of the first; several tests use
 * this to check which file wins. The last test decodes the file itself and fills only a period.
 */
#include "evaluation/card_file_days.h"

#include "acquisition/card_decoder.h"

#include "evaluation/driver_day_list.h"
#include "platform/rtl/date_time.h"
#include "tests/fixtures/card_image_builder.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::ChangeWord;
using test::TCardContents;
using test::TCardImageBuilder;
using test::TimeRealOf;

// Kind numbers as ChangeWord takes them and as Activities prints them. A 4 in the expected strings
// is unknown time, which in these tests comes from gaps and not from a word.
constexpr int Rest = 0;
constexpr int Work = 2;
constexpr int Driving = 3;

// Gives a day number for Find; TCardDayRange holds list indexes instead, so the tests subtract
// FirstDayNumber before comparing with it.
int Day(int year, int month, int day) {
    return static_cast<int>(EncodeDate(year, month, day));
}

// The activity entries of a day as "kind@minute+length", in list order.
std::string Activities(const TDriverDay* day) {
    // A day that is not in the list shows up as text in the failed comparison instead of ending
    // the test run with a null access.
    if (day == nullptr)
        return "missing";
    std::string text;
    for (const TDayEntry& item : day->Events) {
        const TDriverEventData& entry = *item.Event;
        if (!entry.IsActivity)
            continue;
        if (!text.empty())
            text += " ";
        text += std::to_string(entry.Kind) + "@" + std::to_string(entry.StartMinute) + "+" +
                std::to_string(entry.DurationMinutes);
    }
    return text;
}

// Counts entries of one kind, activities or not. The day must exist, as it is not checked for null
// here.
int CountKind(const TDriverDay* day, std::uint8_t kind) {
    int count = 0;
    for (const TDayEntry& item : day->Events)
        count += item.Event->Kind == kind ? 1 : 0;
    return count;
}

class CardFileDays : public ::testing::Test {
protected:
    // The expiry lies after the 2021 dates used below, because records outside the card's validity
    // are left out.
    TCardContents Contents() const {
        TCardContents c;
        c.CardExpiryDate = TimeRealOf(2026, 1, 1);
        return c;
    }

    // Adds to Days and Range without clearing them, so the order of calls is the order in which
    // files are read. The ASSERT leaves only this helper; the test itself goes on after a failed
    // load.
    void Load(const TCardContents& contents, const TLocalTimeRule& rule = {},
              const TCardFileSource& source = {}) {
        TCardImageBuilder builder;
        builder.Contents = contents;
        ASSERT_TRUE(LoadCardImage(Days, Range, builder.Build(), rule, source));
    }

    // Alternates rest and work hour by hour from midnight: a count of 3 gives rest at 0, work at
    // 60 and rest at 120. The count must not pass 24, or the minutes leave the day.
    std::vector<std::uint16_t> Words(int count) const {
        std::vector<std::uint16_t> words;
        for (int i = 0; i < count; ++i)
            words.push_back(ChangeWord(i % 2 == 0 ? Rest : Work, i * 60));
        return words;
    }

    TDriverDayList Days;
    // First and Last are list indexes, and they may be read as a range only once Empty is false.
    TCardDayRange Range;
};

TEST_F(CardFileDays, RecordsBecomeDaysWithUnknownBeforeTheFirstChange) {
    TCardContents c = Contents();
    c.Days = {{TimeRealOf(2021, 3, 1), 1, 0, {ChangeWord(Driving, 360), ChangeWord(Rest, 600)}},
              {TimeRealOf(2021, 3, 3), 1, 0, {ChangeWord(Rest, 0)}}};
    Load(c);

    // The first word comes at 06:00, so minutes 0 to 360 are filled as unknown. That stretch
    // counts as a change too, which makes three out of two words.
    EXPECT_EQ(Activities(Days.Find(Day(2021, 3, 1))), "4@0+360 3@360+240 0@600+840");
    EXPECT_EQ(Days.Find(Day(2021, 3, 1))->ChangeCount, 3);
    // A day inside the card's range without a record is unknown.
    EXPECT_EQ(Activities(Days.Find(Day(2021, 3, 2))), "4@0+1440");
    // The key is the date, the time 000000 and a four-character code.
    EXPECT_EQ(Days.Find(Day(2021, 3, 2))->Events[0].Key, "202103020000001000");
    EXPECT_EQ(Days.Find(Day(2021, 3, 2))->ChangeCount, 1);
    EXPECT_EQ(Activities(Days.Find(Day(2021, 3, 3))), "0@0+1440");
    EXPECT_EQ(Range.First, Day(2021, 3, 1) - FirstDayNumber);
    EXPECT_EQ(Range.Last, Day(2021, 3, 3) - FirstDayNumber);
}

TEST_F(CardFileDays, RepeatedAndEarlierMinutesAreSortedOut) {
    TCardContents c = Contents();
    // The first word repeated as the third after a midnight word; then a repeated and an earlier minute.
    c.Days = {{TimeRealOf(2021, 3, 1),
               1,
               0,
               {ChangeWord(Work, 0), ChangeWord(Rest, 0), ChangeWord(Work, 0), ChangeWord(Driving, 300),
                ChangeWord(Rest, 300), ChangeWord(Work, 200), ChangeWord(Driving, 400)}}};
    Load(c);
    // Work stands at minute 0, the later word wins at minute 300, so rest replaces driving, and
    // the work at 200 is dropped because it lies before 300. The last driving runs to midnight,
    // 1440 - 400 = 1040 minutes.
    EXPECT_EQ(Activities(Days.Find(Day(2021, 3, 1))), "2@0+300 0@300+100 3@400+1040");
}

TEST_F(CardFileDays, AnOlderFileWithMoreChangesReplacesOnlyTheActivities) {
    TCardContents newer = Contents();
    newer.Days = {{TimeRealOf(2021, 3, 1), 1, 0, Words(12)}};
    newer.Vehicles = {
        {1000, 1200, TimeRealOf(2021, 3, 1, 8), TimeRealOf(2021, 3, 1, 16), 0x0D, 1, "B AB 123", 1}};
    Load(newer);
    TCardContents older = Contents();
    older.Days = {{TimeRealOf(2021, 3, 1), 1, 0, Words(15)}};
    older.Vehicles.clear();
    // This file has 15 changes against 12 and no vehicle records, so the card and odometer entries
    // counted below can only come from the first load.
    Load(older);

    const TDriverDay* day = Days.Find(Day(2021, 3, 1));
    EXPECT_EQ(day->ChangeCount, 15);
    EXPECT_EQ(CountKind(day, dekCardIn), 1);
    EXPECT_EQ(CountKind(day, dekCardOut), 1);
    EXPECT_EQ(CountKind(day, dekOdometer), 2);
    EXPECT_TRUE(day->HasCardInOut);

    TCardContents same = Contents();
    same.Days = {{TimeRealOf(2021, 3, 1), 1, 0, Words(15)}};
    // Word 14 was a rest; as driving it is the single difference between two files of 15 changes
    // each, so a driving entry would show that the day had been replaced.
    same.Days[0].Changes[14] = ChangeWord(Driving, 14 * 60);
    Load(same);
    EXPECT_EQ(Activities(Days.Find(Day(2021, 3, 1))).substr(0, 6), "0@0+60");
    EXPECT_EQ(CountKind(Days.Find(Day(2021, 3, 1)), dekDriving), 0)
        << "a file with as many changes is not taken";
}

TEST_F(CardFileDays, OffsetMovesLateDrivingIntoTheNextDay) {
    TCardContents c = Contents();
    c.Days = {{TimeRealOf(2021, 3, 1), 1, 0, {ChangeWord(Rest, 0), ChangeWord(Driving, 1410)}}};
    Load(c, {60, false});

    // With an offset of 60 minutes the first local hour belongs to a UTC day without a record and
    // is unknown. The driving at 1410 moves to 1470, which is minute 30 of the next day.
    EXPECT_EQ(Activities(Days.Find(Day(2021, 3, 1))), "4@0+60 0@60+1380");
    // The recorded UTC day ends at 01:00 local time, so the driving stops at minute 60 and unknown
    // time follows. The day exists only through this tail, and the range grows to include it.
    EXPECT_EQ(Activities(Days.Find(Day(2021, 3, 2))), "0@0+30 3@30+30 4@60+1380");
    EXPECT_EQ(Range.Last, Day(2021, 3, 2) - FirstDayNumber);
}

TEST_F(CardFileDays, ActivityRunningAtMidnightContinuesInLocalTime) {
    TCardContents c = Contents();
    // The third day starts with driving at 00:00 UTC, minute 60 in local time, so the rest of the
    // second day has to fill its first hour.
    c.Days = {{TimeRealOf(2021, 3, 1), 1, 0, {ChangeWord(Rest, 0), ChangeWord(Work, 1380)}},
              {TimeRealOf(2021, 3, 2), 1, 0, {ChangeWord(Work, 0), ChangeWord(Rest, 120)}},
              {TimeRealOf(2021, 3, 3), 1, 0, {ChangeWord(Driving, 0), ChangeWord(Rest, 120)}}};
    Load(c, {60, false});

    // 00:00-01:00 local of the second day is the work begun at 23:00 UTC, merged with its continuation.
    EXPECT_EQ(Activities(Days.Find(Day(2021, 3, 2))), "2@0+180 0@180+1260");
    // Driving words are never merged.
    EXPECT_EQ(Activities(Days.Find(Day(2021, 3, 3))), "0@0+60 3@60+120 0@180+1260");
}

TEST_F(CardFileDays, SummerTimeChangesAtOneUtc) {
    TCardContents c = Contents();
    // 2021-03-28 is the March change day.
    c.Days = {{TimeRealOf(2021, 3, 28),
               1,
               0,
               {ChangeWord(Rest, 0), ChangeWord(Work, 30), ChangeWord(Driving, 90)}}};
    Load(c, {60, true});
    // Rest and work lie before 01:00 UTC and move by 60 minutes, to 60 and 90; the driving at 90
    // lies after it and moves by 120, to 210. The work is given 120 minutes by the local clock,
    // though only 60 passed in UTC.
    EXPECT_EQ(Activities(Days.Find(Day(2021, 3, 28))), "4@0+60 0@60+30 2@90+120 3@210+1230");

    // The UTC day now ends at 02:00 local time, so the driving reaches minute 120.
    EXPECT_EQ(Activities(Days.Find(Day(2021, 3, 29))), "3@0+120 4@120+1320");
}

TEST_F(CardFileDays, SummerTimeEndRepeatsAnHourWithoutOverlap) {
    TCardContents c = Contents();
    // 2021-10-31 is the October change day: 00:30 UTC is 02:30 local, 01:10 UTC is 02:10 local.
    c.Days = {{TimeRealOf(2021, 10, 31),
               1,
               0,
               {ChangeWord(Rest, 0), ChangeWord(Work, 30), ChangeWord(Driving, 70), ChangeWord(Rest, 200)}}};
    Load(c, {60, true});
    // The driving at 70 would become 130, before the work that starts at 150, so it is held at
    // 150. The rest at 200 becomes 260, which leaves the driving 110 minutes and the work none.
    EXPECT_EQ(Activities(Days.Find(Day(2021, 10, 31))), "4@0+120 0@120+30 3@150+110 0@260+1180");
}

TEST_F(CardFileDays, ShiftChangeToLocalTimeByState) {
    // State 0 adds the offset and state 2 adds an hour more. States 1 and 3 are the change days,
    // where the extra hour begins or ends at minute 60 UTC: in state 1 minute 59 becomes 119 and
    // minute 60 becomes 180. Wrapped means that the result passed midnight: 1410 + 60 = 1470, kept
    // as minute 30.
    struct TCase {
        int State, Minute, Offset, Expected;
        bool Wrapped;
    } cases[] = {
        {0, 600, 60, 660, false}, {2, 600, 60, 720, false}, {1, 59, 60, 119, false}, {1, 60, 60, 180, false},
        {3, 59, 60, 179, false},  {3, 60, 60, 120, false},  {0, 1410, 60, 30, true}, {2, 1380, 60, 60, true},
    };
    for (const TCase& t : cases) {
        // The minute takes the low 11 bits; the five bits above are all set, so the comparison
        // also shows that the shift leaves them alone.
        std::uint16_t word = static_cast<std::uint16_t>(0xF800 | t.Minute);
        EXPECT_EQ(ShiftChangeToLocalTime(word, t.State, t.Offset), t.Wrapped) << t.State << " " << t.Minute;
        EXPECT_EQ(word, 0xF800 | t.Expected) << t.State << " " << t.Minute;
    }
}

TEST_F(CardFileDays, NewestFileEndsWithUnknownFromTheDownload) {
    TCardContents c = Contents();
    c.Days = {{TimeRealOf(2021, 3, 1), 1, 0, {ChangeWord(Rest, 0), ChangeWord(Work, 480)}}};
    c.Vehicles.clear();
    Load(c, {}, {false, "C_20210301_1230_Driver.DDD", true});
    // The 1230 in the file name is minute 750: the work ends there after 270 minutes, and the
    // remaining 690 are unknown.
    EXPECT_EQ(Activities(Days.Find(Day(2021, 3, 1))), "0@0+480 2@480+270 4@750+690");

    TDriverDayList later;
    TCardDayRange range;
    TCardImageBuilder builder;
    builder.Contents = c;
    // Without a download time the unknown time begins a minute after the last change.
    ASSERT_TRUE(LoadCardImage(later, range, builder.Build(), {}, {false, "card.ddd", true}));
    EXPECT_EQ(Activities(later.Find(Day(2021, 3, 1))), "0@0+480 2@480+1 4@481+959");
}

// A second download of the same card, read after the newest, drives on past the newest one's end:
// its tail over midnight in local time does not replace what the newest built there.
TEST_F(CardFileDays, AnOlderDownloadsTailPastMidnightLeavesTheNewestEnd) {
    TCardContents c = Contents();
    // With the offset of 120 minutes the driving starts at 1260 local time, and without an end it
    // would run until 02:00 of the next day.
    c.Days = {{TimeRealOf(2021, 3, 1), 1, 0, {ChangeWord(Rest, 0), ChangeWord(Driving, 1140)}},
              {TimeRealOf(2021, 3, 3), 1, 0, {ChangeWord(Rest, 0)}}};
    c.Vehicles.clear();
    TCardContents last = c;
    last.Days.pop_back();
    const TLocalTimeRule utcPlusTwo{120, false};
    Load(last, utcPlusTwo, {false, "C_20210301_1930_Driver.DDD", true});
    const std::string newestEnd = Activities(Days.Find(Day(2021, 3, 2)));
    EXPECT_EQ(newestEnd, "4@0+1440");
    // The same contents, but not marked as the newest file, so nothing cuts the driving at the
    // download time. Its two hours past midnight must not replace the unknown time already there.
    Load(last, utcPlusTwo, {false, "C_20210301_1930_Driver (2).DDD", false});
    EXPECT_EQ(Activities(Days.Find(Day(2021, 3, 2))), newestEnd);
    // The download at 19:30 UTC is minute 1290 local time, which leaves 30 minutes of driving from
    // 1260.
    EXPECT_EQ(Activities(Days.Find(Day(2021, 3, 1))), "4@0+120 0@120+1140 3@1260+30 4@1290+150");

    // Days that only the older download recorded still come from it.
    TDriverDayList days;
    TCardDayRange range;
    TCardImageBuilder builder;
    builder.Contents = last;
    ASSERT_TRUE(LoadCardImage(days, range, builder.Build(), utcPlusTwo, {false, "a.DDD", true}));
    builder.Contents = c;
    ASSERT_TRUE(LoadCardImage(days, range, builder.Build(), utcPlusTwo, {false, "b.DDD", false}));
    // The first file has no record for this day, so the second one supplies it. Its rest starts at
    // 00:00 UTC, minute 120 here.
    EXPECT_EQ(Activities(days.Find(Day(2021, 3, 3))), "4@0+120 0@120+1320");
}

TEST_F(CardFileDays, ManualEntryCoversDaysWithoutRecords) {
    TCardContents c = Contents();
    const std::uint16_t manualRest = 0x6000 | ChangeWord(Rest, 0);
    // The bits 0x6000 mark a word as entered by hand. Such a word stands on both sides of the gap,
    // as the last of 1 March and the first of 4 March, and the days between become manual rest
    // instead of unknown.
    c.Days = {{TimeRealOf(2021, 3, 1), 1, 0, {ChangeWord(Work, 0), static_cast<std::uint16_t>(0x6000 | 600)}},
              {TimeRealOf(2021, 3, 4), 1, 0, {manualRest, ChangeWord(Work, 600)}}};
    Load(c);
    EXPECT_EQ(Activities(Days.Find(Day(2021, 3, 2))), "0@0+1440");
    EXPECT_TRUE(Days.Find(Day(2021, 3, 3))->Entry(0).ManualEntry);
}

TEST_F(CardFileDays, CardRecordsBecomeEntries) {
    TCardContents c = Contents();
    c.Days = {{TimeRealOf(2021, 3, 1), 1, 0, {ChangeWord(Rest, 0)}}};
    c.Vehicles.clear();
    // Card insertion while driving (type 5) has no end entry; other events have.
    c.Events = {{0, 5, TimeRealOf(2021, 3, 1, 8), TimeRealOf(2021, 3, 1, 9), 0x0D, "B AB 123"},
                {1, 2, TimeRealOf(2021, 3, 1, 10), TimeRealOf(2021, 3, 1, 11), 0x0D, "B AB 123"}};
    c.Faults = {{0, 0x31, TimeRealOf(2021, 3, 1, 12), TimeRealOf(2021, 3, 1, 12), 0x0D, "B AB 123"}};
    // The second place of the day, entered manually with another odometer, is left out.
    c.Places = {{TimeRealOf(2021, 3, 1, 6), 0, 0x0D, 0, 1000},
                {TimeRealOf(2021, 3, 1, 18), 2, 0x0D, 0, 1400}};
    // Out of scope: a begin replaced by a later begin, an end without a begin, a begin left open.
    c.SpecificConditions = {{TimeRealOf(2021, 3, 1, 7), 1},  {TimeRealOf(2021, 3, 1, 7, 30), 1},
                            {TimeRealOf(2021, 3, 1, 8), 2},  {TimeRealOf(2021, 3, 1, 9), 2},
                            {TimeRealOf(2021, 3, 1, 20), 1}, {TimeRealOf(2021, 3, 1, 21), 3}};
    Load(c);

    const TDriverDay* day = Days.Find(Day(2021, 3, 1));
    EXPECT_EQ(CountKind(day, dekEventBegin), 2);
    EXPECT_EQ(CountKind(day, dekEventEnd), 1);
    EXPECT_EQ(CountKind(day, dekFaultBegin), 1);
    // The fault begins and ends at the same moment and gives a begin entry only.
    EXPECT_EQ(CountKind(day, dekFaultEnd), 0);
    EXPECT_EQ(CountKind(day, dekOdometer), 1);
    // The begins of 07:30 and 20:00 remain, and one end of the two.
    EXPECT_EQ(CountKind(day, dekOutOfScopeBegin), 2);
    EXPECT_EQ(CountKind(day, dekOutOfScopeEnd), 1);
    EXPECT_EQ(CountKind(day, dekFerryTrain), 1);
    EXPECT_TRUE(day->HasEvents && day->HasFaults && day->HasPlaces && day->HasFerryTrain);
    // The count of two alone would not tell which of the two morning begins was kept.
    for (const TDayEntry& item : day->Events) {
        if (item.Event->Kind == dekOutOfScopeBegin) {
            EXPECT_NE(item.Event->StartMinute, 7 * 60);
        }
    }
}

TEST_F(CardFileDays, UndecodableImageChangesNothing) {
    TCardContents c = Contents();
    c.Days = {{TimeRealOf(2021, 3, 1), 1, 0, {ChangeWord(Rest, 0)}}};
    TCardImageBuilder builder;
    builder.Contents = c;
    std::vector<std::uint8_t> image = builder.Build();
    image[2] = 7; // a record kind other than data or signature
    EXPECT_FALSE(LoadCardImage(Days, Range, image, {}, {}));
    // The image fails to decode, so neither the list nor the range has been touched.
    EXPECT_EQ(Days.Count(), 0);
    EXPECT_TRUE(Range.Empty);
}

TEST_F(CardFileDays, RecordsOutsideTheCardValidityAreIgnored) {
    TCardContents c = Contents();
    c.CardValidityBegin = TimeRealOf(2021, 3, 2);
    c.Days = {{TimeRealOf(2021, 3, 1), 1, 0, {ChangeWord(Rest, 0)}},
              {TimeRealOf(2021, 3, 2), 1, 0, {ChangeWord(Rest, 0)}}};
    Load(c);
    // The day before the validity is absent, not unknown, and does not widen the range.
    EXPECT_EQ(Days.Find(Day(2021, 3, 1)), nullptr);
    EXPECT_EQ(Range.First, Day(2021, 3, 2) - FirstDayNumber);
}

TEST_F(CardFileDays, PeriodReadTakesOnlyActivitiesNearThePeriod) {
    TCardContents c = Contents();
    c.Days = {{TimeRealOf(2021, 3, 1), 1, 0, {ChangeWord(Rest, 0)}},
              {TimeRealOf(2021, 3, 5), 1, 0, {ChangeWord(Work, 300), ChangeWord(Rest, 200)}},
              {TimeRealOf(2021, 3, 9), 1, 0, {ChangeWord(Rest, 0)}}};
    TCardImageBuilder builder;
    builder.Contents = c;
    auto details = std::make_unique<TCFileDetailsRaw>();
    ASSERT_TRUE(DecodeCardFile(builder.Build(), *details));
    // Only the record of 5 March lies in the period from 4 to 6 March; those of 1 and 9 March must
    // not create days.
    FillFromCardFileInPeriod(Days, Range, *details, {}, Day(2021, 3, 4), Day(2021, 3, 6));

    EXPECT_EQ(Days.Find(Day(2021, 3, 1)), nullptr);
    EXPECT_EQ(Days.Find(Day(2021, 3, 9)), nullptr);
    // All words in stored order: the earlier minute is not dropped, and it starts no earlier than the
    // word before it.
    EXPECT_EQ(Activities(Days.Find(Day(2021, 3, 5))), "4@0+300 0@300+1140");
    // The rest at 200 is moved up to 300, which leaves the work no length, so it is missing from
    // the string. It still counts: unknown, work and rest make three changes.
    EXPECT_EQ(Days.Find(Day(2021, 3, 5))->ChangeCount, 3);
    EXPECT_EQ(CountKind(Days.Find(Day(2021, 3, 5)), dekCardIn), 0);
}

} // namespace
} // namespace qelm
