/*
 * Checks the table of drivers from its sources to its files: .zqdrv text files, downloaded card
 * files, a card in a reader and card insertions recorded by a vehicle unit. The tests share the
 * global tables of drivers, vehicles, companies, profiles and appointments, so a change to a
 * driver can be followed into the others. Round trips save a driver, take its FileLines, call
 * Restart and LoadAll, and compare the lines of the driver found afresh. Other tests cover the
 * rules for reading values, files that must not be overwritten, and the counts and walks over
 * active drivers.
 */
#include "acquisition/card_decoder.h"
#include "acquisition/vu_records.h"
#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "archive/profiles_list.h"
#include "archive/termin_table.h"
#include "archive/vehicles_table.h"
#include "platform/rtl/date_time.h"
#include "startup/settings.h"
#include "tests/archive/archive_folder.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/support/samples.h"

#include <gtest/gtest.h>

#include <set>

namespace qelm {
namespace {

using test::TArchiveFolder;
using test::TCardImageBuilder;

// The card nation in three digits, an underscore and the first 14 characters of the card number.
// DF00000123456001 gives DF000001234560, so the last two characters are not part of the key.
const std::string Key = "013_DF000001234560";

// Adds driver files and card summaries to the archive folder of the base class. Pointers returned
// by LoadOne belong to DriversTable and should be looked up again after a reload.
class DriversTable_ : public TArchiveFolder {
protected:
    std::filesystem::path FileOf(const std::string& key) const { return DriversFolder() / (key + ".zqdrv"); }

