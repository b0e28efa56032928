#include "archive/archive_names.h"

#include "tests/support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace qelm {
namespace {

namespace fs = std::filesystem;

TEST(ArchiveNames, ANameFindsItsFileInAnyCaseAndOnlyARegularFile) {
    test::TTempDir dir;
    const std::string folder = dir.Path().string() + "/";
    for (const char* name : {"Mixed_Case.ddd", "twin.ddd", "TWIN.DDD", ".Temp.ddd.Ab12Cd", "ß_é.ddd"})
        std::ofstream(folder + name) << "x";
    fs::create_directory(folder + "Folder.ddd");
    const struct {
        const char* Asked;
        const char* OnDisk;
    } cases[] = {
        {"Mixed_Case.ddd", "Mixed_Case.ddd"},
        {"MIXED_CASE.DDD", "Mixed_Case.ddd"},
        {"mixed_case.DDD", "Mixed_Case.ddd"},
        {"twin.ddd", "twin.ddd"}, // the spelling asked for first
        {"Twin.Ddd", "TWIN.DDD"}, // else the first in byte order, the upper-case one
        {"TWIN.DDD", "TWIN.DDD"},
        {"FOLDER.DDD", ""},       // a folder is no archived file
        {".TEMP.DDD.AB12CD", ""}, // nor is a save's temporary file
        {"ß_É.ddd", ""},          // only A to Z fold
        {"MIXED_CASE.DD", ""},
        {"", ""},
        {"../Mixed_Case.ddd", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ArchivedDiskName(folder, c.Asked), c.OnDisk) << c.Asked;
        const std::string path = *c.OnDisk ? folder + c.OnDisk : std::string();
        EXPECT_EQ(ArchivedFilePath(folder, c.Asked), path) << c.Asked;
    }
    EXPECT_EQ(ArchiveTarget(folder, "mixed_CASE.ddd"), folder + "Mixed_Case.ddd");
    EXPECT_EQ(ArchiveTarget(dir.Path().string(), "New.ddd"), folder + "New.ddd") << "where a new file goes";
    EXPECT_EQ(ArchivedDiskName(folder + "missing/", "twin.ddd"), "");
    EXPECT_TRUE(SameArchiveName("c_1.ddd", "C_1.DDD"));
    EXPECT_FALSE(SameArchiveName("c_1.ddd", "C_1.DD"));
}

} // namespace
} // namespace qelm
