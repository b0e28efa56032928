/*
 * Checks the remaining driving, work and rest times computed for a given moment. Each run turns a
 * table of activities into days, evaluates them, sums up the totals and then asks for one or more
 * moments. The state that comes back is 0 within a shift, 1 in a rest and 2 in a long rest or
 * without a shift.
 */
#include "evaluation/rest_times.h"

#include "archive/profiles_data.h"
#include "evaluation/day_passes.h"
#include "platform/rtl/date_time.h"
#include "startup/tacho_time.h"
#include "tests/evaluation/activity_table.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::Moment;
using test::TActivityTable;

// Ten hours of driving, 4:30 + 4:30 + 1:00 = 600 minutes. The leading space lets a date be put in
// front.
const std::string ExtendedDay = " 06:00 D 4:30, B 0:45, D 4:30, B 0:45, D 1:00";

// The table's days with their totals, evaluated, and the remaining times at a moment.
struct TRestTimesRun {
    // Days refers to the table's own list, so the table must outlive the run. The totals are
    // summed only after the evaluation, which the member initialisers have already done.
    explicit TRestTimesRun(TActivityTable& table)
        : Evaluation(test::Evaluate(table, Profile)), Days(table.Days()) {
        RunTotalPasses(Days, 0, Days.Count() - 1, false);
    }
    std::uint8_t At(const std::string& moment) {
        // 99 is no valid state, so a call that leaves the state unset fails the comparison.
        std::uint8_t state = 99;
        RestTimes.Compute(Days, Evaluation.ShiftRestList, state, Moment(moment));
        return state;
    }

    // Must stay declared before Evaluation, which is built from it. RestTimes keeps its address,
    // so changes made after construction still count.
    TProfilesData Profile;
    test::TEvaluation Evaluation;
    TDriverDayList& Days;
    TRestTimesData RestTimes{&Profile};
};

TEST(RestTimes, NoShiftIsALongRest) {
    TProfilesData profile;
    TRestTimesData restTimes(&profile);
    TDriverDayList days;
    std::uint8_t state = 99;
    restTimes.Compute(days, {}, state, Moment("2021-03-03 09:00"));
    EXPECT_EQ(state, 2);
    // -1 stands for no rest to measure, as no shift came before.
    EXPECT_EQ(restTimes.RestSoFar, -1);
    EXPECT_EQ(restTimes.ShiftElapsed, 0);
    EXPECT_EQ(restTimes.NextDailyRestStart(), 0);
    EXPECT_EQ(restTimes.DayDrivingLimit, 600);
    EXPECT_EQ(restTimes.ReducedRestsLeft(), 3);
}

// Two ten-hour days in a week are allowed; after them the limit drops from 600 to 540. A third one
// leaves the number remaining at 0 rather than below it.
TEST(RestTimes, ExtendedDaysOfTheWeekLowerTheDayLimit) {
    struct Case {
        int ExtendedDays;
        int Limit;
        int Left;
    };
    for (const Case c : {Case{1, 600, 1}, Case{2, 540, 0}, Case{3, 540, 0}}) {
        // A short shift of the week before, then the extended days from Monday 2021-03-01 on.
        TActivityTable table;
        table.ThroughDayModel();
        table.Add("2021-02-28 06:00 D 2:00");
        for (int day = 1; day <= c.ExtendedDays; ++day)
            table.Add("2021-03-0" + std::to_string(day) + ExtendedDay);
        const std::string shiftDay = "2021-03-0" + std::to_string(c.ExtendedDays + 1);
        table.Add(shiftDay + " 06:00 D 3:00");
        TRestTimesRun run(table);

        EXPECT_EQ(run.At(shiftDay + " 09:00"), 0) << c.ExtendedDays;
        const TRestTimesData& r = run.RestTimes;
        EXPECT_EQ(r.ExtendedDrivesTaken, c.ExtendedDays);
        EXPECT_EQ(r.ExtendedDrivesLeft(), c.Left);
        EXPECT_EQ(r.DayDrivingLimit, c.Limit);
        EXPECT_EQ(r.DayDriving, 180);
        EXPECT_EQ(r.ShiftDrivingLeft(), c.Limit - 180);
        EXPECT_EQ(r.WeekDriving, 600 * c.ExtendedDays + 180);
        // The 120 minutes driven on Sunday belong to the week before, so they count only in the
        // double week.
        EXPECT_EQ(r.DoubleWeekDriving, r.WeekDriving + 120);
        EXPECT_EQ(r.ShiftElapsed, 180);
        EXPECT_EQ(r.ShiftWindow, 900);
        // The shift began at 06:00 and its window is 900 minutes, which gives 21:00.
        EXPECT_DOUBLE_EQ(r.NextDailyRestStart(), Moment(shiftDay + " 21:00"));
        EXPECT_EQ(r.DayWork, 180);
    }
}

// Driving ends at 10:00, so 10:40 is 40 minutes into the rest and 10:45 completes the break that
// resets the count.
TEST(RestTimes, DrivingSinceBreakCountsUntilFortyFiveMinutesOfRest) {
    TActivityTable table;
    table.ThroughDayModel();
    table.Add("2021-03-03 06:00 D 4:00");
    TRestTimesRun run(table);
    run.At("2021-03-03 10:40");
    EXPECT_EQ(run.RestTimes.DriveSinceBreak, 240);
    EXPECT_EQ(run.RestTimes.DriveSinceBreakLimit, 270);
    EXPECT_EQ(run.RestTimes.RestSoFar, 40);
    run.At("2021-03-03 10:45");
    EXPECT_EQ(run.RestTimes.DriveSinceBreak, 0);
}

