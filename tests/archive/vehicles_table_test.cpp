/*
 * Checks how vehicle records are read, filled, saved and read back. Vehicles come from record
 * files, from vehicle unit downloads and from driver cards, and setting their dates also feeds the
 * table of due dates. The round trips compare FileLines taken before Restart with FileLines after
 * LoadAll, so a value lost on the way through the file shows as a differing line. The tables are
 * globals shared by the whole test, and a vehicle is looked up again with Find after a Restart.
 */
#include "acquisition/vu_file_summary.h"
#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "archive/termin_table.h"
#include "archive/vehicles_table.h"
#include "platform/rtl/date_time.h"
#include "startup/settings.h"
#include "tests/archive/archive_folder.h"
#include "tests/fixtures/vu_image_builder.h"
#include "tests/support/samples.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <set>

namespace qelm {
namespace {

using test::TArchiveFolder;

// The nation in three digits, an underscore and the registration without its blanks: 13 and "B XY
// 123" give 013_BXY123. The file name and the header line both carry it.
const std::string Key = "013_BXY123";

class VehiclesTable_ : public TArchiveFolder {
protected:
    std::filesystem::path FileOf(const std::string& key) const { return VehiclesFolder() / (key + ".zqveh"); }

    // Writes one record file from four fixed head lines and the lines of the case, then has the
    // table read its folder anew. Each call overwrites the same file, so the cases do not add up.
    // The result is null when the table did not take the record.
    TVehicleData* LoadOne(const std::vector<std::string>& more) {
        std::vector<std::string> lines{"<ZEQVEH_" + Key + ">", "rst:13", "rno:B XY 123", "pid:0"};
        lines.insert(lines.end(), more.begin(), more.end());
        // Runs just for a case without lines of its own: the four head lines then get one empty
        // remark as the fifth.
        while (lines.size() < 5)
            lines.push_back("rmk:");
        WriteText(FileOf(Key), RecordText(lines));
        VehiclesTable->Reload();
        return VehiclesTable->Find(Key);
    }
    static TMFileData Summary() {
        TMFileData s;
        s.FileName = "m_first.ddd";
        s.VehicleKey = Key;
        s.RegistrationNation = 13;
        s.Registration = "B XY 123";
        s.RegistrationCodePage = 1;
        // The 0.4 is a time of day. LastDownload is expected as the bare date, so the fraction
        // must be cut off on the way.
        s.LastRecord = EncodeDate(2021, 3, 3) + 0.4;
        s.VehicleIdentificationNumber = "WDB0000000TEST001";
        s.NextCalibration = EncodeDate(2023, 1, 1);
        s.LastCalibration = EncodeDate(2021, 1, 1);
        // A single byte FC together with code page 1; the vehicle must hold it as the UTF-8 pair
        // C3 BC.
        s.WorkshopName = "Werkstatt M\xFC"
                         "ller";
        s.WorkshopNameCodePage = 1;
        s.AuthorisedSpeed = 90;
        s.TyreSize = "315/70 R22.5";
        s.ManufacturerName = "Maker";
        s.PartNumber = "P1";
        // Eight bytes become sixteen hexadecimal digits, here 0102ABCD000000FF, with the zero
        // bytes kept.
        s.SerialNumber = {0x01, 0x02, 0xAB, 0xCD, 0, 0, 0, 0xFF};
        s.SensorSerialNumber = {0x10, 0, 0, 0, 0, 0, 0, 0x01};
        s.Drivers = {{"013_DF000001234560", 60546720}};
        // The use takes its times in days, hence the division of the minutes by 1440. The two
        // times are 720 minutes, or half a day, apart.
        s.DriverUses.push_back(
            {"0060546720", TMFileDriverUseData("013_DF000001234560", 1000, 1200, 60546000 / 1440.0,
                                               60546720 / 1440.0, 1, 0)});
        return s;
    }
};

// Neighbouring fields get different values, so a reader that swaps two of them changes FileLines.
// A new field of the record belongs in here too, or the round trip will not cover it.
void FillEveryField(TVehicleData& v) {
    v.Nation = 13;
    v.Registration = "B XY 123";
    v.ProfileId = 2;
    v.SetCompany("FM000001");
    v.LastCalibration = 44000;
    v.SetNextCalibration(45000);
    v.LastDownload = 44500;
    v.Crd = 44400;
    v.WorkshopName = "W";
    v.WorkshopAddress = "WA";
    v.UnitMaker = "M";
    v.UnitMakerAddress = "MA";
    v.UnitPartNumber = "PN";
    v.UnitSerialNumber = "0102ABCD000000FF";
    v.SoftwareVersion = "1.0";
    v.SoftwareInstallDate = 43000;
    v.UnitManufactureDate = 42900;
    v.UnitApprovalNumber = "e1-84";
    v.SensorSerialNumber = "1000000000000001";
    v.SensorApprovalNumber = "e1-85";
    v.SensorPairingDate = 43001;
    v.SetNextSafetyCheck(45100);
    v.SetNextInspection(45200);
    // A backslash followed by the letter n, two characters and no line break; both must come back
    // unchanged.
    v.Remark = "R\\nR2";
    v.Brand = "Brand";
    v.FirstRegistration = 42000;
    v.PurchaseDate = 42001;
    v.ChassisNumber = "VIN";
    v.EngineNumber = "ENG";
    v.InternalNumber = "7";
    v.CostCentre = "CC";
    // Zero is a real reading here and must be written, because a missing byo line is read as -1,
    // unknown.
    v.PurchaseOdometer = 0;
    v.AnalogueTachograph = 1;
    v.VehicleType = 7;
    v.OuterHeight = 400;
    v.InnerHeight = 260;
    v.Length = 1360;
    v.Width = 255;
    v.PalletPlaces = 33;
    v.EmptyWeight = 7000;
    v.Payload = 24000;
    v.TyreSizeFront = "TF";
    v.TyreSizeRear = "TR";
    v.AuthorisedSpeed = 90;
    v.SetManualNextCalibration(45300);
    v.ManualChassisNumber = "MVIN";
    v.ManualTyreSizeFront = "MTF";
    v.ManualTyreSizeRear = "MTR";
    v.ManualMaxSpeed = 80;
    v.Insurer[0] = "I1";
    v.Insurer[1] = "I2";
    v.Policy[0] = "P1";
    v.Policy[1] = "P2";
    v.InsuranceCost[0] = "100";
    v.InsuranceCost[1] = "200";
    v.InsuranceRemark[0] = "IR1";
    v.InsuranceRemark[1] = "IR2";
    v.Manual = 1;
    // Not the default: a record without an act line is read as active.
    v.SetActive(0);
    // The second driver has 0 minutes, which still must give a ddt line of its own.
    v.Drivers = {{"013_DF000001234560", 60546720}, {"013_DF000001234561", 0}};
    std::vector<TMFileDriverUseData> uses{
        {"013_DF000001234560", 1000, 1200, 60546000 / 1440.0, 60546720 / 1440.0, 1, 1}};
    v.MergeDriverUses(uses);
    v.AddDriverUse("013_DF000001234561", 60547000 / 1440.0, 60548000 / 1440.0);
}

TEST_F(VehiclesTable_, AVehicleWithEveryFieldSetSavesAndLoadsBackEqual) {
    TVehicleData& v = *VehiclesTable->Add(std::make_unique<TVehicleData>(Key));
    FillEveryField(v);
    v.Save();
    const std::string text = ReadText(FileOf(Key));
    EXPECT_NE(text.find("\r\nbyo:0\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\ndid:1.013_DF000001234561\r\nddt:1.0\r\n"), std::string::npos);
    // An entry is the driver key in 18 places, four numbers of eight digits, two single digits for
    // slot and manual flag, and an ampersand. For the first use these are 00001000, 00001200,
    // 60546000, 60546720, 1 and 1; the use from AddDriverUse has zeros for both odometers, slot
    // and flag.
    EXPECT_NE(text.find("avt:013_DF000001234560000010000000120060546000605467201"
                        "1&"
                        "013_DF000001234561000000000000000060547000605480000"
                        "0&\r\n"),
              std::string::npos);
    // Copied before Restart, because the comparison needs the state of the vehicle as it was
    // saved.
    const std::vector<std::string> lines = v.FileLines();

    Restart();
    VehiclesTable->LoadAll();
    const TVehicleData* read = VehiclesTable->Find(Key);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->FileLines(), lines);
    EXPECT_EQ(read->Remark, "R\\nR2");
    EXPECT_EQ(read->AnalogueTachograph, 1);
}

TEST_F(VehiclesTable_, AnUnsetVehicleLeavesOutItsOptionalKeysAndTheUnknownOdometer) {
    TVehicleData& v = *VehiclesTable->Add(std::make_unique<TVehicleData>(Key));
    v.Nation = 13;
    v.Registration = "B XY 123";
    v.Save();
    const std::string text = ReadText(FileOf(Key));
    EXPECT_TRUE(text.starts_with(
        CrLf({"<ZEQVEH_" + Key + ">", "rst:13", "rno:B XY 123", "pid:0", "svd:"}).substr(0, 45)));
    // These keys have to be missing altogether and not appear with an empty value; a byo:0, for
    // instance, would read back as a known odometer of 0.
    for (const char* absent : {"byo:", "act:", "ttp:", "did:", "avt:", "cid:"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
}

TEST_F(VehiclesTable_, ValuesAreReadByTheirRules) {
    struct TCase {
        std::vector<std::string> Lines;
        std::function<void(const TVehicleData&)> Check;
    };
    // Shows the defaults of missing keys, that the first of two act lines counts, and that vtp:8
    // falls back to 0 while the 7 of the full record survives its round trip.
    const TCase cases[] = {
        {{},
         [](auto& v) {
             EXPECT_EQ(v.AnalogueTachograph, 0);
             EXPECT_EQ(v.PurchaseOdometer, -1);
             EXPECT_EQ(v.Active(), 1);
         }},
        {{"act:0", "act:1"}, [](auto& v) { EXPECT_EQ(v.Active(), 0); }},
        {{"vtp:8"}, [](auto& v) { EXPECT_EQ(v.VehicleType, 0); }},
        {{"did:0.013_A", "ddt:0.0", "did:1.013_B", "did:2.013_C", "ddt:2.9", "did:3.", "did:4.013_E"},
         [](auto& v) {
             // The list ends at the first empty entry: number 3 has no key, so number 4 is not
             // read although it has one. Driver 1 has no ddt line and still counts.
             ASSERT_EQ(v.Drivers.size(), 3u);
             EXPECT_EQ(v.Drivers[0].WithdrawnMinutes, 0);
             EXPECT_EQ(v.Drivers[1].DriverKey, "013_B");
             EXPECT_EQ(v.Drivers[2].WithdrawnMinutes, 9);
         }},
        {{"avt:013_A             000000010000000200000010000000201"
          "0&013_B             0000000100000002000000300000004011X"},
         [](auto& v) {
             // The second entry ends in X where the ampersand belongs and is dropped. The first is
             // found by its insertion minute, 00000010, which is the third number.
             ASSERT_EQ(v.DriverUses.Count(), 1);
             const TMFileDriverUseData* use = v.DriverUses.Find(10);
             ASSERT_NE(use, nullptr);
             EXPECT_EQ(use->Slot, 1);
             EXPECT_EQ(use->ManualInputFlag, 0);
             EXPECT_EQ(use->DriverKey, "013_A");
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Lines.empty() ? "" : c.Lines[0]);
        const TVehicleData* v = LoadOne(c.Lines);
        ASSERT_NE(v, nullptr);
        c.Check(*v);
    }
}

TEST_F(VehiclesTable_, AVehicleWithoutRegistrationIsNeverLoaded) {
    WriteText(FileOf("013_"), RecordText({"<ZEQVEH_013_>", "rst:13", "rno:", "pid:0", "rmk:x"}));
    // This one does have a registration, but its file is named "other" while the header says
    // 013_OTHER. Both files must end up in SkippedFiles.
    WriteText(FileOf("other"),
              RecordText({"<ZEQVEH_013_OTHER>", "rst:13", "rno:B XY 123", "pid:0", "rmk:x"}));
    VehiclesTable->LoadAll();
    EXPECT_EQ(VehiclesTable->Count(), 0);
    EXPECT_EQ(VehiclesTable->SkippedFiles().size(), 2u);
}

TEST_F(VehiclesTable_, DisplayNamesAndDueDatesFollowTheRecord) {
    TVehicleData& v = *VehiclesTable->Add(std::make_unique<TVehicleData>(Key));
    v.Registration = "B XY 123";
    // A nation code without a country sign shows as a question mark.
    v.Nation = 0xFC;
    EXPECT_EQ(v.DisplayName(), "(?) B XY 123");
    v.Nation = 13;
    EXPECT_EQ(v.DisplayName(), "(D) B XY 123");
    // The setter enters the date in the table of due dates at once, without a save. DueUntil
    // counts its last day too, so an inspection on that very day is due, and setting 0 takes the
    // entry out again.
    v.SetNextInspection(EncodeDate(2020, 1, 1));
    std::vector<TTerminEvent*> due;
    EXPECT_EQ(TerminTable->DueUntil(&due, 0, EncodeDate(2020, 1, 1)), 1);
    v.SetNextInspection(0);
    EXPECT_EQ(TerminTable->DueUntil(&due, 0, EncodeDate(2020, 1, 1)), 0);
}

TEST_F(VehiclesTable_, AVehicleUnitFileMakesAVehicleAndLaterFilesUpdateIt) {
    std::vector<std::string> events;
    VehiclesTable->OnVehicleAdded = [&](TVehicleData& v) { events.push_back("added " + v.Key); };
    VehiclesTable->OnVehicleChanged = [&](TVehicleData& v) { events.push_back("changed " + v.Key); };
    VehiclesTable->AddFromVehicleUnitFile(Summary());
    TVehicleData* v = VehiclesTable->Find(Key);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->WorkshopName, "Werkstatt M\xC3\xBCller");
    EXPECT_EQ(v->UnitSerialNumber, "0102ABCD000000FF");
    EXPECT_EQ(v->SensorSerialNumber, "1000000000000001");
    EXPECT_EQ(v->LastDownload, EncodeDate(2021, 3, 3));
    EXPECT_EQ(v->TyreSizeRear, "315/70 R22.5");
    ASSERT_EQ(v->VehicleUnitFiles.size(), 1u);
    // The file name is stored in capitals, whatever the case it came in.
    EXPECT_EQ(v->VehicleUnitFiles[0].FileName, "M_FIRST.DDD");
    ASSERT_EQ(v->DriverUses.Count(), 1);
    EXPECT_EQ(v->DriverUses.Find(60546000)->Slot, 1);

    // The last record of this file is a month before that of the first, and its calibration date
    // is earlier too. Calibration, speed and tyre size must therefore stay as they are, while its
    // drivers are still merged: the known one moves on from minute 60546720 to 60546900, and the
    // unknown one is appended.
    TMFileData older = Summary();
    older.FileName = "m_older.ddd";
    older.NextCalibration = EncodeDate(2022, 1, 1);
    older.AuthorisedSpeed = 80;
    older.TyreSize = "other";
    older.LastRecord = EncodeDate(2021, 2, 1);
    older.Drivers = {{"013_DF000001234560", 60546900}, {"013_DF000009999990", 5}};
    VehiclesTable->AddFromVehicleUnitFile(older);
    EXPECT_EQ(v->NextCalibration(), EncodeDate(2023, 1, 1));
    EXPECT_EQ(v->AuthorisedSpeed, 90);
    EXPECT_EQ(v->TyreSizeFront, "315/70 R22.5");
    ASSERT_EQ(v->Drivers.size(), 2u);
    EXPECT_EQ(v->Drivers[0].WithdrawnMinutes, 60546900);

    TMFileData newer = Summary();
    newer.FileName = "M_NEWER.DDD";
    newer.LastRecord = EncodeDate(2021, 4, 1);
    newer.NextCalibration = EncodeDate(2024, 1, 1);
    VehiclesTable->AddFromVehicleUnitFile(newer);
    EXPECT_EQ(v->NextCalibration(), EncodeDate(2024, 1, 1));
    // Three files give one added and one changed event, so a later file does not necessarily raise
    // OnVehicleChanged, though all three are listed in VehicleUnitFiles.
    EXPECT_EQ(events, (std::vector<std::string>{"added " + Key, "changed " + Key}));
    EXPECT_EQ(v->VehicleUnitFiles.size(), 3u);

    VehiclesTable->SaveModified();
    EXPECT_FALSE(v->Modified);
    const std::vector<std::string> lines = v->FileLines();
    Restart();
    VehiclesTable->LoadAll();
    ASSERT_NE(VehiclesTable->Find(Key), nullptr);
    EXPECT_EQ(VehiclesTable->Find(Key)->FileLines(), lines);
    std::vector<TTerminEvent*> due;
    // Loading enters the due dates again. There is one event up to 2024, so the calibration of
    // 2023 was replaced and not kept beside the new one.
    EXPECT_EQ(TerminTable->DueUntil(&due, 0, EncodeDate(2024, 1, 1)), 1);
}

TEST_F(VehiclesTable_, AVehicleOfACardKeepsItsDriversWithTheirFirstUse) {
    // The use starts at 06:00, a quarter of a day, and lasts 0.2 days, which is 4 hours 48
    // minutes.
    const double first = EncodeDate(2021, 3, 1) + 0.25, last = first + 0.2;
    VehiclesTable->AddFromCard(Key, 13, 1, "B XY 123", "013_DF000001234560", first, last);
    TVehicleData* v = VehiclesTable->Find(Key);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Registration, "B XY 123");
    ASSERT_EQ(v->Drivers.size(), 1u);
    // For a vehicle from a card, WithdrawnMinutes holds the start of the use and not its end.
    EXPECT_EQ(v->Drivers[0].WithdrawnMinutes, static_cast<std::int64_t>(first * 1440));
    // Cleared by hand to show that adding the same use again changes nothing worth saving. Manual
    // still goes back to 0 and does so without setting Modified.
    v->Modified = false;
    v->Manual = 1;
    VehiclesTable->AddFromCard(Key, 13, 1, "B XY 123", "013_DF000001234560", first, last);
    EXPECT_FALSE(v->Modified);
    EXPECT_EQ(v->Manual, 0);
    // Another driver a day later is a second use of the same vehicle: the record is marked as
    // modified, but no second vehicle appears.
    VehiclesTable->AddFromCard(Key, 13, 1, "B XY 123", "013_DF000001234561", first + 1, last + 1);
    EXPECT_TRUE(v->Modified);
    EXPECT_EQ(v->DriverUses.Count(), 2);
    EXPECT_EQ(VehiclesTable->Count(), 1);
}

TEST_F(VehiclesTable_, AnonymizingDrawsRegistrationsByNation) {
    for (const auto& [key, nation] :
         {std::pair{"021_A", 21}, std::pair{"013_B", 13}, std::pair{"013_C", 13}}) {
        TVehicleData& v = *VehiclesTable->Add(std::make_unique<TVehicleData>(key));
        v.Nation = nation;
        v.Registration = "REAL";
    }
    // Vehicles entered by hand are left out of the anonymizing, so this one must keep its
    // registration and can still be saved below.
    VehiclesTable->Find("013_C")->Manual = 1;
    VehiclesTable->Anonymize();
    const std::string uk = VehiclesTable->Find("021_A")->Registration;
    // Nation 21 gets seven characters with digits in the third and fourth place, nation 13 a
    // registration with a hyphen. The letters are drawn, so the test checks the pattern and not a
    // fixed text.
    ASSERT_EQ(uk.size(), 7u);
    EXPECT_NE(std::string("TIQJZU").find(uk[0]), std::string::npos);
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(uk[2])) &&
                std::isdigit(static_cast<unsigned char>(uk[3])));
    const std::string other = VehiclesTable->Find("013_B")->Registration;
    EXPECT_NE(other.find('-'), std::string::npos);
    EXPECT_NE(std::string("XYQ").find(other[0]), std::string::npos);
    EXPECT_EQ(VehiclesTable->Find("013_C")->Registration, "REAL");
    EXPECT_NE(VehiclesTable->Find("013_B"), nullptr); // keys stay
    // A later change of such a record must not write the made-up registration into its file.
    VehiclesTable->Find("013_B")->Save();
    VehiclesTable->Find("013_C")->Save();
    EXPECT_FALSE(std::filesystem::exists(FileOf("013_B")));
    EXPECT_TRUE(std::filesystem::exists(FileOf("013_C")));
}

