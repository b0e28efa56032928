// The shared files of the download device's message folder, merged with the archive's at a
// synchronisation: the known drivers, the licence checks and a driver folder's deleted messages.
// The input is cut into the device's and the archive's copies of each at the bytes "\0\0".
#include "acquisition/quillo_sync.h"
#include "fuzz/fuzz_folder.h"
#include "startup/settings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qelm;
    const std::string root = fuzz::FuzzFolder() + "sync/";
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    const std::string device = root + "device/Messages/", local = root + "local/";
    const std::string driver = std::string(fuzz::MessageRecipient) + "/";
    const std::array<std::string, 6> files = {
        device + "KnownDrivers.txt", local + "KnownDrivers.txt",      device + "drvlics.vkd",
        local + "drvlics.vkd",       device + driver + "Deleted.txt", local + driver + "Deleted.txt"};
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (const std::string& file : files) {
        const std::size_t cut = rest.find(std::string_view("\0\0", 2));
        const std::string_view part = rest.substr(0, cut);
        fuzz::WriteInput(file, reinterpret_cast<const std::uint8_t*>(part.data()), part.size());
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 2);
    }
    Settings->MessageFolder = local;
    TSyncQuillo sync;
    sync.Run(root + "device");
    return 0;
}
