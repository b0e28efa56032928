/*
 * Checks how the data provider owns the archive tables, loads them in stages and passes on their
 * progress and events. The fixture writes start, progress and end callbacks into one list, so a
 * single comparison covers both the values and their order. Files are put into the archive before
 * LoadAll or ScanCFiles is called, as these calls trigger the reports.
 */
#include "archive/attests_table.h"
#include "archive/cfile_table.h"
#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "archive/mfile_table.h"
#include "archive/outdated_table.h"
#include "archive/profiles_list.h"
#include "archive/vehicles_table.h"
#include "tests/archive/provider_folder.h"
#include "tests/fixtures/card_image_builder.h"

#include <gtest/gtest.h>

#include <utility>

namespace qelm {
namespace {

using TReports = std::vector<std::pair<int, int>>;

class DataProvider : public test::TProviderFolder {
protected:
    void SetUp() override {
        TProviderFolder::SetUp();
        Listen();
    }
    void Listen() {
        // Start and end are entered as -1 and -2, which cannot be mistaken for a percentage.
        Provider->OnProgress = [this](int percent, int stage) { Reports.emplace_back(percent, stage); };
        Provider->OnLoadStart = [this](TXeltDataProvider&) { Reports.emplace_back(-1, 0); };
        Provider->OnLoadEnd = [this](TXeltDataProvider&) { Reports.emplace_back(-2, 0); };
    }
    TReports Reports;
};

// The tables are globals that live as long as the provider; once it is reset, they are all null.
TEST_F(DataProvider, CreatesEveryTableAndFreesThemAll) {
    EXPECT_TRUE(CompanyTable && DriversTable && VehiclesTable && CFileTable && MFileTable && OutdatedTable &&
                AttestsTable && ProfilesList);
    Provider.reset();
    EXPECT_FALSE(CompanyTable || DriversTable || VehiclesTable || CFileTable || MFileTable || OutdatedTable ||
                 AttestsTable || ProfilesList);
}

// Each stage begins 15 further on, so stage 7 begins at 6 * 15 = 90. The closing 100 has stage -1,
// as it begins no stage.
TEST_F(DataProvider, EmptyArchiveReportsEveryStageAndEndsWithHundred) {
    Provider->LoadAll();
    EXPECT_EQ(
        Reports,
        (TReports{
            {-1, 0}, {0, 1}, {15, 2}, {30, 3}, {45, 4}, {60, 5}, {75, 6}, {90, 7}, {100, -1}, {-2, 0}}));
}

TEST_F(DataProvider, TablesReportIntoTheirShareOfTheOverallProgress) {
    for (int i = 0; i < 2; ++i)
        WriteText(First() / "Data/att" / ("a" + std::to_string(i) + ".zqatt"),
                  CrLf({"<ZEQATT_013_DF000001234560>", "fid:" + std::to_string(i)}));
    Provider->LoadAll();
    // Leaves out the last two entries, the closing 100 and the end mark. The two attestation files
    // divide the range from 90 to 100, so the first one done gives 95.
    const TReports attestations(Reports.end() - 5, Reports.end() - 2);
    EXPECT_EQ(attestations, (TReports{{90, -1}, {95, -1}, {100, -1}}));
    EXPECT_EQ(Provider->LastProgress, 100);

    // The relays stay in place: a later scan reports within the scans' share, never the same value twice.
    test::TCardImageBuilder card{test::TCardImageBuilder::TypicalContents()};
    WriteBytes(CFiles() / "CARD_0001.DDD", card.Build());
    Reports.clear();
    Provider->ScanCFiles();
    // The value stays just below 75, where stage 6 begins in a full load. A second scan would give
    // 74 again and therefore adds no entry.
    EXPECT_EQ(Reports, (TReports{{74, -1}}));
    Provider->ScanCFiles();
    EXPECT_EQ(Reports, (TReports{{74, -1}}));
}

TEST_F(DataProvider, RecordEventsAreRelayedAndLoadEndComesAfterAFailure) {
    std::vector<std::string> added;
    Provider->OnDriverAdded = [&](TDriverData& driver) { added.push_back(driver.Key); };
    test::TCardImageBuilder card{test::TCardImageBuilder::TypicalContents()};
    WriteBytes(CFiles() / "CARD_0001.DDD", card.Build());
    Provider->LoadAll();
    EXPECT_EQ(added, std::vector<std::string>{"013_DF000001234560"});

    Reports.clear();
    AttestsTable->OnLoadProgress = nullptr;
    // Replaces only the progress handler; start and end are still recorded. The exception thrown
    // at stage 3 must reach the caller, and the end must be reported nevertheless.
    Provider->OnProgress = [this](int percent, int stage) {
        Reports.emplace_back(percent, stage);
        if (stage == 3)
            throw std::runtime_error("stop");
    };
    EXPECT_THROW(Provider->LoadAll(), std::runtime_error);
    EXPECT_EQ(Reports.back(), (std::pair{-2, 0}));
}

} // namespace
} // namespace qelm
