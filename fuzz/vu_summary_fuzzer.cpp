// The vehicle-unit-file catalogue's summary of a download, handing its card holders to the
// drivers table.
#include "acquisition/vu_file_summary.h"
#include "archive/drivers_table.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qelm::DriversTable->Clear();
    qelm::TMFileData summary;
    qelm::ReadVuFileSummary(std::span<const std::uint8_t>(data, size), summary, qelm::DriversTable.get());
    return 0;
}
