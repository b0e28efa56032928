#pragma once
// Drivers, branches and day models in memory for the statistics, with day models handed to the
// collection the way the details cache hands them over.
#include "export/stat_data.h"
#include "tests/reports/report_pdf_fixture.h"
#include <map>
#include <string>

namespace qelm::test {

// The day models of the fixture; records what the collection asked and lets a test cancel.
class TFakeDayModels : public TStatDayModels {
public:
    explicit TFakeDayModels(std::map<std::string, std::unique_ptr<TDriverDetailsData>>& models)
        : FModels(models) {}

    bool Available() const override { return true; }
    TDriverDetailsData* GetForReport(const std::string& key) override;
    void SetProgress(std::function<void(int percent)> hook) override { Progress = std::move(hook); }

    std::function<void(int percent)> Progress;
    std::vector<std::string> Loaded;
    // Called after each load with the number of loads so far.
    std::function<void(int loads)> OnLoaded;

private:
    std::map<std::string, std::unique_ptr<TDriverDetailsData>>& FModels;
};

class TStatFixture : public TReportPdfFixture {
protected:
    void SetUp() override;

    // A day model with card data from first to last, each day with the driving minutes.
    TDriverDetailsData& DataDays(const std::string& key, int first, int last, int drivingMinutes = 0);
    TDriverEventData& AddInfringement(const std::string& key, int dayNumber, int type, int severity);
    int Collect(bool ignoreNoData = true, int branchCount = 0);
    // The request's pages in the orientation of its key.
    void PrintStat();

    TStatData Stat;
    TFakeDayModels Models{DetailsByKey};
    TLoadObserver Observer;
    std::int64_t Ticks = 0;
};

} // namespace qelm::test
