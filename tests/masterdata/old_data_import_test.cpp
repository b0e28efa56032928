/*
 * Imports a small XML file of the old version and checks the drivers, reports and comments that
 * arrive in the new archive. The fixture sets up tables and settings in a sandbox, a test writes
 * the old file into its Data folder, and ImportOldData converts it to new files on disk. The
 * import leaves the tables empty, so tests call LoadAll before looking at results. Manual drivers
 * get a fresh number on the way, and their reports and comments have to move to the new key with
 * them.
 */
#include "masterdata/old_data_import.h"

#include "archive/attests_table.h"
#include "archive/comments.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/jubel_table.h"
#include "platform/rtl/date_time.h"
#include "startup/settings.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace qelm {
namespace {

// Names in other case than the old version wrote them, a card driver, a manual one, the skipped
// ones, and reports and comments of both.
const char* const OldFile =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
    "<ZeqData>\n"
    " <ManualDrivers>\n"
    "  <DRIVER id=\"013_DF00001234567890\"><surname>nov\xE1k</surname><surnamecp>2</surnamecp>"
    "<firstnames>jan</firstnames><birthdate>20010231</birthdate><city>M\xFCnchen</city>"
    "<tel>089 1</tel><exitdate>20100115</exitdate></DRIVER>\n"
    "  <driver id=\"000_MANUAL00000003\"><surname>Huber</surname><birthdate>19700102</birthdate>"
    "<title>2</title></driver>\n"
    "  <driver id=\"013_DF0000123456\"><surname>Short</surname></driver>\n"
    "  <driver id=\"0x3_DF000012345678\"><surname>Nation</surname></driver>\n"
    " </ManualDrivers>\n"
    " <reports>\n"
    "  <report id=\"000_MANUAL00000003\"><printtime>2006-03-01T14:30:00.000</printtime>"
    "<eureport>Yes</eureport><newform>no</newform><utc>x</utc><surname>huber</surname><act>1</act>"
    "</report>\n"
    "  <report id=\"013_DF000012345678\"><printtime>2006-03-01</printtime></report>\n"
    "  <report id=\"000_MANUAL00000009\"><printtime>2006-03-01</printtime></report>\n"
    " </reports>\n"
    " <comments>\n"
    "  <driver id=\"000_MANUAL00000003\">"
    "<comment date=\"20060301\" time=\"600\"><caption>Oil</caption></comment>"
    "<comment date=\"20060301\" time=\"0\"><caption>Zero</caption></comment>"
    "<comment date=\"20060301\" time=\"60\"><caption></caption></comment>"
    "<comment date=\"2006xx01\" time=\"60\"><caption>No day</caption></comment>"
    "</driver>\n"
    " </comments>\n"
    "</ZeqData>\n";

class OldDataImport : public testing::Test {
protected:
    void SetUp() override {
        test::TArchiveSandbox::CreateTables();
        AttestsTable = std::make_unique<TAttestsTable>();
        Settings->EnsureDataFolders();
        // Uses up five numbers, so the import's manual driver gets MANUAL00000005. Being different
        // from the 3 in the old file, it shows whether records were really moved to the new key.
        for (int i = 0; i < 5; ++i)
            Settings->NextManualNumber();
        // A fresh settings object reads the counter from the file, as the wizard's Finish does.
        Settings->DataFolder1 = FSandbox.First().string() + "/";
    }
    // Runs before the fixture's members are destroyed, so the table is gone before the sandbox and
    // its folder.
    void TearDown() override { AttestsTable.reset(); }

    // Binary mode keeps the single-byte characters such as \xE1 exactly as written. The stream
    // creates no folders, so Data must exist already, which SetUp sees to.
    void WriteOldFile(const std::string& text) const {
        std::ofstream(FSandbox.First() / "Data" / "Zeq.db", std::ios::binary) << text;
    }
    bool Import() const { return ImportOldData(FSandbox.First().string() + "/"); }

    test::TTempDir FRoot;
    test::TArchiveSandbox FSandbox{FRoot.Path()};
};

TEST_F(OldDataImport, TakesOverCardAndManualDrivers) {
    WriteOldFile(OldFile);
    ASSERT_TRUE(Import());
    DriversTable->LoadAll();
    // Two of the four drivers are left out: "DF0000123456" has 12 characters where a card number
    // needs 14, and "0x3" is no nation number.
    EXPECT_EQ(DriversTable->Count(), 2);

    // The file gives 16 characters after the nation, "DF00001234567890"; the key keeps the first
    // 14.
    const TDriverData* card = DriversTable->Find("013_DF000012345678");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CardNation, 13);
    EXPECT_EQ(card->CardNumber, "DF000012345678");
    EXPECT_EQ(card->Manual, 0);
    // Names are converted from the old single-byte text to UTF-8 and given a capital: "nov\xE1k"
    // becomes "Novák".
    EXPECT_EQ(card->Surname, "Novák");
    EXPECT_EQ(card->FirstNames, "Jan");
    // The file says 20010231, and 31 February does not exist, so the date becomes 0, meaning none,
    // while the driver is still imported.
    EXPECT_EQ(card->BirthDate(), 0);
    EXPECT_EQ(card->Phone, "089 1");
    EXPECT_DOUBLE_EQ(card->ExitDate(), EncodeDate(2010, 1, 15));
    EXPECT_EQ(card->CompanyId(), "");

