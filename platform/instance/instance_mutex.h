#pragma once
// The named mutex that keeps the program to one instance per user: a lock file in the instance
// folder, held with flock for as long as the object lives. The kernel drops the lock when the
// process ends, however it ends, so a crashed instance never blocks the next start.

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
    // This object holds the lock.
    bool Held() const { return FHandle >= 0 && !FAlreadyExists; }
    // Releases the lock and closes the file; safe to call twice.
    void Release();

private:
    int FHandle = -1;
    bool FAlreadyExists = false;
};

} // namespace qelm
