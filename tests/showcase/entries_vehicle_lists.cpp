// The lists of one vehicle: its archived unit files and the company locks of its units.
#include "archive/mfile_table.h"
#include "archive/vehicle_data.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "dialogs/mfile_form.h"
#include "startup/settings.h"
#include "tests/fixtures/fixture_values.h"
#include "tests/fixtures/vu_image_builder.h"
#include "tests/showcase/demo_archive.h"
#include "tests/showcase/showcase.h"
#include <QTimer>
#include <filesystem>
#include <fstream>

namespace qelm::showcase {
namespace {

namespace fs = std::filesystem;

void WriteUnitFile(const std::string& name, std::uint32_t download) {
    test::TVuImageBuilder builder;
    builder.Contents = test::TVuImageBuilder::TypicalContents();
    builder.Contents.Overview.DownloadTime = download;
    const std::vector<std::uint8_t> bytes = builder.Build();
    const std::string path = Settings->MFilesPath() + name;
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

QImage RenderVehicleUnitFiles() {
    TDemoArchive archive;
    const char* const names[] = {"M_20210303_1000_D_B-XY123.DDD", "M_20210402_0815_D_B-XY123.DDD",
                                 "M_20210505_1330_D_B-XY123.DDD"};
    const std::uint32_t downloads[] = {test::TimeRealOf(2021, 3, 3, 10, 0),
                                       test::TimeRealOf(2021, 4, 2, 8, 15),
                                       test::TimeRealOf(2021, 5, 5, 13, 30)};
    TVehicleData& vehicle = TDemoArchive::AddVehicle(0x0D, "B-XY 123", 1);
    for (int i = 0; i < 3; ++i)
        WriteUnitFile(names[i], downloads[i]);
    MFileTable = std::make_unique<TMFileTable>();
    MFileTable->Reload();
    MFileTable->ScanFolder();
    vehicle.VehicleUnitFiles.clear();
    for (const char* name : names)
        vehicle.VehicleUnitFiles.push_back({name, 0});
    const QImage picture = GrabModal([&] {
        TMFileForm form;
        QTimer::singleShot(0, [&] {
            form.ListView->GetItem(0)->SetSelected(true);
            form.ListView->GetItem(2)->SetSelected(true);
            form.ListView->OnSelectItem(&form, form.ListView->GetItem(2), 1);
        });
        form.Execute(nullptr, vehicle);
    });
    MFileTable.reset();
    return picture;
}

QELM_SHOWCASE_ENTRY("vehicle-unit-files", RenderVehicleUnitFiles);

} // namespace
} // namespace qelm::showcase