    const TDriverData* manual = DriversTable->Find("000_MANUAL00000005");
    ASSERT_NE(manual, nullptr);
    EXPECT_EQ(manual->CardNumber, "MANUAL00000005");
    EXPECT_EQ(manual->CardNation, 0);
    EXPECT_EQ(manual->Manual, 1);
    EXPECT_EQ(manual->CompanyId(), "FM000000");
    EXPECT_EQ(manual->Title, 2);
    EXPECT_EQ(DriversTable->Find("000_MANUAL00000003"), nullptr);
    // The import drew number 5 and no other; skipped drivers and card drivers use up none.
    EXPECT_EQ(Settings->NextManualNumber(), 6);
}

TEST_F(OldDataImport, ReportsAndCommentsFollowTheNewManualKey) {
    WriteOldFile(OldFile);
    ASSERT_TRUE(Import());
    AttestsTable->LoadAll();
    ASSERT_NE(AttestsTable->FindList("000_MANUAL00000005"), nullptr);
    ASSERT_EQ(AttestsTable->CountFor("000_MANUAL00000005"), 1);
    EXPECT_EQ(AttestsTable->CountFor("000_MANUAL00000003"), 0);
    // The old manual number 9 has no driver in the file: its report is not filed at all.
    EXPECT_EQ(AttestsTable->CountFor("000_MANUAL00000009"), 0);

    const TAttestData& report = *AttestsTable->FindList("000_MANUAL00000005")->Attestations().front();
    // Dates are doubles counted in days, with the time as the fraction, so 1e-6 allows less than a
    // tenth of a second.
    EXPECT_NEAR(report.CreatedOn, EncodeDate(2006, 3, 1) + EncodeTime(14, 30, 0, 0), 1e-6);
    EXPECT_EQ(report.EuForm, 1);
    EXPECT_EQ(report.CurrentLayout, 0);
    EXPECT_EQ(report.FlagU, 0);
    EXPECT_EQ(report.FlagR, 0);
    EXPECT_EQ(report.DriverSurname, "Huber");
    EXPECT_EQ(report.ActivityKind, 1);
    // A print time without a clock part is accepted and means midnight. This report belongs to a
    // card driver, so its key stays the same.
    const TAttestData& dateOnly = *AttestsTable->FindList("013_DF000012345678")->Attestations().front();
    EXPECT_DOUBLE_EQ(dateOnly.CreatedOn, EncodeDate(2006, 3, 1));

    TCommentList comments("000_MANUAL00000005");
    ASSERT_TRUE(comments.Load());
    // One of four comments survives. Those with time 0, with an empty caption and with the
    // unreadable date 2006xx01 are dropped without failing the import.
    ASSERT_EQ(comments.Comments().size(), 1u);
    // Day number of 2006-03-01, counted from 1899-12-30 as day 0.
    EXPECT_EQ(comments.Comments()[0]->Day, 38777);
    EXPECT_EQ(comments.Comments()[0]->Minute, 600);
    EXPECT_EQ(comments.Comments()[0]->Text, "Oil");
}

// Records left behind would mix with those the program loads from the files later, so drivers,
// reports and events must all be gone from the tables. The range from 0 to 1e6 days is wide enough
// for any real date.
TEST_F(OldDataImport, LeavesNoRecordsInMemory) {
    WriteOldFile(OldFile);
    ASSERT_TRUE(Import());
    EXPECT_EQ(DriversTable->Count(), 0);
    EXPECT_EQ(AttestsTable->FindList("013_DF000012345678"), nullptr);
    std::vector<TJubelEvent*> events;
    EXPECT_EQ(JubelTable->ListBetween(&events, 0, 1e6), 0);
}

TEST_F(OldDataImport, BrokenFileImportsNothing) {
    // The driver id is valid but the tags are never closed. The import must refuse the file as a
    // whole and not keep the drivers read up to the break.
    WriteOldFile("<ZeqData><manualdrivers><driver id=\"013_DF000012345678\">");
    EXPECT_FALSE(Import());
    DriversTable->LoadAll();
    EXPECT_EQ(DriversTable->Count(), 0);
}

TEST_F(OldDataImport, TellsOldFromNewData) {
    const std::string folder = FSandbox.First().string();
    EXPECT_FALSE(HasOldData(folder));
    EXPECT_FALSE(HasOldData(""));
    // With no old file there is nothing to do, and that counts as success; false is kept for a
    // file that cannot be read. The folder comes without its final "/" here, while Import passes
    // it with one, and both work.
    EXPECT_TRUE(ImportOldData(folder));
    WriteOldFile(OldFile);
    EXPECT_TRUE(HasOldData(folder));
    EXPECT_FALSE(HasNewData(folder));
    // This file's presence marks the folder as holding new data. The old file alone did not, so
    // the two answers are independent and can both be true.
    std::ofstream(FSandbox.First() / "Data" / "Cmp.zqdb") << "<x/>";
    EXPECT_TRUE(HasNewData(folder));
    EXPECT_FALSE(HasNewData(""));
}

} // namespace
} // namespace qelm
