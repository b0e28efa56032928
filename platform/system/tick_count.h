#pragma once
// Milliseconds since the system started, as the program's timers and due times count them.

#include <cstdint>

namespace qelm {

// Wraps around after about 49.7 days, as the Windows tick count does.
std::uint32_t GetTickCount();
// The same count in 64 bits, which never wraps: for due times that must hold over long uptimes.
std::int64_t GetTickCount64();

// For tests: both counts run as if the system had started that many milliseconds earlier, so
// that a test can meet the wrap of the 32-bit count.
void ShiftTickCount(std::int64_t milliseconds);

} // namespace qelm
