// The branch file of the data folder, loaded by the company table.
#include "archive/company_table.h"
#include "fuzz/fuzz_folder.h"
#include "startup/settings.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qelm::fuzz::WriteInput(qelm::Settings->DataPath() + qelm::TCompanyTable::CompanyFileName, data, size);
    qelm::CompanyTable->Reload();
    qelm::CompanyTable->MainCompanyName();
    return 0;
}
