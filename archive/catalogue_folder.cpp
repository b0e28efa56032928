/*
 * Lists the files of a download folder and looks up their names on disk. ListCatalogueFiles reads
 * the folder once and returns its files sorted by upper-case name and then by spelling.
 * TFolderIndex reduces such a listing to one spelling per upper-case name and answers from memory
 * by binary search. The index does not notice later changes in the folder; it shows them only
 * after another Refresh.
 */
#include "archive/catalogue_folder.h"

#include "archive/archive_names.h"
#include "archive/catalogue_xml.h"
#include "startup/atomic_file.h"
#include "startup/file_tools.h"

#include "platform/rtl/date_time.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace qelm {

std::string DataFile(const std::string& dataPath, const std::string& name) {
    return dataPath.empty() ? std::string() : IncludeTrailingPathDelimiter(dataPath) + name;
}

namespace {

double LastWriteOf(const struct stat& status) {
    const auto moment =
        std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec)));
    // Passing the time through CatalogueDateTime gives the same value as reading it back from its
    // catalogue text, so a date from disk can be compared with a stored one.
    return CatalogueDateTime(LocalDateTimeOf(moment));
}

} // namespace

// One listing and one stat per entry, relative to the open folder: a rescan of an unchanged
// archive costs little more than the file system's own listing.
std::vector<TFolderFile> ListCatalogueFiles(const std::string& folder) {
    std::vector<TFolderFile> files;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), &closedir);
    if (!dir)
        return files;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string_view diskName = entry->d_name;
        if (diskName == "." || diskName == ".." || IsAtomicTemporaryName(diskName))
            continue;
        struct stat status {};
        // An entry that vanished since it was listed fails here and is skipped. Links are
        // followed, so size and date are those of the target.
        if (fstatat(dirfd(dir.get()), entry->d_name, &status, 0) != 0 || !S_ISREG(status.st_mode))
            continue;
        files.push_back({std::string(diskName), ArchiveNameKey(diskName),
                         static_cast<std::int64_t>(status.st_size), LastWriteOf(status)});
    }
    // The file system lists in no particular order. Sorting by both names gives the same result on
    // each scan and puts "A.DDD" before "a.ddd", which TFolderIndex relies on to pick the winner.
    std::ranges::sort(files, [](const TFolderFile& a, const TFolderFile& b) {
        return a.Name != b.Name ? a.Name < b.Name : a.DiskName < b.DiskName;
    });
    return files;
}

void TFolderIndex::Refresh(const std::vector<TFolderFile>& files) {
    FNames.clear();
    FNames.reserve(files.size());
    for (const TFolderFile& file : files)
        FNames.emplace_back(file.Name, file.DiskName);
    const auto byName = [](const auto& a, const auto& b) { return a.first < b.first; };
    // A listing from ListCatalogueFiles is already in order and skips the sort. For another order
    // the sort must be stable, because the removal below keeps the first of equal names and the
    // first in the listing has to win.
    if (!std::ranges::is_sorted(FNames, byName))
        std::ranges::stable_sort(FNames, byName);
    // Not std::ranges::unique: clang 14 cannot compile its result with this standard library.
    FNames.erase(std::unique(FNames.begin(), FNames.end(),
                             [](const auto& a, const auto& b) { return a.first == b.first; }),
                 FNames.end());
}

std::string TFolderIndex::DiskName(std::string_view name) const {
    // The name must already be in the form ArchiveNameKey gives, as the comparison is exact. The
    // search returns the first entry not below the name, so equality is still to be checked.
    const auto found = std::ranges::lower_bound(
        FNames, name, std::less<>{}, [](const auto& entry) { return std::string_view(entry.first); });
    return found == FNames.end() || found->first != name ? std::string() : found->second;
}

} // namespace qelm
