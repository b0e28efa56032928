#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace qelm {

// A daily record holds a 12-byte header and at most 1441 change words.
constexpr std::size_t CardActivityRecordMaxSize = 2894;
constexpr std::size_t CardActivityBufferMaxSize = 13776;

// One daily record of the cyclic activity buffer: the two lengths in host order,
// and the whole record as stored (big-endian), header included.
struct TCardActivityRecord {
    std::uint16_t PreviousLength = 0;
    std::uint16_t Length = 0;
    std::array<std::uint8_t, CardActivityRecordMaxSize> Bytes{};
};

// One step through the cyclic activity buffer of EF 0504 (`activityData`, two
// pointers and the buffer; `size` is the buffer's length + 4). Reads the record
// at `position` and moves `position` to the next (or, backwards, the previous)
// record. False when the record cannot be read or crosses `stop`.
bool NextCardActivityRecord(std::span<const std::uint8_t> activityData, std::uint16_t size,
                            TCardActivityRecord& record, int& position, int stop, bool backwards);

// Dates of the oldest and of the newest daily record; 0 when none can be read.
double CardActivityFirstDate(std::span<const std::uint8_t> applicationIdentification,
                             std::span<const std::uint8_t> activityData);
double CardActivityLastDate(std::span<const std::uint8_t> applicationIdentification,
                            std::span<const std::uint8_t> activityData);

} // namespace qelm
