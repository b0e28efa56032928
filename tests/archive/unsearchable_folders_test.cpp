#include "archive/company_table.h"
#include "archive/photo_bitmap.h"
#include "archive/photos.h"
#include "tests/archive/archive_folder.h"
#include "tests/support/without_root_power.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qelm {
namespace {

namespace fs = std::filesystem;

// Another user's data folder: its files cannot be looked at, which made these reads throw into
// the message loop and end the program.
class UnsearchableFolders : public test::TArchiveFolder {
protected:
    void TearDown() override {
        fs::permissions(First() / "Data", fs::perms::owner_all, fs::perm_options::add);
        test::TArchiveFolder::TearDown();
    }
};

TEST_F(UnsearchableFolders, GiveAnEmptyBranchTableAndNoPhoto) {
    WriteText(First() / "Data/Cmp.zqdb", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n"
                                         "<Company><Company pi=\"1\" id=\"FM000001\" cn=\"A\"/></Company>");
    WriteText(ImagesFolder() / "013_X.jpg", "no picture");
    fs::permissions(First() / "Data", fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::remove);
    test::TWithoutRootPower user;
    EXPECT_NO_THROW(CompanyTable->Reload());
    EXPECT_EQ(CompanyTable->Count(), 0);
    TPhotoBitmap photo;
    bool loaded = true;
    EXPECT_NO_THROW(loaded = LoadPhotoImage("013_X", false, photo));
    EXPECT_FALSE(loaded);
}

} // namespace
} // namespace qelm
