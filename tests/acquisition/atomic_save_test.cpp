/*
 * Checks that a save cut off by SIGKILL never leaves a half-written file under its final name.
 * KillDuring forks a child that saves in an endless loop and kills it after a delay; the parent
 * then reads what is left on disk. Temporaries are filtered out by name, and what remains must
 * equal a complete input byte for byte.
 */
#include "acquisition/file_types.h"
#include "acquisition/folder_monitors.h"
#include "startup/atomic_file.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/support/samples.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace qelm {
namespace {

namespace fs = std::filesystem;
using test::TCardImageBuilder;
using test::TTempDir;

// The stream is a temporary, closed at the end of the statement, so the bytes have left its buffer
// before the next step. An existing file is truncated first.
void WriteFile(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Values are taken modulo 256: seed 1 gives 1, 8, 15 and so on. Two seeds differ at every index,
// so a mixture of two files cannot pass for either.
std::vector<std::uint8_t> Pattern(std::size_t size, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
    return bytes;
}

// Runs the saves in a child process, over and over, and kills it after the delay, most likely in
// the middle of a write.
void KillDuring(const std::function<void()>& save, std::chrono::microseconds delay) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The loop must not end, or the child would return into the test runner and carry on with
        // the tests a second time.
        for (;;)
            save();
    }
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Proves that the child was still saving when the signal came and had not exited by itself. A
    // failed ASSERT leaves only this function; the caller goes on.
    ASSERT_TRUE(WIFSIGNALED(status));
}

// The archive's files of the folder, without the temporaries a killed save leaves.
std::vector<fs::path> ArchiveFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (!IsAtomicTemporaryName(entry.path().filename().string()))
            files.push_back(entry.path());
    return files;
}

const std::chrono::microseconds Delays[] = {std::chrono::microseconds(300), std::chrono::milliseconds(2),
                                            std::chrono::milliseconds(7), std::chrono::milliseconds(20)};

TEST(AtomicSave, AKilledCopyLeavesTheOldDownloadOrTheNewOneWhole) {
    TTempDir folder;
    // Sizes of real downloads, so that a write takes a while.
    const std::vector<std::uint8_t> older = Pattern(103000, 1), newer = Pattern(26000, 2);
    WriteFile(folder / "older", older);
    WriteFile(folder / "newer", newer);
    const fs::path target = folder / "out/C_DOWNLOAD.DDD";
    fs::create_directories(target.parent_path());
    for (const auto delay : Delays) {
        SCOPED_TRACE(delay.count());
        // Each round starts from a known whole file, because the round before may have ended with
        // either version.
        WriteFile(target, older);
        // The two copies alternate, so each completed save changes both the content and the size
        // of the target.
        KillDuring(
            [&] {
                CopyFileData((folder / "newer").string(), target.string(), false);
                CopyFileData((folder / "older").string(), target.string(), false);
            },
            delay);
        const auto left = test::ReadFileBytes(target);
        ASSERT_TRUE(left);
        EXPECT_TRUE(*left == older || *left == newer) << left->size() << " bytes";
        EXPECT_EQ(ArchiveFiles(target.parent_path()), std::vector<fs::path>{target});
    }
}

TEST(AtomicSave, AKilledNormalizedCardSaveLeavesOnlyWholeFiles) {
    TTempDir source;
    TCardImageBuilder builder;
    builder.Contents = TCardImageBuilder::TypicalContents();
    const std::vector<std::uint8_t> whole = builder.Build();
    WriteFile(source / "card.ddd", whole);
    // A card file is written in a moment: many kills, so that some land in the middle of it.
    for (int attempt = 1; attempt <= 40; ++attempt) {
        // A new folder for each attempt, so that a file found below was written by this attempt.
        TTempDir target;
        KillDuring(
            [&] {
                SaveNormalizedCardFile("card.ddd", source.Path().string() + "/",
                                       target.Path().string() + "/");
            },
            std::chrono::microseconds(attempt * 150));
        // The delays run from 150 µs to 6 ms. An empty folder passes too: the kill may come before
        // the first save is complete.
        for (const fs::path& file : ArchiveFiles(target.Path()))
            ASSERT_EQ(test::ReadFileBytes(file), std::optional(whole))
                << file.filename() << ", attempt " << attempt;
    }
}

} // namespace
} // namespace qelm
