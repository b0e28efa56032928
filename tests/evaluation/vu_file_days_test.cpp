/*
 * Decodes built images and turns them into days, checking how UTC change words move onto local
 * days. Words shifted past local midnight are carried into the following day, and a day made only
 * of such words is marked as carried. Expected rows are in local minutes, so a shift of 60 moves
 * the first word of a day to minute 60.
 */
#include "acquisition/vu_decoder.h"
#include "evaluation/vu_file_days.h"
#include "platform/rtl/date_time.h"
#include "tests/fixtures/vu_image_builder.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::ChangeWord;
using test::TimeRealOf;

struct TRow {
    int Kind;
    int Start;
    int Minutes;
    bool operator==(const TRow&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TRow& row) {
    return out << "{" << row.Kind << " " << row.Start << "+" << row.Minutes << "}";
}

std::vector<TRow> DriverRows(const TVehicleDay* day) {
    std::vector<TRow> rows;
    // A day that does not exist reads as one without rows, so comparisons fail cleanly without a
    // null access.
    if (day == nullptr)
        return rows;
    for (const TVehicleDayEntry& item : day->DriverEvents)
        if (item.Event->IsActivity)
            rows.push_back({item.Event->Kind, item.Event->StartMinute, item.Event->DurationMinutes});
    return rows;
}

// Builds one file of driver-slot days (UTC dates in March 2021) in the zone given.
class LocalTimeDays : public ::testing::Test {
protected:
    void Build(const std::vector<std::pair<int, std::vector<std::uint16_t>>>& days, const TTimeZone& zone) {
        test::TVuImageBuilder builder;
        // The download lies after all the March days, so it cuts none of them short.
        builder.Contents.Overview.DownloadTime = builder.Contents.Overview.CurrentTime =
            TimeRealOf(2021, 4, 1);
        for (const auto& [dayOfMonth, words] : days)
            builder.Contents.Days.push_back({TimeRealOf(2021, 3, dayOfMonth), 0xFFFFFF, {}, words, {}, {}});
        TMFileDetailsRaw details;
        // A failed ASSERT leaves only this helper; the test body still runs on with whatever days
        // exist.
        ASSERT_TRUE(DecodeVuFile(builder.Build(), &details, zone));
        // Days and locks are members, so a second Build in the same test adds to the result of the
        // first.
        BuildDays(Days, Locks, details, zone);
    }

    const TVehicleDay* Day(int dayOfMonth) const {
        return ExistingDay(Days, static_cast<int>(EncodeDate(2021, 3, dayOfMonth)));
    }

    TVehicleDays Days;
    TVehicleLockList Locks;
};

TEST_F(LocalTimeDays, DrivingBeforeMidnightUtcContinuesOnTheNextDay) {
    Build({{1, {ChangeWord(0, 0), ChangeWord(3, 1410)}}, {2, {ChangeWord(3, 0), ChangeWord(0, 120)}}},
          {60, false});
    // 23:30 UTC is 00:30 local; the next day's own 00:00 word repeats the driving and is dropped.
    EXPECT_EQ(DriverRows(Day(1)), (std::vector<TRow>{{0, 60, 1380}}));
    EXPECT_EQ(DriverRows(Day(2)), (std::vector<TRow>{{0, 0, 30}, {3, 30, 150}, {0, 180, 1260}}));
}

TEST_F(LocalTimeDays, WordsPastTheLastMidnightStartTheNextDay) {
    Build({{1, {ChangeWord(0, 0), ChangeWord(3, 1400)}}}, {60, false});
    // The download's day ends at 01:00 local of the next day.
    EXPECT_EQ(DriverRows(Day(2)), (std::vector<TRow>{{0, 0, 20}, {3, 20, 40}}));
    EXPECT_TRUE(Day(2)->ActivitiesFromCarry);
}

// The carry reaches only the day right after the words. 2 March gets their last hour, 3 March is
// not created, and 5 March starts at minute 60 with nothing before it.
TEST_F(LocalTimeDays, WordsBeforeAGapStartTheDayAfter) {
    Build({{1, {ChangeWord(2, 0)}}, {5, {ChangeWord(0, 0)}}}, {60, false});
    EXPECT_EQ(DriverRows(Day(2)), (std::vector<TRow>{{2, 0, 60}}));
    EXPECT_EQ(Day(3), nullptr);
    EXPECT_EQ(DriverRows(Day(5)), (std::vector<TRow>{{0, 60, 1380}}));
}

// The first file leaves 2 March with a carried hour only. The second file holds that day itself,
// so its rows replace the carried one and the mark is cleared.
TEST_F(LocalTimeDays, CarriedDayGivesWayToAFileHoldingTheWholeDay) {
    Build({{1, {ChangeWord(2, 0)}}}, {60, false});
    Build({{2, {ChangeWord(3, 0)}}}, {60, false});
    EXPECT_EQ(DriverRows(Day(2)), (std::vector<TRow>{{3, 60, 1380}}));
    EXPECT_FALSE(Day(2)->ActivitiesFromCarry);
}

TEST_F(LocalTimeDays, NoOffsetAndNoSummerTimeKeepTheWords) {
    Build({{1, {ChangeWord(0, 0), ChangeWord(3, 1410)}}}, {0, false});
    EXPECT_EQ(DriverRows(Day(1)), (std::vector<TRow>{{0, 0, 1410}, {3, 1410, 30}}));
    EXPECT_EQ(Day(2), nullptr);
}

// Summer time begins at 01:00 UTC on 28 March 2021. Words at 0 and 30 move by 60 minutes, the word
// at 120 by 120 to minute 240. Row lengths follow the local clock, so the middle row is 240 - 90 =
// 150 minutes and includes the skipped hour.
TEST_F(LocalTimeDays, MarchChangeDayShiftsFromOneUtc) {
    Build({{28, {ChangeWord(0, 0), ChangeWord(2, 30), ChangeWord(3, 120)}}}, {60, true});
    EXPECT_EQ(DriverRows(Day(28)), (std::vector<TRow>{{0, 60, 30}, {2, 90, 150}, {3, 240, 1200}}));
}

} // namespace
} // namespace qelm