    // A driver file of the key with the lines after cst and cno.
    void WriteDriver(const std::vector<std::string>& more, const std::string& name = Key) {
        // The header carries Key even when another file name is passed, which lets a test write a
        // second file for the same driver.
        std::vector<std::string> lines{"<ZEQDRV_" + Key + ">", "cst:13", "cno:DF00000123456001", "csn:Muster",
                                       "cfn:Max"};
        lines.insert(lines.end(), more.begin(), more.end());
        WriteText(FileOf(name), RecordText(lines));
    }
    TDriverData* LoadOne(const std::vector<std::string>& more) {
        WriteDriver(more);
        DriversTable->Reload();
        return DriversTable->Find(Key);
    }
    static TCFileData Summary(const test::TCardContents& contents, const std::string& fileName) {
        TCFileData data;
        EXPECT_TRUE(
            ReadCardFileSummary(TCardImageBuilder{contents}.Build(), data, 0, 0, VehiclesTable.get()));
        // The summary is read from bytes alone, so the file name has to be filled in here before
        // the data goes to the table.
        data.FileName = fileName;
        return data;
    }
};

// Gives each field a value that differs from its default, so that a field lost in saving or
// loading shows up in the comparison of the lines. A new field of the driver file should be set
// here too.
void FillEveryField(TDriverData& d) {
    d.CardNation = 13;
    d.CardNumber = "DF00000123456001";
    d.ProfileId = 4;
    d.Surname = "M\xC3\xBCller";
    d.FirstNames = "Hans Peter";
    d.SetBirthDate(EncodeDate(1970, 3, 15));
    d.Language = "de";
    d.CardLicenceAuthority = "Landratsamt";
    d.CardLicenceNation = 13;
    d.CardLicenceNumber = "B072RRE2I55";
    d.CardAuthority = "KBA";
    d.CardIssueDate = EncodeDate(2020, 1, 1);
    d.CardValidFrom = EncodeDate(2020, 1, 2);
    d.SetCardExpiry(EncodeDate(2025, 1, 1));
    d.SetCompany("FM000001");
    d.Title = 1;
    d.Street = "Weg 1";
    d.PostCode = "12345";
    d.City = "Stadt";
    d.Phone = "01";
    d.Mobile = "02";
    d.Email = "a@b.de";
    d.PublicTransport = 1;
    d.SetExitDate(EncodeDate(2030, 1, 1));
    d.SetEntryDate(EncodeDate(2000, 1, 1));
    d.Country = "D";
    d.PersonnelNumber = "P7";
    d.Division = "Nord";
    d.Position = "Fahrer";
    d.Status = 7;
    d.VacationDays = 30;
    d.ManualLicenceAuthority = "Amt";
    d.ManualLicenceNumber = "X1";
    d.ManualLicenceCountry = 13;
    d.UseManualLicence = 1;
    d.LicenceChecks = {42005, 42100};
    d.SetLicenceExpiry(EncodeDate(2040, 3, 15));
    d.SetVocationalExpiry(EncodeDate(2026, 1, 1));
    d.SetPhotoExpiry(EncodeDate(2027, 1, 1));
    d.LicenceTokenId = "04A1B2";
    d.AdrNumber = "ADR1";
    d.SetAdrExpiry(EncodeDate(2028, 1, 1));
    d.AdrClasses = "1,2";
    d.CpcNumber = "CPC9";
    d.SetCpcExpiry(EncodeDate(2029, 1, 1));
    // The remark holds a backslash and an "n" as two characters, not a line break, so it stays on
    // a single line of the file.
    d.Remark = "Line one\\nLine two";
    d.Manual = 1;
    d.SetActive(0);
    d.LastDownload = EncodeDate(2021, 3, 3);
    d.Crd = 43000;
    d.Crt = 2;
    // Times of use are minutes, counted from day 0 of the date values. 60546720 is day 42046 at
    // 08:00, as 42046 * 1440 = 60546240 and 480 minutes remain. The calls below take days instead,
    // hence the division by 1440.0.
    d.Vehicles = {{"013_BXY123", 60546720}, {"013_BXY124", 60546800}};
    d.AddVehicleUse("013_BXY123", 60546720 / 1440.0, 60547000 / 1440.0);
    std::vector<TCFileVehicleUseData> uses{{"013_BXY124", 1000, 1200, 60546800 / 1440.0, 60546900 / 1440.0}};
    d.MergeVehicleUses(uses);
}

TEST_F(DriversTable_, ADriverWithEveryFieldSetSavesAndLoadsBackEqual) {
    Settings->DoubleSave = true;
    TDriverData& d = *DriversTable->Add(std::make_unique<TDriverData>(Key));
    FillEveryField(d);
    d.Save();
    EXPECT_FALSE(d.Modified);
    const std::string written = ReadText(FileOf(Key));
    // With DoubleSave the same text is also written below the second folder.
    EXPECT_EQ(written, ReadText(Second() / "Data/drv" / (Key + ".zqdrv")));
    EXPECT_NE(written.find("\r\nlcl:42005,42100,\r\n"), std::string::npos);
    EXPECT_NE(written.find("\r\nact:0\r\n"), std::string::npos);
    EXPECT_NE(
        written.find("\r\nvid:0.013_BXY123\r\nvdt:0.60546720\r\nvid:1.013_BXY124\r\nvdt:1.60546800\r\n"),
        std::string::npos);
    // Each use is the vehicle key padded to 17 characters, then four numbers of eight digits and
    // an "&". For the second one these are 1000 and 1200 for the odometer, then 60546800 and
    // 60546900 for the minutes. The first was added without odometer values and has zeros there.
    EXPECT_NE(written.find("\r\navt:013_BXY123       00000000000000006054672060547000&"
                           "013_BXY124       00001000000012006054680060546900&\r\nsvd:"),
              std::string::npos);
    // Taken before Restart, as the driver is looked up anew afterwards and the reference is not
    // used again.
    const std::vector<std::string> lines = d.FileLines();

    Restart();
    DriversTable->LoadAll();
    const TDriverData* read = DriversTable->Find(Key);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->FileLines(), lines);
    EXPECT_TRUE(DriversTable->SkippedFiles().empty());
    EXPECT_TRUE(read->HasBirthDate);
    EXPECT_EQ(read->Active(), 0);
    EXPECT_EQ(read->Remark, "Line one\\nLine two");
    std::vector<TTerminEvent*> due;
    // The range goes beyond the latest expiry date set, 15 March 2040, so the dates themselves
    // would fall into it.
    EXPECT_EQ(TerminTable->DueUntil(&due, 0, EncodeDate(2040, 12, 31)), 0); // inactive
}

TEST_F(DriversTable_, AnUnsetDriverWritesOnlyTheKeysThatAreAlwaysThere) {
    TDriverData& d = *DriversTable->Add(std::make_unique<TDriverData>(Key));
    d.CardNation = 13;
    d.CardNumber = "DF00000123456001";
    d.Save();
    const std::string text = ReadText(FileOf(Key));
    const std::string head = CrLf({"<ZEQDRV_" + Key + ">", "cst:13", "cno:DF00000123456001", "pid:0",
                                   "csn:", "cfn:", "cbd:0", "clg:", "svd:"});
    // The last two characters of the head are its line break. Without them the comparison ends
    // right after "svd:", whose value is the date of saving and changes from run to run.
    EXPECT_EQ(text.substr(0, head.size() - 2), head.substr(0, head.size() - 2));
    EXPECT_NE(text.find("\r\nsvt:"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\r\n"));
    // An active driver has no act line; a file without one is read as active.
    EXPECT_EQ(text.find("act:"), std::string::npos);
}

TEST_F(DriversTable_, ValuesAreReadByTheirRules) {
    // Lines are added to a valid driver file, and Check looks at the driver loaded from it.
    struct TCase {
        std::vector<std::string> Lines;
        std::function<void(const TDriverData&)> Check;
    };
    // In a list of licence checks the zero, the repeated day and 99999 are dropped, which leaves
    // 42000. In the two avt cases the second use is spoilt, once by a letter in its last number
    // and once by a number one digit short. It is left out, while the good use before it is kept.
    const TCase cases[] = {
        {{"lcl:0,42000,42000,99999"}, [](auto& d) { EXPECT_EQ(d.LicenceChecks, std::vector<int>{42000}); }},
        {{"lcd:42005"}, [](auto& d) { EXPECT_EQ(d.LicenceChecks, std::vector<int>{42005}); }},
        {{"lcd:99999"}, [](auto& d) { EXPECT_TRUE(d.LicenceChecks.empty()); }},
        {{"etp:9", "crt:7"},
         [](auto& d) {
             // Values out of range fall back to 0 instead of being cut to the highest allowed one.
             // The next case shows that 8 and 3 are still accepted.
             EXPECT_EQ(d.Status, 0);
             EXPECT_EQ(d.Crt, 0);
         }},
        {{"etp:8", "crt:3"},
         [](auto& d) {
             EXPECT_EQ(d.Status, 8);
             EXPECT_EQ(d.Crt, 3);
         }},
        {{},
         [](auto& d) {
             EXPECT_EQ(d.Active(), 1);
             EXPECT_FALSE(d.HasBirthDate);
         }},
        {{"act:0", "act:1"}, [](auto& d) { EXPECT_EQ(d.Active(), 0); }},
        {{"pid:x", "cbd: 25000 ", "csn:ignored twice", "Csn:no"},
         [](auto& d) {
             // The first line of a key wins: the base file already has csn:Muster, and in the case
             // above act:0 stands before act:1. Text that is no number reads as 0, and blanks
             // around a number are ignored.
             EXPECT_EQ(d.ProfileId, 0);
             EXPECT_EQ(d.BirthDate(), 25000);
             EXPECT_EQ(d.Surname, "Muster");
         }},
        {{"vid:0.013_A", "vdt:0.100", "vid:1.013_B", "vdt:1.0", "vid:2.013_C", "vdt:2.300"},
         [](auto& d) {
             // A vehicle needs its vid line followed by a vdt line with a time above zero. Entry 1
             // has time 0 and ends the list, so the good entry 2 is not taken either. In the next
             // case the lines come in the wrong order, and nothing is read.
             ASSERT_EQ(d.Vehicles.size(), 1u);
             EXPECT_EQ(d.Vehicles[0].VehicleKey, "013_A");
         }},
        {{"vdt:0.100", "vid:0.013_A", "vid:1.013_B", "vdt:1.7"},
         [](auto& d) { EXPECT_TRUE(d.Vehicles.empty()); }},
        {{"avt:013_A            00000001000000020000001000000020&013_B            "
          "0000000100000002000000300000004X"},
         [](auto& d) { EXPECT_EQ(d.VehicleUses.Count(), 1); }},
        {{"avt:013_A            00000001000000020000001000000020&013_B            "
          "0000000100000002000000100000004&"},
         [](auto& d) { EXPECT_EQ(d.VehicleUses.Count(), 1); }},
        {{"dls:21", "dln:UK1", "cbd:21975", "dla:dvla", "cda:Dvla"},
         [](auto& d) {
             // For nation 21 the licence runs to the 70th birthday. 2030 has no 29 February, so
             // the day moves back to the 28th. The authority names are turned into upper case.
             EXPECT_EQ(d.LicenceExpiry(), EncodeDate(2030, 2, 28)); // born 29 February 1960
             EXPECT_EQ(d.CardLicenceAuthority, "DVLA");
             EXPECT_EQ(d.CardAuthority, "DVLA");
         }},
    };
    for (const TCase& c : cases) {
        // Names the case by its first line when an expectation fails, since the cases share the
        // same checks below.
        SCOPED_TRACE(c.Lines.empty() ? "" : c.Lines[0]);
        const TDriverData* d = LoadOne(c.Lines);
        ASSERT_NE(d, nullptr);
        c.Check(*d);
    }
}

// Of the six files one gives a driver and four are reported as skipped. Another file for the same
// driver then raises the skipped ones to five, while the count stays at one.
TEST_F(DriversTable_, FilesThatAreNoDriverFilesAreSkippedReportedAndNeverOverwritten) {
    WriteText(FileOf("short"), CrLf({"<ZEQDRV_" + Key + ">", "cst:13", "cno:DF00000123456001", "csn:A"}));
    WriteText(FileOf("header"),
              RecordText({"<ZEQDRX_" + Key + ">", "cst:13", "cno:DF00000123456001", "csn:A", "cfn:B"}));
    WriteText(FileOf("empty"), RecordText({"<ZEQDRV_>", "cst:0", "cno:", "csn:A", "cfn:B"}));
    WriteDriver({}, "013_DF000001234561");
    WriteText(FileOf(Key), RecordText({"<ZEQDRV_013_DF999999999999>", "cst:13", "cno:DF00000123456001",
                                       "csn:A", "cfn:B"}));
    WriteText(FileOf("tiny"), "<Z>\r\n");
    DriversTable->LoadAll();
    EXPECT_EQ(DriversTable->Count(), 1);
    EXPECT_EQ(DriversTable->SkippedFiles().size(), 4u);
    WriteDriver({}, "second of the key");
    DriversTable->Reload();
    EXPECT_EQ(DriversTable->Count(), 1);
    EXPECT_EQ(DriversTable->SkippedFiles().size(), 5u);
    EXPECT_TRUE(DriversTable->IsUnloadedFile(Key + ".zqdrv"));
    const std::string kept = ReadText(FileOf(Key));

    // The card of the first file's driver comes in a second time: the file that was not loaded stays.
    DriversTable->Delete(Key);
    // The new driver has the same key, so its file would be the one that was not loaded.
    // SaveModified has to leave that file alone, and the driver stays modified because nothing was
    // written.
    DriversTable->AddFromCardFile(Summary(TCardImageBuilder::TypicalContents(), "C_NEW.DDD"));
    ASSERT_NE(DriversTable->Find(Key), nullptr);
    DriversTable->SaveModified();
    EXPECT_TRUE(DriversTable->Find(Key)->Modified);
    EXPECT_EQ(ReadText(FileOf(Key)), kept);
}

TEST_F(DriversTable_, LoadingReportsItsProgressOnlyWhenThereAreFiles) {
    std::vector<int> reported;
    DriversTable->OnLoadProgress = [&](int p) { reported.push_back(p); };
    DriversTable->LoadAll();
    EXPECT_TRUE(reported.empty());
    for (const char* number : {"DF00000123456001", "DF00000123456101", "DF00000123456201"}) {
        const std::string key = "013_" + std::string(number).substr(0, 14);
        WriteText(FileOf(key), RecordText({"<ZEQDRV_" + key + ">", "cst:13", std::string("cno:") + number,
                                           "csn:A", "cfn:B"}));
    }
    DriversTable->Reload();
    // Starts with 0, reports the rounded share after each of the three files (33, 67, 100) and
    // ends with a closing 100.
    EXPECT_EQ(reported, (std::vector<int>{0, 33, 67, 100, 100}));
    EXPECT_EQ(DriversTable->Count(), 3);
}

TEST_F(DriversTable_, ACardFileMakesADriverWithItsVehiclesAndLaterFilesAddToIt) {
    std::vector<std::string> events;
    DriversTable->OnDriverAdded = [&](TDriverData& d) { events.push_back("added " + d.Key); };
    DriversTable->OnDriverChanged = [&](TDriverData& d) { events.push_back("changed " + d.Key); };
    DriversTable->OnDriverFilesChanged = [&](TDriverData& d) { events.push_back("files " + d.Key); };
    test::TCardContents card = TCardImageBuilder::TypicalContents();
    DriversTable->AddFromCardFile(Summary(card, "c_first.ddd"));
    TDriverData* d = DriversTable->Find(Key);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Surname, "Mustermann");
    EXPECT_EQ(d->FirstNames, "Erika");
    EXPECT_EQ(d->BirthDate(), EncodeDate(1970, 3, 15));
    // The expiry is worked out from the birth date, here the 50th birthday: 15 March 1970 gives 15
    // March 2020.
    EXPECT_EQ(d->LicenceExpiry(), EncodeDate(2020, 3, 15));
    EXPECT_EQ(d->CardAuthority, "Test Authority");
    ASSERT_EQ(d->CardFiles.size(), 1u);
    // File names are kept in upper case. This is what lets C_AGAIN.DDD further down match the
    // entry made from c_again.ddd.
    EXPECT_EQ(d->CardFiles[0].FileName, "C_FIRST.DDD");
    EXPECT_EQ(d->CardFiles[0].Day, static_cast<int>(EncodeDate(2021, 3, 2)));
    ASSERT_EQ(d->Vehicles.size(), 1u);
    EXPECT_EQ(d->Vehicles[0].VehicleKey, "013_B-XY123");
    EXPECT_EQ(d->VehicleUses.Count(), 1);
    EXPECT_TRUE(d->Modified);
    const TVehicleData* v = VehiclesTable->Find("013_B-XY123");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Registration, "B-XY 123");
    ASSERT_EQ(v->Drivers.size(), 1u);
    EXPECT_EQ(v->Drivers[0].DriverKey, Key);

    DriversTable->AddFromCardFile(Summary(card, "c_again.ddd"));
    card.CardExpiryDate = test::TimeRealOf(2030, 1, 1);
    card.Surname = "Neu";
    card.Vehicles.push_back(
        {5, 6, test::TimeRealOf(2021, 3, 2, 13), test::TimeRealOf(2021, 3, 2, 14), 0x0D, 1, "B-Z 9", 2});
    DriversTable->AddFromCardFile(Summary(card, "c_newer.ddd"));
    // One event for each of the three calls: the first file creates the driver, the second brings
    // the same card and adds just a file, and the third brings a later card expiry and a new
    // surname.
    EXPECT_EQ(events, (std::vector<std::string>{"added " + Key, "files " + Key, "changed " + Key}));
    EXPECT_EQ(d->Surname, "Neu");
    EXPECT_EQ(d->CardFiles.size(), 3u);
    DriversTable->AddFromCardFile(Summary(card, "C_AGAIN.DDD")); // changed and decoded again
    EXPECT_EQ(d->CardFiles.size(), 3u);
    EXPECT_EQ(d->Vehicles.size(), 2u);
    // Merging the same card once more adds no file, vehicle or use that is already there.
    EXPECT_EQ(d->VehicleUses.Count(), 2);

    DriversTable->SaveModified();
    const std::vector<std::string> lines = d->FileLines();
    Restart();
    DriversTable->LoadAll();
    ASSERT_NE(DriversTable->Find(Key), nullptr);
    EXPECT_EQ(DriversTable->Find(Key)->FileLines(), lines);
}

TEST_F(DriversTable_, ACardInAReaderTakesTheLicenceExpiryItsNationGives) {
    test::TCardContents card = TCardImageBuilder::TypicalContents();
    card.CardNation = 21;
    card.LicenceNation = 21;
    // The date is coded in decimal digits, so the hex number reads as 29 February 1960.
    card.BirthDateBcd = 0x19600229;
    card.IssuingAuthority = "dvla";
    const std::vector<std::uint8_t> image = TCardImageBuilder{card}.Build();
    const std::string key = "021_DF000001234560";
    // Null is no failure here: the new driver went into the table, which owns it. The call with
    // true further down hands the driver to the caller instead.
    EXPECT_EQ(TDriverData::CreateFromCard(key, image, TDriverData::CardSource, Now(), false), nullptr);
    TDriverData* d = DriversTable->Find(key);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->LicenceExpiry(), EncodeDate(2030, 2, 28));
    EXPECT_EQ(d->CardAuthority, "DVLA");
    EXPECT_TRUE(d->CardOnly);
    EXPECT_TRUE(d->HasCardImage());
    EXPECT_TRUE(d->CardFiles.empty());

