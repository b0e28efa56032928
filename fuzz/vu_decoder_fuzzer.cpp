/*
 * Decodes the input as a vehicle unit file under one fixed time zone, discarding the details.
 */
#include "acquisition/vu_decoder.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qelm::TMFileDetailsRaw details;
    qelm::DecodeVuFile(std::span<const std::uint8_t>(data, size), &details, qelm::TTimeZone{60, true});
    return 0;
}
