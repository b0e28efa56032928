#pragma once
// The date colours of the branch page's driver columns: anniversaries today in
// green, an expired licence and an overdue licence check in red, a check coming
// due in orange.
#include "platform/ui/color.h"

namespace qelm {

class TDriverData;

inline constexpr int DriverEntryDateColumn = 5;
inline constexpr int DriverBirthDateColumn = 6;
inline constexpr int DriverLicenceExpiryColumn = 8;
inline constexpr int DriverLicenceCheckColumn = 9;

// interval and warnDays: the licence check interval and its warning margin, in days.
TColor DriverColumnColor(const TDriverData& driver, int column, double today, int interval, int warnDays);

} // namespace qelm