TEST(RestTimes, BreakWindowsEndAtTheirWholeMinute) {
    // A value of -1 means that the case does not check that field.
    struct Case {
        const char* Day;
        const char* Now;
        int DriveSinceBreak;
        int WorkBlock;
    };
    // After 4:00 of driving; after a split break's first 15 minutes the window is 30 minutes.
    const Case cases[] = {
        {"06:00 D 4:00", "2021-03-03 10:44", 240, -1},
        {"06:00 D 4:00", "2021-03-03 10:45", 0, -1},
        {"06:00 D 2:00, B 0:15, D 1:00", "2021-03-03 09:44", 180, -1},
        {"06:00 D 2:00, B 0:15, D 1:00", "2021-03-03 09:45", 0, -1},
        {"06:00 W 5:00", "2021-03-03 11:14", -1, 300},
        {"06:00 W 5:00", "2021-03-03 11:15", -1, 0},
    };
    for (const Case& c : cases) {
        TActivityTable table;
        table.ThroughDayModel();
        table.Add(std::string("2021-03-03 ") + c.Day);
        TRestTimesRun run(table);
        run.At(c.Now);
        if (c.DriveSinceBreak >= 0) {
            EXPECT_EQ(run.RestTimes.DriveSinceBreak, c.DriveSinceBreak) << c.Day << " at " << c.Now;
        }
        if (c.WorkBlock >= 0) {
            EXPECT_EQ(run.RestTimes.WorkBlock, c.WorkBlock) << c.Day << " at " << c.Now;
        }
    }
}

// At 01:00, 19 hours after the start, a team is still within its 21 hours and the shift goes on,
// while a single driver's 15 hours are over. A full 24 hours of rest gives state 2.
TEST(RestTimes, RestStateFollowsTheShiftWindow) {
    struct Case {
        bool Team;
        const char* Now;
        int State;
        int Elapsed;
    };
    // A 14-hour shift from 06:00 to 20:00; a team must begin its rest within 21 hours, a single
    // driver within 15.
    const Case cases[] = {
        {true, "2021-03-04 04:00", 1, 0},
        {true, "2021-03-04 01:00", 0, 19 * 60},
        {false, "2021-03-04 01:00", 1, 0},
        {false, "2021-03-04 20:00", 2, 0},
    };
    for (const Case& c : cases) {
        TActivityTable table;
        table.ThroughDayModel();
        table.Add(c.Team ? "2021-03-03 06:00 D* 4:30, W* 9:30" : "2021-03-03 06:00 D 4:30, W 9:30");
        TRestTimesRun run(table);
        EXPECT_EQ(run.At(c.Now), c.State) << c.Team << " " << c.Now;
        EXPECT_EQ(run.RestTimes.RestSoFar, MinutesBetween(Moment("2021-03-03 20:00"), Moment(c.Now)));
        EXPECT_EQ(run.RestTimes.ShiftElapsed, c.Elapsed);
        EXPECT_EQ(run.RestTimes.ShiftWindow, c.Team ? 1260 : 900);
        // The team flag is set only while the shift is running.
        EXPECT_EQ(run.RestTimes.Team, c.Team && c.State == 0);
    }
}

// The table has 20 weeks of seven 8-hour days from Monday 2021-01-04, and the moment is the
// Wednesday of week 20.
TEST(RestTimes, WeeksShowWorkAndAveragesOfTheProfilesPeriod) {
    TActivityTable table;
    table.ThroughDayModel();
    table.Add("2021-01-04 06:00");
    table.Daily(7 * 20, "W 8:00");
    TRestTimesRun run(table);
    // Set after the evaluation; Compute still sees it through the profile pointer.
    run.Profile.AverageWeeks = 4;
    run.At("2021-05-19 12:00");
    const TRestTimesData& r = run.RestTimes;
    // Sixteen weeks are shown, the current one last, so the first begins 15 * 7 = 105 days
    // earlier, in week 5.
    EXPECT_EQ(r.FirstShownWeek, StartOfWeek(Moment("2021-05-19 12:00")) - 105);
    EXPECT_EQ(r.WeekNumbers[15], 20);
    EXPECT_EQ(r.WeekNumbers[0], 5);
    EXPECT_EQ(r.CountWeekNumbers[0], 13);
    // The current week shows all seven days, including those after the moment.
    EXPECT_EQ(r.WeekWorkMinutes[15], 7 * 480);
    EXPECT_EQ(r.WeekAverages[15], 7 * 480);
    EXPECT_EQ(r.WeekWorkMinutes[0], 7 * 480);
    EXPECT_EQ(r.AverageWorkLimit, 4 * 2880);
    // Three full weeks plus Monday to Wednesday: 10080 + 1440 = 11520 minutes. Wednesday counts in
    // full although it is only noon.
    EXPECT_EQ(r.AverageWork, 3 * 7 * 480 + 3 * 480);
}

} // namespace
} // namespace qelm
