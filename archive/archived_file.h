#pragma once

#include <string>
#include <vector>

namespace qelm {

// A catalogued download file of a driver or vehicle: the upper-case file name and the newest
// activity day it holds.
struct TArchivedFile {
    std::string FileName;
    int Day = 0;
};

// A file decoded again, changed on disk or back after it was damaged, keeps its one entry, with
// its new newest day; the list follows the catalogue, which holds a name once.
inline void NoteArchivedFile(std::vector<TArchivedFile>& files, const std::string& name, int day) {
    for (TArchivedFile& file : files)
        if (file.FileName == name) {
            file.Day = day;
            return;
        }
    files.push_back({name, day});
}

} // namespace qelm
