#pragma once
// Which drivers' cards and which vehicles' units are due for archiving, and the texts of their rows.
// Today is passed in, so the rules hold for any day.
#include <string>

namespace qelm {

class TDriverData;
class TVehicleData;

// Days above this mean no download was ever recorded.
inline constexpr int NeverArchivedDays = 29999;

// Whole days from the last download to today; a never archived record gets a count above 29999.
int DaysSinceDownload(double today, double lastDownload);
// The count, or "not yet archived" above 29999.
std::string DaysCell(int days);

// Active, no record made by hand, of the branch unless `branchFilter` is empty, and more than
// `limit` days since the last download (never archived included).
bool CardDownloadDue(const TDriverData& driver, double today, int limit, const std::string& branchFilter);
// As for cards, but vehicles made by hand are listed too.
bool VehicleDownloadDue(const TVehicleData& vehicle, double today, int limit,
                        const std::string& branchFilter);

std::string CardReminderCaption(int limit);
std::string VehicleReminderCaption(int limit);

// "(" + nation abbreviation + ") " + registration.
std::string RegistrationCell(const TVehicleData& vehicle);
// The first of the vehicle's drivers that the drivers table holds; none without one.
const TDriverData* LastDriver(const TVehicleData& vehicle);

} // namespace qelm
