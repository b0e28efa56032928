#pragma once
// Records the failed saves reported while it lives, as the window's notice would get them.

#include "archive/save_failures.h"

#include <vector>

namespace qelm::test {

class TRecordedSaveFailures : public TSaveFailureSink {
public:
    TRecordedSaveFailures() { SetSaveFailureSink(this); }
    ~TRecordedSaveFailures() override { SetSaveFailureSink(nullptr); }
    TRecordedSaveFailures(const TRecordedSaveFailures&) = delete;
    TRecordedSaveFailures& operator=(const TRecordedSaveFailures&) = delete;

    void SaveFailed(const TSaveFailure& failure) override { Failures.push_back(failure); }

    std::vector<TSaveFailure> Failures;
};

} // namespace qelm::test
