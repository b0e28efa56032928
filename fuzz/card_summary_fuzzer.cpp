// The card-file catalogue's summary of a download, handing its vehicles to the vehicles table.
#include "acquisition/card_decoder.h"
#include "archive/vehicles_table.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qelm::VehiclesTable->Clear();
    qelm::TCFileData summary;
    // A download named for 2021-03-03 and written a day later.
    qelm::ReadCardFileSummary(std::span<const std::uint8_t>(data, size), summary, 44258, 44259,
                              qelm::VehiclesTable.get());
    return 0;
}
