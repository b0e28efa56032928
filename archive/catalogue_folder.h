#pragma once

// The files of a download folder as the catalogues see them: regular files only (hidden ones
// included), in a fixed case-insensitive name order, with the upper-case names by which the
// catalogues know them.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qelm {

struct TFolderFile {
    std::string DiskName; // as the file system has it
    std::string Name;     // upper case
    std::int64_t Size = 0;
    double Date = 0; // last write, local time to the millisecond
};

// The file of that name in a data folder; empty when no data folder is set, so that nothing is
// ever written beside the program.
std::string DataFile(const std::string& dataPath, const std::string& name);

// Every regular file of the folder but the temporary files of saves; none when it cannot be
// listed. Names that differ only in letter case keep the byte order among themselves. Named apart
// from acquisition's ListFolderFiles, which takes the same parameters.
std::vector<TFolderFile> ListCatalogueFiles(const std::string& folder);

// The name on disk of each upper-case name (ArchiveNameKey); of several files that differ only in
// letter case the first of the listing wins, as ArchivedDiskName picks it.
class TFolderIndex {
public:
    void Refresh(const std::vector<TFolderFile>& files);
    void Refresh(const std::string& folder) { Refresh(ListCatalogueFiles(folder)); }
    void Clear() { FNames.clear(); }
    // The name on disk; empty when no file has that upper-case name.
    std::string DiskName(std::string_view name) const;

private:
    // Upper-case name and name on disk, sorted by the upper-case name.
    std::vector<std::pair<std::string, std::string>> FNames;
};

} // namespace qelm
