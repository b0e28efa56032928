// The lists of one vehicle: its archived unit files and the company locks of its units, with
// their printout.
#include "acquisition/file_records.h"
#include "archive/driver_data.h"
#include "archive/mfile_table.h"
#include "archive/vehicle_data.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "dialogs/mfile_form.h"
#include "evaluation/vehicle_event.h"
#include "evaluation/vehicle_locks.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "reportforms/find_drivers_form.h"
#include "reportforms/find_vehicles_form.h"
#include "reportforms/vehicle_locks_form.h"
#include "startup/settings.h"
#include "tests/fixtures/fixture_values.h"
#include "tests/fixtures/vu_image_builder.h"
#include "tests/showcase/demo_archive.h"
#include "tests/showcase/showcase.h"
#include <QTimer>
#include <functional>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace qelm::showcase {
namespace {

namespace fs = std::filesystem;

// Draws the lists that link vehicles, drivers, unit files and company locks, three of the four
// also as a first printed page. Each renderer creates a demo archive first, and it must outlive
// the window because the vehicles and drivers are references reached through it. Helper functions
// then add the rows, and the form runs inside GrabModal, directly or by way of FirstPrintedPage.
// Locks and uses are dated back from today, so their printed dates move with the day of the run,
// while the unit files keep fixed dates.
void WriteUnitFile(const std::string& name, std::uint32_t download) {
    test::TVuImageBuilder builder;
    builder.Contents = test::TVuImageBuilder::TypicalContents();
    // The download time inside the file is set to match the time in its name, which the caller
    // passes separately.
    builder.Contents.Overview.DownloadTime = download;
    const std::vector<std::uint8_t> bytes = builder.Build();
    const std::string path = Settings->MFilesPath() + name;
    fs::create_directories(fs::path(path).parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and is complete before the folder is scanned. Binary mode keeps the bytes unchanged on every
    // platform.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The first printed page of a period list while `execute` shows the window.
template <class TForm>
QImage FirstPrintedPage(const std::function<void(TForm&)>& execute) {
    // Lives outside the lambda because the picture wanted is the printed page; the one GrabModal
    // returns is dropped.
    QImage page;
    GrabModal([&] {
        TForm form;
        // Queued before execute, which blocks while the window is open. The timer can only fire
        // once an event loop runs, so the pages are built while the form is showing its data; code
        // placed after execute would run too late.
        QTimer::singleShot(0, [&] {
            TPrintPreview preview;
            preview.BeginDoc();
            form.BuildPages(preview);
            preview.EndDoc();
            page = preview.PageImage(1, 1240);
        });
        execute(form);
    });
    return page;
}

QImage RenderVehicleUnitFiles() {
    TDemoArchive archive;
    // Names and download times are paired by index: the second name carries 20210402_0815 and the
    // second time is 2 April 2021, 08:15. A file added to one array needs its partner in the
    // other, and the loop bound of 3 raised.
    const char* const names[] = {"M_20210303_1000_D_B-XY123.DDD", "M_20210402_0815_D_B-XY123.DDD",
                                 "M_20210505_1330_D_B-XY123.DDD"};
    const std::uint32_t downloads[] = {test::TimeRealOf(2021, 3, 3, 10, 0),
                                       test::TimeRealOf(2021, 4, 2, 8, 15),
                                       test::TimeRealOf(2021, 5, 5, 13, 30)};
    TVehicleData& vehicle = TDemoArchive::AddVehicle(0x0D, "B-XY 123", 1);
    for (int i = 0; i < 3; ++i)
        WriteUnitFile(names[i], downloads[i]);
    // The table is a global, created only after the files are written so that ScanFolder finds
    // them. It is reset once the window has closed, before the demo archive is destroyed.
    MFileTable = std::make_unique<TMFileTable>();
    MFileTable->Reload();
    MFileTable->ScanFolder();
    // Cleared first, so the vehicle lists exactly the three files written above.
    vehicle.VehicleUnitFiles.clear();
    for (const char* name : names)
        vehicle.VehicleUnitFiles.push_back({name, 0});
    const QImage picture = GrabModal([&] {
        TMFileForm form;
        QTimer::singleShot(0, [&] {
            form.ListView->GetItem(0)->SetSelected(true);
            form.ListView->GetItem(2)->SetSelected(true);
            // The handler is called directly, so the form's reaction to the selection does not
            // depend on SetSelected raising it. Rows 0 and 2 are selected with row 1 left out,
            // which shows a selection with a gap.
            form.ListView->OnSelectItem(&form, form.ListView->GetItem(2), 1);
        });
        form.Execute(nullptr, vehicle);
    });
    MFileTable.reset();
    return picture;
}

// Two lock-ins and their lock-outs of two companies, the last without a card.
TVehicleLockList DemoLocks() {
    // Day counts back from today and Minute is the minute of that day: 8 * 60 + 15 is 495, or
    // 08:15.
    struct TLock {
        bool In;
        int Day, Minute;
        const char *Company, *Address, *Card;
    } const locks[] = {
        {true, 20, 8 * 60 + 15, "Transport GmbH", "Hafenstr. 1", "DF00000987654001"},
        {false, 12, 17 * 60, "Transport GmbH", "Hafenstr. 1", "DF00000987654001"},
        {true, 11, 6 * 60 + 40, "Spedition Nord", "", "DF00000111222001"},
        {false, 3, 18 * 60 + 5, "", "", ""},
    };
    TVehicleLockList list;
    for (const TLock& lock : locks) {
        TVehicleEventData event;
        event.SetKind(lock.In ? vekLockIn : vekLockOut);
        // The time of day is a fraction of a day, 495 / 1440.0 = 0.34375. The divisor must stay a
        // floating-point number, as integer division would put every lock at midnight.
        event.Moment = std::floor(Date()) - lock.Day + lock.Minute / 1440.0;
        event.LockCompanyName = lock.Company;
        event.LockCompanyAddress = lock.Address;
        event.LockCardNation = 0x0D;
        event.LockCardNumber = lock.Card;
        AddLock(list, event);
    }
    SortLocks(list);
    return list;
}

QImage RenderCompanyLocks() {
    TDemoArchive archive;
    // Execute receives the address of this list, so it is held here, outside the lambda, until the
    // window has closed.
    const TVehicleLockList locks = DemoLocks();
    return GrabModal([&] {
        TVehicleLocksForm().Execute(nullptr, TDemoArchive::Vehicle(TDemoArchive::LorryWithPhoto), &locks);
    });
}

QImage RenderCompanyLocksPrint() {
    TDemoArchive archive;
    const TVehicleLockList locks = DemoLocks();
    // The form type is spelled out because it cannot be deduced from a lambda passed as a
    // std::function.
    return FirstPrintedPage<TVehicleLocksForm>([&](TVehicleLocksForm& form) {
        form.Execute(nullptr, TDemoArchive::Vehicle(TDemoArchive::LorryWithPhoto), &locks);
    });
}

// Jana Novak's vehicles: one active with unit files, one without (blue), one inactive (red).
TDriverData& DemoDriver() {
    TVehicleData& lorry = TDemoArchive::Vehicle(TDemoArchive::LorryWithPhoto);
    // Guarantees at least one unit file without dropping any already there: a size of 0 becomes 1,
    // a size of 3 stays 3.
    lorry.VehicleUnitFiles.resize(std::max<std::size_t>(lorry.VehicleUnitFiles.size(), 1));
    TDemoArchive::Vehicle(TDemoArchive::Trailer).SetActive(0);
    TDriverData& driver = TDemoArchive::Driver(TDemoArchive::DriverWithPhoto);
    // Minutes is the length of a use that starts at 06:00. The first, 27 * 60 + 45, therefore ends
    // at 09:45 the next day; 0 means that no end is recorded.
    struct TUse {
        const char* Vehicle;
        int Day, From, To, Minutes;
    } const uses[] = {
        {TDemoArchive::LorryWithPhoto, 9, 123456, 124000, 27 * 60 + 45},
        {"012_BR-ZM200", 6, 88120, 88410, 8 * 60 + 10},
        {TDemoArchive::Trailer, 3, 0, 0, 0},
        {TDemoArchive::LorryWithPhoto, 1, 124000, 124385, 9 * 60},
    };
    for (const TUse& use : uses) {
        const double first = std::floor(Date()) - use.Day + 6 / 24.0;
        // The key is the start in whole minutes. The uses start 9, 6, 3 and 1 days ago, so the
        // keys differ even where the vehicle repeats.
        driver.VehicleUses.Insert(
            std::int32_t(std::lround(first * 1440)),
            std::make_unique<TCFileVehicleUseData>(use.Vehicle, use.From, use.To, first,
                                                   use.Minutes ? first + use.Minutes / 1440.0 : 0.0));
    }
    return driver;
}

QImage RenderVehiclesOfDriver() {
    TDemoArchive archive;
    TDriverData& driver = DemoDriver();
    return GrabModal([&] { TFindVehiclesForm().Execute(nullptr, driver); });
}

QImage RenderVehiclesOfDriverPrint() {
    TDemoArchive archive;
    TDriverData& driver = DemoDriver();
    return FirstPrintedPage<TFindVehiclesForm>([&](TFindVehiclesForm& form) { form.Execute(nullptr, driver); });
}

// The lorry's card insertions: an active driver twice, one still inserted, an inactive driver.
TVehicleData& DemoVehicle() {
    TVehicleData& lorry = TDemoArchive::Vehicle(TDemoArchive::LorryWithPhoto);
    TDemoArchive::Driver(TDemoArchive::DriverWithoutPhoto).SetActive(0);
    struct TUse {
        const char* Driver;
        int Day, In, Out, Minutes;
    } const uses[] = {
        {TDemoArchive::DriverWithPhoto, 9, 123456, 124000, 10 * 60 + 15},
        {TDemoArchive::DriverWithoutPhoto, 6, 124000, 124410, 8 * 60 + 10},
        {TDemoArchive::DriverWithPhoto, 3, 124410, 124800, 9 * 60},
        {TDemoArchive::DriverWithPhoto, 1, 124800, 0, 0},
    };
    // A plain counter, giving keys 1 to 4, since the same driver appears three times and could not
    // serve as the key.
    int key = 0;
    for (const TUse& use : uses) {
        const double in = std::floor(Date()) - use.Day + 6 / 24.0;
        lorry.DriverUses.Insert(++key, std::make_unique<TMFileDriverUseData>(
                                           use.Driver, use.In, use.Out, in,
                                           use.Minutes ? in + use.Minutes / 1440.0 : 0.0, 1, 0));
    }
    return lorry;
}

QImage RenderDriversOfVehicle() {
    TDemoArchive archive;
    TVehicleData& vehicle = DemoVehicle();
    return GrabModal([&] { TFindDriversForm().Execute(nullptr, vehicle); });
}

QImage RenderDriversOfVehiclePrint() {
    TDemoArchive archive;
    TVehicleData& vehicle = DemoVehicle();
    return FirstPrintedPage<TFindDriversForm>([&](TFindDriversForm& form) { form.Execute(nullptr, vehicle); });
}

QELM_SHOWCASE_ENTRY("vehicle-unit-files", RenderVehicleUnitFiles);
QELM_SHOWCASE_ENTRY("vehicles-of-driver", RenderVehiclesOfDriver);
QELM_SHOWCASE_ENTRY("vehicles-of-driver-print", RenderVehiclesOfDriverPrint);
QELM_SHOWCASE_ENTRY("drivers-of-vehicle", RenderDriversOfVehicle);
QELM_SHOWCASE_ENTRY("drivers-of-vehicle-print", RenderDriversOfVehiclePrint);
QELM_SHOWCASE_ENTRY("company-locks", RenderCompanyLocks);
QELM_SHOWCASE_ENTRY("company-locks-print", RenderCompanyLocksPrint);

} // namespace
} // namespace qelm::showcase
