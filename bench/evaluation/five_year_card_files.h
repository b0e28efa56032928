#pragma once

// Five years of one driver's daily activity as the card files of quarterly downloads, each
// holding the last 120 days.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace qelm {

// The files newest first; the card is "DF00000123456001" of nation 13.
std::vector<std::vector<std::uint8_t>> FiveYearCardFiles();
// The files written as C_1.DDD ... into a data folder's C_Files, beside an empty Data folder.
void WriteFiveYearCardFiles(const std::filesystem::path& dataFolder);

} // namespace qelm
