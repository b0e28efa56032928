// The data file "Zeq.db" of the older version, taken over at the first start.
#include "fuzz/fuzz_folder.h"
#include "masterdata/old_data_import.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string folder = qelm::fuzz::FuzzFolder() + "old/";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    qelm::fuzz::WriteInput(folder + "Data/Zeq.db", data, size);
    qelm::ImportOldData(folder);
    return 0;
}