    // A card-only record is written only once something changed.
    d->Save();
    EXPECT_FALSE(std::filesystem::exists(FileOf(key)));
    d->Modified = true;
    d->Save();
    EXPECT_TRUE(std::filesystem::exists(FileOf(key)));

    // Counted after the first card brought in its vehicles. The last line makes sure that the
    // count is above zero, so an unchanged number shows that the second call touched no vehicles.
    const int vehicles = VehiclesTable->Count();
    auto keptOut = TDriverData::CreateFromCard("021_OTHER", image, "C_FILE.DDD", Now(), true);
    ASSERT_NE(keptOut, nullptr);
    EXPECT_FALSE(keptOut->HasCardImage());
    EXPECT_EQ(DriversTable->Find("021_OTHER"), nullptr);
    EXPECT_EQ(VehiclesTable->Count(), vehicles);
    EXPECT_GT(vehicles, 0);
}

TEST_F(DriversTable_, ACardInsertionInAVehicleUnitAddsTheHolderOnce) {
    TCardIWRecord holder;
    holder.CardNation = 13;
    holder.CardNumber = "DF00000123456001";
    // The blanks go, and capitals become a normal spelling. In code page 1 the byte D6 of the
    // first name is "Ö", which ends up as the UTF-8 bytes of "ö".
    holder.Surname = "  MEIER ";
    holder.SurnameCodePage = 1;
    holder.FirstNames = "J\xD6RG";
    holder.FirstNamesCodePage = 1;
    const double in = EncodeDate(2021, 3, 1) + 0.25, out = EncodeDate(2021, 3, 1) + 0.5;
    DriversTable->AddFromVehicleUnit(Key, holder, "013_BXY1", in, out);
    TDriverData* d = DriversTable->Find(Key);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Surname, "Meier");
    EXPECT_EQ(d->FirstNames, "J\xC3\xB6rg");
    ASSERT_EQ(d->Vehicles.size(), 1u);
    // Despite its name the field takes the time the card was withdrawn, not the time it was
    // inserted.
    EXPECT_EQ(d->Vehicles[0].FirstUseMinutes, static_cast<std::int64_t>(out * 1440));
    // Both are set by hand so that the second call has something to change: it clears Manual and
    // sets Modified.
    d->Modified = false;
    d->Manual = 1;
    // The same insertion with an end 144 minutes later extends the known use instead of adding
    // another one.
    DriversTable->AddFromVehicleUnit(Key, holder, "013_BXY1", in, out + 0.1);
    EXPECT_EQ(d->Manual, 0);
    EXPECT_TRUE(d->Modified);
    EXPECT_EQ(d->Vehicles[0].FirstUseMinutes, static_cast<std::int64_t>((out + 0.1) * 1440));
    EXPECT_EQ(d->VehicleUses.Count(), 1);
}

