// The data file "Zeq.db" of the older version, taken over at the first start.
#include "archive/attests_table.h"
#include "fuzz/fuzz_folder.h"
#include "masterdata/old_data_import.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The data provider has made the attestations' table by the time the wizard imports.
    if (!qelm::AttestsTable)
        qelm::AttestsTable = std::make_unique<qelm::TAttestsTable>();
    const std::string folder = qelm::fuzz::FuzzFolder() + "old/";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    qelm::fuzz::WriteInput(folder + "Data/Zeq.db", data, size);
    qelm::ImportOldData(folder);
    return 0;
}
