/*
 * Tests file writes that show up whole under their final name or leave the folder as it was. The
 * tests work in a temporary folder and look at three things: the returned result, the bytes now
 * under the name, and the number or names of the folder's entries, which would reveal a forgotten
 * temporary. Single writes come first, then batches that prepare files in Add and name them in
 * Commit, and last the removal of temporaries that killed saves left behind.
 */
#include "startup/atomic_file.h"

#include "tests/support/temp_dir.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace qelm {
namespace {

// Binary mode and the stream buffer copy the bytes as stored, zero bytes included, so the result
// can be compared with what was written.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
    test::TTempDir dir;
    std::string file = (dir / "Set.zqdb").string();
    ASSERT_TRUE(WriteFileAtomic(file, "first version, rather long"));
    // The explicit length keeps the embedded zero; built from the bare literal the string would
    // end at "sec". The new content is also shorter than the first, so a leftover tail would show.
    ASSERT_TRUE(WriteFileAtomic(file, std::string("sec\0nd", 6), 0600));
    EXPECT_EQ(ReadAll(file), std::string("sec\0nd", 6));
    struct stat info {};
    stat(file.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(AtomicFile, AFailedWriteKeepsTheOldFile) {
    test::TTempDir dir;
    std::filesystem::create_directory(dir / "target");
    std::ofstream(dir / "target/keep") << "old";
    // A folder cannot be replaced by a file: the rename fails after the data was written.
    EXPECT_FALSE(WriteFileAtomic((dir / "target").string(), "new"));
    EXPECT_EQ(ReadAll(dir / "target/keep"), "old");
    // With no parent folder there is nowhere to put even a temporary, so the write fails and must
    // not create the folder.
    EXPECT_FALSE(WriteFileAtomic((dir / "missing/file").string(), "new"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(AtomicFile, TheCheckSeesTheWrittenBytesAndItsRefusalKeepsTheOldFile) {
    test::TTempDir dir;
    std::string file = (dir / "Set.zqdb").string();
    WriteFileAtomic(file, "old");
    std::string seen;
    // The check receives the path of the written file, not its bytes. It reads "new" there while
    // the target still holds "old", so it runs before the rename.
    auto refuse = [&](const std::string& written) {
        seen = ReadAll(written);
        return false;
    };
    EXPECT_FALSE(WriteFileAtomic(file, "new", 0644, refuse));
    EXPECT_EQ(seen, "new");
    EXPECT_EQ(ReadAll(file), "old");
    EXPECT_TRUE(WriteFileAtomic(file, "new", 0644, [](const std::string&) { return true; }));
    EXPECT_EQ(ReadAll(file), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(AtomicFile, ANewFileNeverReplacesOneOfItsName) {
    test::TTempDir dir;
    const std::string file = (dir / "C_CARD.DDD").string();
    EXPECT_EQ(WriteNewFileAtomic(file, "first"), TNewFileResult::Written);
    EXPECT_EQ(WriteNewFileAtomic(file, "second"), TNewFileResult::NameTaken);
    EXPECT_EQ(ReadAll(file), "first");
    // A missing folder gives Failed, which a caller can tell from NameTaken, where another name
    // would help.
    EXPECT_EQ(WriteNewFileAtomic((dir / "missing/C_CARD.DDD").string(), "x"), TNewFileResult::Failed);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

std::vector<std::string> FolderNames(const test::TTempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives entries in no specified order, so the names are sorted to make the
    // comparison stable.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicFile, ABatchWritesEachFileWholeOrNotAtAll) {
    test::TTempDir dir;
    const std::string taken = (dir / "taken").string();
    ASSERT_TRUE(WriteFileAtomic(taken, "old"));
    ASSERT_TRUE(WriteFileAtomic((dir / "replaced").string(), "old"));
    TAtomicWriteBatch batch;
    // The third argument decides about an existing name: with false "taken" keeps its old bytes,
    // with true "replaced" gets the new ones.
    batch.Add((dir / "new").string(), "new bytes", false, 0444);
    batch.Add(taken, "other", false);
    batch.Add((dir / "replaced").string(), "replacement", true);
    batch.Add((dir / "no folder" / "file").string(), "lost", true);
    // Nothing takes its name before the commit.
    EXPECT_EQ(std::filesystem::exists(dir / "new"), false);
    EXPECT_EQ(ReadAll(dir / "replaced"), "old");
    // The results stand in the order of the Add calls, and a refused or failed file does not stop
    // those after it.
    EXPECT_EQ(batch.Commit(), (std::vector<TNewFileResult>{TNewFileResult::Written, TNewFileResult::NameTaken,
                                                           TNewFileResult::Written, TNewFileResult::Failed}));
    EXPECT_EQ(ReadAll(dir / "new"), "new bytes");
    EXPECT_EQ(ReadAll(taken), "old");
    EXPECT_EQ(ReadAll(dir / "replaced"), "replacement");
    struct stat info {};
    stat((dir / "new").c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0444u);
    EXPECT_EQ(FolderNames(dir), (std::vector<std::string>{"new", "replaced", "taken"}));
    EXPECT_EQ(batch.Size(), 0u);
}

TEST(AtomicFile, ABatchOnAFullDiskOrNotCommittedLeavesNothing) {
    test::TTempDir dir;
    {
        // The redirection is lifted before Commit, yet "a" still fails: the bytes are written
        // during Add, and Commit only reports that failure.
        RedirectAtomicWrites("/dev/full");
        TAtomicWriteBatch batch;
        batch.Add((dir / "a").string(), "bytes", true);
        RedirectAtomicWrites("");
        batch.Add((dir / "b").string(), "bytes", true);
        EXPECT_EQ(batch.Commit(),
                  (std::vector<TNewFileResult>{TNewFileResult::Failed, TNewFileResult::Written}));
        // This file is added after the commit, and the batch ends without another one. Its
        // destructor has to remove the temporary, so neither "c" nor a hidden name remains.
        batch.Add((dir / "c").string(), "bytes", true);
    }
    EXPECT_EQ(FolderNames(dir), std::vector<std::string>{"b"});
}

// A temporary is a dot, a non-empty name, another dot and six letters or digits. "a1B2c" is one
// short, "a1B2c-" has a wrong character, and "..a1B2c3" has no name between the dots.
TEST(AtomicFile, OnlyStaleTemporariesOfKilledSavesAreRemoved) {
    struct TCase {
        const char* Name;
        bool Temporary;
    } cases[] = {
        {".Cmp.zqdb.a1B2c3", true}, {".x.Zz9999", true},        {"Cmp.zqdb.a1B2c3", false},
        {".Cmp.zqdb", false},       {".Cmp.zqdb.a1B2c", false}, {".Cmp.zqdb.a1B2c-", false},
        {"..a1B2c3", false},        {"C_CARD.DDD", false},
    };
    test::TTempDir dir;
    for (const TCase& c : cases) {
        EXPECT_EQ(IsAtomicTemporaryName(c.Name), c.Temporary) << c.Name;
        std::ofstream(dir / c.Name) << "x";
        // Two hours lie beyond the limit of 3600 passed below, so for these files the name alone
        // decides. The young file has a fitting name and stays because of its age.
        std::filesystem::last_write_time(dir / c.Name, std::filesystem::file_time_type::clock::now() -
                                                           std::chrono::hours(2));
    }
    std::ofstream(dir / ".young.zqdrv.Q1w2E3") << "a save still running";
    RemoveStaleTemporaries(dir.Path().string(), 3600);
    for (const TCase& c : cases)
        EXPECT_EQ(std::filesystem::exists(dir / c.Name), !c.Temporary) << c.Name;
    EXPECT_TRUE(std::filesystem::exists(dir / ".young.zqdrv.Q1w2E3"));
}

} // namespace
} // namespace qelm
