#pragma once
// Contactless tags for the virtual storage card: blank from the factory, or prepared for the
// driver "013_DF000001234560" with the token keys.
#include "acquisition/pcsc_card.h"
#include "startup/hex_tools.h"
#include "tests/acquisition/pcsc/rig_test.h"
#include <string>
#include <vector>

namespace qelm::test {

inline std::vector<std::uint8_t> Trailer(const std::vector<std::uint8_t>& keyA, const std::string& access,
                                         const std::vector<std::uint8_t>& keyB) {
    auto trailer = keyA;
    const auto bytes = HexToBytes(access);
    trailer.insert(trailer.end(), bytes.begin(), bytes.end());
    trailer.insert(trailer.end(), keyB.begin(), keyB.end());
    return trailer;
}

inline std::vector<std::uint8_t> DriverBlock(bool marked) {
    const std::string number = "DF000001234560";
    std::vector<std::uint8_t> block(16);
    block[0] = marked ? 0xDD : 0x00;
    block[1] = 0x0D;
    std::copy(number.begin(), number.end(), block.begin() + 2);
    return block;
}

// A tag as it leaves the factory: every sector open to the transport key.
inline TVirtualCardFile BlankTag(const std::vector<std::uint8_t>& sector0KeyA = FactoryTransportKey()) {
    TVirtualCardFile tag;
    tag.Atr(kTokenAtr);
    tag.Uid({0x11, 0x22, 0x33, 0x44});
    for (int sector = 0; sector < 16; ++sector)
        tag.Block(sector * 4 + 3, Trailer(sector == 0 ? sector0KeyA : FactoryTransportKey(), "FF078069",
                                          FactoryTransportKey()));
    return tag;
}

inline TVirtualCardFile PreparedToken(bool marked = true) {
    TVirtualCardFile tag = BlankTag(TokenKeyG());
    tag.Block(12, DriverBlock(marked));
    tag.Block(15, Trailer(TokenKeyR(), "7F078869", TokenKeyW()));
    return tag;
}

} // namespace qelm::test
