/*
 * Tests change detection by comparing folder listings, for use where the result should match a
 * kernel watch. The first Poll takes the listing to compare with, and later ones report a
 * difference once the interval has passed. Times are passed in rather than waited for, so the
 * tests step through seconds without sleeping; the change must come after the first Poll to be
 * seen.
 */
#include "platform/folderwatch/folder_notification.h"
#include "platform/folderwatch/folder_poll.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace qelm {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Makes the parent folders as needed and replaces the content of an existing file.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Each change against a fresh listing of a folder holding "a.DDD" and "sub/b.DDD", told as a
// kernel watch with the same filter would tell it.
TEST(FolderPoll, TellsTheChangesOfItsFilterLikeAWatch) {
    // The filter decides what counts: a new file is told under either filter, a deletion only
    // under names, and a rewrite only under writes. An empty new folder is no file name and is not
    // told. The rewrite takes a.DDD from one byte to six, so its size changes along with its time.
    const struct Case {
        const char* what;
        void (*change)(const fs::path&);
        bool subfolders;
        unsigned filter;
        bool told;
    } cases[] = {
        {"new file", [](const fs::path& d) { Write(d / "c.DDD", "x"); }, false, ffFileName, true},
        {"new file, writes only", [](const fs::path& d) { Write(d / "c.DDD", "x"); }, false, ffLastWrite,
         true},
        {"deleted file", [](const fs::path& d) { fs::remove(d / "a.DDD"); }, false, ffFileName, true},
        {"deleted file, writes only", [](const fs::path& d) { fs::remove(d / "a.DDD"); }, false, ffLastWrite,
         false},
        {"renamed file", [](const fs::path& d) { fs::rename(d / "a.DDD", d / "z.DDD"); }, false, ffFileName,
         true},
        {"rewritten file", [](const fs::path& d) { Write(d / "a.DDD", "longer"); }, false, ffFileName, false},
        {"rewritten file, writes", [](const fs::path& d) { Write(d / "a.DDD", "longer"); }, false,
         ffFileName | ffLastWrite, true},
        {"file in a subfolder", [](const fs::path& d) { Write(d / "sub/new.DDD", "x"); }, true, ffFileName,
         true},
        {"file in an unwatched subfolder", [](const fs::path& d) { Write(d / "sub/new.DDD", "x"); }, false,
         ffFileName, false},
        {"empty new folder", [](const fs::path& d) { fs::create_directory(d / "empty"); }, true, ffFileName,
         false},
        {"nothing", [](const fs::path&) {}, true, ffFileName | ffLastWrite, false},
    };
    for (const Case& c : cases) {
        test::TTempDir dir;
        Write(dir / "a.DDD", "x");
        Write(dir / "sub/b.DDD", "x");
        const auto start = TFolderPoll::TClock::now();
        TFolderPoll poll(dir.Path().string(), c.subfolders, c.filter, 2s);
        EXPECT_FALSE(poll.Poll(start)) << c.what << ": the first listing is the one to compare with";
        c.change(dir.Path());
        // With a 2 s interval, 1 s is too early although the change is already on disk. At 3 s the
        // folder is listed and the change told, and at 6 s it is listed again and matches the
        // listing from 3 s.
        EXPECT_FALSE(poll.Poll(start + 1s)) << c.what << ": listed before its interval";
        EXPECT_EQ(poll.Poll(start + 3s), c.told) << c.what;
        EXPECT_FALSE(poll.Poll(start + 6s)) << c.what << ": told twice";
    }
}

TEST(FolderPoll, AFolderThatCannotBeListedChangesNothing) {
    test::TTempDir dir;
    Write(dir / "in/a.DDD", "x");
    const auto start = TFolderPoll::TClock::now();
    TFolderPoll poll((dir / "in").string(), false, ffFileName, 2s);
    EXPECT_FALSE(poll.Poll(start));
    fs::rename(dir / "in", dir / "away");
    // A failed listing must not replace the last good one. If it were kept as an empty folder,
    // a.DDD would look deleted now and new again at 6 s.
    EXPECT_FALSE(poll.Poll(start + 3s));
    fs::rename(dir / "away", dir / "in");
    EXPECT_FALSE(poll.Poll(start + 6s)) << "the same files are back";
}

} // namespace
} // namespace qelm
