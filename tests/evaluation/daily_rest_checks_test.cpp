/*
 * Checks how the rest that closes a shift is judged and which infringements follow. Each test
 * writes the driver's time as a table, evaluates it and looks at the shifts and at the
 * infringements of the daily rest types. Most cases turn on a window counted from the start of the
 * shift, 24 hours for one driver and 30 for a team: only rest inside the window counts. The
 * expected excess is the number of minutes missing from the rest that was required.
 */
#include "tests/evaluation/activity_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace qelm::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Passed to Found, so that infringements of other rules do not disturb the comparison.
const std::initializer_list<int> DailyRestTypes = {11, 12, 13, 14, 15, 16, 17, 18, 19};

// A shift of the given length in hours that breaks no driving rule: driving, a break, work.
std::string Shift(int hours, const char* drive = "D") {
    // Driving and break take five hours and work fills the remainder, so the length must be above
    // 5: 13 gives W 8:00.
    return std::string(drive) + " 4:00, B 1:00, W " + std::to_string(hours - 5) + ":00";
}

struct TRestCase {
    const char* Name;
    int ShiftHours;
    const char* Rest;
    int Counted;
    bool Reduced;
};

TEST(DailyRestChecks, RestWithinTheShiftWindowIsCounted) {
    // The window leaves 24 hours less the shift: after 14 hours only 10 of the 11 hours count, 600
    // minutes, and the rest is a reduced one. After 13 hours the count ends at 660, even when the
    // rest lasts 15 hours.
    const TRestCase cases[] = {
        {"13 h shift, 11 h rest", 13, "R 11:00", 660, false},
        {"14 h shift, 11 h rest", 14, "R 11:00", 600, true},
        {"13 h shift, 15 h rest", 13, "R 15:00", 660, false},
        {"9 h rest", 10, "R 9:00", 540, true},
    };
    for (const TRestCase& c : cases) {
        TActivityTable table("2014-03-03 06:00");
        table.Add(Shift(c.ShiftHours)).Add(c.Rest).Add("D 1:00");
        const TEvaluation result = Evaluate(table);
        const TRestData& rest = *result.Shifts()[0]->ClosingRest;
        EXPECT_EQ(rest.CountedMinutes, c.Counted) << c.Name;
        EXPECT_EQ(rest.Reduced, c.Reduced) << c.Name;
        EXPECT_THAT(result.Found(DailyRestTypes), IsEmpty()) << c.Name;
    }
}

TEST(DailyRestChecks, RestsTooShortAreFound) {
    struct TCase {
        const char* Name;
        int ShiftHours;
        const char* Rest;
        TFound Expected;
        // The meaning depends on the type: the counted 480 minutes for type 14, but 9 for type 11.
        int Param;
        std::optional<int> DailyRestCounted;
    };
    // The 16-hour shift ends at 22:00, so 8 hours remain until 06:00, 60 minutes less than nine
    // hours. The 12-hour shift ends at 18:00 and its rest at 02:00, which puts the entry on 4
    // March.
    const TCase cases[] = {
        {"rest outside the window", 16, "R 10:00, D 1:00", TFound{14, 60, "2014-03-03", 2}, 480, 480},
        // Filed where the counted rest ended.
        {"rest shorter than nine hours", 12, "R 8:00, D 1:00", TFound{11, 60, "2014-03-04", 2}, 9,
         std::nullopt},
    };
    for (const TCase& c : cases) {
        TActivityTable table("2014-03-03 06:00");
        table.Add(Shift(c.ShiftHours)).Add(c.Rest);
        const TEvaluation result = Evaluate(table);
        EXPECT_THAT(result.Found(DailyRestTypes), ElementsAre(c.Expected)) << c.Name;
        ASSERT_NE(result.First(c.Expected.Type), nullptr) << c.Name;
        EXPECT_EQ(result.First(c.Expected.Type)->Param, c.Param) << c.Name;
        if (c.DailyRestCounted) {
            EXPECT_EQ(result.Shifts()[0]->DailyRestCounted, *c.DailyRestCounted) << c.Name;
        }
    }
}

TEST(DailyRestChecks, FourthReducedRestBetweenWeeklyRests) {
    struct TCase {
        const char* Rest;
        std::vector<TFound> Expected;
        int Type;
        std::optional<int> Param;
    };
    // With 10 hours each round takes 24 hours, so the fourth rest ends at 06:00 on 7 March. With
    // 11 hours the rounds take 25, but 14 hours of shift leave only 600 minutes in the window, 60
    // short of 660.
    const TCase cases[] = {
        {"R 10:00", {TFound{12, 60, "2014-03-07", 2}, TFound{17, 1, "2014-03-07", 0}}, 12, std::nullopt},
        // Eleven hours after a 14-hour shift are counted short.
        {"R 11:00", {TFound{15, 60, "2014-03-06", 2}, TFound{17, 1, "2014-03-06", 0}}, 15, 600},
    };
    for (const TCase& c : cases) {
        TActivityTable table("2014-03-03 06:00");
        for (int day = 0; day < 4; ++day)
            table.Add(Shift(14)).Add(c.Rest);
        table.Add("D 1:00");
        const TEvaluation result = Evaluate(table);
        EXPECT_EQ(result.Found(DailyRestTypes), c.Expected) << c.Rest;
        // The first three reduced rests give no infringement; the lists above hold only what the
        // fourth one causes.
        EXPECT_EQ(result.Shifts()[3]->ReducedRestNo, 4) << c.Rest;
        ASSERT_NE(result.First(c.Type), nullptr) << c.Rest;
        EXPECT_EQ(result.First(c.Type)->FerryFlag, 0) << c.Rest;
        if (c.Param) {
            EXPECT_EQ(result.First(c.Type)->Param, *c.Param) << c.Rest;
        }
    }
}

