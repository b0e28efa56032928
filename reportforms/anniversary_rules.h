#pragma once
// The date and text of a birthday or an anniversary of employment in the coming days, and the
// packed code its list sorts by. Today is passed in, so the rules hold for any day.
#include <cstdint>
#include <string>

namespace qelm {

// The stored date's day number in the low 24 bits, the kind (0 birthday, 1 employment) above.
std::int64_t AnniversaryCode(double storedDate, std::uint8_t kind);
// The stored month and day in today's year, or the next year's when the month lies before today's;
// 29 February falls on 28 February.
double AnniversaryDate(double storedDate, double today);
// "54th birthday", "1st anniversary of employment" and so on.
std::string AnniversaryText(std::int64_t code, double today);

} // namespace qelm
