#pragma once

#include "acquisition/field_values.h"
#include "acquisition/vu_records.h"

#include <cstdint>
#include <span>
#include <vector>

namespace qelm {

// One decoded vehicle unit download.
struct TMFileDetailsRaw {
    TVuOverviewData Overview;
    std::vector<TVehicleEventBlock> EventBlocks;
    std::vector<TVehicleActivityBlock> ActivityBlocks; // in image order
    std::vector<TVehicleSpeedBlock> SpeedBlocks;
};

// Decodes a vehicle unit image into an empty `details`; times become local in
// `zone`. True when the whole image was walked; on false `details` is only
// partly filled and must be discarded.
bool DecodeVuFile(std::span<const std::uint8_t> image, TMFileDetailsRaw* details, const TTimeZone& zone);
// The same in the zone the settings configure.
bool DecodeVuFile(std::span<const std::uint8_t> image, TMFileDetailsRaw* details);

} // namespace qelm
