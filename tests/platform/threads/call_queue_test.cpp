/*
 * Posts calls to a queue and drains it on the test's own thread, checking thread, order and count.
 * Calls are tied to an owner address, or to nullptr for none, and discarding an owner removes its
 * waiting calls. Drain returns how many calls it ran.
 */
#include "platform/threads/call_queue.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace qelm {
namespace {

TEST(CallQueue, RunsCallsFromWorkersOnTheDrainingThreadInOrder) {
    TCallQueue queue;
    std::vector<int> seen;
    const auto drainer = std::this_thread::get_id();
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i)
            queue.Post(nullptr, [&, i] {
                EXPECT_EQ(std::this_thread::get_id(), drainer);
                seen.push_back(i);
            });
    });
    // Joining first means that all 100 calls wait before the drain, so the returned count is
    // exact.
    worker.join();
    EXPECT_EQ(queue.Drain(), 100);
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(seen[static_cast<std::size_t>(i)], i);
    EXPECT_TRUE(queue.Empty());
}

TEST(CallQueue, DrainRunsOnlyWhatWaitedWhenItStarted) {
    TCallQueue queue;
    int runs = 0;
    // The call posts itself again, so a drain that also took new arrivals would not end.
    std::function<void()> again = [&] {
        ++runs;
        queue.Post(nullptr, again);
    };
    queue.Post(nullptr, again);
    EXPECT_EQ(queue.Drain(), 1);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(queue.Empty());
}

TEST(CallQueue, DiscardedOwnerGetsNoMoreCallsEvenWithinTheSameDrain) {
    TCallQueue queue;
    int owner = 0, other = 0;
    std::vector<std::string> seen;
    queue.Post(&owner, [&] {
        seen.push_back("first");
        queue.Discard(&owner); // the owner goes away while its calls still wait
    });
    // This call was already waiting when the drain began, yet the first call's Discard must still
    // stop it.
    queue.Post(&owner, [&] { seen.push_back("stale"); });
    queue.Post(&other, [&] { seen.push_back("other"); });
    queue.Drain();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "other"}));
}

} // namespace
} // namespace qelm