TEST_F(VehiclesTable_, VehicleUnitDownloadsMakeTheVehicleAndTheDriversOnIt) {
    // Takes one image through the whole path: summary, vehicle, drivers, save, restart and load. A
    // failed ASSERT leaves this lambda and not the test, so the steps after the call still run.
    const auto check = [this](std::span<const std::uint8_t> image) {
        TMFileData summary;
        // Gets the driver table as well, because reading the image also enters the drivers with
        // their names and vehicles; the checks further down rely on that.
        ASSERT_TRUE(ReadVuFileSummary(image, summary, DriversTable.get()));
        summary.FileName = "vu.ddd";
        VehiclesTable->AddFromVehicleUnitFile(summary);
        TVehicleData* v = VehiclesTable->Find(summary.VehicleKey);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->Drivers.size(), summary.Drivers.size());
        // One use per insertion minute.
        std::set<std::int64_t> minutes;
        // Uses that start in the same minute fall together in the set. The product of days and
        // 1440 can lie just beside a whole minute, so it is rounded and not cut off.
        for (const auto& [withdrawn, use] : summary.DriverUses)
            minutes.insert(std::llround(use.Inserted * 1440));
        EXPECT_EQ(v->DriverUses.Count(), static_cast<int>(minutes.size()));
        EXPECT_EQ(v->LastDownload, static_cast<int>(summary.LastRecord));
        for (const TMFileDriver& driver : summary.Drivers) {
            const TDriverData* d = DriversTable->Find(driver.DriverKey);
            ASSERT_NE(d, nullptr);
            EXPECT_FALSE(d->Surname.empty());
            // The link must exist in both directions: the vehicle lists its drivers, and each of
            // those drivers lists the vehicle.
            EXPECT_TRUE(std::any_of(d->Vehicles.begin(), d->Vehicles.end(), [&](const TCFileVehicle& u) {
                return u.VehicleKey == summary.VehicleKey;
            }));
        }
        VehiclesTable->SaveModified();
        DriversTable->SaveModified();
        const std::vector<std::string> lines = v->FileLines();
        Restart();
        VehiclesTable->LoadAll();
        DriversTable->LoadAll();
        ASSERT_NE(VehiclesTable->Find(summary.VehicleKey), nullptr);
        EXPECT_EQ(VehiclesTable->Find(summary.VehicleKey)->FileLines(), lines);
        EXPECT_EQ(DriversTable->Count(), static_cast<int>(summary.Drivers.size()));
        // Clears the tables first and then the folder, so the next image starts with an empty
        // archive and the counts hold for it alone.
        Restart();
        std::filesystem::remove_all(First());
    };
    {
        SCOPED_TRACE("generated");
        check(test::TVuImageBuilder{test::TVuImageBuilder::TypicalContents()}.Build());
        EXPECT_EQ(VehiclesTable->Count(), 0);
    }
    // Comes after the generated image, so the checks on that one do not depend on the sample file.
    QELM_REQUIRE_SAMPLE(sample, "g1_vu_DE-msca_A.ddd");
    SCOPED_TRACE("real");
    check(sample);
}

} // namespace
} // namespace qelm
