/*
 * Exercises the event queue for card readers, keys and download devices. Tests add events, then
 * let the queue handle them one tick at a time, and compare the texts that the handlers wrote.
 * Order matters throughout: it shows which of two equal events survived and which event was put
 * off.
 */
#include "acquisition/device_events.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace qelm {
namespace {

// A queue whose handlers write what they were given to `Handled`.
struct TRecordingQueue {
    TXeltEventList Queue;
    std::vector<std::string> Handled;
    // The handlers capture `this`, so the object must stay where it was built: handlers in a copy
    // would still write to the original.
    TRecordingQueue() {
        Queue.OnCardInsert = [this](const std::string& r, const std::string& atr) {
            Handled.push_back("insert " + r + " " + atr);
        };
        Queue.OnCardRemove = [this](const std::string& r) { Handled.push_back("remove " + r); };
        Queue.OnCardError = [this](const std::string& r) { Handled.push_back("error " + r); };
        Queue.OnReaderFound = [this](const std::string& r) { Handled.push_back("found " + r); };
        Queue.OnReaderRemoved = [this](const std::string& r) { Handled.push_back("lost " + r); };
        // The suffix " start" makes the startup flag visible in the text, which tells apart two
        // key events for the same drive.
        Queue.OnKeyInserted = [this](const std::string& d, bool atStartup) {
            Handled.push_back("key " + d + (atStartup ? " start" : ""));
        };
        Queue.OnQuilloInserted = [this](const std::string& d, const std::string& a, const std::string& b) {
            Handled.push_back("quillo " + d + " " + a + " " + b);
        };
    }
    // Ticks until the queue is empty, at most `ticks` times.
    void Run(bool keysAllowed, int ticks = 20) {
        // The limit on ticks matters when keys are not allowed: a key event then stays queued, and
        // the loop would not end by `Count()` alone.
        for (int i = 0; i < ticks && Queue.Count() > 0; ++i)
            Queue.ProcessNext(keysAllowed);
    }
};

TEST(DeviceEvents, LaterEventOfTheSameKindAndReaderSupersedesAnEarlierOne) {
    TRecordingQueue q;
    // The insert with "A2" replaces the one with "A1" and takes its own place behind the removal.
    // R2 is another reader, so its insert is left alone.
    q.Queue.AddCardInsert(nullptr, "R1", "A1");
    q.Queue.AddCardRemove(nullptr, "R1");
    q.Queue.AddCardInsert(nullptr, "R1", "A2");
    q.Queue.AddCardInsert(nullptr, "R2", "B1");
    q.Run(true);
    EXPECT_EQ(q.Handled, (std::vector<std::string>{"remove R1", "insert R1 A2", "insert R2 B1"}));
}

TEST(DeviceEvents, OneEventPerTickInOrder) {
    TRecordingQueue q;
    q.Queue.AddReaderFound(nullptr, "R1");
    q.Queue.AddCardError(nullptr, "R1");
    q.Queue.AddReaderRemoved(nullptr, "R1");
    for (const auto* expected : {"found R1", "error R1", "lost R1"}) {
        q.Queue.ProcessNext(true);
        EXPECT_EQ(q.Handled.back(), expected);
    }
    EXPECT_EQ(q.Handled.size(), 3u);
}

TEST(DeviceEvents, KeyEventWaitsAtTheEndWhileKeysAreNotAllowed) {
    TRecordingQueue q;
    // For keys the earlier event wins, unlike card inserts. The text "start" at the end proves
    // that the first event, added with `true`, is the one that was kept.
    q.Queue.AddKeyInserted(nullptr, "/media/k", true);
    q.Queue.AddKeyInserted(nullptr, "/media/k", false); // one already waits for that drive
    q.Queue.AddCardRemove(nullptr, "R1");
    // The key event is first in the queue but may not run. Two ticks are enough to get past it and
    // handle the removal, with the key event still queued.
    q.Queue.ProcessNext(false);
    q.Queue.ProcessNext(false);
    EXPECT_EQ(q.Handled, std::vector<std::string>{"remove R1"});
    EXPECT_TRUE(q.Queue.IsQueued(xeKeyInserted, "/media/k"));
    q.Queue.ProcessNext(true);
    EXPECT_EQ(q.Handled.back(), "key /media/k start");
    EXPECT_EQ(q.Queue.Count(), 0u);
}

TEST(DeviceEvents, QuilloEventKeepsTwoTextsAndIsNotDuplicated) {
    TRecordingQueue q;
    // The first event stays and the second is discarded. The third text does not reach the
    // handler, which takes a drive and two texts.
    q.Queue.AddQuilloInserted(nullptr, "/media/q", "one", "two", "three");
    q.Queue.AddQuilloInserted(nullptr, "/media/q", "x", "y", "z");
    q.Run(true);
    EXPECT_EQ(q.Handled, std::vector<std::string>{"quillo /media/q one two"});
}

TEST(DeviceEvents, NestedCallDoesNothingAndAThrowingHandlerLeavesTheQueueUsable) {
    TRecordingQueue q;
    // Replaces the recording handler. The nested call happens while the event for R2 waits, so if
    // it did any work, "found R2" would be handled too early and the count below would be 0.
    q.Queue.OnCardRemove = [&](const std::string& r) {
        q.Queue.ProcessNext(true);
        EXPECT_TRUE(q.Queue.Busy());
        throw std::runtime_error(r);
    };
    q.Queue.AddCardRemove(nullptr, "R1");
    q.Queue.AddReaderFound(nullptr, "R2");
    // The event whose handler throws is used up and not tried again: the count of 1 is the event
    // for R2. `Busy()` must be reset on this way out too, or later ticks would do nothing.
    EXPECT_THROW(q.Queue.ProcessNext(true), std::runtime_error);
    EXPECT_FALSE(q.Queue.Busy());
    EXPECT_EQ(q.Queue.Count(), 1u);
    q.Queue.ProcessNext(true);
    EXPECT_EQ(q.Handled, std::vector<std::string>{"found R2"});
}

TEST(DeviceEvents, EventWithoutHandlerIsDropped) {
    // A bare queue without handlers. The tick must remove the event even though nobody takes it,
    // so that it cannot block those behind it.
    TXeltEventList queue;
    queue.AddCardInsert(nullptr, "R1", "A");
    queue.ProcessNext(true);
    EXPECT_EQ(queue.Count(), 0u);
}

} // namespace
} // namespace qelm
