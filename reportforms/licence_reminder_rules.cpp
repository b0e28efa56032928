/*
 * Decides from a driver's stored fields and a given day whether a licence check is due, and turns
 * day counts, licence numbers and the interval into texts; nothing here keeps state.
 */
#include "reportforms/licence_reminder_rules.h"
#include "archive/driver_data.h"
#include "platform/rtl/strings.h"
#include "startup/languages.h"

namespace qelm {

bool LicenceCheckDue(const TDriverData& driver, int today, int interval, const std::string& branchFilter) {
    if (!driver.Active())
        return false;
    if (driver.Manual && driver.LicenceTokenId.empty() && driver.ManualLicenceNumber.empty())
        return false;
    if (!branchFilter.empty() && driver.CompanyId() != branchFilter)
        return false;
    // Strictly more: with an interval of 90, a check 90 days ago is not yet due, one 91 days ago
    // is.
    return today - driver.LastLicenceCheck() > interval;
}

std::string LicenceDaysCell(int days) {
    // 29999 still prints as a number; 30000 is the first count shown as text.
    return days > NeverCheckedDays ? LangText(2597) : std::to_string(days);
}

std::string LicenceNumberCell(const TDriverData& driver) {
    const std::string& number = driver.CardLicenceNumber.empty() || driver.UseManualLicence
                                    ? driver.ManualLicenceNumber
                                    : driver.CardLicenceNumber;
    return Trim(number).empty() ? "(" + LangText(2276) + ")" : Trim(number);
}

std::string LicenceReminderCaption(int interval) {
    return interval == 1 ? LangText(2593) : Format(LangText(2594), std::to_string(interval));
}

} // namespace qelm
