#pragma once
// Which drivers are due for a driving-licence check, and the texts of their rows. Today is passed
// in, so the rules hold for any day.
#include <string>

namespace qelm {

class TDriverData;

// Days above this mean the licence was never checked.
inline constexpr int NeverCheckedDays = 29999;

// Active, of the branch unless `branchFilter` is empty, more than `interval` days since the last
// check; a driver made by hand only with a token or a typed licence number.
bool LicenceCheckDue(const TDriverData& driver, int today, int interval, const std::string& branchFilter);
// The count, or "not yet checked" above 29999.
std::string LicenceDaysCell(int days);
// The typed number when the card's is empty or the typed one is chosen, else the card's;
// "(not set)" without either.
std::string LicenceNumberCell(const TDriverData& driver);
std::string LicenceReminderCaption(int interval);

} // namespace qelm
