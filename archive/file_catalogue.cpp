/*
 * Keeps a catalogue of summaries for the files of one folder, so that a scan decodes only new or
 * changed files. Reload sets the paths, indexes the names on disk and reads the saved catalogue;
 * it must come before ScanFolder, which does nothing while Folder is empty. ScanFolder then
 * compares the folder with the entries and saves the catalogue if something changed. Entries are
 * found by the normalized name key, while FDiskNames leads from that key to the spelling on disk.
 */
#include "archive/file_catalogue.h"

#include "acquisition/file_records.h"
#include "archive/archive_names.h"
#include "archive/drivers_table.h"
#include "archive/outdated_table.h"
#include "archive/vehicles_table.h"
#include "startup/file_tools.h"
#include "startup/settings.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace qelm {

namespace {

// Without a table no name counts as outdated, so nothing is filtered or deleted on its account.
bool IsOutdatedName(const std::string& name) {
    return OutdatedTable && OutdatedTable->IsOutdated(name);
}

// Ends a scan whatever happened in it: the records changed by the scan are written, then the
// listener hears of the end.
class TScanEnd {
public:
    explicit TScanEnd(const std::function<void()>& onDone) : FOnDone(onDone) {
        if (DriversTable)
            DriversTable->BeginUpdate();
        if (VehiclesTable)
            VehiclesTable->BeginUpdate();
    }
    // As a destructor this also runs when the scan is left by an exception.
    ~TScanEnd() {
        if (DriversTable)
            DriversTable->SaveModified();
        if (VehiclesTable)
            VehiclesTable->SaveModified();
        if (FOnDone)
            FOnDone();
    }
    TScanEnd(const TScanEnd&) = delete;
    TScanEnd& operator=(const TScanEnd&) = delete;

private:
    // A reference, not a copy: the function must outlive this object. ScanFolder passes a member
    // of the catalogue.
    const std::function<void()>& FOnDone;
};

} // namespace

template <class TSummary>
TFileCatalogue<TSummary>::TFileCatalogue(std::string root, std::string catalogueName)
    : FRoot(std::move(root)), FCatalogueName(std::move(catalogueName)) {}

template <class TSummary> void TFileCatalogue<TSummary>::ComputePaths() {
    Folder = IncludeTrailingPathDelimiter(SettingsFolder());
    // Without settings the path stays empty, which LoadCatalogue treats like a catalogue file that
    // does not exist.
    CatalogueFile = Settings ? DataFile(Settings->DataPath(), FCatalogueName) : std::string();
}

// The paths are emptied too, so ScanFolder is idle until Reload has computed them again.
template <class TSummary> void TFileCatalogue<TSummary>::Clear() {
    FEntries.clear();
    ListedNames.clear();
    FDiskNames.Clear();
    CatalogueSize = 0;
    Folder.clear();
    CatalogueFile.clear();
}

template <class TSummary> void TFileCatalogue<TSummary>::Reload() {
    Clear();
    ComputePaths();
    LoadCatalogue();
}

template <class TSummary> TSummary* TFileCatalogue<TSummary>::Find(std::string_view name) const {
    const auto found = FEntries.find(ArchiveNameKey(name));
    return found == FEntries.end() ? nullptr : found->second.get();
}

template <class TSummary> std::string TFileCatalogue<TSummary>::FilePath(std::string_view name) const {
    // A file archived since the last scan is not in the index yet.
    const std::string diskName = FDiskNames.DiskName(ArchiveNameKey(name));
    return diskName.empty() ? ArchivedFilePath(Folder, name) : Folder + diskName;
}

template <class TSummary> std::string TFileCatalogue<TSummary>::DiskName(std::string_view name) const {
    const std::string path = FilePath(name);
    // Cutting off the folder relies on FilePath returning a path that begins with Folder. If no
    // path is found, the name comes back as given.
    return path.empty() ? std::string(name) : path.substr(Folder.size());
}

template <class TSummary> void TFileCatalogue<TSummary>::LoadCatalogue() {
    // Must precede ParseCatalogue, which drops elements whose file is not in this index.
    FDiskNames.Refresh(Folder);
    std::vector<TCatalogueElement> elements;
    const std::int64_t size = CatalogueFile.empty() ? -1 : FileSizeOf(CatalogueFile);
    if (size >= 0) {
        CatalogueSize = size;
        auto progress = [this](std::int64_t position) {
            // The size test avoids dividing by zero for an empty file. Multiplying first keeps the
            // percentage exact: position 50 of 200 gives 25.
            if (OnLoadProgress && CatalogueSize > 0)
                OnLoadProgress(static_cast<int>(position * 100 / CatalogueSize), position);
        };
        ReadCatalogueXml(CatalogueFile, elements, progress);
    }
    // Runs even when nothing was read, so that old entries are cleared.
    ParseCatalogue(elements);
}

