/*
 * Keeps copies of a vehicle's lock-in and lock-out entries under text keys that sort by time, so
 * the list does not depend on the day entries it came from.
 */
#include "evaluation/vehicle_locks.h"

#include "evaluation/driver_day.h"
#include "evaluation/vehicle_event.h"

#include <algorithm>

namespace qelm {

TVehicleLocksData::TVehicleLocksData(const TVehicleEventData& entry)
    : IsLockIn(entry.Kind == vekLockIn), Moment(entry.Moment), CompanyName(entry.LockCompanyName),
      CompanyAddress(entry.LockCompanyAddress), CardNation(entry.LockCardNation),
      CardNumber(entry.LockCardNumber) {}

std::string TVehicleLocksData::Key() const {
    return MomentKey(Moment, IsLockIn ? "I" : "O");
}

void AddLock(TVehicleLockList& locks, const TVehicleEventData& entry) {
    auto lock = std::make_unique<TVehicleLocksData>(entry);
    std::string key = lock->Key();
    locks.push_back({std::move(key), std::move(lock)});
}

// The stable sort leaves the first added of equal keys in front, and unique keeps the first of
// neighbours, so both steps are needed. At the same second "I" sorts before "O".
void SortLocks(TVehicleLockList& locks) {
    std::stable_sort(locks.begin(), locks.end(),
                     [](const TVehicleLockEntry& a, const TVehicleLockEntry& b) { return a.Key < b.Key; });
    locks.erase(
        std::unique(locks.begin(), locks.end(),
                    [](const TVehicleLockEntry& a, const TVehicleLockEntry& b) { return a.Key == b.Key; }),
        locks.end());
}

} // namespace qelm