TEST_F(DriversTable_, RecordOperationsKeepTheBranchesAndTheFilesInStep) {
    ProfilesList->Reload();
    auto branch = std::make_unique<TCompanyData>("FM000001");
    branch->ProfileId = ProfilesList->AddProfile("Branch")->Id;
    CompanyTable->Add(std::move(branch));
    TDriverData& d = *DriversTable->Add(std::make_unique<TDriverData>(Key));
    d.CardNation = 13;
    d.CardNumber = "DF00000123456001";
    EXPECT_EQ(d.Profile(), &ProfilesList->DefaultProfile());
    // Setting the company saves the driver at once and enters its key in the branch, whose profile
    // then applies in place of the default one.
    d.SetCompany("FM000001");
    EXPECT_TRUE(std::filesystem::exists(FileOf(Key)));
    EXPECT_EQ(CompanyTable->Find("FM000001")->DriverCount(), 1);
    EXPECT_EQ(d.Profile()->Name, "Branch");
    EXPECT_EQ(DriversTable->CountInCompany("FM000001"), 1);
    d.LeaveCompany();
    EXPECT_EQ(d.CompanyId(), "");
    EXPECT_EQ(CompanyTable->Find("FM000001")->DriverCount(), 1); // the caller takes the key out

    // The driver has no birth date yet, and the card file is refused. With the date in place it is
    // taken, together with its vehicle.
    EXPECT_FALSE(DriversTable->AddCardFile(Key, "c.ddd", 5, {}));
    d.SetBirthDate(EncodeDate(1980, 1, 1));
    DriversTable->Find(Key)->HasBirthDate = true;
    EXPECT_TRUE(DriversTable->AddCardFile(Key, "c.ddd", 5, {{"013_X", 7}}));
    EXPECT_EQ(d.CardFiles.back().FileName, "C.DDD");
    EXPECT_EQ(d.Vehicles.size(), 1u);

    const int today = static_cast<int>(Date());
    // A check dated tomorrow is not accepted. Below, a check older than the latest one is not
    // added either.
    d.AddLicenceCheck(today + 1);
    EXPECT_TRUE(d.LicenceChecks.empty());
    d.AddLicenceCheck(today - 10);
    d.AddLicenceCheck(today - 20);
    EXPECT_EQ(d.LicenceChecks, std::vector<int>{today - 10});
    // The last check was 10 days ago. A check is due once more days than the limit have passed, so
    // it counts for 9 but not for 10.
    EXPECT_EQ(DriversTable->CountLicenceChecksDue(9), 1);
    EXPECT_EQ(DriversTable->CountLicenceChecksDue(10), 0);

    // Delete takes the driver out of the table and hands it to the caller. The file on disk stays
    // until DeleteFiles is called.
    std::unique_ptr<TDriverData> taken = DriversTable->Delete(Key);
    ASSERT_NE(taken, nullptr);
    EXPECT_TRUE(std::filesystem::exists(FileOf(Key)));
    taken->DeleteFiles();
    EXPECT_FALSE(std::filesystem::exists(FileOf(Key)));
}

