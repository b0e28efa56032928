/*
 * Checks when two paths count as the same file or folder although their names differ. The tests go
 * from links and hard links over folders reached through links and bind mounts to views whose
 * files have identities of their own, where only a probe gives the answer. The mount tests are
 * skipped where the sandbox cannot make the mounts they need.
 */
#include "startup/file_identity.h"

#include "tests/support/mount_sandbox.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace qelm {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& bytes) {
    // The stream closes at the end of the statement, so the bytes can be read as soon as Write
    // returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(FileIdentity, LinksAndHardLinksAreOneFileEqualBytesAreNot) {
    test::TTempDir dir;
    Write(dir / "a.ddd", "card");
    Write(dir / "copy.ddd", "card");
    fs::create_symlink(dir / "a.ddd", dir / "link.ddd");
    fs::create_hard_link(dir / "a.ddd", dir / "hard.ddd");
    EXPECT_TRUE(SameFileIdentity((dir / "a.ddd").string(), (dir / "link.ddd").string()));
    EXPECT_TRUE(SameFileIdentity((dir / "a.ddd").string(), (dir / "hard.ddd").string()));
    // A copy is a file of its own however equal its bytes; SameFileBytes below is the check that
    // looks at content. A missing file matches nothing in either.
    EXPECT_FALSE(SameFileIdentity((dir / "a.ddd").string(), (dir / "copy.ddd").string()));
    EXPECT_FALSE(SameFileIdentity((dir / "a.ddd").string(), (dir / "missing.ddd").string()));
    EXPECT_TRUE(SameFileBytes((dir / "a.ddd").string(), (dir / "copy.ddd").string()));
    // As long as "card", so the sizes agree and the bytes themselves must decide.
    Write(dir / "other.ddd", "cart");
    EXPECT_FALSE(SameFileBytes((dir / "a.ddd").string(), (dir / "other.ddd").string()));
    EXPECT_FALSE(SameFileBytes((dir / "a.ddd").string(), (dir / "missing.ddd").string()));
}

