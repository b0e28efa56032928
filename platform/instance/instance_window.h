#pragma once
// The running instance's main window as a second start finds it by its class name: a
// connection to the instance socket of that class. Works before any application object
// exists, so the start can hand over and end without initialising the user interface.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace qelm {

class TInstanceWindow {
public:
    ~TInstanceWindow();
    TInstanceWindow(const TInstanceWindow&) = delete;
    TInstanceWindow& operator=(const TInstanceWindow&) = delete;

    // The window of that class, or nullptr when no instance listens.
    static std::unique_ptr<TInstanceWindow> Find(const std::string& className);

    // Queues the message and returns; false when the window is gone.
    bool PostMessage(unsigned msg, std::intptr_t wParam, std::intptr_t lParam);
    // WM_COPYDATA with the record's bytes; waits for the receiver's result, nullopt when it
    // did not answer within the wait.
    std::optional<std::intptr_t> SendCopyData(std::intptr_t wParam, std::uintptr_t dwData,
                                              std::span<const std::uint8_t> data);

    // How long a sent message waits for the receiver.
    static constexpr int SendTimeoutMs = 10000;

private:
    explicit TInstanceWindow(int handle) : FHandle(handle) {}
    bool WriteAll(std::span<const std::uint8_t> bytes);
    bool ReadAll(std::span<std::uint8_t> bytes, int timeoutMs);

    int FHandle = -1;
};

} // namespace qelm
