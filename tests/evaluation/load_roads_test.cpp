// One card's day model is the same on every load road: just imported into a running program, read
// from the archive by a later start, and with the same download archived twice.
#include "acquisition/file_types.h"
#include "archive/cfile_table.h"
#include "archive/drivers_table.h"
#include "evaluation/driver_details_list.h"
#include "platform/rtl/strings.h"
#include "startup/look_values.h"
#include "tests/archive/provider_folder.h"
#include "tests/support/samples.h"

#include <gtest/gtest.h>

#include <sstream>

namespace qelm {
namespace {

constexpr const char* CardSample = "g1_card_ES.tgd";

// One line per day: its number, minute totals and entry keys; then the summed driving.
std::string DayDigest(const TDriverDetailsData& details) {
    std::ostringstream digest;
    int driving = 0;
    for (int i = 0; i < details.Days.Count(); ++i) {
        const TDriverDay* day = details.Days.At(i);
        if (day == nullptr)
            continue;
        driving += day->DrivingMinutes;
        digest << day->DayNumber << " d" << day->DrivingMinutes << " r" << day->RestMinutes << " w"
               << day->WorkMinutes << " a" << day->AvailabilityMinutes << " u" << day->UnknownMinutes;
        for (const TDayEntry& entry : day->Events)
            digest << ' ' << entry.Key << ':' << int(entry.Event->Kind);
        digest << '\n';
    }
    digest << "driving " << driving << '\n';
    return digest.str();
}

class LoadRoads : public test::TProviderFolder {
protected:
    void SetUp() override {
        TProviderFolder::SetUp();
        DriverDetailsList = std::make_unique<TDriverDetailsDataList>();
    }
    void TearDown() override {
        DriverDetailsList.reset();
        TProviderFolder::TearDown();
    }
    // The sample archived `copies` times by the import's rewrite into a running program; the
    // day models of that program and of a later start.
    std::pair<std::string, std::string> BothRoads(const std::vector<std::uint8_t>& image, int copies) {
        for (const auto& folder : {CFiles(), DataFolder()}) {
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
        }
        StartProgram();
        const auto import = First() / "import";
        WriteBytes(import / CardSample, image);
        for (int copy = 0; copy < copies; ++copy)
            EXPECT_TRUE(SaveNormalizedCardFile(CardSample, import.string() + "/", CFiles().string() + "/"));
        Provider->ScanCFiles();
        const TCFileData* file = CFileTable->Find(UpperCase(CardSample));
        if (file == nullptr)
            return {"not catalogued", ""};
        const std::string key = file->DriverKey;
        const std::string imported = DayDigest(*DriverDetailsList->GetForReport(key));
        DriversTable->SaveModified();
        StartProgram();
        return {imported, DayDigest(*DriverDetailsList->GetForReport(key))};
    }
};

TEST_F(LoadRoads, ImportedAndArchivedCardGiveOneDayModelInEveryTimeZone) {
    QELM_REQUIRE_SAMPLE(image, CardSample);
    const TLocalTimeRule rules[] = {{0, false}, {60, true}, {120, false}, {120, true}};
    for (const TLocalTimeRule& rule : rules) {
        UtcOffsetMinutes = rule.UtcOffsetMinutes;
        UseSummerTime = rule.UseSummerTime;
        const std::string where =
            std::to_string(rule.UtcOffsetMinutes) + (rule.UseSummerTime ? " summer" : "");
        const auto [imported, archived] = BothRoads(image, 1);
        EXPECT_EQ(imported, archived) << where;
        const auto [importedTwice, archivedTwice] = BothRoads(image, 2);
        EXPECT_EQ(importedTwice, imported) << where << ": the same download archived twice";
        EXPECT_EQ(archivedTwice, imported) << where << ": the same download archived twice";
    }
}

} // namespace
} // namespace qelm
