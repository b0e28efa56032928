/*
 * Checks that a vehicle's details are put together from the catalogued files in the provider's
 * folder and from the vehicle's saved comments. A built image is written into the folder and
 * catalogued by LoadAll, which yields the vehicle key, and the key selects what the details load.
 * One test takes this whole path, the other removes the file after it was catalogued.
 */
#include "archive/comments.h"
#include "archive/mfile_table.h"
#include "evaluation/archive_vehicle_files.h"
#include "platform/rtl/date_time.h"
#include "tests/archive/provider_folder.h"
#include "tests/fixtures/vu_image_builder.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

class ArchiveVehicleFiles : public test::TProviderFolder {
protected:
    // The file must lie in the folder before LoadAll runs; an empty result means it was not
    // catalogued.
    std::string ArchiveTypicalFile() {
        test::TVuImageBuilder builder;
        builder.Contents = test::TVuImageBuilder::TypicalContents();
        WriteBytes(MFiles() / "M1_TEST.DDD", builder.Build());
        Provider->LoadAll();
        const TMFileData* summary = MFileTable->Find("M1_TEST.DDD");
        return summary != nullptr ? summary->VehicleKey : std::string();
    }

    TArchiveVehicleFiles Files;
};

TEST_F(ArchiveVehicleFiles, VehicleLoadsFromItsCataloguedFilesAndComments) {
    const std::string key = ArchiveTypicalFile();
    ASSERT_FALSE(key.empty());
    const int march1 = static_cast<int>(EncodeDate(2021, 3, 1));
    TCommentList comments(key);
    comments.Add("", march1, 600, "checked");
    comments.Save();

    TVehicleDetailsDataList cache(Files, TTimeZone{0, false});
    const TVehicleDetailsData* details = cache.Get(key);
    const TVehicleDay* day = details->ExistingDay(march1);
    ASSERT_NE(day, nullptr);
    EXPECT_FALSE(day->HasNoActivityData());
    EXPECT_TRUE(day->HasComment);
    EXPECT_GT(day->DriveMinutes, 0);
}

TEST_F(ArchiveVehicleFiles, FileGoneFromTheFolderIsSkippedWithoutReport) {
    const std::string key = ArchiveTypicalFile();
    // The catalogue is already filled, so the file stays listed while its bytes are gone.
    std::filesystem::remove(MFiles() / "M1_TEST.DDD");
    TVehicleDetailsData details(key, Files, TTimeZone{0, false});
    bool reported = false;
    details.OnCorruptFiles = [&](const std::string&, const std::vector<std::string>&) { reported = true; };
    EXPECT_TRUE(details.Load());
    EXPECT_FALSE(reported);
    // A listed vehicle with nothing left to read loads as an empty one; an unknown key makes Load
    // return false.
    EXPECT_TRUE(details.Days.empty());
    EXPECT_FALSE(TVehicleDetailsData("013_UNKNOWN", Files, TTimeZone{0, false}).Load());
}

} // namespace
} // namespace qelm
