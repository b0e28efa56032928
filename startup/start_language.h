#pragma once
// The language of a program run, chosen once at start: the user's stored choice, else the
// language the installation recorded for the machine, else the user's own.

#include <cstdint>

namespace qelm {

// The integer "InstLang" of the program's machine key; -1 when it is missing or not an integer.
std::int32_t ReadInstallLanguage();
// Selects the start-up language in the global language object by the low byte of the id found.
void InitLanguage();

} // namespace qelm
