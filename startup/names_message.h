#pragma once
// A message that lists names, one a line, cut to what the program's message box shows.
#include <cstddef>
#include <string>
#include <vector>

namespace qelm {

// The lines the message box shows at most.
inline constexpr std::size_t MessageBoxLines = 10;

// The header line and the names, "|"-separated; when some do not fit, the last line says
// "… and N more" (text 3794).
std::string NamesMessage(const std::string& header, const std::vector<std::string>& names);

} // namespace qelm
