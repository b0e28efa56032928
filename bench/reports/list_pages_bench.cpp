// The list reports over long periods: faults and events and overspeedings of the vehicle year,
// and the trips of the five-year driver over all five years.
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "bench/evaluation/five_year_archive.h"
#include "bench/evaluation/year_vehicle_files.h"
#include "evaluation/driver_details_list.h"
#include "platform/print/print_preview.h"
#include "reports/report_data.h"
#include <benchmark/benchmark.h>

namespace qelm {
namespace {

// The vehicle year is loaded once, on the first call of VehicleYear, and shared by both vehicle
// reports, while the trips report takes its driver from the five-year archive. Each benchmark
// prepares one job and then builds its pages again and again through BuildPages, so loading the
// vehicle data is not timed.
struct TVehicleYear {
    TVehicleYear() {
        bench::FillYearFiles(Files);
        Details = std::make_unique<TVehicleDetailsData>(bench::YearVehicle, Files, TTimeZone{60, true});
        Details->Load();
    }
    // Declared before Details, which is built on these files, and so destroyed after it.
    bench::TMemoryFiles Files;
    std::unique_ptr<TVehicleDetailsData> Details;
};

TVehicleYear& VehicleYear() {
    static TVehicleYear year;
    return year;
}

int BuildPages(TReportData& job) {
    TPrintPreview preview;
    // The orientation is taken over from the job before the document begins; the trips report sets
    // it to 1.
    preview.Orientation = job.Orientation;
    preview.BeginDoc();
    job.BuildPages(preview);
    preview.EndDoc();
    return preview.TotalPages();
}

void BM_VehicleYearReport(benchmark::State& state, const char* key) {
    TVehicleYear& year = VehicleYear();
    // No archive is opened here, so the table may not exist yet. The second vehicle report finds
    // both table and vehicle in place and adds nothing.
    if (!VehiclesTable)
        VehiclesTable = std::make_unique<TVehiclesTable>();
    if (!VehiclesTable->Find(bench::YearVehicle))
        VehiclesTable->Add(std::make_unique<TVehicleData>(bench::YearVehicle));
    TReportData job;
    job.ReportKey = key;
    job.Vehicles.Add(bench::YearVehicle);
    // From 40 days before the first download to 400 days after it, a span wider than a year.
    job.FromDate = bench::FirstYearDownload() - 40;
    job.ToDate = bench::FirstYearDownload() + 400;
    // Hands out the details already loaded, whatever key is asked for; the static year keeps
    // owning them.
    job.OnGetVehicleDetails = [&](const std::string&) { return year.Details.get(); };
    int pages = 0;
    for (auto _ : state)
        pages = BuildPages(job);
    state.counters["pages"] = pages;
}
BENCHMARK_CAPTURE(BM_VehicleYearReport, VehError, "VehError")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VehicleYearReport, VehSpd, "VehSpd")->Unit(benchmark::kMillisecond);

void BM_FiveYearDriverTrips(benchmark::State& state) {
    FiveYearArchive();
    const TDriverDetailsData& details = DriverDetailsList->Get(FiveYearDriverKey);
    TReportData job;
    job.ReportKey = "DrvTours";
    job.Orientation = 1;
    job.Drivers.Add(FiveYearDriverKey);
    job.ToDate = details.LastDay();
    // 1825 days back from the last day, with no allowance for leap days.
    job.FromDate = job.ToDate - 5 * 365;
    int pages = 0;
    for (auto _ : state)
        pages = BuildPages(job);
    state.counters["pages"] = pages;
}
BENCHMARK(BM_FiveYearDriverTrips)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qelm
