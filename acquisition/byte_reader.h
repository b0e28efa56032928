#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace qelm {

// Raised when a read would pass the end of the image; decoders catch it and
// report the image as invalid.
class TReadPastEnd : public std::out_of_range {
public:
    TReadPastEnd() : std::out_of_range("read past the end of a download image") {}
};

// Reads big-endian numbers and byte runs from a download image. Every read is
// checked against the image, so a length or count announced inside the file can
// never lead outside it.
class TByteReader {
public:
    explicit TByteReader(std::span<const std::uint8_t> data, std::size_t offset = 0)
        : FData(data), FOffset(offset <= data.size() ? offset : data.size()) {}

    std::size_t Offset() const { return FOffset; }
    std::size_t Size() const { return FData.size(); }
    std::size_t Remaining() const { return FData.size() - FOffset; }
    // True when `count` records of `width` bytes still lie within the image.
    bool Has(std::size_t count, std::size_t width = 1) const {
        return width == 0 || count <= Remaining() / width;
    }

    void Skip(std::size_t count) {
        Require(count);
        FOffset += count;
    }
    std::uint8_t U8() {
        Require(1);
        return FData[FOffset++];
    }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Number(2)); }
    std::uint32_t U24() { return static_cast<std::uint32_t>(Number(3)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Number(4)); }
    std::span<const std::uint8_t> Bytes(std::size_t count) {
        Require(count);
        auto run = FData.subspan(FOffset, count);
        FOffset += count;
        return run;
    }

private:
    void Require(std::size_t count) const {
        if (count > Remaining())
            throw TReadPastEnd();
    }
    std::uint64_t Number(std::size_t width) {
        std::uint64_t value = 0;
        for (std::uint8_t byte : Bytes(width))
            value = (value << 8) | byte;
        return value;
    }

    std::span<const std::uint8_t> FData;
    std::size_t FOffset;
};

// Big-endian numbers at a position already known to lie within the image.
inline std::uint16_t ReadU16At(std::span<const std::uint8_t> data, std::size_t offset) {
    return TByteReader(data, offset).U16();
}
inline std::uint32_t ReadU32At(std::span<const std::uint8_t> data, std::size_t offset) {
    return TByteReader(data, offset).U32();
}

} // namespace qelm
