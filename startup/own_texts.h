#pragma once
// The texts the program adds beyond the language libraries' numbers. The libraries do not hold
// them, so the program carries them in every language it has a library for; English is in the
// built-in table.
#include <cstdint>
#include <string>

namespace qelm {

// Sets result to the program's own text of the number in the language (Windows primary language
// id) and answers true; false and result as passed when the program has none there.
bool OwnText(std::uint8_t langId, int number, std::string& result);

} // namespace qelm