TEST_F(DriversTable_, ASaveWithoutItsFolderWritesNothingAndStaysModified) {
    Settings->DoubleSave = true;
    // A plain file at this path keeps the folders from being created, so the first write fails.
    // DoubleSave is on to show that no second copy is made in that case.
    WriteText(First(), "a file where the data folder should be");
    TDriverData& d = *DriversTable->Add(std::make_unique<TDriverData>(Key));
    d.Modified = true;
    d.Save();
    EXPECT_TRUE(d.Modified);
    EXPECT_FALSE(std::filesystem::exists(Second()));
}

TEST_F(DriversTable_, KeysWithPathCharactersStayInsideTheDriversFolder) {
    TDriverData& d = *DriversTable->Add(std::make_unique<TDriverData>("../../x/y"));
    d.Save();
    // The slashes and dots of the key must not act as a path: one entry appears in the drivers
    // folder, and nothing where two steps up would lead.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DriversFolder()), {}), 1);
    EXPECT_FALSE(std::filesystem::exists(First() / "x"));
}

TEST_F(DriversTable_, CountsAndWalksTakeActiveDriversOnly) {
    const double today = Date();
    struct TCase {
        const char* Key;
        double LastDownload;
        std::uint8_t Manual, Active;
    };
    // A and B lie on either side of the 29-day limit. C is entered by hand, D is inactive and E
    // has no download yet, and each of them is left out of the downloads due. Except for D they
    // still count as members of the company.
    const TCase cases[] = {{"A", today - 30, 0, 1},
                           {"B", today - 29, 0, 1},
                           {"C", today - 90, 1, 1},
                           {"D", today - 90, 0, 0},
                           {"E", 0, 0, 1}};
    for (const TCase& c : cases) {
        TDriverData& d = *DriversTable->Add(std::make_unique<TDriverData>(c.Key));
        d.LastDownload = c.LastDownload;
        d.Manual = c.Manual;
        d.SetActive(c.Active);
        d.SetCompany("FM000001");
    }
    EXPECT_EQ(DriversTable->CountDownloadsDue(29), 1);
    EXPECT_EQ(DriversTable->CountDownloadsDue(28), 2);
    EXPECT_EQ(DriversTable->CountInCompany("FM000001"), 4);
    EXPECT_EQ(DriversTable->CountWithProfile(0), 4);
    std::string walked;
    // No handler is set yet, so this walk must pass without calling anything. The walk over
    // FM000002 finds no driver and adds nothing to the text.
    DriversTable->ForEachActive();
    DriversTable->OnEnumerate = [&](TDriverData& d) { walked += d.Key; };
    DriversTable->ForEachActive();
    DriversTable->ForEachInCompany("FM000002");
    EXPECT_EQ(walked, "ABCE");
}

