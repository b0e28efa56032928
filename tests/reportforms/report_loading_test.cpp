/*
 * Checks how report data is loaded for the drivers and vehicles of a job: the result code, the
 * page estimate, the progress reports, cancelling and the removal of the source's hook. The driver
 * tests fill FJob and the fake source, then call Load(), whose observer writes into the fixture's
 * fields, so the checks read them after the run. The expected result is 0 when each record has
 * something to print, -1 when none has or the run was cancelled, and otherwise 3 for drivers or 1
 * for vehicles.
 */
#include "reportforms/report_loading.h"
#include "reports/report_data.h"
#include "tests/reportforms/fake_count_source.h"
#include <gtest/gtest.h>

namespace qelm {
namespace {

class ReportLoading : public testing::Test {
protected:
    void Drivers(std::initializer_list<const char*> keys) {
        for (const char* key : keys)
            FJob.Drivers.Add(key);
    }
    int Load() {
        TLoadObserver observer;
        observer.OnRecordStart = [this](int index, int count, const std::string&) {
            FStarts.push_back({index, count});
        };
        observer.OnRecordProgress = [this](int percent) { FProgress.push_back(percent); };
        observer.Cancelled = [this] { return FCancel; };
        return LoadDriversData(FJob, FSource, observer, FPages);
    }

    TReportData FJob;
    test::TFakeCountSource FSource;
    std::vector<std::pair<int, int>> FStarts;
    std::vector<int> FProgress;
    bool FCancel = false;
    int FPages = -1;
};

// The first two rows differ only in PrintEmptyDays: with empty days the estimate is 5 + 1 + 3 = 9
// pages and both drivers count, without them it is 2 + 1 = 3 and B drops out, so the result turns
// from 0 to 3. The DrvInf rows do the same for SkipNoInfringements: A, whose last count is 0, is
// left out only while the flag is set.
TEST_F(ReportLoading, TellsAllSomeOrNoneAndEstimatesPages) {
    struct TCase {
        const char* Key;
        bool PrintEmptyDays;
        bool SkipNoInfringements;
        test::TFakeCounts A, B;
        int Result;
        int Pages;
    } cases[] = {
        {"DrvActDay", true, true, {5, 2, 1}, {3, 0, 0}, 0, 9},
        {"DrvActDay", false, true, {5, 2, 1}, {3, 0, 0}, 3, 3},
        {"DrvActDay", false, true, {5, 0, 0}, {}, -1, 0},
        {"DrvSumWek", true, true, {5, 5, 0, 2}, {}, 3, 2},
        {"DrvShifts", true, true, {5, 5, 0, 2, 3}, {9, 9, 0, 2, 1}, 0, 4},
        {"DrvInf", true, true, {5, 5, 0, 0, 0, 0}, {5, 5, 0, 0, 0, 2}, 3, 0},
        {"DrvInf", true, false, {5, 5, 0, 0, 0, 0}, {5, 5, 0, 0, 0, 2}, 0, 0},
        {"DrvZug", true, true, {}, {}, -1, 0},
    };
    for (const TCase& c : cases) {
        FJob.Clear();
        FJob.ReportKey = c.Key;
        FJob.PrintEmptyDays = c.PrintEmptyDays;
        FJob.SkipNoInfringements = c.SkipNoInfringements;
        Drivers({"A", "B"});
        FSource.Counts = {{"A", c.A}, {"B", c.B}};
        EXPECT_EQ(Load(), c.Result) << c.Key << c.PrintEmptyDays << c.SkipNoInfringements;
        EXPECT_EQ(FPages, c.Pages) << c.Key;
    }
}

TEST_F(ReportLoading, ReportsEachRecordAndRemovesTheHookAfterwards) {
    FJob.ReportKey = "DrvZug";
    Drivers({"A", "B", "C"});
    // B alone has data, yet A and C are reported and run to 100 percent too; the percentage starts
    // again for each record.
    FSource.Counts["B"].Days = 1;
    EXPECT_EQ(Load(), 3);
    EXPECT_EQ(FStarts, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));
    EXPECT_EQ(FProgress, (std::vector<int>{50, 100, 50, 100, 50, 100}));
    EXPECT_FALSE(FSource.DriverHook);
}

TEST_F(ReportLoading, CancelStopsAfterTheCurrentRecord) {
    FJob.ReportKey = "DrvZug";
    Drivers({"A", "B", "C", "D", "E"});
    for (const char* key : {"A", "B", "C", "D", "E"})
        FSource.Counts[key].Days = 1;
    // The flag is assigned on each visit, so going on to D would clear it and show in Visited. The
    // result is -1 although A, B and C had data.
    FSource.OnVisit = [this](const std::string& key) { FCancel = key == "C"; };
    EXPECT_EQ(Load(), -1);
    EXPECT_EQ(FSource.Visited, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_FALSE(FSource.DriverHook);
}

TEST_F(ReportLoading, AFailingLoadStillRemovesTheHook) {
    FJob.ReportKey = "DrvZug";
    Drivers({"A", "B"});
    // B comes second, so the load fails midway and the hook has to go while the exception unwinds.
    FSource.Throws = "B";
    EXPECT_THROW(Load(), std::runtime_error);
    EXPECT_FALSE(FSource.DriverHook);
}

TEST_F(ReportLoading, VehiclesWithAndWithoutData) {
    FJob.Vehicles.Add("V1");
    FJob.Vehicles.Add("V2");
    FSource.Counts["V2"].Days = 4;
    TLoadObserver observer;
    EXPECT_EQ(LoadVehiclesData(FJob, FSource, observer), 1);
    FSource.Counts["V1"].Days = 1;
    EXPECT_EQ(LoadVehiclesData(FJob, FSource, observer), 0);
    FSource.Counts.clear();
    EXPECT_EQ(LoadVehiclesData(FJob, FSource, observer), -1);
    EXPECT_FALSE(FSource.VehicleHook);
    // An empty list gives the same -1 as vehicles without data.
    FJob.Vehicles.Clear();
    EXPECT_EQ(LoadVehiclesData(FJob, FSource, observer), -1);
}

} // namespace
} // namespace qelm
