// A workbook run lets the window handle its events between and inside its loads; the main loop's
// ticks wait for its end, so that a reload asked for meanwhile frees no record the run took.
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "evaluation/vehicle_day.h"
#include "evaluation/vehicle_details.h"
#include "export/export_writers.h"
#include "mainwindow/loop/main_loop.h"
#include "platform/rtl/date_time.h"
#include "startup/settings.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/evaluation/vehicle_file_folder.h"
#include "tests/export/xlsx_reader.h"
#include "tests/mainwindow/loop/recording_tasks.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

void AddVehicle() {
    auto vehicle = std::make_unique<TVehicleData>("V1");
    vehicle->Registration = "AB 123";
    VehiclesTable->Add(std::move(vehicle));
}

// The reload frees the vehicles and reads them again, as the data provider's load does.
class TReloadingTasks : public TRecordingTasks {
public:
    void LoadAll() override {
        // The base call keeps the load countable. Clear then destroys the vehicle records, so a
        // pointer taken before this call dangles even though a new "V1" follows.
        TRecordingTasks::LoadAll();
        VehiclesTable->Clear();
        AddVehicle();
    }
};

// A main loop with a hand-driven clock and a fixed date over a sandbox archive holding one
// vehicle. SetUp takes the loop past its start-up, so a test sees only the calls it causes.
class WorkbookRunHold : public testing::Test {
protected:
    void SetUp() override {
        test::TArchiveSandbox::CreateTables();
        AddVehicle();
        FLoop.Reset(true, false, false, false);
        FLoop.FirstActivation("");
        // Lets the start-up work run off before Calls is emptied; a LoadAll made here would
        // otherwise spoil the counts.
        for (int i = 0; i < 8; ++i)
            Tick();
        FTasks.Calls.clear();
    }
    void Tick() {
        // The loop reads its time through a lambda over FTick, so time passes only here and no
        // test has to sleep.
        FTick += 100;
        FLoop.Tick();
    }

    // The order of these members matters: FArchive takes the path of FDir, and FLoop is built from
    // the tasks, the queue and the clock above it.
    test::TTempDir FDir;
    test::TArchiveSandbox FArchive{FDir.Path()};
    TReloadingTasks FTasks;
    TSendQueue FSends;
    std::int64_t FTick = 1000000;
    TMainLoop FLoop{FTasks, *Settings, FSends, [this] { return FTick; },
                    [] { return EncodeDate(2024, 5, 2); }};
};

TEST_F(WorkbookRunHold, AReloadAskedForDuringARunWaitsForItsEnd) {
    const int day = int(EncodeDate(2024, 4, 2));
    test::TVehicleFileFolder folder;
    TVehicleDetailsData details{"V1", folder, TTimeZone{60, true}};
    details.DayOf(day)->DriveMinutes = 60;
    TWorkbookRun run;
    run.Kind = "XlsVehSum";
    run.Keys = {"V1"};
    run.FromDay = run.ToDay = day;
    // Stays at -1 if the run never calls the loader, which keeps that case apart from zero
    // reloads.
    int reloadsDuringRun = -1;
    run.LoadVehicle = [&](const std::string&, int, int) {
        // The reload is requested in the middle of a load and the loop gets five ticks to act on
        // it. If it did, LoadAll would free the vehicle while the run is still using it.
        FLoop.RequestMasterDataReload();
        for (int i = 0; i < 5; ++i)
            Tick();
        reloadsDuringRun = FTasks.Count("LoadAll");
        // The run gets a pointer to a local of the test, which outlives the export call.
        return &details;
    };
    const std::string file = (FDir.Path() / "vehicles.xlsx").string();
    ASSERT_EQ(ExportVehicleWorkbook(run, file), 0);
    EXPECT_EQ(reloadsDuringRun, 0);
    const std::vector<test::TReadSheet> sheets = test::ReadWorkbook(file);
    ASSERT_EQ(sheets.size(), 1u);
    ASSERT_NE(sheets[0].Cell("C1"), nullptr);
    EXPECT_EQ(sheets[0].Cell("C1")->Text, "AB 123");
    // Five ticks were held back during the run; the same number now has to carry out the request,
    // and exactly once.
    for (int i = 0; i < 5; ++i)
        Tick();
    EXPECT_EQ(FTasks.Count("LoadAll"), 1) << "the reload runs once the run has ended";
}

} // namespace
} // namespace qelm
