/*
 * Puts built card and vehicle unit files into the archive folders, lets the provider load or scan
 * them, and checks three results together: the file tables, the catalogue files on disk, and the
 * drivers and vehicles registered from them. StartProgram then shows what survives a restart, and
 * ageing a catalogue beforehand shows whether it was written again. A second fixture tests the set
 * of outdated file names by itself, without the provider. It creates and drops that global table
 * around each test.
 */
#include "archive/cfile_table.h"
#include "archive/drivers_table.h"
#include "archive/mfile_table.h"
#include "archive/outdated_table.h"
#include "archive/vehicles_table.h"
#include "startup/settings.h"
#include "tests/archive/provider_folder.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/fixtures/vu_image_builder.h"
#include "tests/support/samples.h"

#include <gtest/gtest.h>

#include <regex>

namespace qelm {
namespace {

using test::TCardImageBuilder;
using test::TVuImageBuilder;

// Nation 13 in three digits, then the card number without its last two characters:
// DF00000123456001 gives DF000001234560. Those two count replacements and renewals, so a driver's
// next card keeps the same key.
const std::string DriverKey = "013_DF000001234560";
// The registration "B-XY 123" loses its space in the key.
const std::string VehicleKey = "013_B-XY123";

// Built afresh on each call. The expected catalogue text takes its size from here, so the result
// must have the same length every time.
std::vector<std::uint8_t> TypicalCard() {
    return TCardImageBuilder{TCardImageBuilder::TypicalContents()}.Build();
}

// A vehicle unit file whose only card insertion is of another driver than the typical card's.
std::vector<std::uint8_t> TypicalVu() {
    TVuImageBuilder builder;
    builder.Contents = TVuImageBuilder::TypicalContents();
    auto& holder = builder.Contents.Days[0].CardInsertions[0];
    // Leads to the key 013_DF000007777770, so a test can tell the driver registered from the unit
    // file from the one registered from the card.
    holder.Card.Number = "DF00000777777001";
    holder.Surname = "Beispiel";
    return builder.Build();
}

class FileCatalogues : public test::TProviderFolder {
protected:
    std::filesystem::path CardFile() const { return CFiles() / "CARD_0001.DDD"; }
    std::filesystem::path VuFile() const { return MFiles() / "M1_TEST.DDD"; }
    std::filesystem::path CfCatalogue() const { return DataFolder() / "CF.zqdb"; }
    std::filesystem::path MfCatalogue() const { return DataFolder() / "MF.zqdb"; }

