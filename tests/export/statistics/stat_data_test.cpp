#include "archive/drivers_table.h"
#include "platform/rtl/date_time.h"
#include "tests/export/statistics/stat_fixture.h"
#include <gtest/gtest.h>

namespace qelm {
namespace {

int DayOf(int year, int month, int day) {
    return int(EncodeDate(year, month, day));
}

class StatWeeks : public test::TStatFixture {
protected:
    TStatAvgData Build(int fromDay, int toDay) {
        TStatAvgData result("D1");
        result.Build(DriversTable->Find("D1"), Details("D1"), toDay, fromDay);
        return result;
    }
};

TEST_F(StatWeeks, LeadingEmptyWeeksThenEachWeekClosedByTheMondayAfterIt) {
    AddDriver("D1", "Doe", "John");
    const int monday = DayOf(2015, 3, 2);
    // Driving, work and the credited minutes are working time; availability is not.
    TDriverDay& first = Day("D1", monday);
    first.DrivingMinutes = 100;
    first.WorkMinutes = 50;
    first.AvailabilityMinutes = 70;
    first.LeaveCredit = 30;
    Day("D1", monday + 9).SickCredit = 480;
    Day("D1", monday + 17).DrivingMinutes = 999; // after the last week reached
    Day("D1", monday - 1).DrivingMinutes = 999;  // before the period

    const TStatAvgData two = Build(monday, monday + 13);
    ASSERT_EQ(two.Weeks.size(), 18u);
    EXPECT_EQ(two.AverageWeeks, 16);
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ(two.Weeks[i].Minutes, 0) << i;
    EXPECT_EQ(two.Weeks[13].FirstDay, monday - 14);
    EXPECT_EQ(two.Weeks[14].FirstDay, monday - 7) << "two leading weeks share the Monday";
    EXPECT_EQ(two.Weeks[15].FirstDay, monday - 7);
    EXPECT_EQ(two.Weeks[16].FirstDay, monday);
    EXPECT_EQ(two.Weeks[17].FirstDay, monday + 7);
    EXPECT_EQ(two.Weeks[16].Minutes, 180);
    EXPECT_EQ(two.Weeks[16].Average, 180 / 16);
    EXPECT_EQ(two.Weeks[17].Minutes, 480);
    EXPECT_EQ(two.Weeks[17].RunningSum, 660);
    EXPECT_EQ(two.Weeks[17].Average, 660 / 16);

    struct TCase {
        const char* Name;
        int From, To;
        std::size_t Entries;
        int LastMinutes;
    } cases[] = {
        // A Wednesday as the last day: the whole week, the days after it included.
        {"to a Wednesday", monday, monday + 9, 18, 60 + 480 + 7},
        // One Wednesday: its week from that day to the Sunday.
        {"one Wednesday", monday + 9, monday + 9, 17, 480 + 7},
        {"end before start", monday + 14, monday + 7, 0, 0},
    };
    Day("D1", monday + 8).DrivingMinutes = 60; // the Tuesday before
    Day("D1", monday + 10).DrivingMinutes = 7; // the Thursday after
    for (const TCase& c : cases) {
        const TStatAvgData r = Build(c.From, c.To);
        ASSERT_EQ(r.Weeks.size(), c.Entries) << c.Name;
        if (c.Entries) {
            EXPECT_EQ(r.Weeks.back().Minutes, c.LastMinutes) << c.Name;
        }
    }
}

TEST_F(StatWeeks, AWeekLeavesTheAverageAfterTheAveragingWeeks) {
    AddDriver("D1", "Doe", "John");
    const int monday = DayOf(2015, 3, 2);
    Day("D1", monday).WorkMinutes = 1600;
    const TStatAvgData r = Build(monday, monday + 17 * 7 - 1);
    ASSERT_EQ(r.Weeks.size(), 16u + 17u);
    EXPECT_EQ(r.Weeks[16].Average, 100);
    EXPECT_EQ(r.Weeks[31].Average, 100);
    EXPECT_EQ(r.Weeks[32].Average, 0);
    EXPECT_EQ(r.Weeks[32].FirstDay, monday + 16 * 7);
}

TEST_F(StatWeeks, DaysBefore2005AreDaysWithoutData) {
    AddDriver("D1", "Doe", "John");
    Day("D1", FirstDayNumber).DrivingMinutes = 90;
    const TStatAvgData r = Build(DayOf(2004, 12, 20), DayOf(2005, 1, 2));
    ASSERT_EQ(r.Weeks.size(), 18u);
    EXPECT_EQ(r.Weeks[16].Minutes, 0);
    EXPECT_EQ(r.Weeks[17].Minutes, 90);
    EXPECT_EQ(r.Weeks[17].FirstDay, DayOf(2004, 12, 27));
}

class StatCollect : public test::TStatFixture {
protected:
    void SetUp() override {
        TStatFixture::SetUp();
        Stat.FromDay = DayOf(2015, 3, 1);
        Stat.ToDay = DayOf(2015, 3, 31);
    }
    void Select(std::initializer_list<const char*> keys) {
        Stat.Drivers.Clear();
        for (const char* key : keys)
            Stat.Drivers.AddObject(key, DriversTable->Find(key));
    }
};

TEST_F(StatCollect, ResultsPerSubject) {
    AddBranch("B1", "North");
    AddBranch("B2", "South");
    AddDriver("D1", "Doe", "John", "B1");
    AddDriver("D2", "Roe", "Jane", "B1");
    AddDriver("D3", "Poe", "Edgar", "B2");
    AddDriver("D4", "Loe", "Lone");
    for (const char* key : {"D1", "D2", "D3", "D4"}) {
        DataDays(key, Stat.FromDay, Stat.ToDay);
        AddInfringement(key, Stat.FromDay + 3, 1, 3);
    }
    Select({"D1", "D2", "D3", "D4"});

    Stat.StatisticKey = "Inf561Drv";
    EXPECT_EQ(Collect(), 4);
    ASSERT_EQ(Stat.InfringementResults.size(), 4u);
    EXPECT_EQ(Stat.InfringementResults[1]->DriverKey, "D2");
    EXPECT_EQ(Stat.InfringementResults[1]->Kind, 0);
    EXPECT_EQ(Stat.InfringementResults[1]->Count(1, TSeverityClass::VSI), 1);

    Stat.StatisticKey = "InfAllZwg";
    EXPECT_EQ(Collect(), 3);
    ASSERT_EQ(Stat.InfringementResults.size(), 3u);
    const struct {
        const char* Id;
        int Drivers;
    } branches[] = {{"B1", 2}, {"B2", 1}, {"", 1}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Stat.InfringementResults[i]->Kind, 1);
        EXPECT_EQ(Stat.InfringementResults[i]->BranchId, branches[i].Id);
        EXPECT_EQ(Stat.InfringementResults[i]->DriverCount, branches[i].Drivers) << i;
        EXPECT_EQ(Stat.InfringementResults[i]->Count(1, TSeverityClass::VSI), branches[i].Drivers) << i;
    }

