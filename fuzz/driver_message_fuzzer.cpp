// One driver message file, read as the news handler reads it.
#include "archive/mime_message.h"
#include "fuzz/fuzz_folder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = qelm::fuzz::FuzzFolder() + "message.eml";
    qelm::fuzz::WriteInput(file, data, size);
    qelm::ReadMessageFile(file, qelm::fuzz::MessageRecipient);
    return 0;
}
