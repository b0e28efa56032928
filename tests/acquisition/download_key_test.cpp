/*
 * Tests how drives are told to be download keys or download devices, and how their arrival and
 * removal are reported. Each volume is a real folder in a sandbox, while its size, USB identity
 * and removable flag come from tables in the fixture. The scanners reach these through the
 * callbacks of a drive source, so a test can add or remove a volume between two calls and the
 * scanner sees the change.
 */
#include "acquisition/download_key.h"
#include "tests/acquisition/folder_tree.h"

#include <gtest/gtest.h>

#include <map>

namespace qelm {
namespace {

using test::WriteText;

// The 64-bit type is needed because even 4 * kGiB, 4,294,967,296, does not fit into 32 bits.
constexpr std::int64_t kGiB = 1'073'741'824;

// Volumes that are folders of the sandbox, with sizes and USB identities as the test sets them.
class DownloadKeyTest : public test::TArchiveSandbox {
protected:
    // Creates the folder and enters the volume in all three tables. Callers append file names
    // directly to the returned mount point. The order of the calls is the order in which scans
    // list the drives.
    std::string AddVolume(const std::string& name, std::int64_t size = 4 * kGiB, TUsbIdentity identity = {},
                          bool removable = true) {
        const std::string mountPoint = Folder("media/" + name);
        std::filesystem::create_directories(mountPoint);
        FVolumes.push_back({mountPoint, "/dev/" + name, "vfat", removable, false});
        FSizes[mountPoint] = size;
        FIdentities[mountPoint] = identity;
        return mountPoint;
    }

    // The callbacks read the fixture's tables at the time of each call, not a snapshot, so later
    // changes to `FVolumes` take effect. They capture `this`, so the source must not outlive the
    // fixture.
    TDriveSource Source() {
        TDriveSource source;
        source.Volumes = [this] { return FVolumes; };
        source.Size = [this](const std::string& mountPoint) { return FSizes[mountPoint]; };
        source.Identity = [this](const TVolume& volume) { return FIdentities[volume.MountPoint]; };
        return source;
    }

    // The drives that a scan reports, as "key:" or "quillo:" and the mount point.
    std::vector<std::string> Scan(bool atStartUp) {
        std::vector<std::string> found;
        // A new scanner for each scan keeps the findings of an earlier one out of the result.
        TDownLoadKey keys(Source());
        keys.OnKeyFound = [&](TDownLoadKey*, const std::string& drive, bool startUp) {
            EXPECT_EQ(startUp, atStartUp);
            found.push_back("key:" + drive);
        };
        keys.OnQuilloFound = [&](TDownLoadKey*, const std::string& drive, const std::string&, const std::string&,
                                 const std::string& serial) { found.push_back("quillo:" + drive + ":" + serial); };
        // `ScanAll` stands for the scan at startup and `ScanKeys` for a later one; the key handler
        // above checks that the flag it receives agrees.
        atStartUp ? keys.ScanAll() : keys.ScanKeys();
        return found;
    }

