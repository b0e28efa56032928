#include "bench/evaluation/five_year_archive.h"

#include "bench/evaluation/five_year_card_files.h"
#include "evaluation/driver_details_list.h"
#include "startup/look_values.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/support/temp_dir.h"

namespace qelm {

struct TFiveYearArchive::TFolder {
    test::TTempDir Root;
    test::TArchiveSandbox Sandbox{Root.Path()};
};

TFiveYearArchive::TFiveYearArchive() : FFolder(std::make_unique<TFolder>()) {
    UtcOffsetMinutes = 60;
    UseSummerTime = true;
    WriteFiveYearCardFiles(FFolder->Sandbox.First());
    Provider = std::make_unique<TXeltDataProvider>();
    Provider->LoadAll();
    DriverDetailsList = std::make_unique<TDriverDetailsDataList>();
}

// The provider goes before the sandbox whose settings it was made with.
TFiveYearArchive::~TFiveYearArchive() { Provider.reset(); }

TFiveYearArchive& FiveYearArchive() {
    static TFiveYearArchive archive;
    return archive;
}

} // namespace qelm