template <class TSummary>
void TFileCatalogue<TSummary>::ParseCatalogue(const std::vector<TCatalogueElement>& elements) {
    FEntries.clear();
    ListedNames.clear();
    for (const TCatalogueElement& element : elements) {
        const std::string name = ArchiveNameKey(element.Text("fn"));
        if (FDiskNames.DiskName(name).empty() || IsOutdatedName(name))
            continue;
        // For a name listed twice the first element's data counts; the second only hands the same
        // entry to its owner again.
        auto [entry, inserted] = FEntries.try_emplace(name);
        if (inserted) {
            entry->second = std::make_unique<TSummary>();
            entry->second->FileName = name;
            ReadElement(element, *entry->second);
            ListedNames.push_back(name);
        }
        // An entry its owner does not accept is dropped, so the next scan sees the file as unknown
        // and decodes it afresh.
        if (!HandToOwner(*entry->second))
            FEntries.erase(entry);
    }
}

template <class TSummary> void TFileCatalogue<TSummary>::SaveCatalogue() {
    std::vector<TCatalogueElement> elements;
    elements.reserve(FEntries.size());
    for (const auto& [name, summary] : FEntries)
        elements.push_back(WriteElement(*summary));
    WriteCatalogueXml(CatalogueFile, FRoot, elements);
}

template <class TSummary> void TFileCatalogue<TSummary>::ScanFolder() {
    std::error_code error;
    if (Folder.empty() || !std::filesystem::is_directory(Folder, error))
        return;
    if (OnScanCount)
        OnScanCount(0);
    const std::vector<TFolderFile> listing = ListCatalogueFiles(Folder);
    std::vector<const TFolderFile*> files;
    for (const TFolderFile& file : listing)
        if (InSizeRange(file.Size))
            files.push_back(&file);
    const int total = static_cast<int>(files.size());
    if (OnScanCount)
        OnScanCount(total);

    // Created only after the early return, so a scan that never starts reports no end. It is
    // destroyed after the catalogue has been saved below.
    TScanEnd scanEnd(OnScanDone);
    FDiskNames.Refresh(listing);
    FChanged = false;
    std::vector<std::string> found;
    int processed = 0;
    int lastPercent = -1;
    for (const TFolderFile* file : files) {
        // Of names that differ only in letter case the first one listed is the catalogued file.
        const bool repeated = !found.empty() && found.back() == file->Name;
        if (!repeated && !IsOutdatedName(file->Name)) {
            found.push_back(file->Name);
            ScanFile(*file);
        } else if (!repeated) {
            // An outdated file is deleted from disk, not just left out. A failed removal is
            // ignored and tried again on the next scan.
            ClearReadOnly(Folder + file->DiskName);
            std::filesystem::remove(Folder + file->DiskName, error);
        }
        // Inside the loop total is at least 1. The listener hears only changed values: with 200
        // files the first gives 0, the second 1, and the third, again 1, is not reported.
        const int percent = ++processed * 100 / total;
        if (percent != lastPercent && OnScanProgress)
            OnScanProgress(std::clamp(percent, 0, 100));
        lastPercent = percent;
    }
    // DropVanished must stand first: with FChanged on the left, a changed scan would skip it and
    // keep entries of vanished files.
    if (DropVanished(found) || FChanged)
        SaveCatalogue();
}

template <class TSummary> void TFileCatalogue<TSummary>::ScanFile(const TFolderFile& file) {
    const auto entry = FEntries.find(file.Name);
    const bool known = entry != FEntries.end();
    // Equal size and date count as unchanged, and the file is not opened.
    if (known && entry->second->FileSize == file.Size && entry->second->FileDate == file.Date)
        return;
    auto summary = std::make_unique<TSummary>();
    summary->FileName = file.Name;
    summary->FileSize = file.Size;
    summary->FileDate = file.Date;
    if (DecodeFile(file, *summary)) {
        FEntries[file.Name] = std::move(summary);
        FChanged = true;
    } else if (known) {
        // A changed file that no longer decodes loses its entry rather than keeping a summary of
        // its earlier content.
        FEntries.erase(entry);
    }
}

template <class TSummary>
bool TFileCatalogue<TSummary>::DecodeFile(const TFolderFile& file, TSummary& summary) {
    // The buffer takes the listed size, which ScanFolder has already passed through InSizeRange.
    std::vector<std::uint8_t> image(static_cast<std::size_t>(file.Size));
    return ReadFileBytes(Folder + file.DiskName, image) && DecodeImage(image, summary);
}

// The listing is sorted, so `found` is too.
template <class TSummary> bool TFileCatalogue<TSummary>::DropVanished(const std::vector<std::string>& found) {
    bool dropped = false;
    for (auto name = ListedNames.rbegin(); name != ListedNames.rend();) {
        if (std::binary_search(found.begin(), found.end(), *name)) {
            ++name;
            continue;
        }
        // The erase stands on the left so that it runs even when something was dropped before.
        dropped = FEntries.erase(*name) > 0 || dropped;
        // Turns the reverse iterator into a forward one for the erase and back again. With A, B, C
        // and B missing, erase returns the position of C, and the reverse iterator made from it
        // points to A.
        name = decltype(name)(ListedNames.erase(std::next(name).base()));
    }
    return dropped;
}

// The member templates are defined in this source file, so only the types instantiated here can be
// linked; another summary type needs its own line.
template class TFileCatalogue<TCFileData>;
template class TFileCatalogue<TMFileData>;

} // namespace qelm
