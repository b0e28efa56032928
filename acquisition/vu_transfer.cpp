/*
 * Finds the end of a transfer by walking its counted lists through a table with one layout per
 * type. Each step is checked against the bytes left before it is read or skipped, and the output
 * spans are set only when the signature fits too.
 */
#include "acquisition/vu_transfer.h"

#include "acquisition/signature_crypto.h"

#include <algorithm>
#include <array>

namespace qelm {
namespace {

// One counted list of a transfer: `Before` fixed bytes, a count of `CountWidth`
// bytes, then that many records of `RecordSize` bytes.
struct TCountedList {
    std::size_t Before;
    std::size_t CountWidth;
    std::size_t RecordSize;
};

struct TTransferLayout {
    std::size_t SignedStart; // data bytes in front of the signed part (the certificates)
    std::array<TCountedList, 4> Lists;
    std::size_t ListCount;
};

// Indexed by Trep - 1. Lists beyond ListCount are zero-filled and not visited.
constexpr std::array<TTransferLayout, 5> Layouts = {{
    {388, {{{103, 1, 98}, {0, 1, 31}}}, 2},
    {0, {{{7, 2, 129}, {0, 2, 2}, {0, 1, 28}, {0, 2, 5}}}, 4},
    {0, {{{0, 1, 82}, {0, 1, 83}, {9, 1, 31}, {0, 1, 98}}}, 4},
    {0, {{{0, 2, 64}}}, 1},
    {0, {{{136, 1, 167}}}, 1},
}};

} // namespace

bool MeasureVuTransfer(std::span<const std::uint8_t> image, std::size_t dataOffset, TVuTransfer& transfer) {
    const TTransferLayout& layout = Layouts[static_cast<std::size_t>(transfer.Trep - 1)];
    const std::size_t available = image.size() - dataOffset;
    std::size_t position = layout.SignedStart;
    for (std::size_t i = 0; i < layout.ListCount; ++i) {
        const TCountedList& list = layout.Lists[i];
        // The certificates may already reach past the image, so position is capped to keep the
        // unsigned subtraction from wrapping.
        if (list.Before + list.CountWidth > available - std::min(position, available))
            return false;
        position += list.Before;
        std::size_t count = 0;
        // Counts are big-endian: bytes 01 02 give 258.
        for (std::size_t b = 0; b < list.CountWidth; ++b)
            count = (count << 8) | image[dataOffset + position + b];
        position += list.CountWidth;
        if (count * list.RecordSize > available - position)
            return false;
        position += count * list.RecordSize;
    }
    if (SignatureSize > available - position)
        return false;
    // For type 5 with a count of 2, the signed part is 136 + 1 + 2 * 167 = 471 bytes and the
    // signature starts right behind it.
    transfer.DataOffset = dataOffset;
    transfer.Signed = image.subspan(dataOffset + layout.SignedStart, position - layout.SignedStart);
    transfer.Signature = image.subspan(dataOffset + position, SignatureSize);
    transfer.End = dataOffset + position + SignatureSize;
    return true;
}

} // namespace qelm
