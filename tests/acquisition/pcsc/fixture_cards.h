/*
 * Assembles the lines of a TVirtualCardFile in one pass: ATR, key, master file EFs, then
 * tachograph EFs, asking the builder for the bytes of each by FID. The result is only a
 * description, which TVirtualCard::Insert turns into a running card.
 */
#pragma once

// Virtual cards holding what the card image builder would download, signing with the test card key.

#include "tests/acquisition/pcsc/pcsc_rig.h"
#include "tests/acquisition/pcsc/rig_test.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/fixtures/test_pki.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace qelm::test {

// An EF named in lacking is left out altogether, not stored empty. The list is applied to the
// tachograph EFs alone, so naming 0x0002 or 0x0005 changes nothing.
inline TVirtualCardFile CardOf(const TCardImageBuilder& builder,
                               std::initializer_list<std::uint16_t> lacking = {}) {
    static constexpr std::uint16_t masterFileEfs[] = {0x0002, 0x0005};
    static constexpr std::uint16_t tachographEfs[] = {0x0501, 0x0502, 0x0503, 0x0504, 0x0505, 0x0506, 0x0507,
                                                      0x0508, 0x050E, 0x0520, 0x0521, 0x0522, 0xC100, 0xC108};
    TVirtualCardFile card;
    card.Atr(kTachoAtr);
    card.Key(TestPki().Card.Modulus, TestPki().Card.PrivateExponent);
    for (const auto fid : masterFileEfs)
        card.Ef(true, fid, builder.EfData(fid));
    for (const auto fid : tachographEfs)
        if (std::find(lacking.begin(), lacking.end(), fid) == lacking.end())
            card.Ef(false, fid, builder.EfData(fid));
    return card;
}

} // namespace qelm::test
