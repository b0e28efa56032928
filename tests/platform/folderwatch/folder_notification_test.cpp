/*
 * Tests the wakeable event and the folder watch built on file handles that can be waited for. A
 * test makes its watches first, then changes the folder, and reads the outcome through Changed,
 * which waits on the handle and rearms the watch until a change of the wanted kind is seen or the
 * wait runs out.
 */
#include "platform/folderwatch/folder_event.h"
#include "platform/folderwatch/folder_notification.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace qelm {
namespace {

namespace fs = std::filesystem;

// Waits for the notification and takes its changes; true when one of the filtered kind came.
bool Changed(TFolderNotification& notification) {
    const int handle = notification.Handle();
    bool changed = false;
    // WaitForAny gives the index of the ready handle, here 0, or -1 when time runs out. A wake may
    // bring only changes outside the filter, so the loop rearms and waits again.
    while (!changed && WaitForAny({&handle, 1}, 1000) == 0)
        notification.Rearm(&changed);
    return changed;
}

TEST(FolderEvent, SignalWakesOnceUntilReset) {
    TFolderEvent event;
    const int handle = event.Handle();
    EXPECT_EQ(WaitForAny({&handle, 1}, 0), -1);
    event.Signal();
    event.Signal();
    // Two signals leave one wakeful state, and waiting does not use it up; the single Reset below
    // clears both.
    EXPECT_EQ(WaitForAny({&handle, 1}, 0), 0);
    event.Reset();
    EXPECT_EQ(WaitForAny({&handle, 1}, 0), -1);
}

TEST(FolderNotification, NamesInTheWholeTreeIncludingNewFolders) {
    test::TTempDir dir;
    fs::create_directories(dir / "a");
    TFolderNotification tree(dir.Path().string(), true, ffFileName);
    TFolderNotification flat(dir.Path().string(), false, ffFileName);
    ASSERT_TRUE(tree.Valid());

    // The file follows its new folder at once, so the tree watch has to catch a name in a folder
    // that did not exist when it began.
    fs::create_directories(dir / "a/new");
    std::ofstream(dir / "a/new/file.DDD") << "x";
    EXPECT_TRUE(Changed(tree));
    EXPECT_FALSE(Changed(flat));

    fs::rename(dir / "a/new/file.DDD", dir / "a/new/renamed.DDD");
    // This rename happens wholly inside the new folder, so it is told only if that folder is now
    // watched too.
    EXPECT_TRUE(Changed(tree));
}

TEST(FolderNotification, FiltersSeparateNamesFromWrites) {
    test::TTempDir dir;
    std::ofstream(dir / "file") << "x";
    TFolderNotification names(dir.Path().string(), false, ffFileName);
    TFolderNotification writes(dir.Path().string(), false, ffLastWrite);

    std::ofstream(dir / "file", std::ios::app) << "more";
    EXPECT_TRUE(Changed(writes));
    EXPECT_FALSE(Changed(names));
    fs::remove(dir / "file");
    EXPECT_TRUE(Changed(names));
}

TEST(FolderNotification, MissingFolderIsNotWatchedAndRemovedRootEndsTheWatch) {
    test::TTempDir dir;
    EXPECT_FALSE(TFolderNotification((dir / "missing").string(), false, ffFileName).Valid());
    fs::create_directories(dir / "gone");
    TFolderNotification notification((dir / "gone").string(), false, ffFileName);
    fs::remove(dir / "gone");
    const int handle = notification.Handle();
    ASSERT_EQ(WaitForAny({&handle, 1}, 1000), 0);
    // Losing the watched folder wakes the handle like a change does; the false from Rearm is what
    // tells that the watch is over.
    EXPECT_FALSE(notification.Rearm());
}

} // namespace
} // namespace qelm
