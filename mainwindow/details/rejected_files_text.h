#pragma once
// The error message after a load that had to leave download files out.

#include <string>
#include <vector>

namespace qelm {

// Empty when no file was rejected; else the header line and the names that fit the box,
// "|"-separated.
std::string RejectedFilesMessage(const std::vector<std::string>& files);

} // namespace qelm
