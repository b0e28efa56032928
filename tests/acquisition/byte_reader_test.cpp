/*
 * Pins down how the reader walks over a byte image: big-endian numbers, a position that moves only
 * on success, and bounds checks that hold for extreme counts and offsets.
 */
#include "acquisition/byte_reader.h"

#include <gtest/gtest.h>

#include <vector>

namespace qelm {
namespace {

TEST(ByteReader, ReadsBigEndianNumbersInOrder) {
    const std::vector<std::uint8_t> data{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A};
    TByteReader reader(data);
    EXPECT_EQ(reader.U8(), 0x01);
    EXPECT_EQ(reader.U16(), 0x0203);
    EXPECT_EQ(reader.U24(), 0x040506u);
    EXPECT_EQ(reader.U32(), 0x0708090Au);
    EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(ByteReader, RefusesEveryReadPastTheEndAndStaysPut) {
    const std::vector<std::uint8_t> data{0xAA, 0xBB, 0xCC};
    struct TCase {
        const char* Name;
        void (*Read)(TByteReader&);
    };
    const TCase cases[] = {
        {"U32", [](TByteReader& r) { r.U32(); }},
        {"Skip", [](TByteReader& r) { r.Skip(3); }},
        {"Bytes", [](TByteReader& r) { r.Bytes(3); }},
        {"U24", [](TByteReader& r) { r.U24(); }},
    };
    // Starting at offset 1 leaves two bytes, and each case asks for at least three. The U16
    // afterwards still finds BB CC, so the refused read consumed nothing.
    for (const auto& c : cases) {
        TByteReader reader(data, 1);
        EXPECT_THROW(c.Read(reader), TReadPastEnd) << c.Name;
        EXPECT_EQ(reader.Offset(), 1u) << c.Name;
        EXPECT_EQ(reader.U16(), 0xBBCC) << c.Name;
    }
}

TEST(ByteReader, HasGuardsCountsThatWouldOverflow) {
    const std::vector<std::uint8_t> data(10);
    TByteReader reader(data, 4);
    // Six bytes remain after offset 4: three items of 2 fit, four need 8. A count of zero fits
    // whatever the width.
    EXPECT_TRUE(reader.Has(3, 2));
    EXPECT_FALSE(reader.Has(4, 2));
    EXPECT_FALSE(reader.Has(SIZE_MAX / 2 + 1, 2)); // count × width would wrap round
    EXPECT_TRUE(reader.Has(0, 129));
}

TEST(ByteReader, OffsetBeyondTheImageIsClampedToItsEnd) {
    const std::vector<std::uint8_t> data(4);
    TByteReader reader(data, 99);
    EXPECT_EQ(reader.Remaining(), 0u);
    // A U16 at offset 3 needs bytes 3 and 4, but the image ends after byte 3.
    EXPECT_THROW(ReadU16At(data, 3), TReadPastEnd);
}

} // namespace
} // namespace qelm
