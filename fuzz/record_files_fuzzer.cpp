// One driver file and one vehicle file of the input's bytes, loaded by their tables.
#include "archive/drivers_table.h"
#include "archive/vehicles_table.h"
#include "fuzz/fuzz_folder.h"
#include "startup/settings.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qelm::fuzz::WriteInput(qelm::Settings->DriversPath() + "fuzz.zqdrv", data, size);
    qelm::fuzz::WriteInput(qelm::Settings->VehiclesPath() + "fuzz.zqveh", data, size);
    qelm::DriversTable->Reload();
    qelm::VehiclesTable->Reload();
    return 0;
}
