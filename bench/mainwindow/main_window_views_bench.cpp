// The main window refilling its activity views on a cache hit: the vehicle of
// the view benchmarks' year (target 50 ms), the five-year driver (target 50
// ms), and a switch of the driver page's detail level (target 16 ms).
// Offscreen, over a sandboxed data folder.

#include "acquisition/field_values.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "bench/evaluation/five_year_archive.h"
#include "bench/evaluation/five_year_card_files.h"
#include "bench/evaluation/year_vehicle_files.h"
#include "bench/mainwindow/bench_application.h"
#include "evaluation/driver_details_list.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "tests/support/settings_sandbox.h"
#include "tests/support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

namespace qelm {
namespace {

// A configured window for one benchmark, its lists loaded by the main loop; it goes before the
// next benchmark builds its own, so no two windows share the globals.
struct TBenchWindow {
    TBenchWindow() : Sandbox(Root.Path()) {
        bench::Application();
        Settings = std::make_unique<TZeqAppSettings>();
        Settings->DataFolder1 = (Root.Path() / "archive").string() + "/";
        Settings->DataFolder2.clear();
        Settings->ImportFolder.clear();
        Settings->ImportFolder2.clear();
        Settings->MessageFolder.clear();
        WriteFiveYearCardFiles(Settings->DataFolder1);
        RegWriteBool("Configured", true);
        Form = std::make_unique<THobixMainForm_2934>();
        HobixMainForm = Form.get();
        Form->resize(1280, 800);
        test::SkipStartUpQuestions(*Form);
        for (int tick = 0; tick < 4; ++tick)
            Form->Loop().Tick();
        Form->DriverInterval() = TIntervalChoice{};
        Form->VehicleInterval() = TIntervalChoice{};
        bench::FillYearFiles(VehicleFiles);
        VehicleDetailsList = std::make_unique<TVehicleDetailsDataList>(VehicleFiles, ConfiguredTimeZone());
        Vehicle = VehiclesTable->Add(std::make_unique<TVehicleData>(bench::YearVehicle));
        for (const std::string& name : VehicleFiles.Names)
            Vehicle->VehicleUnitFiles.push_back({name, 0});
        Form->show();
    }
    // The cache reads the files this window owns, so it goes with them.
    ~TBenchWindow() {
        Form.reset();
        HobixMainForm = nullptr;
        VehicleDetailsList.reset();
    }

    test::TTempDir Root;
    test::TSettingsSandbox Sandbox;
    bench::TMemoryFiles VehicleFiles;
    std::unique_ptr<THobixMainForm_2934> Form;
    TVehicleData* Vehicle = nullptr;
};

void BM_ShowVehicleViewsOnCacheHit(benchmark::State& state) {
    TBenchWindow w;
    w.Form->ShowVehicleViews(w.Vehicle);
    for (auto _ : state) {
        w.Form->ShowVehicleViews(w.Vehicle);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ShowVehicleViewsOnCacheHit)->Unit(benchmark::kMillisecond);

void BM_ShowDriverViewsOnCacheHit(benchmark::State& state) {
    TBenchWindow w;
    TDriverData* driver = DriversTable->Find(FiveYearDriverKey);
    w.Form->ShowDriverViews(driver);
    for (auto _ : state) {
        w.Form->ShowDriverViews(driver);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ShowDriverViewsOnCacheHit)->Unit(benchmark::kMillisecond);

void BM_DriverDetailLevelSwitch(benchmark::State& state) {
    TBenchWindow w;
    w.Form->ShowDriverViews(DriversTable->Find(FiveYearDriverKey));
    bool high = false;
    for (auto _ : state) {
        high ? w.Form->DriverHighClicked() : w.Form->DriverMediumClicked();
        high = !high;
        QApplication::processEvents();
    }
}
BENCHMARK(BM_DriverDetailLevelSwitch)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qelm
