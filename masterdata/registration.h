#pragma once

// The stored form of a typed registration number and the key of a new vehicle made from it.

#include <string>

namespace qelm {

inline constexpr int GermanyNation = 13;

// a-z upper-cased, trimmed, every blank removed for Germany, ä ö ü upper-cased; UTF-8 in and out.
std::string NormalizeRegistration(const std::string& typed, int nation);
// The nation as three digits, "_" and the normalised registration without blanks.
std::string RegistrationKey(const std::string& typed, int nation);

} // namespace qelm