    // The files must be on disk before LoadAll, which scans both folders and writes the
    // catalogues. Tests that compare a later state start from here.
    void ArchiveTypicalFiles() {
        WriteBytes(CardFile(), TypicalCard());
        WriteBytes(VuFile(), TypicalVu());
        Provider->LoadAll();
    }
};

TEST_F(FileCatalogues, ScanWritesBothCataloguesAndRegistersDriversAndVehicles) {
    ArchiveTypicalFiles();

    // The file's own time differs with each run, so its form alone is checked.
    const std::string fd = R"(fd="\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z")";
    // Attribute order is part of the expectation. The sizes come from the builder, and rd is
    // matched by its form because its day is not fixed by the test.
    const std::regex cf(
        "<\\?xml version=\"1.0\" encoding=\"windows-1252\"\\?>\n<cfiles><fl fn=\"CARD_0001.DDD\" fs=\"" +
        std::to_string(TypicalCard().size()) + "\" " + fd +
        " cn=\"DF00000123456001\" cs=\"13\" fr=\"2021-03-01\" lr=\"2021-03-02\" rd=\"\\d{4}-\\d\\d-\\d\\d\" "
        "?/></cfiles>");
    EXPECT_TRUE(std::regex_match(ReadText(CfCatalogue()), cf)) << ReadText(CfCatalogue());
    // The hour of ct is left open, while its minutes and seconds must be zero.
    const std::regex mf(
        "<\\?xml version=\"1.0\" encoding=\"windows-1252\"\\?>\n<mfiles><fl fn=\"M1_TEST.DDD\" fs=\"" +
        std::to_string(TypicalVu().size()) + "\" " + fd +
        " rn=\"B-XY 123\" rc=\"1\" rs=\"13\" fr=\"2021-03-01\" lr=\"2021-03-02\" "
        "cn=\"Test Transport GmbH\" cc=\"1\" ct=\"2021-03-03T\\d\\d:00:00.000Z\" ?/></mfiles>");
    EXPECT_TRUE(std::regex_match(ReadText(MfCatalogue()), mf)) << ReadText(MfCatalogue());

    TDriverData* driver = DriversTable->Find(DriverKey);
    ASSERT_NE(driver, nullptr);
    // Stops the test here if the count is wrong, since the next line reads the first element.
    ASSERT_EQ(driver->CardFiles.size(), 1u);
    EXPECT_EQ(driver->CardFiles[0].FileName, "CARD_0001.DDD");
    ASSERT_NE(VehiclesTable->Find(VehicleKey), nullptr) << "the vehicle of the card and of the unit file";
    ASSERT_NE(DriversTable->Find("013_DF000007777770"), nullptr) << "the card holder of the unit file";
    const TMFileData* vu = MFileTable->Find("M1_TEST.DDD");
    ASSERT_NE(vu, nullptr);
    EXPECT_EQ(vu->VehicleKey, VehicleKey);
    EXPECT_EQ(CFileTable->Find("CARD_0001.DDD")->DriverKey, DriverKey);
}

TEST_F(FileCatalogues, NothingChangedWritesNothingAcrossRescansAndRestarts) {
    ArchiveTypicalFiles();
    // Ageing has to follow the first load, which writes the catalogues itself. From here on, any
    // write shows up in WrittenSinceAged.
    Age(CfCatalogue());
    Age(MfCatalogue());
    Provider->ScanCFiles();
    Provider->ScanMFiles();
    // The restart reads the catalogues back and must not save them again either.
    StartProgram();
    EXPECT_FALSE(WrittenSinceAged(CfCatalogue()));
    EXPECT_FALSE(WrittenSinceAged(MfCatalogue()));

    // Checked after the restart, so these values come through the catalogue file and show that it
    // holds enough to rebuild the owner keys.
    const TCFileData* card = CFileTable->Find("CARD_0001.DDD");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CardNumber, "DF00000123456001");
    EXPECT_EQ(card->DriverKey, DriverKey);
    const TMFileData* vu = MFileTable->Find("M1_TEST.DDD");
    ASSERT_NE(vu, nullptr);
    EXPECT_EQ(vu->VehicleKey, VehicleKey);
    EXPECT_EQ(vu->CompanyName, "Test Transport GmbH");
    // ListedNames holds the names read from the catalogue file, as opposed to files found by the
    // scan.
    EXPECT_EQ(CFileTable->ListedNames, std::vector<std::string>{"CARD_0001.DDD"});
}

TEST_F(FileCatalogues, ChangedFileIsDecodedAgainAndRemovedOneDropsOut) {
    ArchiveTypicalFiles();
    auto other = TCardImageBuilder::TypicalContents();
    other.CardNumber = "DF00000222222001";
    other.VehicleRecords = 30; // a different size
    WriteBytes(CardFile(), TCardImageBuilder{other}.Build());
    Provider->ScanCFiles();
    EXPECT_EQ(CFileTable->Find("CARD_0001.DDD")->CardNumber, "DF00000222222001");
    // The old number must be gone from the file as well: the entry was replaced, not joined by a
    // second one.
    EXPECT_EQ(ReadText(CfCatalogue()).find("DF00000123456001"), std::string::npos);

    // Only the names read from the catalogue file at the last load are dropped when their file goes.
    StartProgram();
    // Removed after the restart, so the entry was read while its file still existed and the
    // following scan has to drop it. If the file is gone before the restart, the entry is already
    // skipped while reading.
    std::filesystem::remove(VuFile());
    Provider->ScanMFiles();
    EXPECT_EQ(MFileTable->Find("M1_TEST.DDD"), nullptr);
    EXPECT_EQ(ReadText(MfCatalogue()).find("M1_TEST.DDD"), std::string::npos);
}

// A file that a folder sync replaces, or that is damaged and then restored, is one file of its
// driver or vehicle across every rescan, as it is one entry of the catalogue.
TEST_F(FileCatalogues, ChangedFileStaysOneFileOfItsOwnerAcrossRescans) {
    ArchiveTypicalFiles();
    auto longerCard = TCardImageBuilder::TypicalContents();
    longerCard.VehicleRecords = 30; // a different size, the same driver
    auto longerVu = TypicalVu();
    longerVu.push_back(0); // a different size, still decodable
    // Each step overwrites the same two files and scans again, so any file counted twice would add
    // up over the steps.
    struct TStep {
        const char* Name;
        std::vector<std::uint8_t> Card, Unit;
    } steps[] = {
        {"damaged", {1, 2, 3}, {1, 2, 3}},
        {"restored", TypicalCard(), TypicalVu()},
        {"replaced", TCardImageBuilder{longerCard}.Build(), longerVu},
        {"restored again", TypicalCard(), TypicalVu()},
    };
    for (const TStep& step : steps) {
        WriteBytes(CardFile(), step.Card);
        WriteBytes(VuFile(), step.Unit);
        Provider->ScanCFiles();
        Provider->ScanMFiles();
        // Holds for the damaged step too: three bytes are no readable download, yet the driver
        // keeps the file already known instead of losing it or gaining another. The step name
        // tells which round failed.
        EXPECT_EQ(DriversTable->Find(DriverKey)->CardFiles.size(), 1u) << step.Name;
        EXPECT_EQ(VehiclesTable->Find(VehicleKey)->VehicleUnitFiles.size(), 1u) << step.Name;
    }
    EXPECT_EQ(MFileTable->Count(), 1);
}

TEST_F(FileCatalogues, EntryOfARemovedFileIsSkippedWhenTheCatalogueIsRead) {
    ArchiveTypicalFiles();
    // Deleted between the two runs, so the catalogue still names it when the program starts.
    std::filesystem::remove(VuFile());
    StartProgram();
    EXPECT_EQ(MFileTable->Find("M1_TEST.DDD"), nullptr);
    // Empty because the reading itself left the name out, rather than a later scan dropping it.
    EXPECT_TRUE(MFileTable->ListedNames.empty());
}

TEST_F(FileCatalogues, SizeRangeDecidesWhichFilesAreExamined) {
    // One of the three card files and one of the two unit files is expected to count: 500 bytes is
    // just too small, 501 is enough, and 60000 is too large for a card file.
    WriteBytes(CFiles() / "C_500_BYTES.DDD", std::vector<std::uint8_t>(500));
    WriteBytes(CFiles() / "C_60000_BYTES.DDD", std::vector<std::uint8_t>(60000));
    WriteBytes(CFiles() / "C_501_BYTES.DDD", std::vector<std::uint8_t>(501));
    WriteBytes(MFiles() / "M_500_BYTES.DDD", std::vector<std::uint8_t>(500));
    WriteBytes(MFiles() / "M_501_BYTES.DDD", std::vector<std::uint8_t>(501));
    Provider->LoadAll();
    std::vector<int> cardCounts, vuCounts, vuProgress;
    // Hooked after LoadAll, so its reports are not collected. The files fail to decode and get no
    // entry, so the next scan examines them again.
    CFileTable->OnScanCount = [&](int count) { cardCounts.push_back(count); };
    MFileTable->OnScanCount = [&](int count) { vuCounts.push_back(count); };
    MFileTable->OnScanProgress = [&](int percent) { vuProgress.push_back(percent); };
    Provider->ScanCFiles();
    Provider->ScanMFiles();
    // Each scan reports 0 first and then the number of files it will examine.
    EXPECT_EQ(cardCounts, (std::vector<int>{0, 1}));
    EXPECT_EQ(vuCounts, (std::vector<int>{0, 1}));
    // With a single file to examine, the first step is already 100 percent.
    EXPECT_EQ(vuProgress, std::vector<int>{100});
    EXPECT_EQ(CFileTable->Count(), 0); // the files are no downloads
    // An empty table leaves no catalogue file behind.
    EXPECT_FALSE(std::filesystem::exists(CfCatalogue()));
}

TEST_F(FileCatalogues, FileNamedInTheOutdatedSetIsDeletedAndSkipped) {
    ArchiveTypicalFiles();
    // Written after the first load, so the card is already catalogued and the restart is what
    // reads the set. The name has 13 characters, which the set requires.
    WriteText(DataFolder() / "Out.zqdb", "CARD_0001.DDD\r\n");
    WriteBytes(CFiles() / "CARD_0001.DDD", TypicalCard());
    StartProgram();
    EXPECT_FALSE(std::filesystem::exists(CardFile()));
    EXPECT_EQ(CFileTable->Find("CARD_0001.DDD"), nullptr);
    // The catalogue still named the file, but its entry was not taken over once the file was
    // deleted.
    EXPECT_TRUE(CFileTable->ListedNames.empty());
}

TEST_F(FileCatalogues, NameDifferingOnlyInLetterCaseIsTheCataloguedFile) {
    ArchiveTypicalFiles();
    // A rename keeps size and time, so the letters of the name are the sole difference. The test
    // needs a file system that tells upper from lower case.
    std::filesystem::rename(CardFile(), CFiles() / "card_0001.Ddd");
    Age(CfCatalogue());
    StartProgram();
    ASSERT_NE(CFileTable->Find("CARD_0001.DDD"), nullptr);
    // Asked by the catalogued name, the table answers with the spelling on disk, which is what
    // opening the file needs.
    EXPECT_EQ(CFileTable->FilePath("CARD_0001.DDD"), (CFiles() / "card_0001.Ddd").string());
    EXPECT_FALSE(WrittenSinceAged(CfCatalogue()));

    // A second file of the same name in other letters is not taken for it.
    WriteBytes(CFiles() / "CARD_0001.DDD", TypicalCard());
    // Now both spellings exist. The exact one wins the path, and the other gets no entry of its
    // own.
    Provider->ScanCFiles();
    EXPECT_EQ(CFileTable->FilePath("CARD_0001.DDD"), (CFiles() / "CARD_0001.DDD").string());
    EXPECT_EQ(CFileTable->Count(), 1);
}

TEST_F(FileCatalogues, CatalogueFileIsReadByNameAndRepairedByTheScan) {
    ArchiveTypicalFiles();
    const std::string text = ReadText(CfCatalogue());
    const std::size_t start = text.find("<fl ");
    // Cuts out the whole element: the 2 takes in the closing "/>", and subtracting start turns the
    // end position into a length.
    const std::string element = text.substr(start, text.find("/>", start) + 2 - start);
    // A repeated element, one of a file that is gone and one named in letters of another case.
    std::string twice = text;
    // Inserted before the original, so the card's element now stands there three times, with the
    // missing file's element between the first two.
    twice.insert(start, element + R"(<FL fn="c9_gone_file.ddd" fs="600" cn="X" cs="1"/>)" + element);
    WriteText(CfCatalogue(), twice);
    StartProgram();
    EXPECT_EQ(CFileTable->Count(), 1);
    EXPECT_EQ(CFileTable->ListedNames, std::vector<std::string>{"CARD_0001.DDD"});

    // Cut off in the middle of an element, so nothing can be taken from it and the card has to be
    // decoded anew.
    WriteText(CfCatalogue(), "<?xml version=\"1.0\"?><cfiles><fl");
    StartProgram();
    EXPECT_NE(CFileTable->Find("CARD_0001.DDD"), nullptr) << "decoded again";
    const std::string rebuilt = ReadText(CfCatalogue());
    // Compares up to the first fd attribute, which covers the header, the file name and the size.
    EXPECT_EQ(rebuilt.substr(0, text.find(" fd=")), text.substr(0, text.find(" fd=")));
}

// The real downloads, under neutral names: each is catalogued and gives its driver or vehicle.
TEST_F(FileCatalogues, RealDownloadsAreCatalogued) {
    const struct {
        const char* Sample;
        std::filesystem::path Target;
    } samples[] = {{"g1_card_ES.tgd", CFiles() / "SAMPLE_CARD_1.DDD"},
                   {"g1_card_RU.ddd", CFiles() / "SAMPLE_CARD_2.DDD"},
                   {"g1_vu_DE-msca_A.ddd", MFiles() / "SAMPLE_UNIT_1.DDD"}};
    for (const auto& sample : samples) {
        QELM_REQUIRE_SAMPLE(bytes, sample.Sample);
        WriteBytes(sample.Target, bytes);
    }
    Provider->LoadAll();
    for (const char* name : {"SAMPLE_CARD_1.DDD", "SAMPLE_CARD_2.DDD"}) {
        const TCFileData* card = CFileTable->Find(name);
        ASSERT_NE(card, nullptr);
        EXPECT_NE(DriversTable->Find(card->DriverKey), nullptr);
        // Strictly greater, so each sample has to span more than one moment of activity.
        EXPECT_GT(card->LastActivity, card->FirstActivity);
    }
    const TMFileData* unit = MFileTable->Find("SAMPLE_UNIT_1.DDD");
    ASSERT_NE(unit, nullptr);
    EXPECT_NE(VehiclesTable->Find(unit->VehicleKey), nullptr);
    // Each driver named in the unit file must be registered too, not just its vehicle.
    for (const TMFileDriver& driver : unit->Drivers)
        EXPECT_NE(DriversTable->Find(driver.DriverKey), nullptr);
    StartProgram();
    // The counts after a restart show that reading the catalogue and scanning the folder do not
    // list a sample twice.
    EXPECT_EQ(CFileTable->Count(), 2);
    EXPECT_EQ(MFileTable->Count(), 1);
}

// The catalogue holds the registration in its tachograph code page, and XML characters escaped.
TEST_F(FileCatalogues, CodePageBytesAndXmlCharactersReadBackUnchanged) {
    TVuImageBuilder builder;
    builder.Contents = TVuImageBuilder::TypicalContents();
    // 0xC4 is a single byte in the card's code page. The other characters would break an XML
    // attribute if they were written as they are.
    builder.Contents.Overview.Registration = "M-\xC4<\"&1";
    builder.Contents.Overview.RegistrationNation = 0x01; // formatted as it stands
    builder.Contents.Overview.DownloadCompany = "A & B <Ltd>";
    WriteBytes(VuFile(), builder.Build());
    Provider->LoadAll();
    // Taken as a copy, because it is compared after the restart.
    const std::string key = MFileTable->Find("M1_TEST.DDD")->VehicleKey;
    // The key is UTF-8, so the one byte 0xC4 becomes C3 84, whereas Registration below keeps the
    // raw byte.
    EXPECT_EQ(key, "001_M-\xC3\x84<\"&1");
    StartProgram();
    const TMFileData* unit = MFileTable->Find("M1_TEST.DDD");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->Registration, "M-\xC4<\"&1");
    EXPECT_EQ(unit->VehicleKey, key);
    EXPECT_EQ(unit->CompanyName, "A & B <Ltd>");
}

