#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace qelm {

// EF identifiers of a first-generation driver card download.
namespace CardFid {
constexpr std::uint16_t Icc = 0x0002;
constexpr std::uint16_t Ic = 0x0005;
constexpr std::uint16_t ApplicationIdentification = 0x0501;
constexpr std::uint16_t EventsData = 0x0502;
constexpr std::uint16_t FaultsData = 0x0503;
constexpr std::uint16_t DriverActivityData = 0x0504;
constexpr std::uint16_t VehiclesUsed = 0x0505;
constexpr std::uint16_t Places = 0x0506;
constexpr std::uint16_t CurrentUsage = 0x0507;
constexpr std::uint16_t ControlActivityData = 0x0508;
constexpr std::uint16_t CardDownload = 0x050E;
constexpr std::uint16_t Identification = 0x0520;
constexpr std::uint16_t DrivingLicenceInfo = 0x0521;
constexpr std::uint16_t SpecificConditions = 0x0522;
constexpr std::uint16_t CardCertificate = 0xC100;
constexpr std::uint16_t CaCertificate = 0xC108;
} // namespace CardFid

constexpr std::size_t CardRecordHeaderSize = 5;

// One record of a card image: FID, kind (0 data, 1 signature) and its data.
struct TCardRecord {
    std::size_t Offset = 0; // of the header
    std::uint16_t Fid = 0;
    std::uint8_t Kind = 0;
    std::span<const std::uint8_t> Data;
};

enum class TCardScanStep { Continue, Stop, Invalid };

enum class TCardScanResult {
    Ended,     // every whole record was visited
    Stopped,   // the visitor stopped the scan
    Invalid,   // the visitor refused a record
    Truncated, // a record announced more bytes than the image holds
};

// Walks the records of a card image while more than a header's worth of bytes
// remains; a record's length is checked against the image before its data is
// handed on. The kind byte is left to the visitor.
template <typename TVisit>
TCardScanResult ScanCardRecords(std::span<const std::uint8_t> image, TVisit&& visit) {
    std::size_t offset = 0;
    while (image.size() - offset > CardRecordHeaderSize) {
        TCardRecord record;
        record.Offset = offset;
        record.Fid = static_cast<std::uint16_t>((image[offset] << 8) | image[offset + 1]);
        record.Kind = image[offset + 2];
        const std::size_t length = (std::size_t{image[offset + 3]} << 8) | image[offset + 4];
        const std::size_t dataOffset = offset + CardRecordHeaderSize;
        if (length > image.size() - dataOffset)
            return TCardScanResult::Truncated;
        record.Data = image.subspan(dataOffset, length);
        switch (visit(record)) {
        case TCardScanStep::Stop:
            return TCardScanResult::Stopped;
        case TCardScanStep::Invalid:
            return TCardScanResult::Invalid;
        case TCardScanStep::Continue:
            break;
        }
        offset = dataOffset + length;
    }
    return TCardScanResult::Ended;
}

} // namespace qelm