TEST_F(DriversTable_, AnonymizingReplacesNamesInMemoryOnly) {
    std::vector<std::string> changed;
    DriversTable->OnDriverChanged = [&](TDriverData& d) { changed.push_back(d.Key); };
    for (const char* key : {"A", "B", "C", "M"}) {
        TDriverData& d = *DriversTable->Add(std::make_unique<TDriverData>(key));
        d.Surname = "Real";
        d.FirstNames = "Name";
        d.Language = key[0] == 'B' ? "de" : "en";
        // Marks M as entered by hand; Anonymize leaves such a driver and its names as they are.
        d.Manual = key[0] == 'M';
    }
    DriversTable->Anonymize();
    EXPECT_EQ(changed, (std::vector<std::string>{"A", "B", "C"}));
    std::set<std::string> surnames;
    for (const char* key : {"A", "B", "C"}) {
        const TDriverData* d = DriversTable->Find(key);
        EXPECT_NE(d->Surname, "Real");
        EXPECT_FALSE(d->FirstNames.empty());
        // The flag stays clear, so the next SaveModified has no reason to write these drivers.
        EXPECT_FALSE(d->Modified);
        surnames.insert(d->Surname);
    }
    EXPECT_EQ(surnames.size(), 3u);
    EXPECT_EQ(DriversTable->Find("M")->Surname, "Real");
    EXPECT_FALSE(std::filesystem::exists(DriversFolder()));
    // A later change of such a record must not write the made-up names into its file.
    TDriverData* a = DriversTable->Find("A");
    a->Modified = true;
    a->Save();
    DriversTable->SaveModified();
    DriversTable->Find("M")->Save();
    EXPECT_FALSE(std::filesystem::exists(FileOf("A")));
    EXPECT_TRUE(std::filesystem::exists(FileOf("M"))) << "a record entered by hand is still written";
}