    Stat.StatisticKey = "AvgWrkDrv";
    EXPECT_EQ(Collect(), 4) << "22 week entries make one page a driver";
    ASSERT_EQ(Stat.AverageResults.size(), 4u);
    EXPECT_TRUE(Stat.InfringementResults.empty());
    EXPECT_EQ(Stat.AverageResults[2]->DriverKey, "D3");
    EXPECT_EQ(Stat.AverageResults[2]->Weeks.size(), 16u + 6u);

    Stat.StatisticKey = "AvgWrkZwg";
    EXPECT_EQ(Collect(), 1);
    EXPECT_TRUE(Stat.AverageResults.empty());
    EXPECT_EQ(Stat.FromDay, Stat.ToDay - 16 * 7 + 1);

    Stat.StatisticKey = "Unknown";
    EXPECT_EQ(Collect(), 0);
}

TEST_F(StatCollect, DriversWithoutDataAndTheIgnoreBox) {
    AddDriver("D1", "Doe", "John");
    AddDriver("D2", "Roe", "Jane");
    AddDriver("D3", "Poe", "Edgar");
    DataDays("D1", Stat.FromDay, Stat.ToDay);
    DataDays("D2", Stat.FromDay + 10, Stat.FromDay + 12);
    AddInfringement("D1", Stat.FromDay, 2, 0);
    AddInfringement("D2", Stat.FromDay + 11, 2, 1);
    // Data only after the period, and no model at all.
    DataDays("D3", Stat.ToDay + 1, Stat.ToDay + 5);
    AddDriver("D4", "Noe", "Nobody");
    Select({"D1", "D2", "D3", "D4", "GONE"});

    Stat.StatisticKey = "Inf561Cmp";
    EXPECT_EQ(Collect(true, 7), 1);
    ASSERT_EQ(Stat.InfringementResults.size(), 1u);
    const TStatInfData& company = *Stat.InfringementResults[0];
    EXPECT_EQ(company.Kind, 2);
    EXPECT_EQ(company.DriverCount, 2);
    EXPECT_EQ(company.BranchCount, 7);
    EXPECT_EQ(company.Count(2, TSeverityClass::SI), 1) << "ungraded counts as serious";
    EXPECT_EQ(company.Count(2, TSeverityClass::MI), 1);

    Stat.StatisticKey = "Inf561Drv";
    EXPECT_EQ(Collect(true), 2);
    EXPECT_EQ(Collect(false), 4) << "a page of zeros for D3 and D4";
    ASSERT_EQ(Stat.InfringementResults.size(), 4u);
    EXPECT_EQ(Stat.InfringementResults[2]->DriverKey, "D3");
    EXPECT_EQ(Stat.InfringementResults[2]->Total561(), 0);
    EXPECT_EQ(Stat.InfringementResults[3]->DriverCount, 0) << "no model, no counted driver";
}

TEST_F(StatCollect, RunsAgainGiveTheSameCountsAndLeaveTheProgressHookEmpty) {
    AddDriver("D1", "Doe", "John");
    DataDays("D1", Stat.FromDay, Stat.ToDay);
    AddInfringement("D1", Stat.FromDay + 1, 4, 2);
    Select({"D1"});
    std::vector<int> progress;
    Observer.OnRecordProgress = [&](int percent) { progress.push_back(percent); };
    for (const char* key : {"Inf561Cmp", "InfAllDrv"}) {
        Stat.StatisticKey = key;
        for (int run = 0; run < 2; ++run) {
            EXPECT_EQ(Collect(), 1) << key;
            ASSERT_EQ(Stat.InfringementResults.size(), 1u) << key;
            EXPECT_EQ(Stat.InfringementResults[0]->Count(3, TSeverityClass::SI), 1) << key << run;
            EXPECT_FALSE(Models.Progress) << key;
        }
    }
    EXPECT_NE(std::find(progress.begin(), progress.end(), 50), progress.end()) << "the cache's progress";
    EXPECT_GE(Ticks, StatMinimumMilliseconds) << "the walk waits out its minimum time";
}

TEST_F(StatCollect, CancelStopsAfterTheDriverBeingLoaded) {
    for (int i = 0; i < 50; ++i) {
        const std::string key = "D" + std::to_string(100 + i);
        AddDriver(key, "Driver", key);
        DataDays(key, Stat.FromDay, Stat.ToDay);
        Stat.Drivers.AddObject(key, DriversTable->Find(key));
    }
    bool cancelled = false;
    Models.OnLoaded = [&](int loads) { cancelled = cancelled || loads == 3; };
    Observer.Cancelled = [&] { return cancelled; };
    Stat.StatisticKey = "Inf561Drv";
    EXPECT_EQ(Collect(), 3);
    EXPECT_EQ(Models.Loaded.size(), 3u);
    EXPECT_EQ(Stat.InfringementResults.size(), 3u);
    EXPECT_FALSE(Models.Progress);
}

} // namespace
} // namespace qelm
