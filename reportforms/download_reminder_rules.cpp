/*
 * Decides which records are due by comparing day numbers and makes the texts shown for them. Both
 * due tests combine a branch check with DaysSinceDownload, while captions and cells are built
 * separately from the same limits and counts.
 */
#include "reportforms/download_reminder_rules.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/record_file.h"
#include "archive/vehicle_data.h"
#include "platform/rtl/strings.h"
#include "startup/code_tables.h"
#include "startup/languages.h"

namespace qelm {

namespace {

bool InBranch(const std::string& companyId, const std::string& branchFilter) {
    return branchFilter.empty() || companyId == branchFilter;
}

std::string LimitCaption(int limit, int singular, int plural) {
    // The singular text is used without a number; 0 or 28 goes into the plural text.
    return limit == 1 ? LangText(singular) : Format(LangText(plural), std::to_string(limit));
}

} // namespace

int DaysSinceDownload(double today, double lastDownload) {
    // A missing or negative date counts as day 0, so with today at 45000 the result passes
    // NeverArchivedDays and exceeds ordinary limits.
    return DayNumber(today) - DayNumber(lastDownload > 0 ? lastDownload : 0);
}

std::string DaysCell(int days) {
    // 29999 is still printed as a number, 30000 becomes the text.
    return days > NeverArchivedDays ? LangText(1357) : std::to_string(days);
}

bool CardDownloadDue(const TDriverData& driver, double today, int limit, const std::string& branchFilter) {
    // The comparison is strict: with a limit of 28, a card 28 days old is not due and one of 29
    // days is.
    return driver.Active() && !driver.Manual && InBranch(driver.CompanyId(), branchFilter) &&
           DaysSinceDownload(today, driver.LastDownload) > limit;
}

bool VehicleDownloadDue(const TVehicleData& vehicle, double today, int limit,
                        const std::string& branchFilter) {
    return vehicle.Active() && InBranch(vehicle.CompanyId(), branchFilter) &&
           DaysSinceDownload(today, vehicle.LastDownload) > limit;
}

std::string CardReminderCaption(int limit) {
    return LimitCaption(limit, 1313, 1314);
}

std::string VehicleReminderCaption(int limit) {
    return LimitCaption(limit, 1354, 1355);
}

std::string RegistrationCell(const TVehicleData& vehicle) {
    return "(" + NationAbbreviation(vehicle.Nation) + ") " + vehicle.Registration;
}

const TDriverData* LastDriver(const TVehicleData& vehicle) {
    if (!DriversTable)
        return nullptr;
    // Entries whose key the table does not know are skipped, so the result may come from a later
    // entry.
    for (const auto& entry : vehicle.Drivers)
        if (const TDriverData* driver = DriversTable->Find(entry.DriverKey))
            return driver;
    return nullptr;
}

} // namespace qelm