TEST_F(FileCatalogues, ClearLeavesTheScanWithoutFolder) {
    ArchiveTypicalFiles();
    // The card file is still in its folder, so a scan that still knew the folder would catalogue
    // it again.
    CFileTable->Clear();
    // Removed so that a save by the scan would be seen as the file coming back.
    std::filesystem::remove(CfCatalogue());
    Provider->ScanCFiles();
    EXPECT_EQ(CFileTable->Count(), 0);
    EXPECT_FALSE(std::filesystem::exists(CfCatalogue()));
}

TEST_F(FileCatalogues, CollectOutdatedByDownloadAndByLastDay) {
    ArchiveTypicalFiles();
    std::vector<const TCFileData*> cards;
    std::vector<const TMFileData*> units;
    const double cutOff = 44300; // 2021-04-15
    CFileTable->CollectOutdated(&cards, cutOff);
    MFileTable->CollectOutdated(&units, cutOff);
    // A null list is accepted and ignored.
    CFileTable->CollectOutdated(nullptr, cutOff);
    // The test does not fix the card's download date, so the expected count is worked out from the
    // entry itself.
    EXPECT_EQ(cards.size(), CFileTable->Find("CARD_0001.DDD")->DownloadDate < cutOff ? 1u : 0u);
    // The unit's last day, 2 March 2021, lies before the cut-off whenever the test runs.
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0]->FileName, "M1_TEST.DDD");
    // Emptied first, so that the result below comes from the second call alone.
    units.clear();
    MFileTable->CollectOutdated(&units, 44200); // before the download
    EXPECT_TRUE(units.empty());
}

