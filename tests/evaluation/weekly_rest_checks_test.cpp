/*
 * Writes activity tables in a short notation, evaluates them and checks the weekly rests found and
 * the infringements reported. The tables start on Monday 3 March 2014 at 06:00, so rest starts and
 * dates follow from adding up the durations. Expected findings are given as type, amount, date and
 * a further number, with the amount mostly the minutes by which a rule is missed. The last group
 * covers the postponed weekly rest on trips abroad, which also depends on vehicle type and place.
 */
#include "tests/evaluation/activity_table.h"

#include "platform/rtl/date_time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace qelm::test {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// Limits the findings to the types about weekly rest, so that other infringements of the same
// table do not disturb the comparison.
const std::initializer_list<int> WeeklyRestTypes = {20, 21, 22, 23, 24, 25, 26, 35, 36, 37};
// The shift lasts 8:45, so one begun at 06:00 ends at 14:45. That is why rests are looked up at
// 14:45 in the tests below.
const char* const DayOfWork = "D 4:00, B 0:45, D 4:00";

std::string At(std::string_view day, int daysLater, const char* time = "06:00") {
    // Days are added to midnight and the time is appended as text, so the date cannot tip over
    // through rounding of the time of day.
    return FormatDateTime("yyyy-mm-dd", Moment(std::string(day) + " 00:00") + daysLater) + " " + time;
}

const TRestData* RestStartingAt(const TEvaluation& result, std::string_view moment) {
    // Moments are fractions of a day in floating point, so they are compared within 1e-6 days,
    // about a tenth of a second. Null is returned when no rest starts there.
    for (const TRestData* rest : result.Rests())
        if (std::abs(rest->StartTime - Moment(moment)) < 1e-6)
            return rest;
    return nullptr;
}

TEST(WeeklyRestChecks, RegularWeekendsAreRegularWeeklyRests) {
    TActivityTable table("2014-03-03 06:00");
    for (int week = 0; week < 4; ++week)
        table.Daily(5, DayOfWork).RestUntil(At("2014-03-10", 7 * week));
    // The closing hour of driving ends the last weekend, so it is followed by work like the
    // others.
    table.Add("D 1:00");
    const TEvaluation result = Evaluate(table);
    EXPECT_THAT(result.Found(), IsEmpty());
    for (int week = 0; week < 4; ++week) {
        const TRestData* weekend = RestStartingAt(result, At("2014-03-07", 7 * week, "14:45"));
        ASSERT_NE(weekend, nullptr) << week;
        EXPECT_EQ(weekend->RestKind, 2) << week;
        EXPECT_TRUE(weekend->UsedAsWeekly) << week;
    }
}

TEST(WeeklyRestChecks, ReducedWeeklyRestOwesCompensation) {
    // A short weekend, then 45-hour weekends that have nothing to spare until the deadline.
    struct TCase {
        const char* Weekend;
        int Due;
    };
    // The debt is what is missing to 45 hours: 15 hours or 900 minutes after 30:00, 21 hours or
    // 1260 minutes after 24:00.
    for (const TCase c : {TCase{"R 30:00", 900}, TCase{"R 24:00", 1260}}) {
        TActivityTable table("2014-03-03 06:00");
        table.Daily(5, DayOfWork).Add(c.Weekend);
        for (int week = 0; week < 5; ++week)
            table.Daily(5, DayOfWork).Add("R 45:00");
        table.Add("D 1:00");
        const TEvaluation result = Evaluate(table);
        const TRestData* reduced = RestStartingAt(result, "2014-03-07 14:45");
        ASSERT_NE(reduced, nullptr);
        EXPECT_EQ(reduced->RestKind, 1) << c.Weekend;
        EXPECT_EQ(reduced->CompensationDue, c.Due) << c.Weekend;
        // The list is kept in one variable because the iterators for the search and for the end
        // test must come from the same container.
        const auto rests = result.Rests();
        const auto next = std::find_if(rests.begin(), rests.end(), [&](const TRestData* rest) {
            // Daily rests between these shifts last 15:15, or 915 minutes, so the limit of 1200
            // skips them and finds the next weekend.
            return rest->StartTime > reduced->StartTime && rest->Minutes > 1200;
        });
        ASSERT_NE(next, rests.end());
        EXPECT_EQ((*next)->Minutes, 2700);
        EXPECT_EQ((*next)->RestKind, 2) << c.Weekend;
        EXPECT_THAT(result.Found(WeeklyRestTypes), ElementsAre(TFound{24, c.Due, "2014-03-08", 0}))
            << c.Weekend;
    }
}

