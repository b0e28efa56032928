#pragma once

#include <cstdint>
#include <string>

namespace qelm {

// The machine's stand-in for a volume serial number: the first eight hex digits of the
// machine id as a 32-bit value; 0 when the file cannot be read or does not begin with them.
std::uint32_t MachineIdSerial(const std::string& machineIdFile = "/etc/machine-id");

} // namespace qelm
