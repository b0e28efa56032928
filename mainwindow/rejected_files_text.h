#pragma once
// The error message after a load that had to leave download files out.

#include <string>
#include <vector>

namespace qelm {

// The box shows ten lines at most; the message itself names no more than this many files.
inline constexpr std::size_t RejectedFilesListed = 12;

// Empty when no file was rejected; else the header line and the first names, "|"-separated.
std::string RejectedFilesMessage(const std::vector<std::string>& files);

} // namespace qelm