TEST(WeeklyRestChecks, LongerWeekendCompensatesTheReduction) {
    TActivityTable table("2014-03-03 06:00");
    table.Daily(5, DayOfWork).Add("R 30:00");
    // 61 hours leave 16 beyond the regular 45, which covers the 15 hours owed from the first
    // weekend.
    table.Daily(5, DayOfWork).Add("R 61:00");
    for (int week = 0; week < 3; ++week)
        table.Daily(5, DayOfWork).Add("R 45:00");
    table.Add("D 1:00");
    const TEvaluation result = Evaluate(table);
    EXPECT_THAT(result.Found(WeeklyRestTypes), IsEmpty());
    const TRestData* reduced = RestStartingAt(result, "2014-03-07 14:45");
    ASSERT_NE(reduced, nullptr);
    ASSERT_NE(reduced->CompensatingRest, nullptr);
    const TCompensation& compensation = reduced->CompensatingRest->Compensations.at(0);
    EXPECT_EQ(compensation.Minutes, 900);
    EXPECT_EQ(compensation.Reduced, reduced);
    // Taken from what lies beyond the compensating rest's own 45 hours.
    EXPECT_DOUBLE_EQ(compensation.StartTime, reduced->CompensatingRest->StartTime + 45.0 / 24);
}

TEST(WeeklyRestChecks, ReducedWeeklyRestBelowTwentyFourHours) {
    TActivityTable table("2014-03-03 06:00");
    table.Daily(6, DayOfWork).Add("R 22:00");
    table.Daily(6, DayOfWork).Add("R 45:00, D 1:00");
    const TEvaluation result = Evaluate(table);
    // 22 hours are 120 minutes short of the 24-hour minimum, and that shortage is reported by
    // itself.
    EXPECT_THAT(result.Found({22, 24, 25}), ElementsAre(TFound{22, 120, "2014-03-09", 2}));
    // The rest at the end of the data spares enough to compensate it.
    const TRestData* reduced = RestStartingAt(result, "2014-03-08 14:45");
    ASSERT_NE(reduced, nullptr);
    // The debt counts from 24 hours up to 45, that is 21 hours or 1260 minutes; the two hours
    // below 24 are not added to it.
    EXPECT_EQ(reduced->CompensationDue, 1260);
    EXPECT_NE(reduced->CompensatingRest, nullptr);
}

TEST(WeeklyRestChecks, WeeklyRestAfterSevenDays) {
    // Eight shifts of 10:30 with 12 hours between them: the weekly rest begins 168 hours after the last.
    TActivityTable table("2014-03-03 06:00");
    for (int shift = 0; shift < 8; ++shift)
        table.Add("D 4:00, B 0:45, D 4:00, B 0:30, W 1:15").Add(shift < 7 ? "R 12:00" : "R 45:00");
    table.Add("D 1:00");
    const TEvaluation result = Evaluate(table);
    // No place was recorded, so the 12-day rule could not be examined.
    EXPECT_THAT(result.Found(WeeklyRestTypes),
                ElementsAre(TFound{26, 1440, "2014-03-09", 0}, TFound{37, 7, "2014-03-09", 0}));
    const TInfringementData2& late = *result.First(26);
    EXPECT_DOUBLE_EQ(late.StartTime, Moment("2014-03-03 06:00"));
    EXPECT_DOUBLE_EQ(late.EndTime, Moment("2014-03-10 06:00"));
    EXPECT_EQ(late.Duration, 7 * 1440);
}

// Saturday 14:45 to Monday 06:00 is 39:15, over 24 hours but under 45. Each double week has its
// weekly rests but no regular one, so the regular 45 hours, 2700 minutes, are missed.
TEST(WeeklyRestChecks, DoubleWeekWithoutRegularWeeklyRest) {
    // Six shifts a week and 39-hour weekends: every weekly rest is reduced.
    TActivityTable table("2014-03-03 06:00");
    for (int week = 0; week < 4; ++week)
        table.Daily(6, DayOfWork).RestUntil(At("2014-03-10", 7 * week));
    table.Add("D 1:00");
    const auto found = Evaluate(table).Found({21, 23});
    EXPECT_THAT(found, Contains(TFound{21, 2700, "2014-03-23", 3}));
    // Type 23 was asked for as well and must not appear here.
    EXPECT_THAT(found, Each(Field(&TFound::Type, 21)));
}

