/*
 * Checks which archive files an export takes along and how it describes them. The free functions
 * are tested on plain values: choosing files that cover a period, size texts, period order and the
 * vehicles a driver used. ExportCollection then runs the whole collection on a small archive,
 * whose catalogue entries and records live in maps and whose files lie in a temporary folder. The
 * collection reaches these through the callbacks in TExportSources, so a test can add records
 * after the fixture has been built.
 */
#include "acquisition/file_records.h"
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "export/export_collect.h"
#include "startup/languages.h"
#include "tests/support/temp_dir.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace qelm {
namespace {

struct TFileSpan {
    const char* Name;
    int First;
    int Last;
};

// Builds candidates with made-up paths; choosing among them needs just the names and the first and
// last days.
std::vector<TCandidate> Candidates(std::initializer_list<TFileSpan> spans) {
    std::vector<TCandidate> files;
    for (const TFileSpan& span : spans)
        files.push_back({std::string("/a/") + span.Name, span.Name, span.First, span.Last});
    return files;
}

// Joins the names in the order in which the files were chosen, so the expected texts check that
// order too.
std::string Names(const std::vector<TCandidate>& files) {
    std::string names;
    for (const TCandidate& file : files)
        names += (names.empty() ? "" : ",") + file.FileName;
    return names;
}

TEST(SelectCoveringFiles, ChoosesTheFilesThatCoverThePeriod) {
    struct TCase {
        const char* Name;
        std::vector<TCandidate> Files;
        int From, To;
        const char* Chosen;
    };
    // Files are chosen from the end of the period backwards. In the first row C covers day 60 back
    // to day 40, B goes on to day 20 and A to day 1. For the period 10 to 30, N (5 to 31) exceeds
    // it by 6 days and W (1 to 40) by 19, so N wins; X alone would not reach the end.
    const TCase cases[] = {
        {"walk back over three", Candidates({{"A", 1, 28}, {"B", 20, 48}, {"C", 40, 70}}), 10, 60, "C,B,A"},
        {"a hole stays", Candidates({{"A", 1, 10}, {"C", 30, 40}}), 1, 40, "C,A"},
        {"a pick inside the covered span is skipped",
         Candidates({{"A", 1, 50}, {"B", 20, 60}, {"E", 30, 40}}), 1, 60, "B,A"},
        {"a first pick starting on the last day", Candidates({{"A", 1, 9}, {"B", 10, 15}}), 1, 10, "B,A"},
        {"smaller excess wins", Candidates({{"W", 1, 40}, {"N", 5, 31}, {"X", 10, 20}}), 10, 30, "N"},
        {"one candidate stays", Candidates({{"P", 15, 20}}), 1, 30, "P"},
        {"outside the period is dropped", Candidates({{"O", 50, 60}, {"A", 1, 10}, {"B", 11, 20}}), 1, 20,
         "B,A"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Names(SelectCoveringFiles(c.Files, c.From, c.To)), c.Chosen) << c.Name;
}

TEST(SelectCoveringFiles, EqualLastDaysSortByPositionAsText) {
    // F0 and F1 end before the cursor and sort first; of the rest, "|10" sorts before "|2".
    std::vector<TCandidate> files = Candidates({{"F0", 2, 20}, {"F1", 2, 20}});
    for (int i = 2; i < 12; ++i)
        files.push_back({"", "F" + std::to_string(i), 5 + i, 30});
    // F10 starts on day 15 and F2 on day 7, both ending on day 30, so it is the position read as
    // text that puts F10 first.
    EXPECT_EQ(SelectCoveringFiles(files, 1, 30).front().FileName, "F10");
}

TEST(FileSizeText, DecimalUnits) {
    // Units change at steps of 1000, not 1024. Whole bytes have no decimals, larger units have
    // one. The unit names are looked up by number, so the test holds in whatever language is
    // loaded.
    EXPECT_EQ(FileSizeText(999), "999 " + LangText(1767));
    EXPECT_EQ(FileSizeText(1500), "1.5 " + LangText(1768));
    EXPECT_EQ(FileSizeText(400 + 700 + 2000000), "2.0 " + LangText(1769));
    EXPECT_EQ(FileSizeText(3'200'000'000), "3.2 " + LangText(1770));
    EXPECT_EQ(FileSizeText(5'000'000'000'000), "5.0 " + LangText(1771));
}

TEST(OrderedPeriod, EarlierDateIsFrom) {
    EXPECT_EQ(OrderedPeriod(10, 1), (TPeriod{1, 10}));
    EXPECT_EQ(OrderedPeriod(1, 10), (TPeriod{1, 10}));
}

TEST(CollectUsedVehicles, UseOnTheLastDayCountsOneEndingBeforeTheStartDoesNot) {
    TDriverData driver("D1");
    // Times are day numbers with fractions; the record is filed under its first use in minutes.
    auto use = [&](const char* key, double first, double last) {
        driver.VehicleUses.Insert(static_cast<int>(first * 1440),
                                  std::make_unique<TCFileVehicleUseData>(key, 0, 0, first, last));
    };
    use("BEFORE", 5.2, 9.9);    // ended the day before day 10
    use("LASTDAY", 20.5, 21.2); // began on day 20
    use("INSIDE", 12.0, 13.0);
    use("AFTER", 21.0, 22.0);
    use("INSIDE", 14.0, 15.0);
    // The period lasts to the end of day 20: a use from 20.5 counts, one from 21.0 does not.
    // INSIDE was used twice and is listed once, before LASTDAY although it was added later.
    EXPECT_EQ(CollectUsedVehicles(driver, 10, 20), (std::vector<std::string>{"INSIDE", "LASTDAY"}));
}

// A small archive: catalogue entries, records and files on disk in a temporary folder.
class ExportCollection : public testing::Test {
protected:
    // The callbacks capture this and look into the maps when they are called, not now. FCollection
    // is declared last, so the folder and the maps exist before it and outlive it.
    ExportCollection() : FCollection(Sources()) {}

    TExportSources Sources() {
        TExportSources sources;
        sources.FindCFile = [this](const std::string& name) -> const TCFileData* {
            auto it = FCards.find(name);
            return it == FCards.end() ? nullptr : &it->second;
        };
        sources.FindMFile = [this](const std::string& name) -> const TMFileData* {
            auto it = FUnits.find(name);
            return it == FUnits.end() ? nullptr : &it->second;
        };
        sources.CFilePath = [this](const std::string& name) { return PathOnDisk(name); };
        // Copies the callback, so it has to follow the assignment of CFilePath.
        sources.MFilePath = sources.CFilePath;
        sources.FindDriver = [this](const std::string& key) -> TDriverData* {
            auto it = FDrivers.find(key);
            return it == FDrivers.end() ? nullptr : it->second.get();
        };
        sources.FindVehicle = [this](const std::string& key) -> TVehicleData* {
            auto it = FVehicles.find(key);
            return it == FVehicles.end() ? nullptr : it->second.get();
        };
        return sources;
    }

    // The name on disk, matched without regard to case, as the catalogue does.
    std::string PathOnDisk(const std::string& name) const {
        for (const auto& entry : std::filesystem::directory_iterator(FDir.Path()))
            if (UpperCaseName(entry.path().filename().string()) == name)
                return entry.path().string();
        return {};
    }
    static std::string UpperCaseName(std::string name) {
        // The cast to unsigned char is needed because toupper is undefined for negative values
        // other than EOF.
        for (char& c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return name;
    }

    TDriverData& Driver(const std::string& key) {
        // A second call with the same key replaces the record and leaves earlier references to it
        // dangling.
        return *(FDrivers[key] = std::make_unique<TDriverData>(key));
    }
    TVehicleData& Vehicle(const std::string& key) {
        return *(FVehicles[key] = std::make_unique<TVehicleData>(key));
    }
    // Enters a card file in the catalogue and in the driver's list. With onDisk false no file is
    // written, which gives a catalogue entry whose file is missing; diskName stores it under
    // another spelling.
    void CardFile(TDriverData& driver, const std::string& name, int first, int last, bool onDisk = true,
                  const std::string& diskName = "") {
        TCFileData& entry = FCards[name];
        entry.FileName = name;
        entry.FileSize = 1000;
        entry.FirstActivity = first;
        // The last activity lies at 18:00 of the last day, so tests can see that the collection
        // reduces it to whole days.
        entry.LastActivity = last + 0.75;
        driver.CardFiles.push_back({name, last});
        if (onDisk)
            std::ofstream(FDir / (diskName.empty() ? name : diskName)) << name;
    }
    // The counterpart for vehicles; its file is written in every case and its dates are whole
    // days.
    void UnitFile(TVehicleData& vehicle, const std::string& name, int first, int last) {
        TMFileData& entry = FUnits[name];
        entry.FileName = name;
        entry.FileSize = 5000;
        entry.FirstRecord = first;
        entry.LastRecord = last;
        vehicle.VehicleUnitFiles.push_back({name, last});
        std::ofstream(FDir / name) << name;
    }
    static std::string Paths(const TCollectedFiles& files) {
        std::string names;
        for (const TCollectedFile& file : files)
            names += (names.empty() ? "" : ",") + std::filesystem::path(file.Path).filename().string();
        return names;
    }

    test::TTempDir FDir;
    std::map<std::string, TCFileData> FCards;
    std::map<std::string, TMFileData> FUnits;
    std::map<std::string, std::unique_ptr<TDriverData>> FDrivers;
    std::map<std::string, std::unique_ptr<TVehicleData>> FVehicles;
    TExportCollection FCollection;
};

TEST_F(ExportCollection, DriverExportWithRelatedVehicles) {
    TDriverData& driver = Driver("D1");
    CardFile(driver, "C_OLD.DDD", 1, 9);
    CardFile(driver, "C_MAR.DDD", 10, 31);
    CardFile(driver, "C_GONE.DDD", 1, 31, false);
    // This use on day 12 ties V1 to the driver and so brings the vehicle's file into the export.
    driver.VehicleUses.Insert(1, std::make_unique<TCFileVehicleUseData>("V1", 0, 0, 12.5, 12.9));
    UnitFile(Vehicle("V1"), "M_V1.DDD", 1, 31);

    // The period is given backwards and becomes 10 to 31. C_OLD ends on day 9 and is left out.
    ASSERT_TRUE(FCollection.CollectPeriodFiles(true, {"D1"}, OrderedPeriod(31, 10), true));
    EXPECT_EQ(Paths(FCollection.CFiles), "C_MAR.DDD") << "the missing file is no candidate";
    EXPECT_EQ(Paths(FCollection.MFiles), "M_V1.DDD");
    const TExportInfo& info = FCollection.Info;
    EXPECT_EQ(info.DateFrom, 10);
    EXPECT_EQ(info.DateTo, 31);
    ASSERT_EQ(info.Drivers.size(), 1u);
    EXPECT_EQ(info.Drivers[0]->Files.size(), 1u);
    ASSERT_EQ(info.Drivers[0]->Vehicles.size(), 1u);
    EXPECT_EQ(info.Drivers[0]->Vehicles[0]->Files.size(), 1u);
    EXPECT_EQ(info.VehicleKeyCount(), 1);
    EXPECT_EQ(info.Drivers[0]->Files[0]->LastDay, 31) << "whole days of the catalogue dates";
    EXPECT_FALSE(HasIncompleteData(info, true));
}

TEST_F(ExportCollection, LowerCaseFileOnDiskKeepsItsUpperCaseName) {
    // The path keeps the spelling on disk, which matters where file names are case-sensitive,
    // while the info keeps the name of the catalogue.
    CardFile(Driver("D1"), "C_LOW.DDD", 1, 31, true, "c_low.ddd");
    ASSERT_TRUE(FCollection.CollectPeriodFiles(true, {"D1"}, {1, 31}, false));
    EXPECT_EQ(Paths(FCollection.CFiles), "c_low.ddd");
    EXPECT_EQ(FCollection.CFiles[0].Info->FileName, "C_LOW.DDD");
}

TEST_F(ExportCollection, RawDriverFilesTakeEveryFileWhateverItsDates) {
    TDriverData& driver = Driver("D1");
    CardFile(driver, "C_1.DDD", 1, 5);
    CardFile(driver, "C_2.DDD", 400, 500);
    CardFile(driver, "C_3.DDD", 1, 5, false);
    // The unknown key is skipped and does not make the collection fail.
    ASSERT_TRUE(FCollection.CollectDriverRawFiles({"D1", "UNKNOWN"}));
    EXPECT_EQ(Paths(FCollection.CFiles), "C_1.DDD,C_2.DDD");
    // Sizes come from the catalogue, 1000 for each card file, and not from the few bytes written
    // to disk.
    EXPECT_EQ(FCollection.SizeOfFirst(1), 1000);
    EXPECT_EQ(FCollection.SizeOfFirst(2), 2000);
}

TEST_F(ExportCollection, SimpleExportUsesEachRecordsOwnPeriod) {
    TDriverData& first = Driver("D1");
    CardFile(first, "C_EARLY.DDD", 1, 10);
    CardFile(first, "C_LATE.DDD", 20, 30);
    // From 25 to 21.5 is read as 21.5 to 25, which C_LATE (20 to 30) covers and C_EARLY (1 to 10)
    // does not touch.
    first.ExportFrom = 25;
    first.ExportTo = 21.5; // entered backwards
    TDriverData& second = Driver("D2");
    CardFile(second, "C_D2.DDD", 1, 10);
    // No file of D2 reaches days 40 to 50, so the driver adds nothing, yet the collection still
    // succeeds.
    second.ExportFrom = 40;
    second.ExportTo = 50;
    TVehicleData& vehicle = Vehicle("V1");
    UnitFile(vehicle, "M_A.DDD", 1, 10);
    vehicle.ExportFrom = 3;
    vehicle.ExportTo = 4;
    ASSERT_TRUE(FCollection.CollectSimpleExportFiles({"D1", "D2"}, {"V1"}));
    EXPECT_EQ(Paths(FCollection.CFiles), "C_LATE.DDD");
    EXPECT_EQ(Paths(FCollection.MFiles), "M_A.DDD");
    // This way of collecting fills the file lists but not the tree of drivers in Info.
    EXPECT_TRUE(FCollection.Info.Drivers.empty());
}

} // namespace
} // namespace qelm
