#pragma once
// The messages that a second start sends to the running instance's main window, and the
// copy-data record that carries a file path with WM_COPYDATA.

#include <cstdint>
#include <vector>

namespace qelm {

inline constexpr unsigned WM_COPYDATA = 0x004A;
inline constexpr unsigned WM_SHOWINSTANCE = 0x4DE; // WM_USER + 222
inline constexpr unsigned WM_QUITINSTANCE = 0x4DF; // WM_USER + 223

// As the receiver of WM_COPYDATA sees it through lParam; valid while its handler runs.
struct TCopyDataStruct {
    std::uintptr_t dwData = 0;
    std::uint32_t cbData = 0;
    const void* lpData = nullptr;
};

// One message as it arrived at the instance socket.
struct TInstanceMessage {
    unsigned Msg = 0;
    std::intptr_t WParam = 0;
    std::intptr_t LParam = 0;
    bool Sent = false; // the sender waits for the result (WM_COPYDATA)
    std::uintptr_t DwData = 0;
    std::vector<std::uint8_t> Data;
};

// The largest copy-data record accepted: a path, with room to spare.
inline constexpr std::uint32_t MaxCopyDataBytes = 64 * 1024;

} // namespace qelm