    std::vector<TVolume> FVolumes;
    std::map<std::string, std::int64_t> FSizes;
    std::map<std::string, TUsbIdentity> FIdentities;
};

TEST_F(DownloadKeyTest, MarkersAndDeepFilesMakeADownloadDrive) {
    struct {
        const char* name;
        const char* entry; // a folder ends with "/"
        bool expected;
    } const cases[] = {
        {"empty-download", "download/", true},
        {"vr4k", "vr4k/", true},
        {"digidown", "DIGIDOWN/", true},
        {"reader", "tachoreader.dll", true},
        {"deep", "a/b/c/driver.ddd", true},
        {"esm", "x.Esm", true},
        {"photos", "pictures/holiday.jpg", false},
        {"download-file", "download", false},
    };
    // The trailing slash decides whether a folder or a file is made. This matters for "download",
    // which marks a drive as a folder but not as a file. Extensions count in any depth and in
    // mixed case, as "a/b/c/driver.ddd" and "x.Esm" show.
    for (const auto& c : cases) {
        const std::string drive = AddVolume(c.name);
        const std::string entry = drive + c.entry;
        if (entry.back() == '/')
            std::filesystem::create_directories(entry);
        else
            WriteText(entry, "x");
        EXPECT_EQ(LooksLikeDownloadDrive(drive), c.expected) << c.name;
    }
}

TEST_F(DownloadKeyTest, ScansSkipLargeFixedAndDataFolderDrives) {
    // Every volume in this test holds a matching file, so a drive missing from the result was
    // refused for its size, its type or its use, not for its content.
    const std::string key = AddVolume("key");
    WriteText(key + "f.DDD", "x");
    const std::string large = AddVolume("large", 32 * kGiB);
    WriteText(large + "f.DDD", "x");
    // Exactly 16 GiB is still accepted, while 32 GiB is too large.
    const std::string limit = AddVolume("limit", 16 * kGiB);
    WriteText(limit + "f.DDD", "x");
    // A size of -1 means that it could not be found out, and such a drive is scanned like a small
    // one.
    const std::string unknownSize = AddVolume("unknown", -1);
    WriteText(unknownSize + "f.DDD", "x");
    const std::string fixed = AddVolume("fixed", 4 * kGiB, {}, false);
    WriteText(fixed + "f.DDD", "x");
    const std::string data = AddVolume("data");
    WriteText(data + "f.DDD", "x");
    // The data folder lies inside this volume, which is enough to leave out the whole drive, so
    // the program's own files are not taken for a download.
    Settings->DataFolder1 = data + "Qelm/";

    const std::vector<std::string> expected = {"key:" + key, "key:" + limit, "key:" + unknownSize};
    EXPECT_EQ(Scan(true), expected);
    EXPECT_EQ(Scan(false), expected);
}

TEST_F(DownloadKeyTest, DownloadDeviceIsReportedOnlyAtStartUpAndNeverAsKey) {
    // This drive holds a matching file and would count as a key by content, yet its identity keeps
    // it out of the key list in both scans.
    const std::string device = AddVolume("quillo", 2 * kGiB, {"2F4A", "0102", "SN42"});
    WriteText(device + "C_Files/f.DDD", "x");
    // The volume is empty, so the identity alone makes it a device. The stick below shares its
    // first number, 05E3, but has another second number and is an ordinary key.
    const std::string other = AddVolume("hub", 2 * kGiB, {"05E3", "0608", "HUB1"});
    const std::string stick = AddVolume("stick", 2 * kGiB, {"05E3", "0700", "S1"});
    WriteText(stick + "download/f.ddd", "x");

    EXPECT_EQ(Scan(true), (std::vector<std::string>{"quillo:" + device + ":SN42", "quillo:" + other + ":HUB1",
                                                    "key:" + stick}));
    EXPECT_EQ(Scan(false), (std::vector<std::string>{"key:" + stick}));
}

TEST_F(DownloadKeyTest, QuilloIdentityFillsProductAndSerialEvenWhenNoDevice) {
    // `text` starts with a value to show that the call clears it even when the answer is false.
    std::string product, text = "old", serial;
    EXPECT_FALSE(IsQuilloDrive({"1234", "5678", "XY"}, product, text, serial));
    EXPECT_EQ(product, "5678");
    EXPECT_EQ(serial, "XY");
    EXPECT_EQ(text, "");
    EXPECT_FALSE(IsQuilloDrive({}, product, text, serial));
}

TEST_F(DownloadKeyTest, CollectListsEachFoldersFilesBeforeItsSubfolders) {
    // The deepest file is written first, so the expected order cannot come from the order of
    // creation. The entry "kept" shows that results are appended to the list, and notes.txt that
    // other files are passed over.
    const std::string drive = AddVolume("tree");
    WriteText(drive + "sub/deeper/c.V1B", "x");
    WriteText(drive + "sub/b.c1b", "x");
    WriteText(drive + "a.DDD", "x");
    WriteText(drive + "notes.txt", "x");
    std::vector<std::string> files = {"kept"};
    CollectTachoFiles(files, drive);
    EXPECT_EQ(files, (std::vector<std::string>{"kept", drive + "a.DDD", drive + "sub/b.c1b",
                                               drive + "sub/deeper/c.V1B"}));
}

TEST_F(DownloadKeyTest, PresenceAndDriveOfAPath) {
    const std::string key = AddVolume("key");
    TDownLoadKey keys(Source());
    keys.ScanKeys();
    EXPECT_TRUE(keys.DrivePresent(key));
    // The path below the drive does not exist; only its beginning has to match a mount point.
    EXPECT_GE(keys.DriveIndex(key + "sub/file"), 0);
    EXPECT_EQ(keys.DriveIndex("relative"), -1);
    // No new scan follows, so `DrivePresent` must ask the source again and not rely on what
    // `ScanKeys` found.
    FVolumes.clear();
    EXPECT_FALSE(keys.DrivePresent(key));
}

TEST_F(DownloadKeyTest, DeviceChangeRaisesArrivalAndRemoval) {
    const std::string first = AddVolume("first");
    // The first volume exists before this object does and therefore counts as known: no arrival is
    // reported for it.
    TComponentUSB usb({}, Source());
    std::vector<std::string> events;
    usb.OnVolumeArrival = [&](TComponentUSB*, const std::string& drive, bool) { events.push_back("+" + drive); };
    usb.OnVolumeRemoval = [&](TComponentUSB*, const std::string& drive, bool) { events.push_back("-" + drive); };
    const std::string second = AddVolume("second");
    usb.HandleDeviceChange();
    // Removes `first`, the oldest entry. The second of the following calls finds nothing changed
    // and must add no event.
    FVolumes.erase(FVolumes.begin());
    usb.HandleDeviceChange();
    usb.HandleDeviceChange();
    EXPECT_EQ(events, (std::vector<std::string>{"+" + second, "-" + first}));
}

} // namespace
} // namespace qelm
