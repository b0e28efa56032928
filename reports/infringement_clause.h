#pragma once
// The article of the rules that an infringement type breaks, as the driver letters and the card
// data summary print it after an infringement.
#include <string>

namespace qelm {

// Texts 1899, 1900, 1901 or 1903 filled with article, paragraph and clause; empty for types
// without a clause (0, 34, 37 and unknown types).
std::string InfringementClause(int infringementType);

} // namespace qelm
