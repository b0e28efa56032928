// The master data of a branch of 300 drivers with JPEG photos, 300 sheets, built into a preview.
// Target: under 1.5 s.
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/photo_bitmap.h"
#include "archive/photos.h"
#include "archive/vehicles_table.h"
#include "reports/company_list_print.h"
#include "platform/print/print_preview.h"
#include "platform/registry/registry.h"
#include "startup/settings.h"
#include "tests/support/temp_dir.h"
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace qelm {
namespace {

// Replaces the global settings and tables with ones that live in dir, so dir must outlast them.
// DataFolder1 is set before ImagesPath is asked for, and the image folder is made before the first
// photo is saved.
void FillBranch(const test::TTempDir& dir) {
    SetRegistryFolder(TRegScope::CurrentUser, (dir / "config").string());
    Settings = std::make_unique<TZeqAppSettings>();
    Settings->DataFolder1 = (dir / "").string();
    std::filesystem::create_directories(Settings->ImagesPath());
    DriversTable = std::make_unique<TDriversTable>();
    VehiclesTable = std::make_unique<TVehiclesTable>();
    CompanyTable = std::make_unique<TCompanyTable>();
    auto branch = std::make_unique<TCompanyData>("B1");
    branch->Name = "Haulage Ltd";
    CompanyTable->Add(std::move(branch));
    TPhotoBitmap photo;
    photo.SetSize(300, 400);
    // The values run through 0 to 250 and repeat after 251 entries, so the photo is not one flat
    // colour. Entry 35 is 245 and entry 36 is 1.
    for (std::size_t i = 0; i < photo.Pixels.size(); ++i)
        photo.Pixels[i] = std::uint8_t(i * 7 % 251);
    // Keys run from D1000 to D1299. The company key must match that of the branch above, as it is
    // what ties a driver to it. All drivers get the same picture, each saved under its own key.
    for (int i = 0; i < 300; ++i) {
        const std::string key = "D" + std::to_string(1000 + i);
        auto driver = std::make_unique<TDriverData>(key);
        driver->SetSurname("Surname" + std::to_string(i));
        driver->SetFirstNames("First");
        driver->SetCompany("B1");
        DriversTable->Add(std::move(driver));
        SavePhotoImage(key, photo);
    }
}

void BM_DriverSheetsOfABranchWithPhotos(benchmark::State& state) {
    test::TTempDir dir;
    FillBranch(dir);
    int pages = 0;
    // Filling the branch is done before the loop and is not timed; the new preview of each round
    // is.
    for (auto _ : state) {
        TPrintPreview preview;
        preview.BeginDoc();
        PrintCompanyList(preview, *CompanyTable->Find("B1"), clkDriverSheets);
        preview.EndDoc();
        pages = preview.TotalPages();
    }
    state.counters["pages"] = pages;
    // The globals outlive this function, so they are released here while dir still exists, the
    // tables before the settings.
    DriversTable.reset();
    VehiclesTable.reset();
    CompanyTable.reset();
    Settings.reset();
    SetRegistryFolder(TRegScope::CurrentUser, "");
}
// A single iteration, so the time is that of one run and not an average.
BENCHMARK(BM_DriverSheetsOfABranchWithPhotos)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace qelm
