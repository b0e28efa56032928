#pragma once
// Texts of the master data that the details page and the printed branch lists share.
#include <cstdint>
#include <string>
#include <string_view>

namespace qelm {

// The employment kind in the low 7 bits: "Full time" to "Other"; empty for any other value.
std::string EmploymentKindText(std::uint8_t kind);
// The vehicle kind in the low 7 bits: "Heavy goods vehicle" to "Other"; empty otherwise.
std::string VehicleKindText(std::uint8_t kind);
// Stored remarks keep line breaks as backslash and "n": each becomes CR LF.
std::string ExpandNewlines(std::string_view text);

} // namespace qelm
