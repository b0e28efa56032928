#include "acquisition/signature_check.h"
#include "startup/hex_tools.h"

namespace qelm {
namespace {

// The published key of the European root certification authority for
// first-generation equipment.
constexpr const char* EuropeanRootKeyText =
    "FD 45 43 20 00 FF FF 01 E9 80 76 3A 44 4A 95 25 0A 95 87 82 D1 D5 4A CF "
    "C3 23 D2 5F 39 46 B8 16 E9 2F CF 9D 32 B4 2A 26 13 D1 A3 63 B4 E4 35 32 "
    "A0 26 68 63 29 C8 96 63 CC C0 01 F7 27 82 06 B6 AB 65 AD 28 71 84 8A 68 "
    "0F 6A 57 D8 FD A1 D7 82 C9 B5 81 29 03 EA 5B 66 E2 A9 BE 1D 85 BD D0 FD "
    "AE 76 A4 60 88 D7 1A 61 76 B1 F6 A9 84 19 10 04 24 DC 56 D0 84 6A A3 C8 "
    "43 90 D3 51 7A 0F 11 92 DE DF F7 40 92 4C DB A7 00 00 00 00 00 01 00 01";

} // namespace

std::vector<std::uint8_t> EuropeanRootKey() {
    // Read from its text once: every file checked needs it.
    static const std::vector<std::uint8_t> key = HexToBytes(EuropeanRootKeyText);
    return key;
}

} // namespace qelm
