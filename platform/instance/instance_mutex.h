#pragma once
// The named mutex that keeps the program to one instance per user: a lock file in the instance
// folder, held with flock for as long as the object lives. The kernel drops the lock when the
// process ends, however it ends, so a crashed instance never blocks the next start. The lock of an
// instance that runs is seen in any of the instance folders; while the lock is held or seen, the
// instance folder is the one it lies in.

#include <string>

namespace qelm {

class TInstanceMutex {
public:
    explicit TInstanceMutex(const std::string& name);
    ~TInstanceMutex();
    TInstanceMutex(const TInstanceMutex&) = delete;
    TInstanceMutex& operator=(const TInstanceMutex&) = delete;

    // Another process holds the lock: the sign that an instance runs.
    bool AlreadyExists() const { return FAlreadyExists; }
    // This object holds the lock. Neither held nor seen: no lock could be taken at all.
    bool Held() const { return FHandle >= 0 && !FAlreadyExists; }
    // Releases the lock and closes the file; safe to call twice.
    void Release();

private:
    // True when the lock was taken, or another process holds it; false when it cannot be had there.
    bool TakeOrFind(const std::string& path);
    void CloseLock();

    int FHandle = -1;
    bool FAlreadyExists = false;
    // The folder of the lock taken or found.
    std::string FFolder;
};

} // namespace qelm
