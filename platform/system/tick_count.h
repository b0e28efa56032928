#pragma once
// Milliseconds since the system started, as the program's timers and due times count them.

#include <cstdint>

namespace qelm {

// Wraps around after about 49.7 days, as the Windows tick count does.
std::uint32_t GetTickCount();
// The same count in 64 bits, which never wraps: for due times that must hold over long uptimes.
std::int64_t GetTickCount64();

} // namespace qelm