class OutdatedSet : public test::TArchiveFolder {
protected:
    void SetUp() override {
        TArchiveFolder::SetUp();
        // The set saves into this folder, and the base fixture's set-up is followed by creating it
        // here.
        std::filesystem::create_directories(First() / "Data");
        OutdatedTable = std::make_unique<TOutdatedTable>();
    }
    void TearDown() override {
        // Dropped before the base fixture ends, in the reverse order of set-up.
        OutdatedTable.reset();
        TArchiveFolder::TearDown();
    }
};

TEST_F(OutdatedSet, NamesNeedThirteenCharactersAndEightBeforeTheFirstDot) {
    const struct {
        const char* Name;
        bool Valid;
    } cases[] = {
        {"ABCDEFGH.DDD", false},  // 12 characters
        {"ABCDEFG.DDDDD", false}, // 14 characters, the first dot the eighth
        {"ABCDEFGH.DDDD", true},  // 13 characters, the first dot the ninth
        {"ABCDEFGHIJKLM", false}, // no dot
        {"VU_12345.DDD.X", true},
    };
    // The last case has 14 characters and two dots: eight characters stand before the first, and
    // the second does not matter.
    for (const auto& c : cases)
        EXPECT_EQ(TOutdatedTable::IsValidName(c.Name), c.Valid) << c.Name;
    // Names in the file pass the same rule: the first has 12 characters and the third has its dot
    // too early. The middle one counts after its blanks are cut off.
    WriteText(First() / "Data/Out.zqdb", "abcdefgh.ddd\r\n  c_20210301_x.ddd \r\nABCDEFG.DDDDD\r\n");
    OutdatedTable->Reload();
    EXPECT_EQ(OutdatedTable->Count(), 1);
    // The lookup also trims and ignores letter case.
    EXPECT_TRUE(OutdatedTable->IsOutdated(" c_20210301_X.DDD"));
}

