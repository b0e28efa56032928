#pragma once

// A company lock-in or lock-out of a vehicle, kept beside its days for the vehicle locks window.

#include <memory>
#include <string>
#include <vector>

namespace qelm {

class TVehicleEventData;

struct TVehicleLocksData {
    // From a lock-in or lock-out entry of a vehicle day.
    explicit TVehicleLocksData(const TVehicleEventData& entry);
    // The moment as "yyyymmddhhnnss" and "I" for a lock-in or "O" for a lock-out.
    std::string Key() const;

    bool IsLockIn = false;
    double Moment = 0;
    std::string CompanyName;
    std::string CompanyAddress;
    int CardNation = 0;
    std::string CardNumber;
};

struct TVehicleLockEntry {
    std::string Key;
    std::unique_ptr<TVehicleLocksData> Lock;
};
using TVehicleLockList = std::vector<TVehicleLockEntry>;

void AddLock(TVehicleLockList& locks, const TVehicleEventData& entry);
// Key order; of locks with equal keys the first added stays.
void SortLocks(TVehicleLockList& locks);

} // namespace qelm
