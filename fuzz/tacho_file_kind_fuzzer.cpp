// The kind of a file in a folder, as the folder monitors and the import ask it.
#include "acquisition/file_types.h"
#include "fuzz/fuzz_folder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qelm::fuzz::WriteInput(qelm::fuzz::FuzzFolder() + "download.ddd", data, size);
    qelm::TachoFileKind(qelm::fuzz::FuzzFolder(), "download.ddd");
    return 0;
}
