#pragma once

#include <string>

namespace qelm {

// A catalogued download file of a driver or vehicle: the upper-case file name and the newest
// activity day it holds.
struct TArchivedFile {
    std::string FileName;
    int Day = 0;
};

} // namespace qelm
