/*
 * Checks how attestation records are made from a report job, without any form. AttestLicenceNumber
 * and AttestDataComplete judge one driver; BuildAttestRecords turns the job's drivers, periods,
 * languages and date into Job.Attestations. Each test works on its own tables in a temporary
 * folder, created in SetUp and freed in TearDown.
 */
#include "archive/attest_data.h"
#include "archive/attests_table.h"
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "platform/rtl/date_time.h"
#include "reportforms/attest_records.h"
#include "reports/report_data.h"
#include "startup/settings.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/support/temp_dir.h"
#include <gtest/gtest.h>

namespace qelm {
namespace {

const double March1 = EncodeDate(2024, 3, 1);

class AttestRecords : public testing::Test {
protected:
    void SetUp() override {
        test::TArchiveSandbox::CreateTables();
        Settings->EnsureDataFolders();
        AttestsTable = std::make_unique<TAttestsTable>();
        test::TArchiveSandbox::AddCompleteBranch("FM1");
        // The clock gives 11 March 12:00 and the job is dated 13 March 00:00. A record takes the
        // day from the job and the time from the clock: March1 + 12 + 0.5.
        Job.OnGetTime = [] { return March1 + 10 + 0.5; };
        Job.AttestationDate = March1 + 12;
        Job.AttestationReason = 1;
        Job.Intervals.clear();
        Job.Intervals.push_back(std::make_unique<TInterval>(March1, March1 + 0.5));
        Job.Intervals.push_back(std::make_unique<TInterval>(March1 + 3, March1 + 3.5));
        Job.Languages.set(21);
    }
    void TearDown() override {
        AttestsTable.reset();
        test::TArchiveSandbox::FreeTables();
    }
    TDriverData& AddDriver(const std::string& key, const std::string& card, const std::string& manual,
                           bool useManual) {
        auto driver = std::make_unique<TDriverData>(key);
        driver->Loading = true;
        driver->Surname = "Doe";
        driver->FirstNames = "John";
        driver->CardLicenceNumber = card;
        driver->ManualLicenceNumber = manual;
        driver->UseManualLicence = useManual ? 1 : 0;
        driver->SetEntryDate(EncodeDate(2010, 1, 1));
        driver->SetCompany("FM1");
        driver->Loading = false;
        TDriverData& added = *DriversTable->Add(std::move(driver));
        // DriversTable owns the driver and the job gets a plain pointer, so the driver has to stay
        // in the table while the job uses it.
        Job.Drivers.AddObject(key, &added);
        return added;
    }

    test::TTempDir FRoot;
    test::TArchiveSandbox FArchive{FRoot.Path()};
    TReportData Job;
};

TEST_F(AttestRecords, LicenceNumberAndCompleteness) {
    // The card's number wins unless the manual one is switched on; with an empty card number the
    // manual one is used even when the switch is off.
    struct TCase {
        const char *Card, *Manual;
        bool UseManual;
        const char* Expected;
    } cases[] = {{"CARD", "MAN", false, "CARD"}, {"CARD", "MAN", true, "MAN"}, {"", "MAN", false, "MAN"}};
    int n = 0;
    for (const TCase& c : cases) {
        TDriverData& d = AddDriver("D" + std::to_string(n++), c.Card, c.Manual, c.UseManual);
        EXPECT_EQ(AttestLicenceNumber(d), c.Expected);
        EXPECT_TRUE(AttestDataComplete(d));
    }
    TDriverData& unknownBranch = AddDriver("DX", "CARD", "", false);
    unknownBranch.SetCompany("NOWHERE");
    EXPECT_FALSE(AttestDataComplete(unknownBranch));
    TDriverData& noLicence = AddDriver("DY", "", "", false);
    EXPECT_FALSE(AttestDataComplete(noLicence));
}

TEST_F(AttestRecords, OnePerDriverAndPeriodWithUniqueIdsSkippedDriversLeftOut) {
    AddDriver("D1", "CARD", "", false);
    AddDriver("D2", "", "MAN", false);
    AddDriver("D3", "C3", "", false);
    auto stored = std::make_unique<TAttestData>("D1");
    // This id joins D1 and the creation moment, 240313120000000. D1's two new records share that
    // moment, so key and moment alone would not tell them from this one or from each other.
    stored->Id = "D1" + FormatDateTime("yymmddhhnnsszzz", March1 + 12.5);
    AttestsTable->Add("D1", std::move(stored));
    BuildAttestRecords(Job, {"D3"});
    ASSERT_EQ(Job.Attestations.size(), 4u);
    // The stored id starts off the set, so a clash with it fails like one between new records.
    std::set<std::string> ids{AttestsTable->FindList("D1")->Attestations()[0]->Id};
    for (const TAttestData* r : Job.Attestations) {
        EXPECT_TRUE(ids.insert(r->Id).second) << r->Id;
        EXPECT_EQ(r->CurrentLayout, 1);
        EXPECT_EQ(r->Languages, 2097152u);
        EXPECT_DOUBLE_EQ(r->CreatedOn, March1 + 12.5);
        EXPECT_EQ(r->CompanyCountry, "D");
        EXPECT_EQ(r->SignerPosition, "Disposition");
        EXPECT_EQ(r->ActivityKind, 1);
    }
    // Records run driver by driver and by period within each: D1, D1, D2, D2, so index 2 is D2's
    // first.
    EXPECT_EQ(Job.Attestations[0]->DriverKey, "D1");
    EXPECT_DOUBLE_EQ(Job.Attestations[1]->PeriodFrom, March1 + 3);
    EXPECT_EQ(Job.Attestations[2]->DriverLicenceNumber, "MAN");
    // A second build replaces the four records instead of adding to them.
    BuildAttestRecords(Job, {"D1", "D2", "D3"});
    EXPECT_TRUE(Job.Attestations.empty());
}

} // namespace
} // namespace qelm
