#pragma once

// The names of archive files that the handling of outdated files has removed. A file of such a
// name that turns up again in a download folder is deleted by the next scan. Kept in "Out.zqdb":
// one upper-case name a line, in ascending byte order, lines ended by CR LF.

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace qelm {

class TOutdatedTable {
public:
    TOutdatedTable();

    // Empties the set, then reads the first data folder's file, else the second's.
    void Reload();
    void Clear();
    bool IsOutdated(std::string_view fileName) const;
    void MarkOutdated(std::string_view fileName);
    void SaveIfModified();
    bool Save();
    // At least 13 characters, the first "." no earlier than the ninth.
    static bool IsValidName(std::string_view name);
    int Count() const { return static_cast<int>(OutdatedNames.size()); }

    std::string OutFile;
    std::string OutFile2;
    std::set<std::string, std::less<>> OutdatedNames;
    bool Modified = false;

private:
    void ComputePaths();
    void LoadFile();
    bool WriteFile(const std::string& text);
};

// The one set, created by the data provider.
extern std::unique_ptr<TOutdatedTable> OutdatedTable;

} // namespace qelm
