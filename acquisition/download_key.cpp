/*
 * Finds removable drives that hold tachograph downloads and reports volumes that come and go. A
 * scan lists the mounted volumes, leaves out unsuitable ones and those holding the program's data
 * folders, then raises a Quillo event or a key event for a drive that matches. Drive recognition
 * rests on USB ids, on marker names in the root and on a recursive search by file extension.
 * TComponentUSB works separately, comparing the current volume list with the one it kept from the
 * previous call.
 */
#include "acquisition/download_key.h"

#include "platform/drives/volume_monitor.h"
#include "platform/rtl/strings.h"
#include "startup/file_tools.h"
#include "startup/settings.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace qelm {

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kMaxKeySize = 17'179'869'184; // 16 GiB
const char* const kTachoExtensions[] = {".DDD", ".ESM", ".TGD", ".CRD", ".A1B",
                                        ".A1C", ".C1B", ".V1B", ".DAT"};
const char* const kRootFolderMarkers[] = {"download", "vr4k", "DIGIDOWN"};
constexpr const char* kRootFileMarker = "tachoreader.dll";

bool IsFile(const fs::directory_entry& entry) {
    std::error_code error;
    return entry.is_regular_file(error);
}

// is_directory follows symbolic links, so links are ruled out separately; a link to a parent
// folder would otherwise make the recursive searches go round in circles.
bool IsRealFolder(const fs::directory_entry& entry) {
    std::error_code error;
    return entry.is_directory(error) && !entry.is_symlink(error);
}

// Errors do not throw: a folder that can't be opened gives an empty list, and a failure midway
// ends the loop with the entries read so far.
std::vector<fs::directory_entry> EntriesOf(const std::string& folder) {
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    return entries;
}

// Looks at the root level only, and the type must fit as well: a plain file named "download" is no
// marker.
bool HasRootMarker(const std::string& drive) {
    for (const fs::directory_entry& entry : EntriesOf(drive)) {
        const std::string name = entry.path().filename().string();
        if (IsRealFolder(entry) &&
            std::any_of(std::begin(kRootFolderMarkers), std::end(kRootFolderMarkers),
                        [&](const char* marker) { return SameText(name, marker); }))
            return true;
        if (IsFile(entry) && SameText(name, kRootFileMarker))
            return true;
    }
    return false;
}

// The mounted volume that holds the path: the one with the longest mount point above it.
int VolumeOfPath(const std::vector<TLaufwerksInfo>& drives, const std::string& path) {
    if (path.empty())
        return -1;
    // The added delimiter lets a path that is itself a mount point match. With "/" and
    // "/media/usb/" mounted, "/media/usb/data" matches both, and the second wins with 11
    // characters against 1.
    const std::string folder = IncludeTrailingPathDelimiter(path);
    int best = -1;
    for (std::size_t i = 0; i < drives.size(); ++i) {
        const std::string& drive = drives[i].Drive;
        if (folder.compare(0, drive.size(), drive) == 0 &&
            (best < 0 || drive.size() > drives[static_cast<std::size_t>(best)].Drive.size()))
            best = static_cast<int>(i);
    }
    return best;
}

} // namespace

const TQuilloDeviceId QuilloDeviceIds[5] = {
    {"2F4A", "0101"}, {"2F4A", "0102"}, {"2F4A", "0103"}, {"2F4A", "0201"}, {"2F4A", "0202"}};

bool IsTachoFileName(std::string_view name) {
    // The extension is put in upper case to match the table, so "a.ddd" is found as ".DDD".
    const std::string extension = UpperCase(ExtractFileExt(name));
    return std::any_of(std::begin(kTachoExtensions), std::end(kTachoExtensions),
                       [&](const char* known) { return extension == known; });
}

bool HasTachoFiles(const std::string& folder) {
    // The files of a folder are tested before its subfolders are entered, so a match near the top
    // saves walking the rest of the tree.
    const std::vector<fs::directory_entry> entries = EntriesOf(folder);
    for (const fs::directory_entry& entry : entries)
        if (IsFile(entry) && IsTachoFileName(entry.path().filename().string()))
            return true;
    for (const fs::directory_entry& entry : entries)
        if (IsRealFolder(entry) && HasTachoFiles(entry.path().string()))
            return true;
    return false;
}

// Appends full paths without clearing the list, so a caller can gather several folders into one.
void CollectTachoFiles(std::vector<std::string>& list, const std::string& folder) {
    const std::vector<fs::directory_entry> entries = EntriesOf(folder);
    for (const fs::directory_entry& entry : entries)
        if (IsFile(entry) && IsTachoFileName(entry.path().filename().string()))
            list.push_back(entry.path().string());
    for (const fs::directory_entry& entry : entries)
        if (IsRealFolder(entry))
            CollectTachoFiles(list, entry.path().string());
}

bool LooksLikeDownloadDrive(const std::string& drive) {
    // The root check comes first because it reads one folder, while HasTachoFiles may walk the
    // whole drive.
    return HasRootMarker(drive) || HasTachoFiles(drive);
}

