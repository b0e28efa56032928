#pragma once

// Calls handed from worker threads to the main thread. Workers post; the main loop drains the
// queue (the Qt side from a timer) and runs each call there, in the order posted. Posting never
// blocks, so a worker being stopped by the main thread can never wait on it.

#include <deque>
#include <functional>
#include <mutex>

namespace qelm {

class TCallQueue {
public:
    // `owner` tags the call so that an object can discard its pending calls before it goes away.
    void Post(const void* owner, std::function<void()> call);
    // Runs, oldest first, at most as many calls as were queued when it starts, so that a worker
    // posting without pause cannot hold the main loop.
    // Returns the number of calls run.
    int Drain();
    void Discard(const void* owner);
    bool Empty() const;

private:
    struct TCall {
        const void* Owner;
        std::function<void()> Call;
    };
    mutable std::mutex FLock;
    std::deque<TCall> FCalls;
};

// The queue that the program's main loop drains.
TCallQueue& MainThreadCalls();

} // namespace qelm
