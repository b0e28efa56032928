#include "platform/threads/call_queue.h"

#include <algorithm>
#include <cstddef>

namespace qelm {

void TCallQueue::Post(const void* owner, std::function<void()> call) {
    std::lock_guard lock(FLock);
    FCalls.push_back({owner, std::move(call)});
}

int TCallQueue::Drain() {
    // One call at a time under the lock, so that a call which discards an owner's calls (its
    // owner being destroyed) also removes those still waiting in this drain.
    std::size_t remaining;
    {
        std::lock_guard lock(FLock);
        remaining = FCalls.size();
    }
    int count = 0;
    for (; remaining > 0; --remaining) {
        std::function<void()> call;
        {
            std::lock_guard lock(FLock);
            if (FCalls.empty())
                break;
            call = std::move(FCalls.front().Call);
            FCalls.pop_front();
        }
        call();
        ++count;
    }
    return count;
}

void TCallQueue::Discard(const void* owner) {
    std::lock_guard lock(FLock);
    std::erase_if(FCalls, [&](const TCall& c) { return c.Owner == owner; });
}

bool TCallQueue::Empty() const {
    std::lock_guard lock(FLock);
    return FCalls.empty();
}

TCallQueue& MainThreadCalls() {
    static TCallQueue queue;
    return queue;
}

} // namespace qelm
