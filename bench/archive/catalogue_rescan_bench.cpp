// Rescanning the download folders of a large archive in which nothing changed: 1,000 drivers with
// 20 card files each and 300 vehicles with 30 vehicle unit files each, generated once into a
// temporary data folder and catalogued by a first load.

#include "archive/cfile_table.h"
#include "archive/data_provider.h"
#include "archive/mfile_table.h"
#include "startup/settings.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/fixtures/vu_image_builder.h"
#include "tests/support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>

namespace qelm {
namespace {

constexpr int DriverCount = 1000;
constexpr int CardFilesPerDriver = 20;
constexpr int VehicleCount = 300;
constexpr int VuFilesPerVehicle = 30;

void WriteCopies(const std::string& folder, const std::string& stem, int copies,
                 const std::vector<std::uint8_t>& bytes) {
    for (int k = 0; k < copies; ++k)
        std::ofstream(folder + stem + "_" + std::to_string(k) + ".DDD", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A small card: few records of each kind keep the generated archive at some tens of megabytes.
std::vector<std::uint8_t> DriverCard(int i) {
    test::TCardImageBuilder builder{test::TCardImageBuilder::TypicalContents()};
    builder.Contents.CardNumber = "D" + std::to_string(1000000000000 + i) + "01";
    builder.Contents.EventsPerType = 1;
    builder.Contents.FaultsPerType = 1;
    builder.Contents.ActivityStructureLength = 300;
    builder.Contents.VehicleRecords = 2;
    builder.Contents.PlaceRecords = 2;
    return builder.Build();
}

std::vector<std::uint8_t> VehicleUnitFile(int i) {
    test::TVuImageBuilder builder;
    builder.Contents = test::TVuImageBuilder::TypicalContents();
    builder.Contents.Overview.Registration = "B-XY " + std::to_string(1000 + i);
    return builder.Build();
}

class TLargeArchive {
public:
    TLargeArchive() {
        Settings->EnsureDataFolders();
        for (int i = 0; i < DriverCount; ++i)
            WriteCopies(Settings->CFilesPath(), "C" + std::to_string(i), CardFilesPerDriver, DriverCard(i));
        for (int i = 0; i < VehicleCount; ++i)
            WriteCopies(Settings->MFilesPath(), "M" + std::to_string(i), VuFilesPerVehicle,
                        VehicleUnitFile(i));
        Provider = std::make_unique<TXeltDataProvider>();
        Provider->LoadAll();
    }

private:
    test::TTempDir FRoot;
    test::TArchiveSandbox FSandbox{FRoot.Path()};

public:
    std::unique_ptr<TXeltDataProvider> Provider;
};

TLargeArchive& LargeArchive() {
    static TLargeArchive archive;
    return archive;
}

void BM_RescanUnchanged(benchmark::State& state) {
    TLargeArchive& archive = LargeArchive();
    if (CFileTable->Count() != DriverCount * CardFilesPerDriver ||
        MFileTable->Count() != VehicleCount * VuFilesPerVehicle)
        state.SkipWithError("the generated files were not all catalogued");
    for (auto _ : state) {
        archive.Provider->ScanCFiles();
        archive.Provider->ScanMFiles();
    }
}
BENCHMARK(BM_RescanUnchanged)->Unit(benchmark::kMillisecond);

// The floor a rescan is measured against: one listing of each folder and a stat of every entry.
std::int64_t ListAndStat(const std::string& folder) {
    std::int64_t bytes = 0;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr)
        return -1;
    while (const dirent* entry = readdir(dir)) {
        struct stat status {};
        if (fstatat(dirfd(dir), entry->d_name, &status, 0) == 0 && S_ISREG(status.st_mode))
            bytes += status.st_size + status.st_mtim.tv_nsec % 2;
    }
    closedir(dir);
    return bytes;
}

void BM_ListAndStatFolders(benchmark::State& state) {
    LargeArchive();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ListAndStat(Settings->CFilesPath()));
        benchmark::DoNotOptimize(ListAndStat(Settings->MFilesPath()));
    }
}
BENCHMARK(BM_ListAndStatFolders)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qelm
