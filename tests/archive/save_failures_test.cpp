/*
 * Runs the archive's saves under forced write errors and checks what reaches the failure sink.
 * Saves() lists the kinds of save with the folder and file name a report must carry; two tests
 * walk that list with a new recording sink per entry, once with a full disk and once with a folder
 * that refuses writing. The other two check the second folder of a double save and how system
 * error numbers map to kinds.
 */
#include "archive/catalogue_xml.h"
#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "archive/profiles_list.h"
#include "archive/save_failures.h"
#include "archive/vehicles_table.h"
#include "startup/atomic_file.h"
#include "startup/file_tools.h"
#include "startup/settings.h"
#include "tests/archive/archive_folder.h"
#include "tests/archive/recorded_save_failures.h"
#include "tests/support/without_root_power.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <vector>

namespace qelm {
namespace {

namespace fs = std::filesystem;
using test::TWithoutRootPower;

using TRecordingSink = test::TRecordedSaveFailures;

// Every atomic write of the scope fails as on a full disk.
struct TFullDisk {
    // On Linux a write to /dev/full fails with ENOSPC, which the report must show as DiskFull.
    TFullDisk() { RedirectAtomicWrites("/dev/full"); }
    ~TFullDisk() { RedirectAtomicWrites(""); }
};

class SaveFailures : public test::TArchiveFolder {
protected:
    TDriverData& Driver() {
        auto record = std::make_unique<TDriverData>("013_DF000001234560");
        record->CardNation = 13;
        record->CardNumber = "DF00000123456001";
        record->Surname = "Muster";
        return *DriversTable->Add(std::move(record));
    }
    TVehicleData& Vehicle() {
        auto record = std::make_unique<TVehicleData>("013_BXY123");
        record->Nation = 13;
        record->Registration = "B XY 123";
        return *VehiclesTable->Add(std::move(record));
    }
    struct TSave {
        const char* Name;
        std::string Folder;
        std::string FileName;
        std::function<bool()> Run; // true when the save succeeded
    };
    // Nothing is added or written until Run is called, so the save falls inside the block that
    // makes writing fail. Drivers, vehicles and profiles show success by a cleared Modified, the
    // catalogue and the branches by their return value.
    std::vector<TSave> Saves() {
        const std::string catalogue = Settings->DataPath() + "MF.zqdb";
        return {
            {"driver", Settings->DriversPath(), "013_DF000001234560.zqdrv",
             [this] {
                 TDriverData& driver = Driver();
                 // Set by hand, so that a flag still set after Save can only mean that the save
                 // did not clear it.
                 driver.Modified = true;
                 driver.Save();
                 return !driver.Modified;
             }},
            {"vehicle", Settings->VehiclesPath(), "013_BXY123.zqveh",
             [this] {
                 TVehicleData& vehicle = Vehicle();
                 vehicle.Modified = true;
                 vehicle.Save();
                 return !vehicle.Modified;
             }},
            {"catalogue", Settings->DataPath(), "MF.zqdb",
             [catalogue] { return WriteCatalogueXml(catalogue, "mfiles", {}); }},
            {"branches", Settings->DataPath(), "Cmp.zqdb",
             [] {
                 CompanyTable->Add(std::make_unique<TCompanyData>("FM000001"));
                 return CompanyTable->Save();
             }},
            {"profiles", Settings->DataPath(), "prf.zqdb",
             [] {
                 ProfilesList->EnsureDefault();
                 ProfilesList->Modified = true;
                 ProfilesList->Save();
                 return !ProfilesList->Modified;
             }},
        };
    }
    static std::vector<std::string> Names(const std::string& folder) {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }
    static void ExpectReported(const TRecordingSink& sink, const TSave& save, TSaveFailureKind kind) {
        // ASSERT leaves this helper at once, so Failures[0] is not read from an empty list.
        ASSERT_EQ(sink.Failures.size(), 1u);
        const TSaveFailure& failure = sink.Failures[0];
        EXPECT_EQ(failure.Folder, save.Folder);
        EXPECT_EQ(failure.FileName, save.FileName);
        EXPECT_EQ(failure.Kind(), kind) << failure.Reason();
        EXPECT_FALSE(failure.Reason().empty());
    }
};

TEST_F(SaveFailures, AFullDiskIsReportedWithTheFolderAndLeavesNoPartOfTheFile) {
    for (const TSave& save : Saves()) {
        SCOPED_TRACE(save.Name);
        fs::create_directories(save.Folder);
        // Taken before the failing save, so a temporary file left behind would show as an
        // additional name.
        const std::vector<std::string> before = Names(save.Folder);
        // Registers itself on construction, so it must exist before Run; a new one per entry
        // starts the count at zero.
        TRecordingSink sink;
        {
            TFullDisk full;
            EXPECT_FALSE(save.Run());
        }
        ExpectReported(sink, save, TSaveFailureKind::DiskFull);
        EXPECT_EQ(Names(save.Folder), before);
    }
}

TEST_F(SaveFailures, AFolderWithoutWriteAccessIsReported) {
    for (const TSave& save : Saves()) {
        SCOPED_TRACE(save.Name);
        fs::create_directories(save.Folder);
        // Takes away the write bits alone: the folder can still be searched, but no file can be
        // created in it.
        fs::permissions(save.Folder,
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        TRecordingSink sink;
        {
            // Permission bits do not stop root, so without this the save would succeed when the
            // tests run as root.
            TWithoutRootPower user;
            EXPECT_FALSE(save.Run());
        }
        // The catalogue, branches and profiles share the data folder, so it gets its write bit
        // back after each entry.
        fs::permissions(save.Folder, fs::perms::owner_write, fs::perm_options::add);
        ExpectReported(sink, save, TSaveFailureKind::NoAccess);
    }
}

TEST_F(SaveFailures, TheSecondFolderIsReportedApartFromTheFirst) {
    Settings->DoubleSave = true;
    const std::string mirror = Settings->DriversPath2();
    fs::create_directories(mirror);
    fs::permissions(mirror, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    TRecordingSink sink;
    TDriverData& driver = Driver();
    {
        TWithoutRootPower user;
        driver.Save();
    }
    fs::permissions(mirror, fs::perms::owner_write, fs::perm_options::add);
    // Modified follows the first folder: it is cleared although the copy in the second folder
    // failed.
    EXPECT_FALSE(driver.Modified) << "the first folder was written";
    ASSERT_EQ(sink.Failures.size(), 1u);
    // The reported folder ends with a path delimiter, so the expected one is given one too.
    EXPECT_EQ(sink.Failures[0].Folder, IncludeTrailingPathDelimiter(mirror));
}

TEST(SaveFailure, KindsOfTheSystemsErrors) {
    // A used-up quota (EDQUOT) counts as a full disk like ENOSPC, and EIO shows the fallback to
    // Other.
    const std::pair<int, TSaveFailureKind> cases[] = {
        {ENOSPC, TSaveFailureKind::DiskFull}, {EDQUOT, TSaveFailureKind::DiskFull},
        {EROFS, TSaveFailureKind::ReadOnly},  {EACCES, TSaveFailureKind::NoAccess},
        {EPERM, TSaveFailureKind::NoAccess},  {EIO, TSaveFailureKind::Other},
    };
    for (const auto& [error, kind] : cases)
        EXPECT_EQ((TSaveFailure{"/data/", "MF.zqdb", error}.Kind()), kind) << error;
}

} // namespace
} // namespace qelm
