// The settings file of the user, read value by value as the program starts.
#include "fuzz/fuzz_folder.h"
#include "platform/registry/registry.h"
#include "startup/settings.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qelm;
    fuzz::WriteInput(RegistryFile(TRegScope::CurrentUser), data, size);
    TZeqAppSettings settings;
    settings.Load();
    RegistryReadBinary(TRegScope::CurrentUser, "Software\\Qelm\\Zeq3", "Columns");
    return 0;
}
