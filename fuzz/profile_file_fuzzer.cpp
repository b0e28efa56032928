// The profile file of the data folder, loaded by the profile list.
#include "archive/profiles_list.h"
#include "fuzz/fuzz_folder.h"
#include "startup/settings.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qelm::fuzz::WriteInput(qelm::Settings->DataPath() + qelm::TProfilesList::ProfileFileName, data, size);
    qelm::ProfilesList->Reload();
    return 0;
}