// The product id and serial are filled in even when the answer is false, and the text is left
// empty. Ids are compared as exact text, so letter case counts.
bool IsQuilloDrive(const TUsbIdentity& identity, std::string& productId, std::string& text,
                   std::string& serial) {
    text.clear();
    productId = identity.ProductId;
    serial = identity.Serial;
    if (identity.VendorId.empty())
        return false;
    // This vendor is decided by its product id alone and does not reach the table.
    if (identity.VendorId == "05E3")
        return identity.ProductId == "0608";
    return std::any_of(std::begin(QuilloDeviceIds), std::end(QuilloDeviceIds), [&](const TQuilloDeviceId& id) {
        return identity.VendorId == id.VendorId && identity.ProductId == id.ProductId;
    });
}

TVolume VolumeAt(const TDriveSource& source, const std::string& drive) {
    const std::string wanted = IncludeTrailingPathDelimiter(drive);
    for (TVolume& volume : source.Volumes())
        if (volume.MountPoint == wanted)
            return volume;
    // With no volume mounted there, the result carries the mount point and otherwise default
    // fields.
    TVolume volume;
    volume.MountPoint = wanted;
    return volume;
}

TDownLoadKey::TDownLoadKey(TDriveSource source) : FSource(std::move(source)) {}

bool TDownLoadKey::ScanAll() {
    return Scan(true);
}

bool TDownLoadKey::ScanKeys() {
    return Scan(false);
}

// Returns whether a download drive was found, even with no OnKeyFound handler assigned; Quillo
// drives don't count.
bool TDownLoadKey::Scan(bool atStartUp) {
    const std::vector<TVolume> volumes = FSource.Volumes();
    Drives.clear();
    // Drives is rebuilt in the order of volumes, so one index serves both lists. It must be filled
    // before DriveIndex is called below.
    for (const TVolume& volume : volumes)
        Drives.push_back({volume.MountPoint, true, volume.Removable, "", ""});
    std::vector<int> excluded;
    if (Settings) {
        // A folder on no listed volume gives -1, which equals no index and so excludes nothing.
        excluded.push_back(DriveIndex(Settings->DataFolder1));
        if (Settings->DoubleSave)
            excluded.push_back(DriveIndex(Settings->DataFolder2));
    }
    bool reported = false;
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        TLaufwerksInfo& drive = Drives[i];
        if (!drive.Removable || std::find(excluded.begin(), excluded.end(), static_cast<int>(i)) != excluded.end())
            continue;
        const std::int64_t size = FSource.Size(drive.Drive);
        // A drive of exactly 16 GiB still passes; one whose file system name has two characters or
        // fewer is skipped.
        if (size > kMaxKeySize || volumes[i].FileSystem.size() <= 2)
            continue;
        drive.FileSystem = volumes[i].FileSystem;
        std::string productId, text, serial;
        // On a later scan a Quillo drive is passed over silently, and it is not tested as a
        // download drive either.
        if (IsQuilloDrive(FSource.Identity(volumes[i]), productId, text, serial)) {
            if (atStartUp && OnQuilloFound)
                OnQuilloFound(this, drive.Drive, productId, text, serial);
        } else if (LooksLikeDownloadDrive(drive.Drive)) {
            reported = true;
            if (OnKeyFound)
                OnKeyFound(this, drive.Drive, atStartUp);
        }
    }
    return reported;
}

// Asks the source afresh instead of using Drives, and wants the mount point itself, not a folder
// on the volume.
bool TDownLoadKey::DrivePresent(const std::string& drive) const {
    const std::string wanted = IncludeTrailingPathDelimiter(drive);
    const std::vector<TVolume> volumes = FSource.Volumes();
    return !wanted.empty() && std::any_of(volumes.begin(), volumes.end(),
                                          [&](const TVolume& volume) { return volume.MountPoint == wanted; });
}

// Relies on the list from the last scan; before the first one the result is -1.
int TDownLoadKey::DriveIndex(const std::string& path) const {
    return VolumeOfPath(Drives, path);
}

// Volumes already mounted become the starting list, so they raise no arrival. Without a wake
// callback no monitor is created.
TComponentUSB::TComponentUSB(std::function<void()> wake, TDriveSource source)
    : FSource(std::move(source)), FKnown(FSource.Volumes()) {
    if (wake)
        FMonitor = std::make_unique<TVolumeMonitor>(std::move(wake));
}

// Defined here, where TVolumeMonitor is a complete type, as deleting the monitor requires.
TComponentUSB::~TComponentUSB() = default;

void TComponentUSB::HandleDeviceChange() {
    const std::vector<TVolume> current = FSource.Volumes();
    auto contains = [](const std::vector<TVolume>& volumes, const TVolume& volume) {
        return std::any_of(volumes.begin(), volumes.end(),
                           [&](const TVolume& other) { return other.MountPoint == volume.MountPoint; });
    };
    // The new list is stored before handlers run, so a nested call from one of them does not
    // report the same changes again. Volumes are matched by mount point, and removals are reported
    // before arrivals.
    const std::vector<TVolume> known = std::exchange(FKnown, current);
    for (const TVolume& volume : known)
        if (!contains(current, volume) && OnVolumeRemoval)
            OnVolumeRemoval(this, volume.MountPoint, volume.Network);
    for (const TVolume& volume : current)
        if (!contains(known, volume) && OnVolumeArrival)
            OnVolumeArrival(this, volume.MountPoint, volume.Network);
}

} // namespace qelm
