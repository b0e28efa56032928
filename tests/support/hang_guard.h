#pragma once
// Ends the test program with a failure when a step does not return within its time: a wait that
// never ends cannot be left any other way, and a test run must not hang on it.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>

namespace qelm::test {

class THangGuard {
public:
    THangGuard(std::chrono::milliseconds limit, std::string what)
        : FThread([this, limit, what = std::move(what)] {
              std::unique_lock lock(FLock);
              if (FDone.wait_for(lock, limit, [this] { return FReturned; }))
                  return;
              ADD_FAILURE() << what;
              std::fflush(stdout);
              std::_Exit(1);
          }) {}
    ~THangGuard() {
        {
            std::lock_guard lock(FLock);
            FReturned = true;
        }
        FDone.notify_all();
        FThread.join();
    }
    THangGuard(const THangGuard&) = delete;
    THangGuard& operator=(const THangGuard&) = delete;

private:
    std::mutex FLock;
    std::condition_variable FDone;
    bool FReturned = false;
    std::thread FThread;
};

} // namespace qelm::test
