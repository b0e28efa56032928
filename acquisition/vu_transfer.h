#pragma once

// Where the parts of one vehicle unit transfer lie, measured by the counters of its records.

#include <cstddef>
#include <cstdint>
#include <span>

namespace qelm {

constexpr std::uint8_t VuTransferIntroducer = 0x76;
constexpr std::size_t VuTransferHeaderSize = 2;

struct TVuTransfer {
    int Trep = 0; // 1 to 5
    std::size_t DataOffset = 0;
    std::span<const std::uint8_t> Signed;
    std::span<const std::uint8_t> Signature;
    std::size_t End = 0; // the byte after the signature
};

// Measures the transfer `transfer.Trep` whose data begins at `dataOffset`; false when a counter,
// the records it announces or the signature would lie outside the image.
bool MeasureVuTransfer(std::span<const std::uint8_t> image, std::size_t dataOffset, TVuTransfer& transfer);

} // namespace qelm
