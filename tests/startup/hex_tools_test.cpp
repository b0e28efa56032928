/*
 * Pins how bytes become hex text and back: upper-case pairs on the way out, either case on the way
 * in. Failures leave the caller's data alone, and writing stops at the end of the span.
 */
#include "startup/hex_tools.h"

#include <array>
#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(HexTools, BytesToHexWritesUpperCasePairs) {
    const std::array<std::uint8_t, 4> bytes{0x00, 0x0F, 0xA5, 0xFF};
    EXPECT_EQ(BytesToHex(bytes), "000FA5FF");
    EXPECT_EQ(BytesToHex({}), "");
    EXPECT_EQ(ByteToHex(0x7), "07");
}

TEST(HexTools, HexDigitValueAndPairs) {
    EXPECT_EQ(HexDigitValue('0'), 0);
    EXPECT_EQ(HexDigitValue('f'), 15);
    EXPECT_EQ(HexDigitValue('F'), 15);
    EXPECT_EQ(HexDigitValue('g'), 255);
    EXPECT_EQ(HexDigitValue('\0'), 255);
    std::uint8_t value = 0x11;
    EXPECT_TRUE(HexPairToByte("a5zz", value));
    EXPECT_EQ(value, 0xA5);
    value = 0x11;
    EXPECT_FALSE(HexPairToByte("a", value)); // too short: no read past the end
    EXPECT_FALSE(HexPairToByte("ag", value));
    EXPECT_EQ(value, 0x11);
}

// Non-digits are dropped before pairing, so 1a 2B 3 is read as 1A, 2B and a lone 3, which becomes
// the high half of 0x30.
TEST(HexTools, HexToBytesDropsOtherCharactersAndCompletesAnOddCount) {
    EXPECT_EQ(HexToBytes("1a 2B 3"), (std::vector<std::uint8_t>{0x1A, 0x2B, 0x30}));
    EXPECT_EQ(HexToBytes("xyz"), std::vector<std::uint8_t>{});
    EXPECT_EQ(HexToBytes("--FF--00"), (std::vector<std::uint8_t>{0xFF, 0x00}));
}

TEST(HexTools, HexToBytesNeverWritesPastTheBuffer) {
    std::array<std::uint8_t, 3> buffer{0xEE, 0xEE, 0xEE};
    // Six bytes of text meet room for two: the count returned is what was written, and the third
    // element keeps its 0xEE.
    EXPECT_EQ(HexToBytes(std::span(buffer).first(2), "010203040506"), 2u);
    EXPECT_EQ(buffer, (std::array<std::uint8_t, 3>{0x01, 0x02, 0xEE}));
    EXPECT_EQ(HexToBytes(std::span<std::uint8_t>(), "0102"), 0u);
}

} // namespace
} // namespace qelm
