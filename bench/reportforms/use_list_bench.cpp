// The vehicles window of a driver with 5,000 vehicle uses over 50 vehicles: the fill with its
// first sort as the window opens, and one period change.
#include "acquisition/file_records.h"
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "bench/mainwindow/bench_application.h"
#include "chrome/kuvo_list_view.h"
#include "platform/rtl/date_time.h"
#include "reportforms/find_vehicles_form.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/support/temp_dir.h"
#include <benchmark/benchmark.h>
#include <cmath>

namespace qelm {
namespace {

constexpr int UseCount = 5000, VehicleCount = 50;

// A driver using vehicle i % 50 for nine hours a day, a use every 16 hours, in an archive of its own.
class TBusyDriver {
public:
    TBusyDriver() {
        test::TArchiveSandbox::CreateTables();
        for (int i = 0; i < VehicleCount; ++i) {
            auto vehicle = std::make_unique<TVehicleData>("013_B-V" + std::to_string(i));
            vehicle->Nation = 0x0D;
            vehicle->Registration = "B-V " + std::to_string(i);
            VehiclesTable->Add(std::move(vehicle));
        }
        const double start = EncodeDate(2018, 1, 1) + 6 / 24.0;
        for (int i = 0; i < UseCount; ++i) {
            const double first = start + i * 16 / 24.0;
            Driver.VehicleUses.Insert(std::int32_t(std::lround(first * 1440)),
                                      std::make_unique<TCFileVehicleUseData>(
                                          "013_B-V" + std::to_string(i % VehicleCount), 100000 + i * 500,
                                          100000 + i * 500 + 420, first, first + 9 / 24.0));
        }
    }
    test::TTempDir Root;
    test::TArchiveSandbox Sandbox{Root.Path()};
    TDriverData Driver{"013_D1000000000001"};
};

void BM_VehicleUsesFillAndFirstSort(benchmark::State& state) {
    bench::Application();
    TBusyDriver busy;
    TFindVehiclesForm form;
    for (auto _ : state)
        form.Fill(busy.Driver);
    state.counters["rows"] = form.ListView->GetItemCount();
}
BENCHMARK(BM_VehicleUsesFillAndFirstSort)->Unit(benchmark::kMillisecond);

void BM_VehicleUsesApplyPeriod(benchmark::State& state) {
    bench::Application();
    TBusyDriver busy;
    TFindVehiclesForm form;
    form.Fill(busy.Driver);
    // Two periods in turn, so that every turn changes rows.
    const int from = int(EncodeDate(2019, 1, 1)), early = int(EncodeDate(2020, 1, 1));
    int turn = 0;
    for (auto _ : state)
        form.ApplyPeriod(from, ++turn % 2 ? early : early + 400);
    state.counters["rows"] = form.ListView->GetItemCount();
}
BENCHMARK(BM_VehicleUsesApplyPeriod)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qelm
