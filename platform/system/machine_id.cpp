/*
 * Turns the first eight characters of a file into a number.
 */
#include "platform/system/machine_id.h"

#include <charconv>
#include <fstream>

namespace qelm {

std::uint32_t MachineIdSerial(const std::string& machineIdFile) {
    std::ifstream file(machineIdFile);
    char digits[8] = {};
    if (!file.read(digits, sizeof digits))
        return 0;
    std::uint32_t serial = 0;
    auto [end, error] = std::from_chars(digits, digits + sizeof digits, serial, 16);
    // The end test refuses a partial number: "12ab-678" stops at the dash and gives 0.
    return error == std::errc() && end == digits + sizeof digits ? serial : 0;
}

} // namespace qelm
