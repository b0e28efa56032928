#pragma once

// What the vehicle-unit-file catalogue keeps of a download, and reduced copies of a download
// that hold only some of its days. Both work on the image in memory.

#include "acquisition/file_records.h"
#include "acquisition/vu_records.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace qelm {

// Receives every card holder that a vehicle unit file records; the drivers table takes them in.
// Times are local date-times, 0 when the file holds none.
class TVuCardHolderSink {
public:
    virtual ~TVuCardHolderSink() = default;
    virtual void AddFromVehicleUnit(const std::string& driverKey, const TCardIWRecord& holder,
                                    const std::string& vehicleKey, double inserted, double withdrawn) = 0;
};

// Fills the catalogue summary of a vehicle unit image: vehicle, download, first and last day,
// technical data, latest calibration and the drivers whose cards it records, each of them handed
// to `drivers` when given. False for an image that is too short, holds no overview, a transfer
// other than 1 to 5, a day without a valid date or a transfer that runs past its end; nothing is
// handed to `drivers` then.
bool ReadVuFileSummary(std::span<const std::uint8_t> image, TMFileData& summary,
                       TVuCardHolderSink* drivers = nullptr);

// Copies the image into `output`, keeping the activity days firstDay..lastDay (day numbers, both
// included) when `keepPeriodOnly`, every day otherwise, and leaving the detailed speed out when
// `dropSpeed`. Every copied transfer keeps its signature. `outputLength` gets the bytes written.
// False when the image is larger than the output or not well formed.
bool ExtractVuFilePeriod(std::span<const std::uint8_t> image, std::span<std::uint8_t> output,
                         std::size_t& outputLength, bool keepPeriodOnly, bool dropSpeed, int firstDay,
                         int lastDay);

// The same into a file, which is replaced whole only when the extract succeeded.
bool WriteVuFilePeriod(std::span<const std::uint8_t> image, const std::string& fileName, bool keepPeriodOnly,
                       bool dropSpeed, int firstDay, int lastDay);

} // namespace qelm
