#pragma once
// Records the damaged-file reports made while it lives, as the window's notice would get them.

#include "startup/damaged_files.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qelm::test {

class TDamageReports : public TDamagedFileSink {
public:
    // Reports that earlier tests left waiting are not this test's.
    TDamageReports() {
        SetDamagedFileSink(this);
        Reported.clear();
    }
    ~TDamageReports() override { SetDamagedFileSink(nullptr); }
    TDamageReports(const TDamageReports&) = delete;
    TDamageReports& operator=(const TDamageReports&) = delete;

    void FileDamaged(const TDamagedFile& file) override { Reported.push_back(file); }
    int Of(const std::string& file) const {
        return int(std::ranges::count(Reported, file, &TDamagedFile::File));
    }

    std::vector<TDamagedFile> Reported;
};

} // namespace qelm::test
