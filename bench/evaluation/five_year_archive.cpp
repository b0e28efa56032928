#include "bench/evaluation/five_year_archive.h"

#include "bench/evaluation/five_year_card_files.h"
#include "evaluation/driver_details_list.h"
#include "platform/registry/registry.h"
#include "startup/look_values.h"
#include "startup/settings.h"
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace qelm {

struct TFiveYearArchive::TFolder {
    test::TTempDir Root;
};

TFiveYearArchive::TFiveYearArchive() : FFolder(std::make_unique<TFolder>()) {
    const test::TTempDir& root = FFolder->Root;
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    SetRegistryFolder(TRegScope::CurrentUser, (root / "config").string());
    SetRegistryFolder(TRegScope::LocalMachine, (root / "etc").string());
    Settings = std::make_unique<TZeqAppSettings>();
    Settings->DataFolder1 = root.Path().string() + "/";
    UtcOffsetMinutes = 60;
    UseSummerTime = true;
    const std::filesystem::path folder = root / "C_Files";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(root / "Data");
    int n = 0;
    for (const auto& bytes : FiveYearCardFiles()) {
        std::ofstream(folder / ("C_" + std::to_string(++n) + ".DDD"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Provider = std::make_unique<TXeltDataProvider>();
    Provider->LoadAll();
    DriverDetailsList = std::make_unique<TDriverDetailsDataList>();
}

TFiveYearArchive::~TFiveYearArchive() = default;

TFiveYearArchive& FiveYearArchive() {
    static TFiveYearArchive archive;
    return archive;
}

} // namespace qelm