TEST(FileIdentity, FolderWithinFollowsLinksAndFoldersStillToBeMade) {
    test::TTempDir dir;
    fs::create_directories(dir / "data/C_Files");
    fs::create_directories(dir / "elsewhere");
    fs::create_directory_symlink(dir / "data", dir / "elsewhere/link");
    const std::string data = (dir / "data").string();
    // A folder counts as within itself. new/deeper does not exist and is judged by the part of its
    // path that does. data2 only begins with the same letters as data, so comparing the texts as
    // prefixes would give a wrong yes.
    struct TCase {
        std::string Inner;
        bool Within;
    } cases[] = {
        {data, true},
        {data + "/C_Files/", true},
        {(dir / "elsewhere/link").string(), true},
        {(dir / "elsewhere/link/C_Files").string(), true},
        {(dir / "elsewhere/link/new/deeper").string(), true},
        {(dir / "elsewhere").string(), false},
        {(dir / "data2").string(), false},
        {"", false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FolderWithin(c.Inner, data), c.Within) << c.Inner;
    EXPECT_FALSE(FolderWithin(data, (dir / "missing").string()));
    // Sharing works both ways round: here the first folder lies within the second, in the next
    // line the second within the first.
    EXPECT_TRUE(FoldersShareFiles(data + "/C_Files", (dir / "elsewhere/link").string()));
    EXPECT_TRUE(FoldersShareFiles(dir.Path().string(), data));
    // The link led from elsewhere into data, so it goes before the two are expected to be apart.
    fs::remove(dir / "elsewhere/link");
    EXPECT_FALSE(FoldersShareFiles((dir / "elsewhere").string(), data));
}

TEST(FileIdentity, ABindMountOfAFolderIsThatFolder) {
    test::TTempDir dir;
    fs::create_directories(dir / "data/C_Files");
    fs::create_directories(dir / "mounted");
    test::TMountSandbox mounts;
    if (!mounts.Usable())
        GTEST_SKIP() << mounts.Why();
    ASSERT_TRUE(mounts.Bind((dir / "data").string(), (dir / "mounted").string()));
    const std::string data = (dir / "data").string();
    EXPECT_TRUE(FolderWithin((dir / "mounted").string(), data));
    EXPECT_TRUE(FolderWithin((dir / "mounted/C_Files").string(), data));
    EXPECT_TRUE(FoldersShareFiles(data + "/C_Files", (dir / "mounted").string()));
    // Written through one path after the mount was made, the file must be found as the same one
    // through the other.
    Write(dir / "data/C_Files/a.ddd", "card");
    EXPECT_TRUE(
        SameFileIdentity((dir / "data/C_Files/a.ddd").string(), (dir / "mounted/C_Files/a.ddd").string()));
}

// Only a probe tells a view with a device of its own from a copy of the folder: the FUSE view
// has other identities and equal bytes. No probe file is left behind.
TEST(FileIdentity, AProbeTellsAViewOfAFolderFromAnotherFolder) {
    test::TTempDir dir;
    // data is reached again through a link, a bind mount and a FUSE view, while copy holds the
    // same file name and bytes but is a folder of its own.
    for (const char* folder : {"data", "copy", "bound", "view"})
        fs::create_directories(dir / folder);
    Write(dir / "data/a.ddd", "card");
    Write(dir / "copy/a.ddd", "card");
    fs::create_directory_symlink(dir / "data", dir / "link");
    test::TMountSandbox mounts;
    if (!mounts.Usable())
        GTEST_SKIP() << mounts.Why();
    if (const std::string missing = mounts.FuseMissing(); !missing.empty())
        GTEST_SKIP() << missing;
    ASSERT_TRUE(mounts.Bind((dir / "data").string(), (dir / "bound").string()));
    ASSERT_TRUE(mounts.BindFs((dir / "data").string(), (dir / "view").string()));
    // Secures the premise: if the view showed the same identities, the cases below would not prove
    // that the probe is needed.
    ASSERT_FALSE(SameFileIdentity((dir / "data/a.ddd").string(), (dir / "view/a.ddd").string()));
    const struct {
        const char* Other;
        TFolderSight Sight;
    } cases[] = {
        {"link", TFolderSight::Same},  {"bound", TFolderSight::Same},    {"view", TFolderSight::Same},
        {"copy", TFolderSight::Apart}, {"missing", TFolderSight::Apart},
    };
    const std::string data = (dir / "data").string();
    for (const auto& c : cases) {
        EXPECT_EQ(ProbeFolders(data, (dir / c.Other).string()), c.Sight) << c.Other;
        if (fs::exists(dir / c.Other)) {
            // The answer must not depend on which folder comes first, nor on a slash at the end.
            EXPECT_EQ(ProbeFolders((dir / c.Other).string() + "/", data), c.Sight)
                << c.Other << ", turned round";
        }
    }
    // /proc takes no new files, so the probe fails. That proves nothing about the folders, hence
    // Unknown and not Apart.
    EXPECT_EQ(ProbeFolders("/proc/self/", (dir / "copy").string()), TFolderSight::Unknown)
        << "no probe can be made";
    // Only a.ddd may be left, so the probes above have removed their own files.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "data"), {}), 1);

    TFolderProbes run;
    EXPECT_EQ(run.Sight(data, (dir / "view").string()), TFolderSight::Same);
    // With the view unmounted, its folder is an empty one apart from data. The object that has
    // already answered for this pair keeps its Same, while a new object probes again and finds
    // Apart.
    ASSERT_TRUE(mounts.Unmount((dir / "view").string()));
    EXPECT_EQ(run.Sight(data, (dir / "view").string()), TFolderSight::Same) << "once per pair in a run";
    EXPECT_EQ(TFolderProbes().Sight(data, (dir / "view").string()), TFolderSight::Apart);
}

} // namespace
} // namespace qelm
