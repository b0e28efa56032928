#pragma once
// Milliseconds since the system started, as the program's timers and due times count them.

#include <cstdint>

namespace qelm {

// Wraps around after about 49.7 days, as the Windows tick count does.
std::uint32_t GetTickCount();

} // namespace qelm
