#pragma once

// A temporary folder for one fuzz process, removed when it ends normally, so that the targets
// can hand their input to readers that take a file, and the settings and the archive's tables
// pointing into it, as the data provider creates them.

#include <cstddef>
#include <cstdint>
#include <string>

namespace qelm::fuzz {

// The folder, made on first use; ends with its separator.
const std::string& FuzzFolder();

// Writes the input whole to the file, making its folders on the way.
void WriteInput(const std::string& file, const std::uint8_t* data, std::size_t size);

// The driver whose messages the message target reads; its seed is addressed to it.
inline constexpr const char* MessageRecipient = "D13_DF00000123456001";

// Settings with both data folders under the fuzz folder (the registry redirected there too),
// and the drivers, vehicles, company and profile tables created. Every fuzz target calls it at
// its start.
void UseArchiveInFuzzFolder();

} // namespace qelm::fuzz
