#pragma once
// The program's own English texts: the answer for every number the current language leaves open.
#include <string>

namespace qelm {

// Sets result to the English text of the number; leaves it as passed when there is none.
void BuiltInText(int number, std::string& result);

// The English name of a nation code; 253 to 255 are entries 53 to 55. Empty from 56 to 252.
std::string BuiltInNationName(int code);

} // namespace qelm
