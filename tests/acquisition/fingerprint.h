#pragma once

// Personal data from the real samples is compared by a fingerprint, so that a
// failing test never shows a name or a card number.

#include <cstdint>
#include <string>

namespace qelm::test {

// FNV-1a, 64 bits.
inline std::uint64_t Fingerprint(const std::string& text) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

} // namespace qelm::test