TEST(DailyRestChecks, TeamShiftsHaveThirtyHours) {
    struct TCase {
        int ShiftHours;
        const char* Rest;
        std::vector<TFound> Expected;
    };
    // Against 30 hours, 20 + 9 fits. After 22 hours only 8 of the 9 hours lie inside, 60 minutes
    // short. After 10 hours there is room, but the rest itself is an hour too short, and it ends
    // at midnight, so it is filed on 4 March.
    const TCase cases[] = {
        {20, "R 9:00", {}},
        {22, "R 9:00", {TFound{18, 60, "2014-03-04", 2}}},
        {10, "R 8:00", {TFound{19, 60, "2014-03-04", 2}}},
    };
    for (const TCase& c : cases) {
        // The first three entries take nine hours and work fills the remainder, so ShiftHours must
        // be above 9.
        TActivityTable table("2014-03-03 06:00");
        // The next shift runs so long that no later rest can replace this one.
        table.Add("D* 4:00, B 1:00, D* 4:00, W " + std::to_string(c.ShiftHours - 9) + ":00")
            .Add(c.Rest)
            .Add("D* 4:00, B 0:30, D* 1:30");
        const TEvaluation result = Evaluate(table);
        ASSERT_TRUE(result.Shifts()[0]->Team) << c.ShiftHours;
        EXPECT_EQ(result.Found(DailyRestTypes), c.Expected) << c.ShiftHours;
    }
}

TEST(DailyRestChecks, SplitRestOfThreeAndNineHours) {
    TActivityTable table("2014-03-03 06:00");
    table.Add("D 4:00, R 3:00, D 4:00, W 1:00, R 9:00, D 1:00");
    TEvaluation result = Evaluate(table);
    const TShiftData2& shift = *result.Shifts()[0];
    EXPECT_TRUE(shift.Split);
    // The three-hour rest is not part of the shift's minutes: 4 + 4 + 1 hours make 540.
    EXPECT_EQ(shift.Minutes, 540);
    EXPECT_EQ(shift.ClosingRest->CountedMinutes, 540);
    // After a first part of three hours, nine hours are a full rest and not a reduced one.
    EXPECT_FALSE(shift.ClosingRest->Reduced);
    EXPECT_THAT(result.Found(DailyRestTypes), IsEmpty());

    TActivityTable shorter("2014-03-03 06:00");
    shorter.Add("D 4:00, R 3:00, D 4:00, W 1:00, R 8:00, D 1:00");
    // Eight hours miss the second part by 60 minutes; the split gives this its own type, 13
    // instead of 11.
    EXPECT_THAT(Evaluate(shorter).Found(DailyRestTypes), ElementsAre(TFound{13, 60, "2014-03-04", 2}));
}

TEST(DailyRestChecks, SplitRestOutsideTheWindow) {
    // 16 hours with a 3-hour first part, then 10 hours: only 8 hours lie within the 24 hours.
    TActivityTable table("2014-03-03 06:00");
    table.Add("D 4:00, R 3:00, D 4:00, W 5:00, R 10:00, D 1:00");
    EXPECT_THAT(Evaluate(table).Found(DailyRestTypes), ElementsAre(TFound{16, 60, "2014-03-03", 2}));
}

TEST(DailyRestChecks, ShiftWithoutRestIsCutAtItsWindow) {
    TActivityTable table("2014-03-03 06:00");
    // The 12 hours of work pass midnight: its second line, 00:00-09:00, is shared at 06:00.
    table.Add("D 4:00, B 1:00, W 8:00, B 2:00, W 12:00, R 12:00, D 1:00");
    const TEvaluation result = Evaluate(table);
    const auto shifts = result.Shifts();
    ASSERT_GE(shifts.size(), 2U);
    // No rest of sufficient length starts within 24 hours, so the shift ends at the window's edge,
    // in the middle of an activity line.
    EXPECT_DOUBLE_EQ(shifts[0]->EndTime, Moment("2014-03-04 06:00"));
    EXPECT_EQ(shifts[0]->RestMinutes(), 0);
    EXPECT_EQ(shifts[0]->TrimEnd, 3 * 60);
    EXPECT_EQ(shifts[1]->TrimStart, 6 * 60);
    EXPECT_EQ(shifts[1]->FirstLine, shifts[0]->LastLine);
    // No rest counts for the first shift, so the full nine hours, 540 minutes, are missing.
    EXPECT_THAT(result.Found({11}), ElementsAre(TFound{11, 540, "2014-03-04", 3}));
}

} // namespace
} // namespace qelm::test