TEST_F(DriversTable_, RealCardDownloadsMakeDriversThatLoadBackEqual) {
    for (const char* name : {"g1_card_ES.tgd", "g1_card_RU.ddd"}) {
        QELM_REQUIRE_SAMPLE(image, name);
        TCFileData data;
        ASSERT_TRUE(ReadCardFileSummary(image, data, 0, 0, VehiclesTable.get()));
        data.FileName = "sample.ddd";
        DriversTable->AddFromCardFile(data);
        TDriverData* d = DriversTable->Find(data.DriverKey);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Vehicles.size(), data.Vehicles.size());
        EXPECT_EQ(d->VehicleUses.Count(), static_cast<int>(data.VehicleUses.size()));
        EXPECT_TRUE(d->HasBirthDate);
        // Looked up before Restart, while the vehicles brought in by this card are still in
        // memory.
        for (const TCFileVehicle& v : data.Vehicles)
            EXPECT_NE(VehiclesTable->Find(v.VehicleKey), nullptr);
        d->Save();
        const std::vector<std::string> lines = d->FileLines();
        Restart();
        DriversTable->LoadAll();
        ASSERT_NE(DriversTable->Find(data.DriverKey), nullptr);
        EXPECT_EQ(DriversTable->Find(data.DriverKey)->FileLines(), lines);
    }
}

} // namespace
} // namespace qelm
