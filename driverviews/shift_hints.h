#pragma once

// The hint texts of the shift list: a shift, a rest with its daily part and owed compensation, and
// a compensation piece with the reduced weekly rest it pays back. Hint markup in UTF-8.

#include <string>

namespace qelm {

class TActListRest;
class TShiftData2;
struct TCompensation;
struct TShiftSections;

std::string ShiftHint(const TShiftData2& shift);
// Empty when the flag of the rest's kind is off: the hint is hidden then.
std::string RestHint(const TActListRest& rest, const TShiftSections& sections);
std::string CompensationHint(const TCompensation& compensation);

} // namespace qelm