TEST(WeeklyRestChecks, DoubleWeekWithOneWeeklyRest) {
    TActivityTable table("2014-03-03 06:00");
    // This weekend ends on Monday 10 March at 06:00 and so still touches the double week from 10
    // to 23 March. The 22 shifts that follow leave the one from 17 to 30 March without a weekly
    // rest.
    table.Daily(5, DayOfWork).RestUntil("2014-03-10 06:00");
    table.Daily(22, DayOfWork).Add("R 45:00, D 1:00");
    const auto found = Evaluate(table).Found({21, 23});
    EXPECT_THAT(found, Contains(TFound{23, 1440, "2014-03-23", 3}));
    // The double week that no weekly rest touches misses both.
    EXPECT_THAT(found, Contains(TFound{21, 2700, "2014-03-30", 3}));
}

TEST(WeeklyRestChecks, LastPieceOfAVeryLongRestIsTakenAsRegular) {
    // 210 hours of rest at the end: pieces of 45, 45, 45, 45 and 30 hours; no regular rest follows the last.
    TActivityTable table("2014-03-03 06:00");
    table.Add(DayOfWork).Add("R 210:00");
    const TEvaluation result = Evaluate(table);
    // Four pieces of 45 hours use up 180 of the 210. The last piece has 30, which is 15 hours or
    // 900 minutes short of a regular rest.
    EXPECT_THAT(result.Found({20}), ElementsAre(TFound{20, 900, "2014-03-12", 3}));
}

class TwelveDayRule : public testing::Test {
protected:
    static constexpr int Home = 13;
    static constexpr int Abroad = 17;

    // Eleven days on one trip abroad, then the weekly rest.
    static void Trip(TActivityTable& table, const std::string& vehicle, const char* weeklyRest) {
        // The first shift has the home place and no vehicle; vehicle and foreign place are set
        // after it, so they apply to the ten shifts from 4 March on. The weekly rest then starts
        // on 13 March at 14:45.
        table.ThroughDayModel().RestUntil("2014-03-03 06:00");
        table.Place(Home).Add(DayOfWork).RestUntil("2014-03-04 06:00");
        table.Vehicle(vehicle).Place(Abroad);
        table.Daily(10, DayOfWork).Add(weeklyRest).Add("D 1:00");
    }

    // Passed to the evaluation to look up the type of a vehicle by its key; a key other than these
    // two gives -1.
    static int VehicleType(const std::string& key) { return key == "coach" ? 3 : key == "lorry" ? 1 : -1; }
};

TEST_F(TwelveDayRule, CoachTripAbroadPostponesTheWeeklyRest) {
    TActivityTable table;
    Trip(table, "coach", "R 72:00");
    const TEvaluation result = Evaluate(table, TProfilesData(), VehicleType);
    EXPECT_THAT(result.Found({26, 35, 37}), IsEmpty());
    for (const TShiftData2* shift : result.Shifts())
        if (shift->StartTime < Moment("2014-03-14 00:00")) {
            EXPECT_TRUE(shift->TwelveDays) << FormatDateTime("yyyy-mm-dd", shift->StartTime);
        }
    // The 72 hours are split into a regular rest of 45 hours and a reduced one of 27, which starts
    // 45 hours later on 15 March at 11:45.
    const TRestData* first = RestStartingAt(result, "2014-03-13 14:45");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Minutes, 2700);
    EXPECT_EQ(first->RestKind, 2);
    const TRestData* second = RestStartingAt(result, "2014-03-15 11:45");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Minutes, 27 * 60);
    EXPECT_EQ(second->RestKind, 1);
}

// A regular and a reduced weekly rest together need 45 + 24 = 69 hours. With 50 hours, 19 hours or
// 1140 minutes are missing.
TEST_F(TwelveDayRule, RestAfterTheTripMustBeSixtyNineHours) {
    TActivityTable table;
    Trip(table, "coach", "R 50:00");
    const TEvaluation result = Evaluate(table, TProfilesData(), VehicleType);
    EXPECT_THAT(result.Found({26, 35, 37}), ElementsAre(TFound{35, 1140, "2014-03-15", 3}));
}

// The same trip in a vehicle of another type gets no postponement. From 3 March 06:00 to 13 March
// 14:45 are 14925 minutes, and 14925 less the 8640 of six days gives 6285.
TEST_F(TwelveDayRule, LorryTripIsLate) {
    TActivityTable table;
    Trip(table, "lorry", "R 72:00");
    const TEvaluation result = Evaluate(table, TProfilesData(), VehicleType);
    EXPECT_THAT(result.Found({26, 35, 37}),
                ElementsAre(TFound{26, 6285, "2014-03-09", 0}, TFound{37, 4, "2014-03-09", 0}));
    EXPECT_FALSE(result.Shifts()[0]->TwelveDays);
}

} // namespace
} // namespace qelm::test
