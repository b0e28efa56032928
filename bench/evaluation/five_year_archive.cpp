/*
 * Writes the generated card files into a temporary data folder, loads them through a data provider
 * and sets up the global driver cache. The files must lie in C_Files before LoadAll runs, and the
 * clock settings are made before either.
 */
#include "bench/evaluation/five_year_archive.h"

#include "bench/evaluation/five_year_card_files.h"
#include "evaluation/driver_details_list.h"
#include "startup/look_values.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <fstream>

namespace qelm {

// Sandbox is built from the path of Root, so Root must be declared first; on destruction the
// sandbox then goes before its folder.
struct TFiveYearArchive::TFolder {
    test::TTempDir Root;
    test::TArchiveSandbox Sandbox{Root.Path()};
};

TFiveYearArchive::TFiveYearArchive() : FFolder(std::make_unique<TFolder>()) {
    UtcOffsetMinutes = 60;
    UseSummerTime = true;
    const std::filesystem::path folder = FFolder->Sandbox.First() / "C_Files";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(FFolder->Sandbox.First() / "Data");
    int n = 0;
    for (const auto& bytes : FiveYearCardFiles()) {
        std::ofstream(folder / ("C_" + std::to_string(++n) + ".DDD"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Provider = std::make_unique<TXeltDataProvider>();
    Provider->LoadAll();
    DriverDetailsList = std::make_unique<TDriverDetailsDataList>();
}

// The provider goes before the sandbox whose settings it was made with.
TFiveYearArchive::~TFiveYearArchive() { Provider.reset(); }

// Built by the first call; later calls return the same object.
TFiveYearArchive& FiveYearArchive() {
    static TFiveYearArchive archive;
    return archive;
}

} // namespace qelm
