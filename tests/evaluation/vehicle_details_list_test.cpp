/*
 * Checks the cache of loaded vehicles and the callbacks around a load. Get loads a vehicle or
 * finds it among at most 20 entries, the newest at the back. GetForReport uses a cached entry too,
 * but puts a vehicle it has to load in a slot of its own, so that a report does not push out
 * cached ones. The files come from a folder object held in memory, in one case with a read that
 * throws.
 */
#include "evaluation/vehicle_details.h"
#include "platform/rtl/date_time.h"
#include "tests/evaluation/vehicle_file_folder.h"
#include "tests/fixtures/vu_image_builder.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace qelm {
namespace {

const TTimeZone Utc{0, false};

std::string VehicleNumber(int number) {
    return "013_B" + std::to_string(number);
}

std::vector<std::string> CachedKeys(const TVehicleDetailsDataList& list) {
    std::vector<std::string> keys;
    for (const std::unique_ptr<TVehicleDetailsData>& entry : list.Entries)
        keys.push_back(entry->VehicleKey);
    return keys;
}

class VehicleCache : public ::testing::Test {
protected:
    // The cache member is already constructed when this body adds the file, so the folder has to
    // be read at the load and not at construction.
    VehicleCache() {
        test::TVuImageBuilder builder;
        builder.Contents = test::TVuImageBuilder::TypicalContents();
        Folder.AddFile("013_LOADED", "a.ddd", builder.Build());
    }

    test::TVehicleFileFolder Folder;
    TVehicleDetailsDataList Cache{Folder, Utc};
};

TEST_F(VehicleCache, TwentyFirstVehicleFreesTheFirstEntry) {
    // Vehicles without files take up an entry as well, so the limit can be tested without building
    // any images.
    for (int number = 1; number <= 21; ++number)
        Cache.Get(VehicleNumber(number));
    ASSERT_EQ(Cache.Entries.size(), 20u);
    EXPECT_EQ(Cache.Entries.front()->VehicleKey, VehicleNumber(2));
    EXPECT_EQ(Cache.Entries.back()->VehicleKey, VehicleNumber(21));
}

TEST_F(VehicleCache, HitSwapsWithTheNewestEntry) {
    for (int number = 1; number <= 3; ++number)
        Cache.Get(VehicleNumber(number));
    const TVehicleDetailsData* second = Cache.Entries[1].get();
    // The hit hands back the same object and places it last, away from the front where entries are
    // freed.
    EXPECT_EQ(Cache.Get(VehicleNumber(2)), second);
    EXPECT_EQ(CachedKeys(Cache),
              (std::vector<std::string>{VehicleNumber(1), VehicleNumber(3), VehicleNumber(2)}));
}

TEST_F(VehicleCache, KeysIgnoreCase) {
    TVehicleDetailsData* loaded = Cache.Get("013_LOADED");
    EXPECT_EQ(Cache.Get("013_loaded"), loaded);
    EXPECT_EQ(Cache.Entries.size(), 1u);
    EXPECT_EQ(Cache.GetForReport("013_loaded"), loaded) << "a cached vehicle is not loaded again";
    Cache.Remove("013_loaded");
    EXPECT_TRUE(Cache.Entries.empty());
}

TEST_F(VehicleCache, ReportSlotLeavesTheCacheAlone) {
    TVehicleDetailsData* cached = Cache.Get("013_LOADED");
    // Nothing is loaded for a cached vehicle, so the report slot stays empty. After Clear the same
    // call has to load and fills that slot instead of the cache.
    EXPECT_EQ(Cache.GetForReport("013_LOADED"), cached);
    EXPECT_EQ(Cache.ReportEntry, nullptr);
    Cache.Clear();
    std::vector<int> progress;
    Cache.OnReportProgress = [&](const std::string&, int percent) { progress.push_back(percent); };
    TVehicleDetailsData* report = Cache.GetForReport("013_LOADED");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report, Cache.ReportEntry.get());
    EXPECT_TRUE(Cache.Entries.empty());
    // One file gives one progress call, at 100 percent. A vehicle without files gives null here,
    // while Get adds an entry for one.
    EXPECT_EQ(progress, std::vector<int>{100});
    EXPECT_EQ(Cache.GetForReport("013_NOFILES"), nullptr);
}

TEST_F(VehicleCache, DayCountsWithAndWithoutCaching) {
    const int march1 = static_cast<int>(EncodeDate(2021, 3, 1));
    int count = -1;
    // Every day from the lock in June 2020 to the last downloaded day, 2 March, has a day object.
    Cache.CountDays("013_LOADED", march1 + 30, march1 - 30, count);
    EXPECT_EQ(count, 32);
    EXPECT_TRUE(Cache.Entries.empty());
    EXPECT_EQ(Cache.ReportEntry, nullptr);
    // Both bounds belong to the span, so equal ones count a single day.
    ASSERT_NE(Cache.GetWithDayCount("013_LOADED", march1 + 1, march1 + 1, count), nullptr);
    EXPECT_EQ(count, 1);
    // With no files the count is set to 0, so the value of the call before does not remain.
    EXPECT_EQ(Cache.GetWithDayCount("013_NOFILES", march1, march1 + 1, count), nullptr);
    EXPECT_EQ(count, 0);
}

TEST_F(VehicleCache, LoadsForwardTheirProgress) {
    std::vector<std::string> calls;
    Cache.OnLoadStart = [&](const std::string& key, int files) {
        calls.push_back(key + " " + std::to_string(files));
    };
    Cache.OnLoadEnd = [&](const std::string& key) { calls.push_back(key + " end"); };
    Cache.Get("013_LOADED");
    EXPECT_EQ(calls, (std::vector<std::string>{"013_LOADED 1", "013_LOADED end"}));
}

// A catalogue whose second file cannot be read at all: the read raises.
class TBreakingFiles : public test::TVehicleFileFolder {
public:
    std::optional<std::vector<std::uint8_t>> ReadVehicleUnitFile(const std::string& fileName) const override {
        if (fileName == "broken.ddd")
            throw std::runtime_error("device gone");
        return test::TVehicleFileFolder::ReadVehicleUnitFile(fileName);
    }
};

TEST(VehicleCacheFailure, EndFiresBeforeRejectedFilesAlsoWhenTheLoadBreaksOff) {
    test::TVuImageBuilder builder;
    builder.Contents = test::TVuImageBuilder::TypicalContents();
    TBreakingFiles files;
    files.AddFile("013_B1", "broken.ddd", builder.Build());
    files.ListMissingFile("013_B1", "gone.ddd");
    files.AddFile("013_B2", "good.ddd", builder.Build());
    files.AddFile("013_B2", "bad.ddd", {1, 2, 3});
    TVehicleDetailsDataList cache{files, Utc};
    std::vector<std::string> calls;
    cache.OnLoadEnd = [&](const std::string& key) { calls.push_back(key + " end"); };
    cache.OnCorruptFiles = [&](const std::string& key, const std::vector<std::string>& names) {
        calls.push_back(key + " rejected " + std::to_string(names.size()));
    };
    // The exception reaches the caller, but the end callback fires first, so whoever reacted to
    // the start can finish. The rejected files are not reported for a load that broke off; for the
    // second vehicle they follow the end.
    EXPECT_THROW(cache.Get("013_B1"), std::runtime_error);
    cache.Get("013_B2");
    EXPECT_EQ(calls, (std::vector<std::string>{"013_B1 end", "013_B2 end", "013_B2 rejected 1"}));
}

} // namespace
} // namespace qelm
