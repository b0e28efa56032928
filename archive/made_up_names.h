#pragma once

// Made-up driver names and registrations that replace the real ones in memory when the program
// is shown to others.

#include <random>
#include <string>

namespace qelm {

// Two different entries of the word list joined, lower case after the first letter ("Redblue");
// German drivers get a German first part and second part.
std::string MadeUpSurname(bool german, std::mt19937& random);
// One to three different first names of one sex's list, joined by blanks.
std::string MadeUpFirstNames(bool german, std::mt19937& random);
// "XY-Q 123": one or two of X, Y, Q, "-", one or two more, and a number 0 to 999.
std::string RandomRegistration(std::mt19937& random);
// A United Kingdom style "TQ07ABC".
std::string RandomRegistrationLong(std::mt19937& random);

} // namespace qelm