TEST_F(OutdatedSet, MarksAreSavedSortedOnceToBothDataFoldersAndReadBackFromTheSecond) {
    Settings->DoubleSave = true;
    std::filesystem::create_directories(Second() / "Data");
    // Out of order, in mixed case, once repeated with a trailing blank and once too short: two
    // names are left, in capitals and sorted.
    OutdatedTable->MarkOutdated("m_20210301_b.ddd");
    OutdatedTable->MarkOutdated("C_20210301_A.DDD");
    OutdatedTable->MarkOutdated("c_20210301_a.ddd ");
    OutdatedTable->MarkOutdated("short.ddd");
    EXPECT_TRUE(OutdatedTable->Modified);
    OutdatedTable->SaveIfModified();
    EXPECT_FALSE(OutdatedTable->Modified);
    const std::string expected = "C_20210301_A.DDD\r\nM_20210301_B.DDD\r\n";
    EXPECT_EQ(ReadText(First() / "Data/Out.zqdb"), expected);
    EXPECT_EQ(ReadText(Second() / "Data/Out.zqdb"), expected);
    // A name already in the set does not mark it as modified, so no needless save follows.
    OutdatedTable->MarkOutdated("C_20210301_A.DDD");
    EXPECT_FALSE(OutdatedTable->Modified);

    // With the first copy gone, Reload takes the names from the second folder.
    std::filesystem::remove(First() / "Data/Out.zqdb");
    OutdatedTable->Reload();
    EXPECT_EQ(OutdatedTable->Count(), 2);
}

TEST_F(OutdatedSet, FailedWriteKeepsTheMarksForTheNextSave) {
    // A folder that does not exist, so the file cannot be created.
    Settings->DataFolder1 = (First() / "missing/deeper").string() + "/";
    OutdatedTable->Reload();
    OutdatedTable->MarkOutdated("C_20210301_A.DDD");
    EXPECT_FALSE(OutdatedTable->Save());
    // Stays set after the failure, so the next SaveIfModified tries again.
    EXPECT_TRUE(OutdatedTable->Modified);
}

} // namespace
} // namespace qelm
