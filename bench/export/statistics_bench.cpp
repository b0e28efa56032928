// The statistics over 100 drivers with a year each (the five-year driver under 100 keys), and the
// branch grid of 100 drivers.
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "bench/evaluation/five_year_archive.h"
#include "evaluation/driver_details_list.h"
#include "export/stat_data.h"
#include "platform/print/print_preview.h"
#include "startup/tacho_time.h"
#include <benchmark/benchmark.h>

namespace qelm {
namespace {

// The two year benchmarks go through CollectYear and let one cached driver stand for a hundred, so
// that collecting is timed without loading. The loading benchmark empties the details cache inside
// its loop instead, and the branch grid builds pages for a hundred distinct drivers who share one
// set of details. The driver, company and details tables are globals that outlive a benchmark.
// FiveYearArchive therefore comes first in each of them, before any table is used.
constexpr int DriverCount = 100;

TStatData YearRequest(const std::string& key, const TDriverDetailsData& details) {
    TStatData stat;
    stat.StatisticKey = key;
    stat.ToDay = details.LastDay();
    // Both ends count, so 364 days back makes 365 days: a last day of 1000 gives 636 to 1000.
    stat.FromDay = stat.ToDay - 364;
    TDriverData* driver = DriversTable->Find(FiveYearDriverKey);
    // The same key goes in a hundred times, and the page check in CollectYear expects at least one
    // page for each entry.
    for (int i = 0; i < DriverCount; ++i)
        stat.Drivers.AddObject(FiveYearDriverKey, driver);
    return stat;
}

void CollectYear(benchmark::State& state, const char* key) {
    FiveYearArchive();
    // Fetching the details here, ahead of the loop, puts the driver into the cache before the
    // clock starts.
    const TDriverDetailsData& details = DriverDetailsList->Get(FiveYearDriverKey);
    TStatData stat = YearRequest(key, details);
    TCacheDayModels models;
    TLoadObserver observer;
    int pages = 0;
    for (auto _ : state)
        pages = CollectStatData(stat, {false, 1, {}}, models, observer);
    state.counters["pages"] = pages;
    // Fewer pages than entries means that some driver gave none, and the time would then stand for
    // less work than the name says.
    if (pages < DriverCount)
        state.SkipWithError("drivers were left out");
}

void BM_CollectInfringementsOfHundredDriverYears(benchmark::State& state) {
    CollectYear(state, "InfAllDrv");
}
BENCHMARK(BM_CollectInfringementsOfHundredDriverYears)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CollectWorkingHoursOfHundredDriverYears(benchmark::State& state) {
    CollectYear(state, "AvgWrkDrv");
}
BENCHMARK(BM_CollectWorkingHoursOfHundredDriverYears)->Unit(benchmark::kMillisecond)->Iterations(1);

// Each driver loaded from its card files into the report slot, as when the cache does not hold it.
void BM_CollectInfringementsLoadingFiveDrivers(benchmark::State& state) {
    FiveYearArchive();
    // The day is copied as a number and no reference to the details is kept, because the loop
    // clears the list that owns them.
    const int lastDay = DriverDetailsList->Get(FiveYearDriverKey).LastDay();
    TStatData stat;
    stat.StatisticKey = "InfAllDrv";
    stat.ToDay = lastDay;
    stat.FromDay = lastDay - 364;
    for (int i = 0; i < 5; ++i)
        stat.Drivers.AddObject(FiveYearDriverKey, DriversTable->Find(FiveYearDriverKey));
    TCacheDayModels models;
    TLoadObserver observer;
    int pages = 0;
    for (auto _ : state) {
        // Inside the timed loop on purpose: without it the details fetched above would still be
        // cached and no loading would be measured.
        DriverDetailsList->Clear();
        pages = CollectStatData(stat, {false, 1, {}}, models, observer);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_CollectInfringementsLoadingFiveDrivers)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BranchGridOfHundredDrivers(benchmark::State& state) {
    FiveYearArchive();
    TDriverDetailsData& details = DriverDetailsList->Get(FiveYearDriverKey);
    const std::string branchId = "FM009999";
    // The company table outlives this function, so a repeated run finds the branch already there
    // and must not add it twice.
    if (!CompanyTable->Find(branchId))
        CompanyTable->Add(std::make_unique<TCompanyData>(branchId));
    for (int i = 0; i < DriverCount; ++i) {
        // Keys run from 013_DF9100000000 to 013_DF9100000099; those already in the table from an
        // earlier run are skipped.
        const std::string key = "013_DF9" + std::to_string(100000000 + i);
        if (DriversTable->Find(key))
            continue;
        auto driver = std::make_unique<TDriverData>(key);
        driver->SetSurname("Driver " + std::to_string(i));
        driver->SetFirstNames("Bench");
        driver->SetCompany(branchId);
        DriversTable->Add(std::move(driver));
    }
    TStatData stat;
    stat.StatisticKey = "AvgWrkZwg";
    stat.ToDay = EndOfWeek(details.LastDay());
    stat.Branches.Add(branchId);
    // Every key gets the same details, so no loading is timed. The lambda holds a reference into
    // the cache, which must not be cleared while the loop runs.
    stat.OnGetDriverDetails = [&details](const std::string&) { return &details; };
    int pages = 0;
    for (auto _ : state) {
        // A new preview for each pass keeps the page total that of one build.
        TPrintPreview preview;
        preview.Orientation = 1;
        preview.BeginDoc();
        stat.BuildPages(preview);
        preview.EndDoc();
        pages = preview.TotalPages();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_BranchGridOfHundredDrivers)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace qelm
